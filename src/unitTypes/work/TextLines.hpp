#pragma once
// Lines of printed text with places to answer, for the text pages of the activity book
// and its revision pages: a line is written once, as markup, and becomes the static
// texts that print it (item numbers, words, lines of underscores, worked examples),
// the boxes where the answers go, and the words a page picture prints for it.
//
// Markup of one line, read left to right:
//   #3           item number 3, a text of its own
//   (#3)         printed brackets "( \u00A0\u00A0)" with the item number 3 centred over them
//   {3}          item number 3 inline, at the start of a text: bold, in the number colour
//   [answer]     a gap: its line of underscores, and a place for the answer
//   [a|b|c]      a gap with several accepted answers (the first is the one shown)
//   [answer~9]   a gap of 9 underscores whatever its answer
//   [answer+]    a gap of the same sentence as the next gap
//   [^answer]    a gap with room before it for its check button
//   [!answer]    a gap without a line of underscores ([=!answer]: an example alone)
//   [=answer]    the worked example: its line, and its answer printed over it
//   [*word]      a row of letter boxes, one pair of underscores per letter (one sentence)
//   [*=word]     the worked example of a letter row: its letters, spaced, over the row
//   [*:word]     the same, one text per letter
//   [?f??t|feet] a word with letters given: boxes for the ?s (one sentence) over pairs of
//                underscores, the given letters printed in their places between them
//   [?=m??|men]  the worked example of such a word: its missing letters printed too
//   <is|are>     choice words printed on the page picture, each a place for a mark
//                ("is@30": a place 30 points wide)
//   <b>, </b>, <font ...>, </font>
//                text markup, passed into the words as it stands; any other tag (a
//                closing tag, a tag with attributes, <i>, <u>, <br>...) is refused
//   |            ends a run of words: the words after it are a text of their own
//   other text   words
// Pieces are set one after another with a small space between them; a piece's words
// keep their own spaces inside.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ebook::tables::text {

using json = nlohmann::json;

inline constexpr const char* kBold = "VAG Rounded Std Bold";
inline constexpr const char* kLight = "VAG Rounded Std Light";
inline const std::string kNbsp = "\u00A0";
inline const std::string kApostrophe = "\u2019";

// The width in points of a text in the rounded faces as it is drawn (HTML tags take no
// room): the Bold face when bold, else the Light one.
double width(const std::string& html, bool bold, double size = 20);
struct Role;
// The width of a text as a role sets it.
double width(const std::string& html, const Role& role, double size = 20);
// Turns every straight apostrophe into the typographic one, as typed answers are stored.
std::string curly(const std::string& s);
// The text with its first letter in capitals.
std::string capitalised(const std::string& s);

// How a static text of one role looks.
struct Role {
  std::string font = kLight;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string hAlign = "left";
};

// One static text record, as "customTexts" takes it (size 20, vertical alignment centre).
json staticText(const std::string& text, double x, double y, double width, double height, const Role& role,
                double size = 20);

// A place the markup made: an answer gap, an example's gap or a choice word.
struct Place {
  double x = 0, y = 0, width = 0, height = 0;
  std::vector<std::string> answers;  // a gap's accepted answers; a choice's word
  int line = 0;                      // the sheet's line it stands on, from 0
  int sentence = 0;                  // answer gaps: the sentence it belongs to, from 0
  int item = 0;                      // the item number of its line (0: none)
  double lineX = 0;                  // where its line starts
};

class Sheet {
 public:
  enum class Mode {
    Pieces,  // every run of words, every line of underscores and every number a text of its own
    Padded,  // a line's words one text, no-break spaces where its gaps are; their underscores apart
    Inline,  // a line's words and underscores one text; examples and separate numbers apart
  };
  struct Style {
    Role number{kBold, 0xE73132, true, "left"};
    Role body{};
    Role line{};
    Role example{kBold, 0x00A4B7, true, "left"};
    Mode mode = Mode::Pieces;
    double height = 29;       // of every text and answer box
    double space = 6;         // between pieces
    double numberWidth = 28;  // the box of an item number that stands on its own
    double minGap = 60;       // the narrowest gap
    double roomBefore = 0;    // left free before each sentence's first gap (its check button)
    int padSpaces = 0;        // no-break spaces a padded gap leaves (0: enough to cover its underscores)
    // Words printed on the page picture rather than queued as static texts (a picture
    // that carries the sentences): the words and choice words, and with printedNumbers
    // the item numbers too.
    bool printed = false;
    bool printedNumbers = false;
  };

  explicit Sheet(Style style);

  // Lays one line of markup out from (x, y), its top (in the sheet's mode, or another).
  Sheet& line(double x, double y, const std::string& markup);
  Sheet& line(double x, double y, const std::string& markup, Mode mode);

  const json& texts() const { return _texts; }
  // The answer gaps, letter boxes one by one, in reading order.
  const std::vector<Place>& gaps() const { return _gaps; }
  // The worked examples' gaps.
  const std::vector<Place>& examples() const { return _examples; }
  // Choice words, in reading order.
  const std::vector<Place>& choices() const { return _choices; }
  int sentences() const { return _sentence; }
  // The worked examples of a line as one text: their answers apart as their gaps are.
  Sheet& joinExamples(int line);
  // Where each line ended (its right edge), in line order.
  const std::vector<double>& lineEnds() const { return _lineEnds; }
  // The printed words, as a demo picture at (pictureX, pictureY) takes them.
  json printedOn(double pictureX, double pictureY) const;

  static double underscoreWidth();

 private:
  struct Run;
  void flush(Run& run, double& x, double y);
  void addText(const std::string& text, double x, double y, double w, const Role& role);
  void print(const std::string& text, double x, double y, double w);

  Style _style;
  json _texts = json::array();
  std::vector<int> _exampleTextLine;  // per text, the line of the example it prints (-1: none)
  json _printed = json::array();
  std::vector<Place> _gaps, _examples, _choices;
  std::vector<double> _lineEnds;
  int _line = 0;
  int _sentence = 0;
  bool _inSentence = false;  // the last gap joined the next one
};

}  // namespace ebook::tables::text
