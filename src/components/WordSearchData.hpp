#pragma once
// Stand-in for the word data of the word search until the reference tools land: the
// program carries no word list yet, so the first call reports none.
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class WordSearchData {
 public:
  // First call: reads the word list (sorted by definition) and traces the count. Every
  // call appends one word button per word to `buttons`.
  static void initData();
  static std::vector<engine::DisplayObjectPtr> buttons;
  static bool loaded() { return _loaded; }
  static void reset();

 private:
  static bool _loaded;
};

}  // namespace ebook
