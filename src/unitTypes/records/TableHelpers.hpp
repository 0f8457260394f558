#pragma once
// Short ways to write page table records: the kinds the tables use most, with the
// settings the pages always give them, and positions from the layout helpers. A table
// states what its case gives (counts, ids, answers, texts) and leaves the layout here.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "unitTypes/records/Layout.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook::tables {

using json = nlohmann::json;

// The hint lists.
json audioPlayerHint();   // [["audioPlayer"]]
json grammarVideoHint();  // [["grammarVideo"]]
json showTextHint();      // [["showText"]]
json pointHint();         // [["audioPlayer", 435, 263], ["pointExercise"]]
// The listen-and-point instruction: "\n\nUse the audio controls to listen.\n\n\n\nClick on
// the correct <noun> to point."
std::string pointInstruction(const std::string& noun);

ItemRecord item(std::string kind, json args = nullptr, json settings = json::object());
// {"notification": list, "text": text}, or null without a list.
json hinted(const json& list, const std::string& text = "");

ObjectRecord object(int part, int obj, std::vector<ItemRecord> items, const std::string& title,
                    const std::string& slot);
// A case that sets no top-bar texts.
ObjectRecord untitled(int part, int obj, std::vector<ItemRecord> items);

// The usual kinds.
ItemRecord display(const json& hint = nullptr, bool rubrik = true, bool background = true);
// A display page that opens a video lesson from the bar; the demo book writes a short
// captioned clip with these lines for it.
ItemRecord videoLesson(const std::vector<std::string>& captions);
ItemRecord karaokeImage();
// A listen-and-point object; the demo book's placeholder shows the given words.
ItemRecord point(const std::string& noun, const std::vector<std::string>& demoWords = {});
// Cards with the given book-wide picture ids, each with one sound named by its place
// from 1 ("1", "2", ...), laid out in a row (or two rows past five).
// `words` name the cards on the demo book's pictures (optional: the book's own words of
// the ids, CardWords).
ItemRecord flashcards(const std::vector<int>& ids, const std::vector<std::string>& words = {});
ItemRecord flashcards(const std::vector<int>& ids, const std::vector<std::vector<std::string>>& sounds,
                      const std::vector<std::string>& words = {});
ItemRecord memory(const std::vector<std::string>& words);
ItemRecord snakesAndLadders(const std::vector<std::string>& words);

// The colouring palette of eight swatches every colouring page shows: the panel at
// (945, 98), 63 by 456.35, swatches 47.5 points square.
json standardPalette();
// The standard colours 0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96,
// 0x8D4A97, 0x007ABA as swatch records of a palette.
json paletteOf(const std::vector<std::uint32_t>& colours);
// Regions by their accepted swatch numbers, laid out over the page picture.
ItemRecord colouring(const std::vector<std::vector<int>>& answers, bool free = false, const json& hint = nullptr);
// All eight swatch numbers.
std::vector<int> anyColour();

// A picture drag-and-drop: the copies of each source, and per target the source it
// takes; sources in a row under the picture, targets over it.
ItemRecord pictureDragAndDrop(const std::vector<int>& copies, const std::vector<int>& answers, const json& hint = nullptr);
// Audio buttons in a row under the picture.
ItemRecord audioButtons(int n, bool rubrik = false, bool background = false);
// A follow-the-order exercise: areas along a path, arrows between them, the order given.
ItemRecord follow(int areas, int arrows, const std::vector<int>& order, bool firstClicked = true,
                  const json& hint = audioPlayerHint());
// Objects to circle: whether each is one to find.
ItemRecord circle(const std::vector<bool>& answers, const json& hint = nullptr);
// A matching exercise: starts on the left, ends on the right; per end its starts.
ItemRecord matching(int starts, const std::vector<std::vector<int>>& answers, const json& hint = audioPlayerHint());
// Answer pictures with a solution button each.
ItemRecord showAnswerPictures(const std::vector<std::string>& answers);

// Karaoke lines: each a text box, lit while the page audio lies in one of its windows.
struct KaraokeLine {
  std::string text;
  double x, y, width, height;
  std::string align = "left";
};
// Lines down a column from `top`, `step` apart.
std::vector<KaraokeLine> karaokeColumn(const std::vector<std::string>& texts, double x, double top, double width,
                                       double height, double step, const std::string& align = "left");
// Windows for n lines read one after another, `passes` times (a song sung twice), each
// line `length` ms with `gap` between: per line its list of [from, to].
json karaokeWindows(int n, int passes = 1, double start = 600, double length = 1800, double gap = 300);
// The settings of a karaoke text: placement, highlight format, one setKaraokeTexts entry
// per line (black, not bold) and the windows.
json karaokeSettings(const std::string& font, double size, const std::vector<KaraokeLine>& lines, const json& windows,
                     const std::string& highlightAlign = "left", bool rubrik = true, bool background = true);
ItemRecord karaokeText(const std::string& font, double size, const std::vector<KaraokeLine>& lines, const json& windows,
                       const std::string& highlightAlign = "left", bool rubrik = true, bool background = true);

// The story: a pane over the content area, then a scrolling karaoke in it whose pane
// rests at scrollYs[p] during the windows scrollTimes[p]. The demo picture is
// `pictureHeight` tall, so the pane has somewhere to scroll.
ItemRecord storyPane();
std::vector<ItemRecord> story(const std::string& font, double size, const std::vector<KaraokeLine>& lines,
                              const json& windows, const json& scrollTimes, const std::vector<double>& scrollYs,
                              double pictureHeight, const std::string& highlightAlign = "left", bool rubrik = true);

}  // namespace ebook::tables
