/*
 * Checks the timed-text reader in three stages: single time expressions, the captions and text
 * drawn from a document, and the text shown at a given millisecond. Parsing gives an empty result
 * for a document it cannot use, while a faulty paragraph costs just that paragraph. Captions are
 * held in order of their begin time, with times in milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/video/Captions.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;

namespace {
// The shape of the shipped caption files: a byte-order mark, the 2006 namespace,
// one style, one div of paragraphs with clock times.
const char* kShipped =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tt xml:lang=\"en\" xmlns=\"http://www.w3.org/2006/10/ttaf1\" xmlns:tts=\"http://www.w3.org/2006/10/ttaf1#styling\">\n"
    "  <head>\n    <styling>\n"
    "      <style id=\"1\" tts:textAlign=\"center\" tts:color=\"white\" tts:fontSize=\"35\" tts:fontWeight=\"bold\"/>\n"
    "    </styling>\n  </head>\n"
    "  <body>\n    <div xml:id=\"en\" style=\"1\">\n"
    "      <p id=\"1\" begin=\"00:00:01.500\" end=\"00:00:03.000\">Hello, children!</p>\n"
    "      <p id=\"2\" begin=\"00:00:03.250\" end=\"00:00:12.471\">Let's sing\n        a song.</p>\n"
    "    </div>\n  </body>\n</tt>\n";
}  // namespace

TEST(Captions, TimeExpressions) {
  struct Case {
    const char* text;
    std::int64_t ms;
  };
  // Without a time base, frames count at 30 a second (12f is 400 ms) and ticks at one a second. A
  // bare number means seconds, blanks around the text are ignored, and half a millisecond rounds
  // up to 1.
  const Case good[] = {
      {"00:00:12.471", 12471}, {"00:00:01.500", 1500}, {"01:02:03", 3723000}, {"00:01.5", 1500},
      {"00:00:01:15", 1500},   {" 1.5s ", 1500},        {"1500ms", 1500},     {"2m", 120000},
      {"1h", 3600000},         {"12f", 400},            {"100t", 100000},     {"2", 2000},
      {"0.0005s", 1},
  };
  for (const Case& c : good) {
    auto t = Captions::parseTime(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(*t, c.ms) << c.text;
  }
  // Frames per second, subframes per frame and ticks per second. 00:00:01:05.1 is 1000 ms plus
  // five frames of 40 ms plus one subframe of 20 ms, so 1220.
  Captions::TimeBase pal{25, 2, 10};
  EXPECT_EQ(Captions::parseTime("00:00:01:05.1", pal), 1220);
  EXPECT_EQ(Captions::parseTime("10f", pal), 400);
  EXPECT_EQ(Captions::parseTime("10t", pal), 1000);
  for (const char* bad : {"", "abc", "1.5x", "-1s", "1e3s", "1..5s", "1:2:3:4:5", "00:00:aa", "00:xx:01",
                          ":00", "00:00:01:1.2.3", "99999999999999999:00:00", "s"}) {
    // Signs, exponents, too many fields and missing digits are refused, and so is an hour count
    // whose milliseconds would not fit in 64 bits.
    EXPECT_FALSE(Captions::parseTime(bad)) << bad;
  }
}

TEST(Captions, ShippedFileTimesItsParagraphs) {
  auto caps = Captions::parse(kShipped);
  ASSERT_TRUE(caps);
  ASSERT_EQ(caps->captions().size(), 2u);
  EXPECT_EQ(caps->captions()[1].beginMs, 3250);
  EXPECT_EQ(caps->captions()[1].endMs, 12471);
  struct Case {
    std::int64_t ms;
    const char* text;
  };
  // The begin belongs to the caption and the end does not: the first shows at 1500 and 2999 but no
  // longer at 3000. Between captions the text is empty, and the line break in the source of the
  // second folds into one blank.
  for (const Case& c : {Case{0, ""}, Case{1499, ""}, Case{1500, "Hello, children!"}, Case{2999, "Hello, children!"},
                        Case{3000, ""}, Case{3250, "Let's sing a song."}, Case{12470, "Let's sing a song."},
                        Case{12471, ""}, Case{999999, ""}}) {
    EXPECT_EQ(caps->textAt(c.ms), c.text) << c.ms;
  }
}

TEST(Captions, LineBreaksSpansAndBlanks) {
  auto caps = Captions::parse(
      "<tt xmlns:tts=\"s\"><body><div><p begin=\"1s\" end=\"2s\">\n  Hello <span tts:color=\"red\">big</span> "
      "<span>wide <span>world</span></span><br/>  second \t line <br />third<metadata>not shown</metadata></p>"
      "<p begin=\"3s\" end=\"4s\"><![CDATA[a < b]]> &amp; c</p></div></body></tt>");
  ASSERT_TRUE(caps);
  ASSERT_EQ(caps->captions().size(), 2u);
  // Runs of blanks, tabs and line ends fold to one blank and vanish beside a break. Nested spans
  // add their text, br becomes a newline and metadata is left out.
  EXPECT_EQ(caps->captions()[0].text, "Hello big wide world\nsecond line\nthird");
  EXPECT_EQ(caps->captions()[1].text, "a < b & c");
}

TEST(Captions, TimingRules) {
  testing_support::TraceCapture traces;
  // Begins add up through the parents: body and div give 1 s each, so "0s" in the div means 2 s.
  // The last paragraph sits directly in the body and starts at 1 + 30 = 31 s.
  auto caps = Captions::parse(
      "<tt><body begin=\"1s\"><div begin=\"1s\">"
      "<p begin=\"5s\">open ended</p>"          // until the next caption begins: 7 s to 9 s
      "<p begin=\"0s\" dur=\"500ms\">short</p>"  // 2 s to 2.5 s
      "<p begin=\"8s\" end=\"20s\">long</p>"     // 10 s to 22 s
      "<p begin=\"9s\" end=\"10s\">inside</p>"   // 11 s to 12 s, over "long"
      "<p begin=\"3s\" end=\"2s\">never</p>"
      "<p begin=\"soon\" end=\"4s\">broken</p>"
      "</div><p begin=\"30s\">last</p></body></tt>",
      "timing.xml");
  ASSERT_TRUE(caps);
  std::vector<std::string> texts;
  for (auto& c : caps->captions()) texts.push_back(c.text);
  // Sorted by begin time, not document order. "never" ends before it begins and "broken" has an
  // unreadable begin, so both are missing; the second also leaves a trace.
  EXPECT_EQ(texts, (std::vector<std::string>{"short", "open ended", "long", "inside", "last"}));
  EXPECT_TRUE(traces.contains("timing.xml: cannot read begin \"soon\""));
  struct Case {
    std::int64_t ms;
    const char* text;
  };
  // Where captions overlap, the one that began later wins: "inside" covers "long" at 11500, and
  // "long" returns at 12000. With no end and no successor, "last" stays on indefinitely.
  for (const Case& c : {Case{2000, "short"}, Case{2500, ""}, Case{7000, "open ended"}, Case{8999, "open ended"},
                        Case{10000, "long"}, Case{11500, "inside"}, Case{12000, "long"}, Case{22000, ""},
                        Case{31000, "last"}, Case{100000000, "last"}}) {
    EXPECT_EQ(caps->textAt(c.ms), c.text) << c.ms;
  }
}

TEST(Captions, FrameRateOfTheDocument) {
  auto caps = Captions::parse(
      "<tt xmlns:ttp=\"p\" ttp:frameRate=\"25\"><body><p begin=\"00:00:01:05\" end=\"50f\">x</p></body></tt>");
  ASSERT_TRUE(caps);
  ASSERT_EQ(caps->captions().size(), 1u);
  // The document's own rate applies: one second plus 5/25 is 1200 ms, and 50 frames are 2000 ms.
  // The default of 30 would give about 1167 and 1667.
  EXPECT_EQ(caps->captions()[0].beginMs, 1200);
  EXPECT_EQ(caps->captions()[0].endMs, 2000);
}

TEST(Captions, DocumentsThatAreNotCaptions) {
  testing_support::TraceCapture traces;
  EXPECT_FALSE(Captions::parse("<tt><body>", "cut.xml"));
  EXPECT_FALSE(Captions::parse("<video/>", "other.xml"));
  EXPECT_TRUE(traces.contains("other.xml: not a timed-text document"));
  EXPECT_FALSE(Captions::load("/nonexistent/captions.xml"));
  // A timed-text root without a body is a valid document with no captions, unlike the failures
  // above, so callers must expect an empty set. Looking up a time in it gives null.
  auto empty = Captions::parse("<tt><head/></tt>");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(empty->at(0), nullptr);
}
