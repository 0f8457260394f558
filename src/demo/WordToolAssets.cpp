/*
 * Walks the word list and then the flash cards, and declares a sound, picture or video for each
 * file they name. Paths come from the same window and asset classes that own the naming rules, and
 * split cuts them into the folder and stem the records take. An empty name in the data means no
 * file, so that entry is skipped.
 */
#include "demo/WordToolAssets.hpp"

#include <filesystem>

#include "components/FlashCardsData.hpp"
#include "components/FlashCardsWindow.hpp"
#include "components/FlashCardsAssets.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordSearchWindow.hpp"
#include "components/WordSearchWindowAssets.hpp"

namespace ebook {

namespace {
struct Split {
  std::string folder, stem;
};
// "a/b/c.ext" gives "a/b" and "c".
Split split(const std::string& path) {
  std::filesystem::path p(path);
  // generic_string gives forward slashes on every platform. Only the last extension is removed.
  return {p.parent_path().generic_string(), p.stem().generic_string()};
}
}  // namespace

void declareWordToolAssets(AssetDeclarations& d) {
  using A = WordSearchWindowAssets;
  for (const auto& word : WordSearchData::parse(WordSearchData::WordlistJSON())) {
    // The word's unit is split once, and all three of its paths are built from the same kind and
    // number.
    const auto [kind, number] = WordSearchWindow::getUnitAndNumber(word->unit());
    if (!word->sound().empty()) {
      auto s = split(WordSearchWindow::recordingPath(word->sound(), kind, number));
      d.sound({.folder = s.folder, .name = s.stem, .minMs = 600, .words = word->definition()});
    }
    // The example recording speaks the translation field, while the word's own recording above
    // speaks the definition.
    if (!word->example().empty()) {
      auto s = split(WordSearchWindow::recordingPath(word->example(), kind, number));
      d.sound({.folder = s.folder, .name = s.stem, .minMs = 600, .words = word->translation()});
    }
    if (!word->image().empty()) {
      auto s = split(WordSearchAssets::picturePath(word->image(), kind, number));
      d.picture({.folder = s.folder, .name = s.stem, .width = static_cast<int>(A::VIEW_WIDTH),
                 .height = static_cast<int>(A::VIEW_HEIGHT), .label = word->definition(), .look = "photo",
                 .format = "jpg"});
    }
  }

  // A named object keeps the cards alive for the whole loop, whatever data() returns.
  const FlashCardsData cards;
  for (const auto& card : cards.data()) {
    if (!card->image().empty()) {
      auto s = split(FlashCardsAssets::picturePath(card->image()));
      d.picture({.folder = s.folder, .name = s.stem, .width = 440, .height = 330, .label = card->text(), .look = "photo"});
    }
    if (!card->sound().empty()) {
      auto s = split(FlashCardsWindow::soundPath(card->sound()));
      d.sound({.folder = s.folder, .name = s.stem, .minMs = 800, .words = card->text()});
    }
    if (card->hasVideo()) {
      // The card's video name comes without an extension. Adding it before the split means that
      // only this extension is cut off, not part of a name that has a dot in it; the record then
      // needs it again, as fileName is a full file name.
      auto s = split(*card->video() + FlashCardsItem::VIDEO_EXTENSION);
      d.video({.folder = s.folder, .fileName = s.stem + FlashCardsItem::VIDEO_EXTENSION, .seconds = 3, .width = 640,
               .height = 338, .label = card->text()});
    }
  }
}

}  // namespace ebook
