/*
 * Checks that decoding, encoding and counting UTF-8 agree with each other, for well-formed text
 * and for broken bytes.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.hpp"

using namespace engine;

TEST(Utf8, DecodesAndEncodesCodePoints) {
  // One character each of one, two, three and four bytes: ten bytes, but a length of 4.
  std::string s = "a\u00E9\u2019\U0001F600";
  std::u32string cps = utf8::decode(s);
  EXPECT_EQ(cps, (std::u32string{U'a', 0xE9, 0x2019, 0x1F600}));
  EXPECT_EQ(utf8::encode(cps), s);
  EXPECT_EQ(utf8::length(s), 4u);
  EXPECT_EQ(utf8::length(""), 0u);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  struct Case {
    // Some literals are split in two because a hex escape would otherwise take a following "a" or
    // "b" as another digit.
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"\xFF" "a", {0xFFFD, U'a'}},
      {"a\xE2\x80", {U'a', 0xFFFD}},       // cut off at the end
      {"\xE2" "ab", {0xFFFD, U'a', U'b'}},  // a lead byte without its continuation
      {"\xC0\xAF", {0xFFFD}},               // overlong "/"
      {"\xED\xA0\x80", {0xFFFD}},           // a surrogate
      {"\x80", {0xFFFD}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(utf8::decode(c.bytes), c.expected);
    // The count must treat broken bytes just as decoding does, or indexes would drift apart.
    EXPECT_EQ(utf8::length(c.bytes), c.expected.size());
  }
}
