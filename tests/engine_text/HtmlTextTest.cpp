/*
 * Checks how the HTML subset of text fields is turned into lines of styled runs, without laying
 * out or drawing anything. parse() takes the markup and a base style; tags change that style for
 * the text inside them, and closing a tag returns to the one before. lines() shows the line
 * structure of a result, and runWith() finds a run by its text so that its style can be read.
 */
#include <gtest/gtest.h>

#include "engine/text/HtmlText.hpp"

using namespace engine;

namespace {
TextStyle base() {
  TextStyle s;
  s.font = "Arial";
  s.size = 20;
  s.color = 0x111111;
  return s;
}

// Lines joined by "|" so that line structure shows in one string.
std::string lines(const StyledText& t) {
  std::string out;
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    if (i) out += "|";
    for (auto& r : t.lines[i].runs) out += r.text;
  }
  return out;
}

// The text must match the whole run. The pointer leads into t, so t must outlive it; null when no
// run matches.
const StyledText::Run* runWith(const StyledText& t, const std::string& text) {
  for (auto& l : t.lines)
    for (auto& r : l.runs)
      if (r.text == text) return &r;
  return nullptr;
}
}  // namespace

TEST(HtmlText, ColoursAreHexNumbersAfterTheHash) {
  // The digits are read as one number and not as a short form: #ff is 255, plain blue, and #123 is
  // 0x000123. Without hex digits there is no value.
  struct Case {
    const char* value;
    std::optional<std::uint32_t> expected;
  } cases[] = {
      {"#FF0000", 0xFF0000u}, {"#ff", 0x0000FFu},  {"#FF", 0x0000FFu}, {"#0000FF", 0x0000FFu},
      {"0x00FF00", 0x00FF00u}, {" #123 ", 0x123u}, {"#", std::nullopt}, {"red", std::nullopt},
      {"", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(HtmlText::parseColor(c.value), c.expected) << c.value;
}

TEST(HtmlText, LineStructureAndTextKeptAsTyped) {
  // The end of one paragraph and the start of the next make one break together, and so do a
  // carriage return and its line feed. Unknown entities and a less-than sign that starts no tag
  // stay as typed; unknown tags vanish but their text stays.
  struct Case {
    const char* html;
    const char* expected;
  } cases[] = {
      {"plain", "plain"},
      {"one<br>two<br/>three<BR />four", "one|two|three|four"},
      {"<p>first</p><p>second</p>", "first|second"},
      {"before<p>inside</p>after", "before|inside|after"},
      {"a\nb\r\nc", "a|b|c"},
      {"runs   of  spaces", "runs   of  spaces"},
      {"&amp; &lt;b&gt; &quot;q&quot; &apos;s&apos; &#65;&#x42;", "& <b> \"q\" 's' AB"},
      {"&unknown; & alone", "&unknown; & alone"},
      {"a < b and c<d", "a < b and c<d"},
      {"<span class='x'>kept</span> <textformat leading='2'>too</textformat>", "kept too"},
      {"<blink>no tag shown</blink><img src='x.png'/>", "no tag shown"},
      {"x<!-- hidden <b>bold</b> -->y", "xy"},
      {"<b>unclosed <i>tags", "unclosed tags"},
      {"", ""},
  };
  for (auto& c : cases) EXPECT_EQ(lines(HtmlText::parse(c.html, base())), c.expected) << c.html;
}

TEST(HtmlText, NoBreakSpacesStayNoBreakSpaces) {
  auto t = HtmlText::parse("a&nbsp;&nbsp;b", base());
  EXPECT_EQ(t.plainText(), "a\u00A0\u00A0b");
}

TEST(HtmlText, StylesNestAndClose) {
  auto t = HtmlText::parse(
      "n<b>b<i>bi</i><u>bu</u></b>n2<font face='ITC Zapf Dingbats' color=\"#FF\" size='30'>f<font size=\"+4\">g</font>"
      "<font size='-10'>h</font></font>e<strong>s</strong><em>m</em>",
      base());
  ASSERT_EQ(t.lines.size(), 1u);
  auto* n = runWith(t, "n");
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->style.bold);
  EXPECT_TRUE(runWith(t, "b")->style.bold);
  EXPECT_TRUE(runWith(t, "bi")->style.bold && runWith(t, "bi")->style.italic);
  EXPECT_TRUE(runWith(t, "bu")->style.underline && !runWith(t, "bu")->style.italic);
  EXPECT_FALSE(runWith(t, "n2")->style.bold);
  auto* f = runWith(t, "f");
  EXPECT_EQ(f->style.font, "ITC Zapf Dingbats");
  EXPECT_EQ(f->style.color, 0x0000FFu);
  EXPECT_EQ(f->style.size, 30);
  // Signed sizes count from the enclosing font tag, not from the base: 30 + 4 is 34 and 30 - 10 is
  // 20. Counted from the base of 20, h would be 10.
  EXPECT_EQ(runWith(t, "g")->style.size, 34);
  EXPECT_EQ(runWith(t, "h")->style.size, 20);
  EXPECT_EQ(runWith(t, "g")->style.font, "ITC Zapf Dingbats");
  auto* e = runWith(t, "e");
  EXPECT_EQ(e->style.font, "Arial");
  EXPECT_EQ(e->style.color, 0x111111u);
  EXPECT_EQ(e->style.size, 20);
  EXPECT_TRUE(runWith(t, "s")->style.bold);
  EXPECT_TRUE(runWith(t, "m")->style.italic);
}

TEST(HtmlText, ParagraphAlignmentAppliesToItsLines) {
  auto t = HtmlText::parse("<p align='right'>r<br>r2</p><p>plain</p>", base());
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.lines[0].align, HAlign::Right);
  EXPECT_EQ(t.lines[1].align, HAlign::Right);
  // Unset, which is not the same as Left: the second paragraph must not inherit the first one's
  // alignment.
  EXPECT_FALSE(t.lines[2].align.has_value());
}

TEST(HtmlText, BadColourLeavesTheColourAlone) {
  auto t = HtmlText::parse("<font color='blue'>x</font>", base());
  EXPECT_EQ(runWith(t, "x")->style.color, 0x111111u);
}
