#pragma once
// What every starter page table shares: the traces and the switch on the object alone,
// the fonts and colours of its texts and answer boxes, and the four kinds of object of
// the letter pages (letter display, letter circle, letter writes, picture drag-and-drop
// with write) with the settings all their instances share. A page states its letters,
// words and the positions it is given; the rest is laid out here.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables::starter {

inline const std::string kLight = "VAG Rounded Std Light";
inline const std::string kBold = "VAG Rounded Std Bold";
constexpr std::uint32_t kInk = 0x000000;
constexpr std::uint32_t kAnswer = 0xDD042B;   // typed answers
constexpr std::uint32_t kExample = 0x00A4B7;  // the worked example's letters
constexpr std::uint32_t kNumber = 0xE73132;   // item numbers
constexpr double kWordHeight = 28.3, kRunHeight = 29;
// A no-break space: the wider gaps inside a static text.
inline const std::string kNbsp = "\u00A0";
inline const std::string kRun = "___";
// Two blanks for two letters side by side: "___ \u00A0___".
inline const std::string kDoubleRun = "___ \u00A0___";

// An empty table of StarterN: part 1 always, the object alone decides.
PageTable starterTable(int unit);
// A case of the page: starter pages set no top-bar texts.
ObjectRecord starterObject(int obj, std::vector<ItemRecord> items);

// How wide a text is drawn at the size, in points, in the pages' Light face (the Bold
// face when bold), measured from the face that draws it.
double textWidth(const std::string& text, double size = 20, bool bold = false);

// The placement records of the exercise base.
json shown(double x, double y, double percent = 1);
json hidden(double x = 0, double y = 0, double percent = 0);
// The writing kind's own picture record.
json pictureRecord(double x, double y, double scale = 1);

// Static texts, left aligned unless said: words and letters, underline runs, the worked
// example, item numbers.
json staticText(const std::string& text, double x, double y, double width, double height, const std::string& font,
                double size, std::uint32_t color, bool bold, const std::string& hAlign = "left");
json word(const std::string& text, double x, double y, double width, double height = kWordHeight);
json run(const std::string& text, double x, double y, double width);
json example(const std::string& text, double x, double y, double width);
json itemNumber(int n, double x, double y);

// One answer box: the answer's letters in the answer style, case-sensitive.
json answerBox(int id, const std::string& answer, double x, double y, double width = 26, int maxChars = 1);
// A sentence with its check button at scale 1.
json sentence(int id, double buttonX, double buttonY, std::vector<json> boxes);

// The demo book's instruction strip for a rubric at x: it ends left of the score box.
json rubrikDemo(const std::string& prefix, double x, const std::string& words);

// The kinds.
// A letter display: the folder's picture of the letter pair and its word, no rubric.
ItemRecord letterDisplay(const std::string& pair, const std::string& word, double x = 257.05, double y = 43.25,
                         double width = 510, double height = 500);

// One printed row of a letter circle: a short wrong area at its start (none when its
// width is 0), a long one over the rest, and the right areas over the page's letter in
// it; the letters the folder's picture prints there.
struct CircleRow {
  double y;                  // top of the right areas
  double shortX, shortWidth;  // 0 width: no short area
  double longX, longWidth;
  double wrongY, wrongHeight;
  std::vector<double> rightXs;
  std::vector<std::pair<double, std::string>> letters;  // x and letter, in the row's order
};
// A row laid out from its start: the short area, then the long one 26 points on, with
// letters 23 points apart over it and `rights` of them the page's letter.
CircleRow circleRow(double y, double x, double shortWidth, double longWidth, int rights, const std::string& letter,
                    const std::string& others);
// A row whose areas are given: the letters are laid out under them the same way.
CircleRow givenRow(double shortX, double shortWidth, double longX, double longWidth, double wrongY, double wrongHeight,
                   double rightY, std::vector<double> rightXs, const std::string& letter, const std::string& others);
// The letters a circle's rows print beside the page's: the alphabet shuffled, without
// the given ones, in capitals or small letters.
std::string othersThan(const std::string& skip, bool capital);
// Two rows from the picture's corner: the upper row's letter `upper` times among
// capitals, the lower row's `lower` times among small letters.
ItemRecord circleOf(const std::string& upperLetter, const std::string& lowerLetter, double bgX, double bgY,
                    double upperShort, double upperLong, int upper, double lowerShort, double lowerLong, int lower);
ItemRecord letterCircle(double bgX, double bgY, const std::vector<CircleRow>& rows, const std::string& instruction);

