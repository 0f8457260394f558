// The bounds of the readers of outside files: nesting counted on the text (JSON) or the
// tree (XML) and refused past the limit, and files read whole refused above the cap
// from their size alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Json.hpp"
#include "engine/io/WholeFile.hpp"
#include "engine/io/Xml.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {
std::string nested(const std::string& open, const std::string& close, std::size_t levels, const std::string& inner = "") {
  std::string s;
  for (std::size_t i = 0; i < levels; ++i) s += open;
  s += inner;
  for (std::size_t i = 0; i < levels; ++i) s += close;
  return s;
}
}  // namespace

TEST(ReadLimits, JsonNestingIsCountedOutsideStrings) {
  struct Case {
    const char* text;
    std::size_t depth;
  };
  for (const Case& c : {Case{"12", 0}, Case{"[]", 1}, Case{"{\"a\": [1, {\"b\": []}]}", 4}, Case{"[\"[[[{{\"]", 1},
                        Case{"[\"\\\"[[\"]", 1}, Case{"]]]][", 1}, Case{"[[[", 3}}) {
    EXPECT_EQ(json::nestingDepth(c.text), c.depth) << c.text;
  }
}

TEST(ReadLimits, NestingPastTheLimitIsRefusedWithTheFileNamed) {
  testing_support::TraceCapture traces;
  const std::size_t limit = io::kMaxNesting;
  EXPECT_TRUE(json::parse(nested("[", "]", limit), "at-limit.json"));
  EXPECT_FALSE(json::parse(nested("{\"a\":", "}", limit + 1, "1"), "past-limit.json"));
  EXPECT_TRUE(traces.contains("JSON, refused past-limit.json"));
  EXPECT_FALSE(traces.contains("at-limit.json"));

  EXPECT_TRUE(xml::parse(nested("<a>", "</a>", limit), "at-limit.xml"));
  EXPECT_FALSE(xml::parse(nested("<a>", "</a>", limit + 1, "text"), "past-limit.xml"));
  // The repaired form of a document is held to the same bound.
  EXPECT_FALSE(xml::parse("<r x=\"1\"y=\"2\">" + nested("<a>", "</a>", limit) + "</r>", "repaired.xml"));
  EXPECT_TRUE(traces.contains("XML, refused past-limit.xml"));
  EXPECT_TRUE(traces.contains("XML, refused repaired.xml"));
  EXPECT_FALSE(traces.contains("at-limit.xml"));

  auto doc = xml::parse("<r><a><b/></a><c>t<d><e/></d></c><f/></r>");
  ASSERT_TRUE(doc);
  EXPECT_EQ(xml::nestingDepth(*doc), 4u);
  EXPECT_EQ(xml::nestingDepth(doc->document_element().child("f")), 0u);
}

TEST(ReadLimits, AFileAboveTheCapIsRefusedUnread) {
  testing_support::TraceCapture traces;
  const fs::path dir = fs::path(testing_support::HeadlessApp::outputDir()) / "read-limits";
  fs::create_directories(dir);
  // Sparse: a gibibyte that takes no room; only its size is asked.
  const std::string huge = (dir / "huge.xml").string(), small = (dir / "small.json").string();
  std::ofstream(huge, std::ios::trunc) << "<a>";
  fs::resize_file(huge, std::uintmax_t{1} << 30);
  std::ofstream(small, std::ios::trunc) << "{\"a\": 1}";

  EXPECT_FALSE(xml::load(huge));
  EXPECT_TRUE(traces.contains("File, refused " + huge + ": it is 1024.0 MiB, more than the 16.0 MiB"));
  std::string text;
  EXPECT_FALSE(io::readWholeFile(small, text, 4));
  EXPECT_TRUE(traces.contains("File, refused " + small));
  EXPECT_TRUE(io::readWholeFile(small, text, 8));
  EXPECT_EQ(text, "{\"a\": 1}");
  auto j = json::load(small);
  ASSERT_TRUE(j);
  EXPECT_EQ(json::getInt(*j, "a"), 1);
  fs::remove_all(dir);
}
