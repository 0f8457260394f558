// The committed dump of every page table (tests/fixtures/page-tables.json) against the
// tables as they are built now: a change to a table helper that was meant to change
// nothing shows here as the first line that differs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/TableDump.hpp"

using namespace ebook;

namespace {

// The two literals are joined by the compiler, so EBOOK_FIXTURES_DIR has to be defined as a string
// literal and not as a bare path.
const char* const kDumpFile = EBOOK_FIXTURES_DIR "/page-tables.json";
const char* const kRegenerate =
    "if the tables changed on purpose, regenerate the dump: "
    "build/tools/pageview/ebook-page --dump-tables tests/fixtures/page-tables.json";

// The part of a long line around column `at`.
std::string around(const std::string& line, std::size_t at) {
  // Shows up to 160 characters, starting 80 before the column, with dots where text is cut off.
  // For column 200 of a 400 character line it shows 120 to 279 with dots on both sides; up to
  // column 80 it starts at 0. The column must not exceed the line length by more than 80, or
  // substr throws.
  const std::size_t from = at > 80 ? at - 80 : 0;
  return (from > 0 ? "..." : "") + line.substr(from, 160) + (from + 160 < line.size() ? "..." : "");
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the newline, so two texts that differ just in a newline at the very end give
  // equal lists. A carriage return stays in the line and counts as a difference.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A table with one of each thing the field test changes: a case with top-bar texts, a pane with a
// nested item, a plain item and a spare case. The changes below reach these by index, so items[0]
// must keep its content and items[1] must stay the display exercise.
PageTable smallTable() {
  PageTable t;
  t.stem = "Unit";
  t.number = 1;
  t.unitType = "unit";
  ObjectRecord o;
  o.part = 2;
  o.obj = 3;
  o.texts = std::make_pair(std::string("Look."), std::string("Listen."));
  ItemRecord pane{"MyScrollPane", nlohmann::json{{"width", 300}}, nlohmann::json::object(), "pane"};
  pane.content.push_back({"Quad", nullptr, nlohmann::json{{"height", 40}}});
  o.items.push_back(pane);
  o.items.push_back({"DisplayExercise", nlohmann::json{{"text", "Hello"}}, nlohmann::json{{"x", 10}, {"y", 20}}});
  t.objects.push_back(o);
  t.spareCases.push_back({4, 1});
  return t;
}

}  // namespace

TEST(PageTableDump, MatchesTheCommittedDump) {
  // Binary mode keeps the bytes as they are, since the comparison below is of the whole text.
  std::ifstream in(kDumpFile, std::ios::binary);
  ASSERT_TRUE(in) << "no " << kDumpFile << "; " << kRegenerate;
  std::stringstream committed;
  committed << in.rdbuf();
  const std::string now = dumpAllTables();
  // This comparison alone decides whether the test passes; the rest just finds the place to
  // report.
  if (now == committed.str()) return;
  const auto want = linesOf(committed.str());
  const auto got = linesOf(now);
  // The loop runs to the longer of the two, and the shorter one is filled up with an end marker,
  // so a dump that merely stops early is reported at its first missing line.
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "(end of the committed dump)";
    const std::string g = i < got.size() ? got[i] : "(end of the tables' dump)";
    if (w != g) {
      // Counts the characters the two lines share. If one line is the start of the other, it stops
      // at the end of the shorter one.
      std::size_t column = 0;
      while (column < w.size() && column < g.size() && w[column] == g[column]) ++column;
      ADD_FAILURE() << "the tables differ from the committed dump first at line " << i + 1 << ", column " << column + 1
                    << "\n  committed: " << around(w, column) << "\n  now:       " << around(g, column) << "\n"
                    << kRegenerate;
      return;
    }
  }
  // Reached when the texts differ but their split lines do not.
  ADD_FAILURE() << "the tables differ from the committed dump only in line endings; " << kRegenerate;
}

TEST(PageTableDump, IsJsonWithEveryTableAndTheSameTextEachTime) {
  const std::string text = dumpAllTables();
  EXPECT_EQ(text, dumpAllTables());
  const auto parsed = nlohmann::json::parse(text);
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), PageTables::all().size());
  // The entries are compared by index, so the dump must keep the order of PageTables::all(); the
  // sizes are asserted equal first.
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    EXPECT_EQ(parsed[i]["stem"], PageTables::all()[i]->stem);
    EXPECT_EQ(parsed[i]["number"], PageTables::all()[i]->number);
    EXPECT_EQ(parsed[i]["objects"].size(), PageTables::all()[i]->objects.size());
  }
}

// What the dump must see and what it must not: the demo-only part of an item changes
// nothing; any other field of a table, a case or an item (nested ones included) does.
TEST(PageTableDump, SeesEveryFieldButTheDemoOnes) {
  const PageTable base = smallTable();
  const std::string baseText = dumpTables({&base});
  ASSERT_NO_THROW((void)nlohmann::json::parse(baseText));

  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(PageTable&);
    bool changesDump;
  };
  const Case cases[] = {
      {"an item's demo words", [](PageTable& t) { t.objects[0].items[1].demo = {{"words", {"cat"}}}; }, false},
      {"a nested item's demo", [](PageTable& t) { t.objects[0].items[0].content[0].demo = {{"video", nlohmann::json::array()}}; }, false},
      {"an item's setting", [](PageTable& t) { t.objects[0].items[1].settings["x"] = 11; }, true},
      {"a nested item's setting", [](PageTable& t) { t.objects[0].items[0].content[0].settings["height"] = 41; }, true},
      {"an item's argument", [](PageTable& t) { t.objects[0].items[1].args["text"] = "Hi"; }, true},
      {"an item's id", [](PageTable& t) { t.objects[0].items[1].id = "shown"; }, true},
      {"a case's top-bar texts", [](PageTable& t) { t.objects[0].texts.reset(); }, true},
      {"a case's video hook", [](PageTable& t) { t.objects[0].videoHook = true; }, true},
      {"a spare case", [](PageTable& t) { t.spareCases.clear(); }, true},
      {"a silent part", [](PageTable& t) { t.silentParts.push_back(5); }, true},
      {"the default trace", [](PageTable& t) { t.objectDefaultTrace = "no case"; }, true},
      {"the wordlist", [](PageTable& t) { t.withWordlist = true; }, true},
      {"a page without a switch", [](PageTable& t) { t.anyObject = t.objects[0]; }, true},
  };
  for (const Case& c : cases) {
    // Each change starts from a fresh table, so one row cannot hide or cause the difference seen
    // in another.
    PageTable changed = smallTable();
    c.change(changed);
    const std::string text = dumpTables({&changed});
    // Checks both directions: setting x from 10 to 11 must alter the text, while new demo words
    // must leave it identical.
    EXPECT_EQ(text != baseText, c.changesDump) << c.what;
    EXPECT_NO_THROW((void)nlohmann::json::parse(text)) << c.what;
  }
}
