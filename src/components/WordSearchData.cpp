#include "components/WordSearchData.hpp"

#include "engine/core/Trace.hpp"

namespace ebook {

std::vector<engine::DisplayObjectPtr> WordSearchData::buttons;
bool WordSearchData::_loaded = false;

void WordSearchData::initData() {
  if (!_loaded) {
    _loaded = true;
    engine::trace("WordSearchData, ", 0, " words loaded.");
  }
}

void WordSearchData::reset() {
  buttons.clear();
  _loaded = false;
}

}  // namespace ebook
