/*
 * Pins down how attribute text becomes numbers, truth values and time windows. Tables pair a text
 * with the expected result, where none means that no number was found, which differs from zero.
 * The conversions disagree on purpose over the same text, so each has its own table: "" gives none
 * from parseReal but 0 from toNumber.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "params/ParamConversions.hpp"
#include "params/TimeDuration.hpp"

using ebook::ParamConversions;
using ebook::TimeDuration;

namespace {
constexpr std::optional<double> none = std::nullopt;

struct NumberCase {
  const char* text;
  std::optional<double> expected;
};

// Presence is compared first, so the values are dereferenced only when both exist. A failed ASSERT
// leaves just this helper, and the calling loop goes on.
void expectSame(const std::optional<double>& got, const std::optional<double>& want, const std::string& what) {
  ASSERT_EQ(got.has_value(), want.has_value()) << what;
  if (want) {
    EXPECT_DOUBLE_EQ(*got, *want) << what;
  }
}
}  // namespace

TEST(ParamConversions, ParseRealReadsTheNumberAtTheStart) {
  // Reading stops at the first character that cannot continue the number: "1e" gives 1 because the
  // exponent has no digits, and "0x10" gives 0 because x ends it.
  const NumberCase cases[] = {
      {"12", 12},     {"  -1.5e2xyz", -150}, {"12px", 12}, {".5", 0.5},  {"5.", 5},    {"+3", 3},
      {"1e", 1},      {"2e+2", 200},         {"0x10", 0},  {"abc", none}, {"", none}, {"-", none},
      {" . 5", none}, {"\t7", 7},
  };
  for (const auto& c : cases) expectSame(ParamConversions::parseReal(c.text), c.expected, c.text);
}

TEST(ParamConversions, ParseIntegerReadsDecimalOrHexadecimal) {
  // A leading zero does not mean octal, so "012" is 12. A bare "0x" has no digits and gives none,
  // not 0.
  const NumberCase cases[] = {
      {"0xFF", 255}, {"0X1a", 26}, {"012", 12},   {"12.7", 12},  {" 42", 42},    {"-7", -7},
      {"0x0000FF", 255}, {"abc", none}, {"", none}, {"#FF", none}, {"0x", none}, {"0xZZ", none},
  };
  for (const auto& c : cases) expectSame(ParamConversions::parseInteger(c.text), c.expected, c.text);
}

TEST(ParamConversions, TruthValueFollowsTheAttributeConversion) {
  // Text that reads as zero is false in any of these spellings, also " 0 " and "0x0"; other words
  // such as "yes" are true.
  const std::pair<const char*, bool> cases[] = {
      {"true", true}, {"false", false}, {"0", false}, {"", false},   {"1", true},    {"-2", true},
      {"0x0", false}, {"yes", true},    {"True", true}, {" 0 ", false}, {"[a,b]", true}, {"0.0", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParamConversions::truthValue(text), expected) << text;
  EXPECT_FALSE(ParamConversions::truthValue(pugi::xml_attribute()));
}

TEST(ParamConversions, ToNumberNeedsTheWholeText) {
  const NumberCase cases[] = {
      {" 12 ", 12}, {"", 0}, {"   ", 0}, {"0x1F", 31}, {"1e3", 1000}, {"-5", -5}, {"12abc", none}, {"0x1G", none},
  };
  for (const auto& c : cases) expectSame(ParamConversions::toNumber(c.text), c.expected, c.text);
}

TEST(ParamConversions, IntegerFieldsCutFractionsAndTakeZeroForNone) {
  EXPECT_EQ(ParamConversions::toInt(none), 0);
  EXPECT_EQ(ParamConversions::toInt(3.9), 3);
  EXPECT_EQ(ParamConversions::toInt(-3.9), -3);
  // Values beyond the range wrap modulo 2^32: 4294967295 is 2^32 - 1 and becomes -1.
  EXPECT_EQ(ParamConversions::toInt(4294967295.0), -1);
  EXPECT_EQ(ParamConversions::toUint(0xFFFFFFFF), 0xFFFFFFFFu);
  EXPECT_EQ(ParamConversions::toUint(-1.0), 0xFFFFFFFFu);
}

TEST(TimeDuration, WindowsAndWhatTheyContain) {
  struct Case {
    const char* text;
    std::optional<double> from, to;
  };
  // An empty part counts as 0, so "-5" runs from 0 to 5, while a missing second part gives none. A
  // third part is ignored.
  const Case cases[] = {
      {"831-7046", 831, 7046}, {"", 0, none},      {"500", 500, none},  {"-5", 0, 5},
      {" 10 - 20 ", 10, 20},   {"0x10-0x20", 16, 32}, {"a-20", none, 20}, {"1-2-3", 1, 2},
  };
  for (const auto& c : cases) {
    TimeDuration t(c.text);
    expectSame(t.from(), c.from, std::string("from of ") + c.text);
    expectSame(t.to(), c.to, std::string("to of ") + c.text);
  }
  TimeDuration w("831-7046");
  // Both ends are exclusive.
  EXPECT_FALSE(w.contains(831));
  EXPECT_TRUE(w.contains(831.5));
  EXPECT_TRUE(w.contains(7045.9));
  EXPECT_FALSE(w.contains(7046));
  // Without an end a window contains nothing.
  EXPECT_FALSE(TimeDuration("").contains(0));
  EXPECT_FALSE(TimeDuration("").contains(100));
  EXPECT_FALSE(TimeDuration("500").contains(600));
}

TEST(TimeDuration, GetVectorSplitsAtCommas) {
  auto one = TimeDuration::getVector("831-7046");
  ASSERT_EQ(one.size(), 1u);
  auto two = TimeDuration::getVector("4174-6038, 8068-9941");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(*two[1].from(), 8068);
  EXPECT_EQ(*two[1].to(), 9941);
  EXPECT_TRUE(two[1].contains(9000));
  auto empty = TimeDuration::getVector("");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_FALSE(empty[0].contains(1));
}
