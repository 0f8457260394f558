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

// The colouring palette's panel at (945, 98), 63 by 456.35, and its swatches of the
// given colours, 47.5 points square (UnitPageKinds names the book's palettes).
json paletteOf(const std::vector<std::uint32_t>& colours);
// All eight swatch numbers.
std::vector<int> anyColour();

// A picture drag-and-drop: the copies of each source, and per target the source it
// takes; sources in a row under the picture, targets over it.
ItemRecord pictureDragAndDrop(const std::vector<int>& copies, const std::vector<int>& answers, const json& hint = nullptr);
// Audio buttons in a row under the picture.
ItemRecord audioButtons(int n, bool rubrik = false, bool background = false);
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
// When the page audio reads each of `lines` karaoke lines. `heard` lists line numbers
// (from 1) in the order they are read, a line read again listed again, 0 a pause as
// long as a line; one window each time. Per line its list of [from, to].
struct Reading {
  double start = 600, length = 1800, gap = 300;
};
json heardWindows(int lines, const std::vector<int>& heard, const Reading& reading = {});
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
