/*
 * Turns the embedded JSON word list into sorted records and one scroll button per record, all held
 * in static lists. initData() runs the chain: read the document, parse and sort it, store the
 * records, then build the rows from them. reset() undoes this and leaves the class ready to load
 * again.
 */
#include "components/WordSearchData.hpp"

#include <algorithm>

#include "components/EmbeddedDocuments.hpp"
#include "engine/core/Trace.hpp"
#include "engine/io/Json.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::vector<WordSearchItemPtr> WordSearchData::_array;
// Doubles as the loaded mark: initData() reads the document only while this is 0.
int WordSearchData::_arrayLength = 0;
std::vector<WordSearchScrollButtonPtr> WordSearchData::_buttons;
int WordSearchData::_buttonsLength = 0;

std::string_view WordSearchData::WordlistJSON() { return EmbeddedDocuments::get(EmbeddedDocuments::WORDLIST); }

std::string WordSearchData::lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool WordSearchData::sortsBefore(const WordSearchItem& a, const WordSearchItem& b) {
  // UTF-8 bytes compare in code point order, so a byte-wise comparison of the lower-case
  // forms compares them character by character.
  return lowerCase(a.definition()) < lowerCase(b.definition());
}

std::vector<WordSearchItemPtr> WordSearchData::parse(std::string_view jsonText) {
  namespace json = engine::json;
  std::vector<WordSearchItemPtr> out;
  nlohmann::json doc = Tools::getObjectFromJSON(std::string(jsonText));
  const json::Json* items = json::path(doc, {"wordlist", "item"});
  if (!items || !items->is_array()) {
    engine::trace("WordSearchData, the word data holds no word list");
    return out;
  }
  for (const auto& e : *items) {
    // An entry that is not an object is skipped, and the rest of the list is still read.
    if (!e.is_object()) continue;
    out.push_back(std::make_shared<WordSearchItem>(
        json::getText(e, "word"), json::getText(e, "translation"), json::getText(e, "unit"),
        static_cast<int>(json::getInt(e, "num")), static_cast<int>(json::getInt(e, "part")), json::getText(e, "pos"),
        json::getText(e, "definition"), json::getText(e, "example"), json::getText(e, "sound"),
        json::getText(e, "image")));
  }
  // A stable sort keeps records whose forms compare equal, such as "Run" and "run", in document
  // order.
  std::stable_sort(out.begin(), out.end(), [](const WordSearchItemPtr& a, const WordSearchItemPtr& b) {
    return sortsBefore(*a, *b);
  });
  return out;
}

const std::vector<WordSearchItemPtr>& WordSearchData::getWordlistFromEmbeddedJSON() {
  auto records = parse(WordlistJSON());
  // This appends, so a second call without reset() would store every record twice; initData()
  // guards against that with the length.
  _array.insert(_array.end(), records.begin(), records.end());
  return _array;
}

void WordSearchData::initData() {
  if (_arrayLength == 0) {
    getWordlistFromEmbeddedJSON();
    _arrayLength = static_cast<int>(_array.size());
    engine::trace("WordSearchData, ", _arrayLength, " words loaded.");
  }
  initButtons();
}

void WordSearchData::initButtons() {
  // Each row shares its record with the list and does not copy it.
  for (const auto& item : _array)
    _buttons.push_back(std::make_shared<WordSearchScrollButton>(BUTTON_WIDTH, BUTTON_HEIGHT, item));
  _buttonsLength = static_cast<int>(_buttons.size());
}

void WordSearchData::reset() {
  // Rows are unloaded before the list drops them, so that their handlers and display objects go
  // even if a row is still referenced elsewhere.
  for (auto& b : _buttons)
    if (b) b->unload();
  _buttons.clear();
  _buttonsLength = 0;
  _array.clear();
  _arrayLength = 0;
}

}  // namespace ebook