// A letter write: its rubric at (x, 18), its background record where it has one, its
// sentences and static texts; `demo` sizes its background picture.
ItemRecord letterWrite(double rubrikX, std::optional<std::pair<double, double>> background, std::vector<json> sentences,
                       std::vector<json> texts, const std::string& instruction);
// Texts printed on a demo picture: each with its box {x, y, width, height} in it.
using PlacedTexts = std::vector<std::pair<std::string, std::vector<double>>>;
// The demo book's picture `name` of an item: its size, its words and what it prints
// (a picture with printed texts is a plain sheet).
void pictureDemo(ItemRecord& item, const std::string& name, double width, double height, const std::string& label,
                 const PlacedTexts& texts = {}, const std::string& look = "sheet");
// The same for a write's background picture.
void writeBackgroundDemo(ItemRecord& write, double width, double height, const std::string& label,
                         const PlacedTexts& texts = {});

// The alphabet rows: the capitals and small letters of the alphabet up to the page's
// letter, the two last capitals a run each (the first of them the worked example), the
// two last small letters a double run. Positions from the row start and the rows' tops.
struct AlphabetRows {
  char letter;             // the page's capital
  double rowX;             // where both rows start
  double capitalY, smallY;  // the rows' text tops
  double buttonX;
  double boxWidth = 26;
  double boxGap = 41;      // between the two small-letter boxes
  double capitalWidth = 0, smallWidth = 0;  // 0: from the texts
};
ItemRecord alphabetRows(const AlphabetRows& rows, double rubrikX);

// The word start of a picture drag-and-drop with write (and of the writes placed like
// it): a worked example in row 1, the word to complete in row 2, one box.
struct WordStart {
  std::string exampleLetter, exampleRest;  // "b", "all"
  std::string letter, rest;                // "c", "at"
  double rubrikX = 369;
  double buttonX = 558, buttonY = 418;
  double boxX = 613, boxY = 421, boxWidth = 26;
  double exampleX = 615.45, exampleY = 322.4;
};
ItemRecord dragAndDropWordStart(const WordStart& w, const std::string& instruction = "Write the first letter.");

// The picture drag-and-drop of one picture to one target under it, with its catcher;
// the folder's picture shows the word.
struct OnePicture {
  double sourceY = 82.45;
  double sourceScale = 0.99884033203125, targetScale = 1.00006103515625;
  double backgroundScale = 0;
  std::string word;
};
ItemRecord onePictureDragAndDrop(const OnePicture& p);
// The whole object: the drag-and-drop, its write, one score box over both (or over the
// write alone).
std::vector<ItemRecord> pictureDragAndDropWithWrite(const OnePicture& picture, const WordStart& write,
                                                    bool scoreOverBoth = true);

// A matching with its catcher: starts and ends at scale 0.75, the ends' check buttons
// at 0.9, the static texts beside them; per end the starts it takes.
ItemRecord matchingOf(std::pair<double, double> rubrik, std::pair<double, double> background,
                      const std::vector<std::pair<double, double>>& starts,
                      const std::vector<std::pair<double, double>>& ends,
                      const std::vector<std::pair<double, double>>& buttons, const std::vector<std::vector<int>>& answers,
                      std::vector<json> texts, const std::string& instruction);
// [[x, y], ...] as the setters take them.
json xyList(const std::vector<std::pair<double, double>>& points);

// A text that the page audio lights: one setKaraokeTexts entry, vertically centred.
struct LitText {
  std::string text;
  double x, y, width, height;
  std::string font = kLight;
  double size = 28;
  std::uint32_t color = kInk;
  bool bold = false;
  std::string hAlign = "left";
};
json litText(const LitText& t);
// A click area over the page (top-left corner) and the 1-based texts it lights.
struct ClickArea {
  double x, y, width, height;
  std::vector<int> texts;
};
// An audio text with the audio player hint and no rubric: its picture at `background`,
// the texts lit in their windows (per text its [from, to] pairs), the areas that play
// their own sounds; the highlight format names `font` and `size` (only its colour
// shows).
ItemRecord audioText(std::pair<double, double> background, const std::string& font, double size,
                     const std::vector<LitText>& texts, const json& windows, const std::vector<ClickArea>& areas,
                     const std::string& hAlign = "left");

// A score box over the named exercises of its object.
ItemRecord scoreBox(const std::vector<std::string>& ids);

}  // namespace ebook::tables::starter
