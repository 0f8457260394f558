// Every page case whose rows stand texts, blanks and boxes at given places, measured
// through the text layout with the faces that draw them: what a table lays over its
// printed underline runs lies over them, and a printed text does not run into the next
// one on its line. Texts are placed as the exercise base draws them
// (whole points, the face's width fit, the box's alignment).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/text/HtmlText.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"
#include "support/StaticTextLayout.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"
#include "utilities/Tools.hpp"

using nlohmann::json;

namespace {

constexpr double kSlack = 2;  // points a box may stand beyond its run

// A stretch of ink: a word, a sign or a run of underscores, where it is drawn.
struct Ink {
  double left, right;
  bool line = false;  // a run of underscores
};
struct Printed {
  std::string text;
  std::vector<Ink> ink;
  double top = 0, height = 0;
  bool example = false;  // a worked example's answer, drawn over its run on purpose
};
struct Run {
  double left, right, top, height;
};
struct Box {
  double left, right, top, height;
  std::string what;
};

bool blank(char32_t c) { return c == U' ' || c == 0xA0 || c == U'\t'; }

// One static text where it is drawn (one line of it), and the underline runs it prints.
void place(const json& t, std::vector<Printed>& texts, std::vector<Run>& runs) {
  const std::string html = t["text"];
  const engine::TextFormat f = testing_support::staticTextFormat(t);
  const double x = std::floor(t["x"].get<double>() + 0.5), y = std::floor(t["y"].get<double>() + 0.5);
  const double room = std::ceil(t["width"].get<double>()), height = t["height"].get<double>();
  engine::TextLayout layout;
  double squeeze = 1;
  std::u32string plain;
  if (!testing_support::layOutStaticText(html, f, room, height, layout, squeeze, plain)) return;  // a wrapped paragraph
  Printed p;
  p.text = html;
  p.top = y;
  p.height = height;
  p.example = t.value("color", 0u) == 0x00A4B7u;
  auto at = [&](std::size_t i) { return x + layout.caretRect(i).x * squeeze; };
  for (std::size_t i = 0; i < plain.size();) {
    if (blank(plain[i])) {
      ++i;
      continue;
    }
    const bool line = plain[i] == U'_';
    std::size_t j = i;
    while (j < plain.size() && !blank(plain[j]) && (plain[j] == U'_') == line) ++j;
    p.ink.push_back({at(i), at(j), line});
    if (line) runs.push_back({at(i), at(j), y, height});
    i = j;
  }
  texts.push_back(p);
}

std::vector<Box> boxesOf(const ebook::ItemRecord& item) {
  std::vector<Box> out;
  const json& s = item.settings;
  if (s.contains("addSentence"))
    for (const auto& sentence : s["addSentence"])
      for (const auto& b : sentence["texts"])
        out.push_back({b["x"], b["x"].get<double>() + b["width"].get<double>(), b["y"], b["height"], "input box"});
  if (item.kind == "DragAndDropExercise" && s.contains("setHitMCsXY") && s.contains("setHitMCsDimensions"))
    for (std::size_t i = 0; i < s["setHitMCsXY"].size() && i < s["setHitMCsDimensions"].size(); ++i) {
      const auto& p = s["setHitMCsXY"][i];
      const auto& d = s["setHitMCsDimensions"][i];
      out.push_back({p[0], p[0].get<double>() + d[0].get<double>(), p[1], d[1], "drop target"});
    }
  return out;
}

// A box stands on a run's line when their middles are close; it then lies over a run
// of that line.
bool onLine(const Box& b, const Run& r) { return std::abs((b.top + b.height / 2) - (r.top + r.height / 2)) <= 12; }

std::string where(const ebook::PageTable& t, const ebook::ObjectRecord& o) {
  std::ostringstream s;
  s << t.stem << t.number << " part " << o.part << " object " << o.obj;
  return s.str();
}

void checkObject(const ebook::PageTable& table, const ebook::ObjectRecord& o, int& boxesChecked, int& pairsChecked) {
  std::vector<Printed> texts;
  std::vector<Run> runs;
  std::vector<Box> boxes;
  std::function<void(const ebook::ItemRecord&)> visit = [&](const ebook::ItemRecord& item) {
    if (item.settings.is_object() && item.settings.contains("customTexts"))
      for (const auto& t : item.settings["customTexts"]) place(t, texts, runs);
    for (auto& b : boxesOf(item)) boxes.push_back(b);
    for (const auto& c : item.content) visit(c);
  };
  for (const auto& item : o.items) visit(item);

  for (const auto& b : boxes) {
    bool near = false, over = false;
    std::ostringstream beneath;
    for (const auto& r : runs) {
      if (!onLine(b, r) || r.right < b.left || r.left > b.right) continue;
      near = true;
      beneath << " " << r.left << " to " << r.right;
      over = over || (b.left >= r.left - kSlack && b.right <= r.right + kSlack);
    }
    if (!near) continue;  // a box with no run beneath it (a free answer, a picture's target)
    ++boxesChecked;
    EXPECT_TRUE(over) << where(table, o) << ": the " << b.what << " at x " << b.left << " to " << b.right
                      << " is not over its underline run (runs:" << beneath.str() << ")";
  }

  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Printed &a = texts[i], &b = texts[j];
      if (a.example || b.example || std::abs(a.top - b.top) > 6) continue;
      ++pairsChecked;
      for (const auto& p : a.ink)
        for (const auto& q : b.ink) {
          // A letter or word written on a blank stands over it on purpose; the rest of
          // a word whose first letter is the blank (or its printed start before it)
          // stands right against it.
          if (p.line != q.line) {
            const Ink& run = p.line ? p : q;
            const Ink& word = p.line ? q : p;
            if (word.left >= run.left - kSlack && word.right <= run.right + kSlack) continue;
            if (std::min(word.right, run.right) - std::max(word.left, run.left) <= 3) continue;
          }
          // A point and a half for the glyphs' own rounding.
          EXPECT_FALSE(p.left < q.right - 1.5 && q.left < p.right - 1.5)
              << where(table, o) << ": \"" << a.text << "\" (ink " << p.left << " to " << p.right << ") runs into \""
              << b.text << "\" (ink " << q.left << " to " << q.right << ")";
        }
    }
}

}  // namespace

