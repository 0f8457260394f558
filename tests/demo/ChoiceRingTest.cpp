// Every page case with choice marks: each multiple-choice ring and each circle area that
// holds a printed word surrounds that word's ink, measured with the face that draws it
// (the page picture's words as the placeholder painter fits them, the static texts
// through the engine's text layout at the face's width fit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "declarations/AssetDeclarations.hpp"
#include "demo/DemoDirectives.hpp"
#include "demo/PageAssets.hpp"
#include "demo/PlaceholderPainter.hpp"
#include "engine/text/HtmlText.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"
#include "exercises/ExerciseBase.hpp"
#include "support/StaticTextLayout.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using nlohmann::json;

namespace {

constexpr double kSlack = 2;  // points the ink may stand beyond its ring

struct Rect {
  double left, top, right, bottom;
  double midX() const { return (left + right) / 2; }
  double midY() const { return (top + bottom) / 2; }
  bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool around(const Rect& r) const {
    return r.left >= left - kSlack && r.right <= right + kSlack && r.top >= top - kSlack && r.bottom <= bottom + kSlack;
  }
};
std::ostream& operator<<(std::ostream& s, const Rect& r) {
  return s << "(" << r.left << ", " << r.top << " to " << r.right << ", " << r.bottom << ")";
}

struct Word {
  std::string text;
  Rect ink;
  bool staticText = false;  // printed by a static text, not by a page picture
};
struct Ring {
  std::string what;
  Rect area;
};

double num(const json& v) { return v.is_number() ? v.get<double>() : 0; }

// Blanks part words; a slash stands between two choice words ("lazy/small") as a word of its own.
bool blank(char32_t c) { return c == U' ' || c == 0xA0 || c == U'\t'; }
bool slash(char32_t c) { return c == U'/'; }

// The words of one static text where the exercise base draws them (whole-point place,
// the face's width fit, the box's alignment); wrapped paragraphs are left out.
void staticWords(const json& t, double ox, double oy, std::vector<Word>& out) {
  if (!t.is_object() || !t.contains("text") || !t["text"].is_string()) return;
  const std::string html = t["text"];
  const engine::TextFormat f = testing_support::staticTextFormat(t);
  const double x = ox + std::floor(num(t["x"]) + 0.5), y = oy + std::floor(num(t["y"]) + 0.5);
  const double room = std::ceil(num(t["width"])), height = num(t["height"]);
  engine::TextLayout layout;
  double squeeze = 1;
  std::u32string plain;
  if (!testing_support::layOutStaticText(html, f, room, height, layout, squeeze, plain)) return;
  const double lineH = layout.caretRect(0).height;
  auto at = [&](std::size_t i) { return x + layout.caretRect(i).x * squeeze; };
  const double top = y + layout.caretRect(0).y;
  for (std::size_t i = 0; i < plain.size();) {
    if (blank(plain[i])) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    if (!slash(plain[i]))
      while (j < plain.size() && !blank(plain[j]) && !slash(plain[j])) ++j;
    out.push_back({engine::utf8::encode(plain.substr(i, j - i)), {at(i), top, at(j), top + lineH}, true});
    i = j;
  }
}

struct Case {
  std::string where;
  std::vector<Ring> rings;
  std::vector<Word> words;
};

void collect(const ItemRecord& item, Case& c) {
  const json& s = item.settings;
  if (!s.is_object()) return;
  const double ox = num(s.value("x", json())), oy = num(s.value("y", json()));
  if (item.kind == "MultipleChoiceExercise" && s.contains("setChoicesXY") && s.contains("setChoicesDimensions")) {
    const json &xy = s["setChoicesXY"], &dims = s["setChoicesDimensions"];
    for (std::size_t i = 0; i < xy.size() && i < dims.size(); ++i)
      for (std::size_t j = 0; j < xy[i].size() && j < dims[i].size(); ++j) {
        const double x = ox + std::trunc(num(xy[i][j][0])), y = oy + std::trunc(num(xy[i][j][1]));
        c.rings.push_back({"ring " + std::to_string(j + 1) + " of sentence " + std::to_string(i + 1),
                           {x, y, x + num(dims[i][j][0]), y + num(dims[i][j][1])}});
      }
  }
  if (item.kind == "CircleExercise" && s.contains("addObject"))
    for (std::size_t i = 0; i < s["addObject"].size(); ++i) {
      const json& a = s["addObject"][i];
      const double x = ox + num(a.value("x", json())), y = oy + num(a.value("y", json()));
      c.rings.push_back(
          {"area " + std::to_string(i + 1), {x, y, x + num(a.value("width", json())), y + num(a.value("height", json()))}});
    }
  if (s.contains("customTexts"))
    for (const auto& t : s["customTexts"]) staticWords(t, ox, oy, c.words);
  for (const auto& inner : item.content) collect(inner, c);
}

// The words the object's page pictures print, in page points.
void printedWords(const AssetDeclarations& out, Case& c) {
  for (const auto& p : out.pictures) {
    const double k = p.placedScale > 0 ? p.placedScale : 1;
    for (const auto& t : p.texts) {
      const auto ink = PlaceholderPainter::printedInk(t);
      if (ink.width == 0) continue;
      c.words.push_back({t.text,
                         {p.placedX + ink.x * k, p.placedY + ink.y * k, p.placedX + (ink.x + ink.width) * k,
                          p.placedY + (ink.y + ink.height) * k}});
    }
  }
}

}  // namespace

TEST(ChoiceRings, SurroundTheirPrintedWords) {
  ASSERT_FALSE(PlaceholderPainter::fontFile().empty()) << "no font for the page pictures' words";
  int rings = 0, worded = 0, cases = 0;
  for (const TableCase& tc : tableCases()) {
    Case c;
    for (const auto& item : tc.record->items) collect(item, c);
    if (c.rings.empty()) continue;
    ++cases;
    std::ostringstream where;
    where << tc.unitType << tc.unitNo << " part " << tc.partNo << " object " << tc.objNo;
    const ExercisePosition at = tc.position();
    AssetDeclarations out;
    declareDemoObject(*tc.table, *tc.record, at, out);
    printedWords(out, c);
    for (const Ring& r : c.rings) {
      ++rings;
      bool any = false;
      for (const Word& w : c.words) {
        // The ring's word is the one whose ink centres in it.
        if (!r.area.holds(w.ink.midX(), w.ink.midY())) {
          // A line of static text that sets its words to the marks keeps the words after
          // a mark out of its outline (the slash between two rings has no room of its own).
          const bool crosses = w.ink.left < r.area.right - kSlack && w.ink.right > r.area.left + kSlack &&
                               w.ink.top < r.area.bottom - kSlack && w.ink.bottom > r.area.top + kSlack;
          const bool mark = r.what.rfind("ring", 0) == 0;  // a multiple choice's, not a circle area
          EXPECT_FALSE(mark && w.staticText && w.text != "/" && crosses)
              << where.str() << ": \"" << w.text << "\" ink " << w.ink << " crosses " << r.what << " " << r.area;
          continue;
        }
        if (w.text == "/") continue;  // stands between two marks
        any = true;
        EXPECT_TRUE(r.area.around(w.ink)) << where.str() << ": \"" << w.text << "\" ink " << w.ink << " is not inside "
                                          << r.what << " " << r.area;
      }
      worded += any;
    }
  }
  // The walk met every page with choice marks and the words in them (36 cases, 362 rings,
  // 308 of them holding a word, when this was written).
  EXPECT_GT(cases, 30) << rings << " rings, " << worded << " with words";
  EXPECT_GT(worded, 300) << rings << " rings in " << cases << " cases";
}
