/*
 * Covers parsing JSON without exceptions and reading members through getters that take a fallback.
 * A parse or load that fails gives an empty result and leaves a trace with the file's name; a
 * getter that finds nothing suitable returns its fallback in silence.
 */
#include <gtest/gtest.h>

#include "engine/io/Json.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;

// Three kinds of bad text: cut off, empty, and a string with the byte FF, which cannot occur in
// UTF-8. The name given to parse is used only for the trace, so no such files need to exist.
TEST(Json, ParseFailsWithoutThrowing) {
  testing_support::TraceCapture traces;
  EXPECT_FALSE(json::parse("{\"a\": [1, 2,", "words.json"));
  EXPECT_FALSE(json::parse("", "empty.json"));
  EXPECT_FALSE(json::parse("{\"a\": \"\xFF\"}", "bad-utf8.json"));
  EXPECT_TRUE(traces.contains("words.json"));
  EXPECT_TRUE(traces.contains("empty.json"));
  EXPECT_TRUE(traces.contains("bad-utf8.json"));
  EXPECT_FALSE(json::load("/nonexistent/file.json"));
  EXPECT_TRUE(traces.contains("cannot open /nonexistent/file.json"));
}

TEST(Json, ParsesDocumentWithByteOrderMark) {
  auto doc = json::parse("\xEF\xBB\xBF{\"wordlist\": {\"xmlns:xsi\": \"x\", \"item\": [{\"num\": 1}]}}");
  ASSERT_TRUE(doc);
  const json::Json* items = json::path(*doc, {"wordlist", "item"});
  ASSERT_TRUE(items);
  ASSERT_TRUE(items->is_array());
  EXPECT_EQ(json::getInt((*items)[0], "num"), 1);
  // The walk ends at the first missing name and gives null, so "deeper" does no harm.
  EXPECT_FALSE(json::path(*doc, {"wordlist", "missing", "deeper"}));
  EXPECT_FALSE(json::path(*doc, {"wordlist", "item", "num"}));  // an array has no members
}

TEST(Json, GettersGiveTheFallbackForMissingOrMistypedMembers) {
  auto doc = json::parse(R"({"s": "text", "i": 12, "neg": -3, "f": 2.75, "big": 1e300, "whole": 3.0,
                            "t": true, "n": null, "a": [1], "o": {"k": 1}, "ns": "7"})");
  ASSERT_TRUE(doc);
  const json::Json& j = *doc;
  struct TextCase {
    const char* key;
    std::string string, text;
  };
  // The second column is for getString, which accepts strings alone; the third is for getText,
  // which also turns numbers into text. The whole number 3.0 gives "3" without a fraction, while
  // booleans, null and arrays give the fallback "-".
  for (const TextCase& c : {TextCase{"s", "text", "text"}, TextCase{"i", "-", "12"}, TextCase{"neg", "-", "-3"},
                            TextCase{"f", "-", "2.75"}, TextCase{"whole", "-", "3"}, TextCase{"t", "-", "-"},
                            TextCase{"n", "-", "-"}, TextCase{"a", "-", "-"}, TextCase{"missing", "-", "-"}}) {
    EXPECT_EQ(json::getString(j, c.key, "-"), c.string) << c.key;
    EXPECT_EQ(json::getText(j, c.key, "-"), c.text) << c.key;
  }
  struct NumberCase {
    const char* key;
    double number;
    std::int64_t integer;
  };
  // getInt cuts the fraction, so 2.75 gives 2, and returns the fallback for 1e300, which no 64-bit
  // integer can hold although getNumber returns it. The string "7" is not converted by either.
  for (const NumberCase& c : {NumberCase{"i", 12, 12}, NumberCase{"neg", -3, -3}, NumberCase{"f", 2.75, 2},
                              NumberCase{"big", 1e300, -1}, NumberCase{"s", -1, -1}, NumberCase{"ns", -1, -1},
                              NumberCase{"t", -1, -1}, NumberCase{"missing", -1, -1}}) {
    EXPECT_EQ(json::getNumber(j, c.key, -1), c.number) << c.key;
    EXPECT_EQ(json::getInt(j, c.key, -1), c.integer) << c.key;
  }
  EXPECT_TRUE(json::getBool(j, "t"));
  // The fallback is true here, so the result shows that 12 was passed over rather than read as
  // true; with the default of false the two could not be told apart.
  EXPECT_TRUE(json::getBool(j, "i", true));  // a number is no boolean
  EXPECT_FALSE(json::getBool(j, "missing"));
  EXPECT_TRUE(json::getArray(j, "a"));
  EXPECT_FALSE(json::getArray(j, "o"));
  EXPECT_TRUE(json::getObject(j, "o"));
  EXPECT_FALSE(json::getObject(j, "a"));
  // Getters on a value that is no object give fallbacks too.
  EXPECT_EQ(json::getInt(j["a"], "x", 5), 5);
  EXPECT_FALSE(json::member(j["s"], "x"));
}