TEST(TextFit, BoxesLieOverTheirRunsAndTextsClearTheirNeighbours) {
  int boxes = 0, pairs = 0, tables = 0;
  for (const auto* table : ebook::PageTables::all()) {
    ++tables;
    for (const auto& o : table->objects) checkObject(*table, o, boxes, pairs);
    if (table->anyObject) checkObject(*table, *table->anyObject, boxes, pairs);
  }
  // The walk measured every table and the rows it is about (551 boxes and 1878 pairs of
  // texts on one line when this was written).
  EXPECT_GT(tables, 100);
  EXPECT_GT(boxes, 500);
  EXPECT_GT(pairs, 1700);
}

// A piece a line sets at a place begins where the exercise base draws it, and as near
// that place as whole no-break spaces bring it: in the light face and in bold (measured
// as bold), after plain text, after bold words and after spaces already there. A place
// the text has passed leaves the piece right after it.
TEST(TextFit, APieceSetAtAPlaceIsDrawnNearestIt) {
  using ebook::tables::TextLine;
  using ebook::tables::TextStyle;
  TextStyle light, bold;
  bold.font = "VAG Rounded Std Bold";
  bold.bold = true;
  struct Case {
    const char* what;
    const TextStyle* style;
    std::string before;
    double at;
  };
  const Case cases[] = {
      {"after a word", &light, "Rex is", 320},
      {"after a word, far", &light, "Rex is", 700},
      {"after bold words", &light, "It is <b>big</b>", 415.3},
      {"after spaces", &light, "She&nbsp;&nbsp;&nbsp;", 288.8},
      {"in bold", &bold, "Look", 401.7},
      {"in bold, near", &bold, "Look", 221},
  };
  for (const Case& c : cases) {
    TextLine line(150, 200, *c.style);
    line.add(c.before);
    const double start = line.addAt(c.at, "<b>lazy</b>");
    const json record = line.record(850);
    const engine::TextFormat f = testing_support::staticTextFormat(record);
    engine::TextLayout layout;
    double squeeze = 1;
    std::u32string plain;
    ASSERT_TRUE(testing_support::layOutStaticText(record["text"], f, 850, 29.4, layout, squeeze, plain)) << c.what;
    const std::size_t first = plain.rfind(U"lazy");
    ASSERT_NE(first, std::u32string::npos) << c.what;
    const double drawn = 150 + layout.caretRect(first).x * squeeze;
    ASSERT_EQ(plain[first - 1], U'\u00A0') << c.what << ": no space put in";
    const double space = drawn - (150 + layout.caretRect(first - 1).x * squeeze);
    EXPECT_NEAR(start, drawn, 0.5) << c.what << ": the line says " << start << ", it draws the piece at " << drawn;
    // Half a space, and the point by which one space in a run may be wider than the next.
    EXPECT_LE(std::abs(drawn - c.at), space / 2 + 1) << c.what << ": drawn at " << drawn << " for " << c.at;
  }
  // A place already passed: the piece follows the text, with no space put in.
  TextLine passed(150, 200, light);
  passed.add("A long line of words");
  const double end = passed.end();
  EXPECT_DOUBLE_EQ(passed.addAt(160, "lazy"), end);
  EXPECT_EQ(passed.html(), "A long line of wordslazy");
}
