/*
 * Turns lines of markup into static texts, printed words and answer places with measured
 * positions. Sheet::line reads the markup from left to right; the mode decides whether words
 * collect in a Run that flush sets at x, or in one joined string set when the line ends. Places
 * are recorded where the reading stands, so the words before them must be flushed or measured
 * first. Line and sentence counts carry over between calls, so the order of calls numbers them.
 * joinExamples reworks a line already laid, and printedOn reads off the printed words afterwards.
 */
#include "unitTypes/work/TextLines.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "unitTypes/records/TextMetrics.hpp"

namespace ebook::tables::text {
namespace {

// The next code point of UTF-8 text.
char32_t next(const std::string& s, std::size_t& i) {
  // The lead byte tells how many bytes follow, and the mask keeps its payload bits. The bytes C2
  // A0 give extra 1, then 2, then 2 * 64 + 32 = 160, the no-break space. Text cut short ends the
  // loop early, so i never passes the end.
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Strips ordinary spaces only. No-break spaces stay, because they hold room that has been
// measured. Text of nothing but spaces gives "".
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& s, char by) {
  // Starting with one empty string means the result is never empty, so answers[0] exists even for
  // "[]". Two separators in a row give an empty entry between them.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == by)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string numberHtml(const std::string& n) { return "<b><font color='#E73431'>" + n + "</font></b>" + kNbsp + kNbsp; }

// Letters of a word, one string each.
std::vector<std::string> lettersOf(const std::string& word) {
  // next is called only to move i past one code point, so an accented letter of two bytes stays
  // one string and gets one box.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t from = i;
    next(word, i);
    out.push_back(word.substr(from, i - from));
  }
  return out;
}

// The tags a line passes through to its texts: a face or a colour, and bold.
bool isPassedTag(const std::string& tag) {
  // The space in "<font " matters: a bare "<font>" is not passed and is refused by isOtherTag.
  return tag == "<b>" || tag == "</b>" || tag == "</font>" || tag.rfind("<font ", 0) == 0;
}

// A tag of text markup that is none of those: a closing tag, one with attributes, or
// one of the text tags a choice word cannot be.
bool isOtherTag(const std::string& tag) {
  // An unclosed bracket arrives here as "" and is not refused; the choice branch then throws when
  // it finds no closing bracket.
  if (tag.size() < 3) return false;
  if (tag[1] == '/' || tag.find('=') != std::string::npos) return true;
  // Whole tags are compared, so "<i>" is refused while "<is|are>" and "<a|an>" remain choices.
  for (const char* name : {"<i>", "<u>", "<br>", "<br/>", "<p>", "<font>", "<span>", "<a>", "<img>", "<li>"})
    if (tag == name) return true;
  return false;
}

// Whether a role's text is set in the Bold face.
bool isBold(const Role& r) { return r.font.find("Bold") != std::string::npos; }

}  // namespace

double width(const std::string& html, bool bold, double size) { return textWidth(html, bold ? kBold : kLight, size); }

double width(const std::string& html, const Role& role, double size) {
  return textWidth(html, role.font, size, role.bold);
}

std::string curly(const std::string& s) {
  std::string out;
  // Going byte by byte is enough, since the code of a straight apostrophe never occurs inside a
  // longer UTF-8 sequence.
  for (char c : s) {
    if (c == '\'')
      out += kApostrophe;
    else
      out += c;
  }
  return out;
}

std::string capitalised(const std::string& s) {
  std::string out = s;
  // Changes the plain letters a to z only; a text that starts with an accented letter, a digit or
  // a tag comes back as it was.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

json staticText(const std::string& text, double x, double y, double w, double h, const Role& role, double size) {
  // The position is rounded but the width is rounded up, so the box never gets narrower than
  // asked: 46.2 becomes 47.
  return {{"text", text},  {"x", std::round(x)},     {"y", std::round(y)},       {"width", std::ceil(w)},
          {"height", h},   {"font", role.font},      {"size", size},             {"color", role.color},
          {"bold", role.bold}, {"hAlign", role.hAlign}, {"vAlign", "center"}};
}

// Measured in the Light face at the default size, whatever role the sheet draws its lines with.
// Gap widths and letter pairs are multiples of it.
double Sheet::underscoreWidth() { return width("_", false); }

// A run of words being collected, with the numbers laid over it.
struct Sheet::Run {
  std::string text;
  std::vector<std::pair<double, std::string>> brackets;  // offset of the bracket's middle, number
};

Sheet::Sheet(Style style) : _style(std::move(style)) {}

void Sheet::addText(const std::string& text, double x, double y, double w, const Role& role) {
  // A text wider than its box loses its last words: some room to spare for kerning and
  // the renderer's rounding. A centred text spares it on both sides, so it stays centred
  // where the sheet measured it (a line of underscores under the gap placed over it).
  const double box = w * 1.04 + 6;
  // For w = 100 the box is 110 wide, so a centred text at x = 50 starts at 45 and keeps its middle
  // at 100.
  const double left = role.hAlign == "center" ? x - (box - w) / 2 : x;
  _texts.push_back(staticText(text, left, y, box, _style.height, role));
  // Keeps one entry per text, in step with _texts. Code that adds an example's answer overwrites
  // this last entry with its line right after the call.
  _exampleTextLine.push_back(-1);
}

Sheet& Sheet::joinExamples(int line) {
  std::vector<const Place*> places;
  for (const auto& e : _examples)
    if (e.line == line) places.push_back(&e);
  // A line with one example or none is left as it is; the code below relies on at least two
  // places.
  if (places.size() < 2) return *this;
  const bool bold = isBold(_style.example);
  // The same 4-point inset that a left-aligned example answer gets in line().
  const double start = places.front()->x + 4;
  std::string joined;
  double end = start;
  for (const Place* p : places) {
    const double at = p->x + 4;
    if (p != places.front()) {
      // The blank is counted from where the text so far really ends, not from the previous gap, so
      // rounding errors do not add up. With 30 points to fill and 5-point spaces, n is 6. At least
      // one space keeps two answers apart.
      int n = std::max(1, static_cast<int>(std::lround((at - end) / width(kNbsp, bold))));
      joined += repeat(kNbsp, n);
      end += n * width(kNbsp, bold);
    }
    joined += p->answers[0];
    end += width(p->answers[0], bold);
  }
  json kept = json::array();
  std::vector<int> keptLines;
  for (std::size_t i = 0; i < _texts.size(); ++i)
    if (_exampleTextLine[i] != line) {
      // Texts and their line tags are copied together; dropping one without the other would shift
      // the tags of the later texts.
      kept.push_back(_texts[i]);
      keptLines.push_back(_exampleTextLine[i]);
    }
  _texts = kept;
  _exampleTextLine = keptLines;
  Role r = _style.example;
  r.hAlign = "left";
  addText(joined, start, places.front()->y, end - start, r);
  return *this;
}

void Sheet::print(const std::string& text, double x, double y, double w) {
  // Coordinates stay unrounded page points here. Nothing is added to _texts, so the example tags
  // are not touched.
  _printed.push_back({{"text", text}, {"x", x}, {"y", y}, {"width", w}, {"height", _style.height}});
}

void Sheet::flush(Run& run, double& x, double y) {
  // A run of nothing but spaces prints nothing and leaves x alone, so blanks between two gaps add
  // no room beyond the usual space.
  std::string t = trim(run.text);
  if (t.empty()) {
    run = {};
    return;
  }
  const bool bold = isBold(_style.body);
  // Offsets were measured from the untrimmed start.
  const double lead = width(run.text.substr(0, run.text.find_first_not_of(' ')), bold);
  // x moves on by the measured width, not by the wider box that addText or print makes: 80 points
  // of words with a space of 6 move it by 86.
  const double w = width(t, bold);
  if (_style.printed)
    print(t, x, y, w + 4);
  else
    addText(t, x, y, w, _style.body);
  for (const auto& [middle, number] : run.brackets) {
    Role r = _style.number;
    r.hAlign = "center";
    // The lead is taken off because the trimmed text starts at x. The 26-point box begins 15 left
    // of the bracket's middle, which puts its own middle 2 points left of it.
    addText(number, x + middle - lead - 15, y, 26, r);
  }
  x += w + _style.space;
  run = {};
}

Sheet& Sheet::line(double x0, double y, const std::string& markup) { return line(x0, y, markup, _style.mode); }

Sheet& Sheet::line(double x0, double y, const std::string& markup, Mode mode) {
  const bool bodyBold = isBold(_style.body);
  const double uw = underscoreWidth();
  double x = x0;
  int item = 0;
  Run run;
  // Joined modes: the line's one text, and where it starts.
  std::string joined;
  double joinedX = x0;
  bool joinedStarted = false;
  // Measures the whole joined string each time, so it must be asked before the next piece is
  // appended.
  auto joinedAt = [&]() { return joinedX + width(joined, bodyBold); };
  auto startJoined = [&]() {
    // The start is fixed at the first piece only. With "#3 She [is]" the number has moved x by
    // numberWidth before that, so the words begin after it.
    if (!joinedStarted) {
      joinedStarted = true;
      joinedX = x;
    }
  };
  auto place = [&](double px, double w, std::vector<std::string> answers) {
    // The sentence stays 0 here; the branches that store an answer gap fill it in.
    Place p;
    p.x = px;
    p.y = y;
    p.width = w;
    p.height = _style.height;
    p.answers = std::move(answers);
    p.line = _line;
    p.item = item;
    p.lineX = x0;
    return p;
  };

  // Room for a sentence's check button before its first gap.
  auto leaveRoom = [&]() {
    // A gap that continues a sentence gets no room, since the sentence's button already has its
    // place before the first gap.
    if (_style.roomBefore <= 0 || _inSentence) return;
    if (mode == Mode::Pieces) {
      x += _style.roomBefore;
    } else {
      startJoined();
      // The joined text can only be spaced with characters, so the room is rounded up to whole
      // no-break spaces.
      joined += repeat(kNbsp, static_cast<int>(std::ceil(_style.roomBefore / width(kNbsp, bodyBold))));
    }
  };

  std::size_t i = 0;
  auto readUntil = [&](char close) {
    // Called with i just past the opening bracket, it leaves i just past the closing one. The
    // first closing character ends the piece, so brackets of one kind cannot nest.
    std::size_t end = markup.find(close, i);
    if (end == std::string::npos) throw std::invalid_argument("unclosed markup in: " + markup);
    std::string inside = markup.substr(i, end - i);
    i = end + 1;
    return inside;
  };

  while (i < markup.size()) {
    // The tests below run in order, and each branch that matches consumes its characters and
    // continues. What none of them takes ends up as words, such as a "#" without a digit after it.
    char c = markup[i];
    // An item number of its own.
    if (c == '#' && i + 1 < markup.size() && std::isdigit(static_cast<unsigned char>(markup[i + 1]))) {
      ++i;
      std::string n;
      while (i < markup.size() && std::isdigit(static_cast<unsigned char>(markup[i]))) n += markup[i++];
      // The number holds for the places that follow on this line, until another number replaces
      // it.
      item = std::stoi(n);
      // Words collected so far are set first; otherwise the number would be laid at the place
      // where they begin.
      if (mode == Mode::Pieces) flush(run, x, y);
      if (_style.printedNumbers)
        print(n, x, y, _style.numberWidth);
      else
        addText(n, x, y, _style.numberWidth - 4, _style.number);
      x += _style.numberWidth;
      continue;
    }
    // Printed brackets with the item number over them.
    if (c == '(' && markup.compare(i, 2, "(#") == 0) {
      i += 2;
      std::string n = readUntil(')');
      item = std::stoi(n);
      const std::string inner = " " + kNbsp + kNbsp;
      if (mode == Mode::Pieces) {
        // The offset runs from the start of the run to the middle of the blank, so it has to be
        // measured before the brackets are appended.
        double middle = width(run.text + "(", bodyBold) + width(inner, bodyBold) / 2;
        run.brackets.push_back({middle, n});
        run.text += "(" + inner + ")";
      } else {
        startJoined();
        double middle = joinedAt() + width("(", bodyBold) + width(inner, bodyBold) / 2;
        Role r = _style.number;
        r.hAlign = "center";
        addText(n, middle - 15, y, 26, r);
        joined += "(" + inner + ")";
      }
      continue;
    }
    // An item number inline.
    if (c == '{') {
      ++i;
      std::string n = readUntil('}');
      item = std::stoi(n);
      if (mode == Mode::Pieces)
        run.text += numberHtml(n);
      else {
        startJoined();
        joined += numberHtml(n);
      }
      continue;
    }
    // The text markup a line may carry (a face, bold) goes into its words as it is; a
    // choice is told from it by what follows the bracket, and any other tag is refused.
    if (c == '<') {
      // The tag is only looked at here. i moves on when the tag is passed; otherwise the choice
      // branch reads the same bracket again.
      const std::size_t end = markup.find('>', i);
      const std::string tag = end == std::string::npos ? "" : markup.substr(i, end - i + 1);
      if (isPassedTag(tag)) {
        if (mode == Mode::Pieces) {
          run.text += tag;
        } else {
          startJoined();
          joined += tag;
        }
        i = end + 1;
        continue;
      }
      if (isOtherTag(tag)) throw std::invalid_argument("markup " + tag + " is not taken in: " + markup);
    }
    // Choice words on the picture.
    if (c == '<') {
      ++i;
      std::vector<std::string> words = split(readUntil('>'), '|');
      if (mode == Mode::Pieces) flush(run, x, y);
      for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) {
          double sw = width("/", bodyBold);
          // The slash goes to the page picture even when the sheet's other words are static texts,
          // as the choice words do.
          print("/", x, y, sw + 4);
          x += sw + _style.space;
        }
        std::string word = words[k];
        double w = width(word, bodyBold);
        // "word@45": the word takes a place of that width, printed to fit inside it (its
        // mark is that wide).
        double room = w + 4;
        if (auto at = word.rfind('@'); at != std::string::npos) {
          // "is@30" gives both the place and the printed box 30 points, whatever the word
          // measures. Without it the box is 4 points wider than the place.
          w = room = std::stod(word.substr(at + 1));
          word = word.substr(0, at);
        }
        print(word, x, y, room);
        _choices.push_back(place(x, w, {word}));
        x += w + _style.space;
      }
      continue;
    }
    // A gap.
    if (c == '[') {
      ++i;
      std::string inside = readUntil(']');
      // Setting the waiting words first brings x to the gap's left edge.
      if (mode == Mode::Pieces) flush(run, x, y);
      // Letter rows.
      if (!inside.empty() && inside[0] == '*') {
        inside = inside.substr(1);
        char kind = inside.empty() ? ' ' : inside[0];
        // Either sign marks an example: "=" sets its letters as one spaced text, ":" as a text for
        // each letter.
        bool example = kind == '=' || kind == ':';
        if (example) inside = inside.substr(1);
        const auto letters = lettersOf(inside);
        const double pair = 2 * uw;
        std::string row;
        // Three letters give "__ __ __".
        for (std::size_t k = 0; k < letters.size(); ++k) row += (k ? " " : "") + std::string("__");
        if (!example) leaveRoom();
        double rowX = x;
        if (mode == Mode::Pieces) {
          addText(row, rowX, y, width(row, bodyBold), _style.line);
          x += width(row, bodyBold) + _style.space;
        } else {
          startJoined();
          // The row's start is measured after leaveRoom and before the row is added, so the boxes
          // line up with the underscores drawn in the joined text.
          rowX = joinedAt();
          if (mode == Mode::Padded) {
            addText(row, rowX, y, width(row, bodyBold), _style.line);
            joined += repeat(kNbsp, static_cast<int>(std::ceil(width(row, bodyBold) / width(kNbsp, bodyBold))));
          } else {
            joined += row;
          }
        }
        // Each pair's middle as the row is drawn: the width of the pairs and blanks before
        // it, measured, not a pitch times k (the layout rounds every advance).
        auto centreOf = [&](std::size_t k) { return rowX + width(repeat("__ ", static_cast<int>(k)), bodyBold) + pair / 2; };
        if (example && kind == ':') {
          for (std::size_t k = 0; k < letters.size(); ++k) {
            Role r = _style.example;
            r.hAlign = "center";
            addText(letters[k], centreOf(k) - pair / 2, y, pair, r);
            _examples.push_back(place(centreOf(k) - pair / 2, pair, {letters[k]}));
          }
        } else if (example) {
          const bool eb = isBold(_style.example);
          const double nb = width(kNbsp, eb);
          std::string spaced;
          double start = centreOf(0) - width(letters[0], eb) / 2, end = start;
          for (std::size_t k = 0; k < letters.size(); ++k) {
            double want = centreOf(k) - width(letters[k], eb) / 2;
            if (k > 0) {
              // Each letter should start where it stands centred on its pair. The blanks fill the
              // distance from the real end of the text so far, and none are added when a wide
              // letter already reaches that point.
              int n = std::max(0, static_cast<int>(std::lround((want - end) / nb)));
              spaced += repeat(kNbsp, n);
              end += n * nb;
            }
            spaced += letters[k];
            end += width(letters[k], eb);
          }
          addText(spaced, start, y, end - start, _style.example);
          for (std::size_t k = 0; k < letters.size(); ++k)
            _examples.push_back(place(centreOf(k) - pair / 2, pair, {letters[k]}));
        } else {
          for (std::size_t k = 0; k < letters.size(); ++k) {
            // 10.5 is half of the box's 21 points, which centres it on the pair.
            Place p = place(centreOf(k) - 10.5, 21, {letters[k]});
            p.sentence = _sentence;
            _gaps.push_back(p);
          }
          // Counted once after the loop, so the letters of a row share one sentence and are
          // checked together.
          ++_sentence;
        }
        continue;
      }
      // A word with letters given.
      if (!inside.empty() && inside[0] == '?') {
        inside = inside.substr(1);
        const bool ex = !inside.empty() && inside[0] == '=';
        if (ex) inside = inside.substr(1);
        const auto bar = inside.find('|');
        const auto pattern = lettersOf(inside.substr(0, bar));
        const auto word = lettersOf(bar == std::string::npos ? inside : inside.substr(bar + 1));
        if (!ex) leaveRoom();
        const double rowX = x;
        // The row of underscores: a pair under each missing letter, no-break spaces
        // where a letter is given; each cell's left edge as measured.
        std::string row;
        std::vector<double> cellX;
        for (std::size_t k = 0; k < pattern.size(); ++k) {
          if (k) row += " ";
          // Taken after the separating space and before the cell itself is appended, so it is the
          // cell's left edge as drawn.
          cellX.push_back(rowX + width(row, bodyBold));
          row += pattern[k] == "?" ? std::string("__") : repeat(kNbsp, 5);
        }
        const double pair = 2 * uw;
        addText(row, rowX, y, width(row, bodyBold), _style.line);
        // Letters printed in their cells: the given ones in black, an example's missing
        // ones in its colour.
        auto spaced = [&](bool missing, bool bold) {
          std::string out;
          double end = rowX;
          double first = -1;
          for (std::size_t k = 0; k < pattern.size() && k < word.size(); ++k) {
            // One pass takes the given letters and the other the missing ones, each as a text of
            // its own, so they can differ in colour and face. When no letter matches, the text is
            // empty and is not added.
            if ((pattern[k] == "?") != missing) continue;
            const double at = cellX[k] + pair / 2 - width(word[k], bold) / 2;
            if (first < 0) {
              first = at;
              end = at;
            } else {
              int n = std::max(0, static_cast<int>(std::lround((at - end) / width(kNbsp, bold))));
              out += repeat(kNbsp, n);
              end += n * width(kNbsp, bold);
            }
            out += word[k];
            end += width(word[k], bold);
          }
          return std::make_tuple(out, first, end);
        };
        if (auto [given, from, to] = spaced(false, bodyBold); !given.empty())
          addText(given, from, y, to - from, _style.body);
        if (ex) {
          if (auto [shown, from, to] = spaced(true, isBold(_style.example)); !shown.empty()) {
            addText(shown, from, y, to - from, _style.example);
            // Tags the answer just added, so that joinExamples can find and replace it.
            _exampleTextLine.back() = _line;
          }
        }
        for (std::size_t k = 0; k < pattern.size() && k < word.size(); ++k) {
          if (pattern[k] != "?") continue;
          Place p = place(cellX[k] + pair / 2 - 10.5, 21, {word[k]});
          if (ex) {
            _examples.push_back(p);
          } else {
            p.sentence = _sentence;
            _gaps.push_back(p);
          }
        }
        if (!ex) ++_sentence;
        x += width(row, bodyBold) + _style.space;
        continue;
      }
      // The marks are taken off in a fixed order: "=", "^", "!" in front, then "+" at the end,
      // then "~" with its count. "[^is|are~9+]" reads as room, a joined gap, 9 underscores and the
      // answers "is" and "are". A mark out of this order stays in the answer.
      bool example = !inside.empty() && inside[0] == '=';
      if (example) inside = inside.substr(1);
      const bool room = !inside.empty() && inside[0] == '^';
      if (room) inside = inside.substr(1);
      const bool bare = !inside.empty() && inside[0] == '!';
      if (bare) inside = inside.substr(1);
      bool joinNext = !inside.empty() && inside.back() == '+';
      if (joinNext) inside.pop_back();
      int underscores = 0;
      if (auto t = inside.rfind('~'); t != std::string::npos) {
        underscores = std::stoi(inside.substr(t + 1));
        inside = inside.substr(0, t);
      }
      std::vector<std::string> answers = split(inside, '|');
      if (underscores == 0) {
        double need = 0;
        // The longest answer decides the width, measured in Bold with 16 points to spare, so the
        // gap does not show which answer is meant.
        for (const auto& a : answers) need = std::max(need, width(a, true) + 16);
        // Rounded up to whole underscores: a need of 73 with underscores 10 wide takes 8, and the
        // gap is 80. "~0" counts as no number and is worked out here too.
        underscores = static_cast<int>(std::ceil(std::max(need, _style.minGap) / uw));
      }
      const std::string line = repeat("_", underscores);
      const double w = underscores * uw;
      // The mark adds 44 points only on sheets that leave no room of their own, so the two are
      // never added together.
      if (room && _style.roomBefore <= 0) {
        if (mode == Mode::Pieces) {
          x += 44;
        } else {
          startJoined();
          joined += repeat(kNbsp, static_cast<int>(std::ceil(44 / width(kNbsp, bodyBold))));
        }
      }
      if (!example) leaveRoom();
      double gx = x;
      if (mode == Mode::Pieces) {
        // A bare gap draws no underscores but still takes its full width, so what follows stands
        // in the same place either way.
        if (!bare) addText(line, gx, y, w, _style.line);
        x += w + _style.space;
      } else {
        startJoined();
        gx = joinedAt();
        if (mode == Mode::Padded || bare) {
          if (!bare) addText(line, gx, y, w, _style.line);
          // A fixed padSpaces replaces the measured padding in Padded mode only; a bare gap in
          // Inline mode is always padded to its width.
          const int pad = mode == Mode::Padded && _style.padSpaces > 0
                              ? _style.padSpaces
                              : static_cast<int>(std::ceil(w / width(kNbsp, bodyBold)));
          joined += repeat(kNbsp, pad);
        } else {
          joined += line;
        }
      }
      Place p = place(gx, w, answers);
      if (example) {
        Role r = _style.example;
        double ew = width(answers[0], isBold(r));
        double ex = r.hAlign == "center" ? gx : gx + 4;
        // A centred answer gets the whole gap as its box; a left-aligned one starts 4 points in
        // and takes its own width.
        addText(answers[0], ex, y, r.hAlign == "center" ? w : ew, r);
        _exampleTextLine.back() = _line;
        _examples.push_back(p);
      } else {
        p.sentence = _sentence;
        _gaps.push_back(p);
        // In "[a+] and [b]" both gaps get the same sentence number, and the count rises after the
        // second. _inSentence outlives the line, so a sentence may go on in the next call.
        if (!joinNext) ++_sentence;
        _inSentence = joinNext;
      }
      continue;
    }
    if (c == '|' && mode == Mode::Pieces) {
      // In the joined modes the bar is not special and is kept as a character of the text.
      flush(run, x, y);
      ++i;
      continue;
    }
    // Words.
    if (mode == Mode::Pieces) {
      run.text += c;
    } else {
      startJoined();
      joined += c;
    }
    ++i;
  }
  if (mode == Mode::Pieces) {
    flush(run, x, y);
    // Pieces of words and gaps leave x one space past their right edge, so that space is taken
    // back.
    _lineEnds.push_back(x - _style.space);
  } else {
    std::string t = joined;
    // Trailing blanks take no room.
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!t.empty()) {
      double w = width(t, bodyBold);
      if (_style.printed)
        print(t, joinedX, y, w + 4);
      else
        addText(t, joinedX, y, w, _style.body);
      _lineEnds.push_back(joinedX + w);
    } else {
      _lineEnds.push_back(x);
    }
  }
  // Raised only once the line is done, so its places share one number, which is also their index
  // in lineEnds().
  ++_line;
  return *this;
}

json Sheet::printedOn(double pictureX, double pictureY) const {
  json out = json::array();
  for (const auto& t : _printed) {
    json p = t;
    // Moves page points to the picture's own origin: a word at x = 120.4 on a picture at 20 gets
    // 100. Sizes are rounded up, so 33.2 becomes 34 and the word still fits.
    p["x"] = static_cast<int>(std::round(t["x"].get<double>() - pictureX));
    p["y"] = static_cast<int>(std::round(t["y"].get<double>() - pictureY));
    p["width"] = static_cast<int>(std::ceil(t["width"].get<double>()));
    p["height"] = static_cast<int>(std::ceil(t["height"].get<double>()));
    out.push_back(p);
  }
  return out;
}

}  // namespace ebook::tables::text
