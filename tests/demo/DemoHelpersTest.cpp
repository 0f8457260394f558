/*
 * Exercises three helpers: running a child process without a shell, building and re-reading WAV
 * files, and turning sentences into timed caption XML. The process test relies on printf and sh
 * being installed. The WAV test's steps build on each other, because the damaged copy is made from
 * the bytes of the good file. The captions stay in memory and are parsed back with the engine's
 * XML reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "demo/CaptionFile.hpp"
#include "demo/ProcessRunner.hpp"
#include "demo/WavFile.hpp"
#include "engine/io/Xml.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
namespace fs = std::filesystem;

TEST(ProcessRunner, PassesArgumentsLiterallyAndReportsExitCodes) {
  // No shell in between: quotes, blanks, semicolons and dollars arrive as written.
  std::string tricky = "a b; echo $HOME 'x' \"y\" `z` | w";
  // The text is an argument to a fixed format and printf adds no newline, so the output can be
  // compared exactly.
  ProcessResult r = ProcessRunner::run({"printf", "%s", tricky});
  ASSERT_TRUE(r.ok()) << r.describe("printf");
  EXPECT_EQ(r.output, tricky);

  // The message goes to stderr, so the description below shows that stderr is captured and the
  // newline from echo is dropped.
  ProcessResult fail = ProcessRunner::run({"sh", "-c", "echo broken input >&2; exit 3"});
  EXPECT_TRUE(fail.started);
  EXPECT_EQ(fail.exitCode, 3);
  EXPECT_FALSE(fail.ok());
  EXPECT_EQ(fail.describe("sh"), "sh exited with 3: broken input");

  ProcessResult missing = ProcessRunner::run({"no-such-program-here"});
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.describe("no-such-program-here"), "no-such-program-here could not be started: not found");
  EXPECT_EQ(ProcessRunner::findProgram("no-such-program-here"), "");
  EXPECT_FALSE(ProcessRunner::findProgram("sh").empty());
}

TEST(WavFile, PadsToTheMinimumAndReadsBackWhatItWrote) {
  fs::path dir = fs::path(testing_support::HeadlessApp::outputDir()) / "demo-wav";
  fs::create_directories(dir);
  WavFile tone = WavFile::tone(440, 250, 22050);
  // 250 ms at 22050 Hz is 5512.5 samples, so a whole number of samples can only come close.
  EXPECT_NEAR(tone.lengthMs(), 250, 0.1);
  tone.padToMs(900);
  EXPECT_GE(tone.lengthMs(), 900);
  // 900 ms is exactly 19845 samples and one sample lasts about 0.045 ms, which leaves room for at
  // most two extra.
  EXPECT_LT(tone.lengthMs(), 900.1);
  tone.padToMs(100);  // never shortens
  EXPECT_GE(tone.lengthMs(), 900);
  EXPECT_EQ(tone.samples.back(), 0);

  std::string error;
  ASSERT_TRUE(tone.write((dir / "t.wav").string(), error)) << error;
  WavFile back;
  ASSERT_TRUE(back.read((dir / "t.wav").string(), error)) << error;
  EXPECT_EQ(back.sampleRate, 22050);
  EXPECT_EQ(back.channels, 1);
  EXPECT_EQ(back.samples, tone.samples);

  // A header that claims more data than the file holds (a streamed write) is cut.
  std::string bytes;
  {
    std::ifstream in(dir / "t.wav", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Overwrites the RIFF size at byte 4 and the data size at byte 40, both little-endian, with
  // 0x7FFFFFFF. This relies on the writer putting the samples right after a 44-byte header.
  for (int i : {4, 40}) bytes[i] = bytes[i + 1] = bytes[i + 2] = '\xFF', bytes[i + 3] = '\x7F';
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // read below.
  std::ofstream(dir / "streamed.wav", std::ios::binary) << bytes;
  WavFile streamed;
  ASSERT_TRUE(streamed.read((dir / "streamed.wav").string(), error)) << error;
  EXPECT_EQ(streamed.samples.size(), tone.samples.size());

  std::ofstream(dir / "text.wav") << "not a sound";
  WavFile bad;
  EXPECT_FALSE(bad.read((dir / "text.wav").string(), error));
  EXPECT_NE(error.find("not a WAVE file"), std::string::npos);
}

TEST(CaptionFile, WritesTimedTextWithClockTimes) {
  struct Case {
    double ms;
    const char* clock;
  };
  // 3723004 ms is 1 h (3600000) + 2 min (120000) + 3 s (3000) + 4 ms. A fraction of a millisecond
  // is dropped in 61000.4, and a negative time becomes zero.
  for (auto c : std::vector<Case>{{0, "00:00:00.000"}, {12471, "00:00:12.471"}, {61000.4, "00:01:01.000"},
                                  {3723004, "01:02:03.004"}, {-5, "00:00:00.000"}})
    EXPECT_EQ(CaptionFile::clock(c.ms), c.clock) << c.ms;

  auto cues = CaptionFile::spread({"One.", "Two & three <four>"}, 4000);
  ASSERT_EQ(cues.size(), 2u);
  EXPECT_EQ(cues[0].beginMs, 0);
  EXPECT_LT(cues[0].endMs, cues[1].beginMs);
  EXPECT_LE(cues[1].endMs, 4000);

  std::string xml = CaptionFile::toXml(cues);
  ASSERT_EQ(xml.rfind("\xEF\xBB\xBF<?xml", 0), 0u);  // byte order mark first
  auto doc = engine::xml::parse(xml, "captions");
  ASSERT_TRUE(doc);
  auto tt = doc->document_element();
  EXPECT_STREQ(tt.name(), "tt");
  EXPECT_STREQ(tt.attribute("xmlns").value(), "http://www.w3.org/2006/10/ttaf1");
  EXPECT_STREQ(tt.attribute("xml:lang").value(), "en");
  auto style = tt.child("head").child("styling").child("style");
  EXPECT_STREQ(style.attribute("tts:color").value(), "white");
  auto div = tt.child("body").child("div");
  EXPECT_STREQ(div.attribute("xml:id").value(), "en");
  std::vector<std::string> texts;
  int id = 1;
  for (auto p : div.children("p")) {
    EXPECT_EQ(p.attribute("id").as_int(), id++);
    EXPECT_EQ(std::string(p.attribute("begin").value()).size(), 12u);
    texts.push_back(p.text().get());
  }
  // The ampersand and angle brackets come back unchanged only if toXml escapes them.
  EXPECT_EQ(texts, (std::vector<std::string>{"One.", "Two & three <four>"}));
  // 1800 ms is 200 ms short of the middle of the 4000 ms, which leaves a pause before the second
  // cue.
  EXPECT_STREQ(div.child("p").attribute("end").value(), "00:00:01.800");
}
