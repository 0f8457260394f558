#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/Sound.hpp"
#include "engine/audio/SoundFeed.hpp"
#include "engine/audio/SoundLength.hpp"
#include "engine/backend/SdlSystem.hpp"
#include "support/HeadlessApp.hpp"

using engine::Sound;
using engine::SoundChannelPtr;
using engine::SoundMixer;
using testing_support::HeadlessApp;

namespace {

// A mono 16-bit PCM WAV of a 440 Hz tone.
std::vector<std::uint8_t> makeWav(double ms, int rate = 44100) {
  auto frames = static_cast<std::uint32_t>(std::lround(ms / 1000.0 * rate));
  std::vector<std::uint8_t> out;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  put32(36 + frames * 2);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate) * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i)
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate))));
  return out;
}

std::string writeWav(const std::string& name, double ms) {
  auto dir = std::filesystem::path(HeadlessApp::outputDir()) / "audio";
  std::filesystem::create_directories(dir);
  auto path = (dir / name).string();
  auto bytes = makeWav(ms);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Counts the completions of a channel.
std::shared_ptr<int> countCompletions(const SoundChannelPtr& c) {
  auto n = std::make_shared<int>(0);
  c->addEventListener(engine::Event::SOUND_COMPLETE, [n](engine::Event&) { ++*n; });
  return n;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine::SdlSystem::audioOpen()); }
  void TearDown() override { SoundMixer::stopAll(); }
  // 10 ms frames keep the virtual clock exact.
  void advance(double ms) { app.advance(ms, 10); }
  HeadlessApp app;
};

TEST_F(SoundTest, WavLengthAndPositionFollowTheFrameClock) {
  auto s = Sound::fromFile(writeWav("one-second.wav", 1000));
  ASSERT_FALSE(s->isSilent());
  EXPECT_NEAR(s->length(), 1000, 1);
  auto c = s->play();
  EXPECT_TRUE(c->isPlaying());
  EXPECT_TRUE(c->isAudible());
  EXPECT_DOUBLE_EQ(c->position(), 0);
  advance(250);
  EXPECT_NEAR(c->position(), 250, 1e-6);
  advance(500);
  EXPECT_NEAR(c->position(), 750, 1e-6);
}

TEST_F(SoundTest, CompletesOnceAfterItsLengthAndNotBefore) {
  auto s = Sound::fromMemory(makeWav(1000), "tone");
  auto c = s->play();
  auto done = countCompletions(c);
  advance(990);
  EXPECT_EQ(*done, 0);
  EXPECT_TRUE(c->isPlaying());
  advance(20);
  EXPECT_EQ(*done, 1);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_DOUBLE_EQ(c->position(), s->length());
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
  advance(2000);
  EXPECT_EQ(*done, 1);
}

TEST_F(SoundTest, StartOffsetShortensThePlayback) {
  auto s = Sound::fromMemory(makeWav(1000), "tone");
  auto c = s->play(400);
  auto done = countCompletions(c);
  EXPECT_NEAR(c->position(), 400, 1e-6);
  EXPECT_TRUE(c->isAudible());
  advance(100);
  EXPECT_NEAR(c->position(), 500, 1e-6);
  advance(490);
  EXPECT_EQ(*done, 0);
  advance(20);
  EXPECT_EQ(*done, 1);
  // An offset past the end is clamped: nothing left to play.
  auto late = s->play(5000);
  auto lateDone = countCompletions(late);
  advance(10);
  EXPECT_EQ(*lateDone, 1);
}

TEST_F(SoundTest, LoopsRestartFromTheBeginning) {
  auto s = Sound::fromMemory(makeWav(1000), "tone");
  auto c = s->play(0, 2);
  auto done = countCompletions(c);
  advance(1500);
  EXPECT_NEAR(c->position(), 500, 1e-6);
  advance(1490);
  EXPECT_EQ(*done, 0);
  advance(20);
  EXPECT_EQ(*done, 1);

  // An offset applies to the first round only.
  auto o = s->play(600, 1);
  auto oDone = countCompletions(o);
  advance(500);
  EXPECT_NEAR(o->position(), 100, 1e-6);
  EXPECT_TRUE(o->isAudible());
  advance(890);
  EXPECT_EQ(*oDone, 0);
  advance(20);
  EXPECT_EQ(*oDone, 1);
}

TEST_F(SoundTest, StopFreezesThePositionAndNeverCompletes) {
  auto s = Sound::fromMemory(makeWav(1000), "tone");
  auto c = s->play();
  auto done = countCompletions(c);
  advance(300);
  c->stop();
  c->stop();
  EXPECT_FALSE(c->isPlaying());
  EXPECT_FALSE(c->isAudible());
  advance(2000);
  EXPECT_EQ(*done, 0);
  EXPECT_NEAR(c->position(), 300, 1e-6);
}

TEST_F(SoundTest, PlayingNamesListWhatIsHeardNowOldestFirst) {
  auto a = Sound::fromMemory(makeWav(1000), "a");
  auto b = Sound::fromMemory(makeWav(300), "b");
  auto first = a->play();
  b->play();
  advance(100);
  EXPECT_EQ(SoundMixer::playingNames(), (std::vector<std::string>{"a", "b"}));
  advance(300);  // b has ended by itself
  EXPECT_EQ(SoundMixer::playingNames(), (std::vector<std::string>{"a"}));
  first->stop();
  EXPECT_TRUE(SoundMixer::playingNames().empty());
}

TEST_F(SoundTest, StopAllEndsEveryChannelWithoutCompletion) {
  auto a = Sound::fromMemory(makeWav(1000), "a");
  auto b = Sound::fromMemory(makeWav(500), "b");
  std::vector<std::shared_ptr<int>> counts;
  for (auto& c : {a->play(), a->play(200), b->play(), b->play(0, 3)}) counts.push_back(countCompletions(c));
  advance(100);
  EXPECT_EQ(SoundMixer::playingCount(), 4u);
  SoundMixer::stopAll();
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
  EXPECT_EQ(SoundMixer::audibleCount(), 0u);
  advance(3000);
  for (auto& n : counts) EXPECT_EQ(*n, 0);
}

TEST_F(SoundTest, TwoChannelsOfOneSoundRunSideBySide) {
  auto s = Sound::fromMemory(makeWav(1000), "tone");
  auto first = s->play();
  auto firstDone = countCompletions(first);
  advance(300);
  auto second = s->play();
  auto secondDone = countCompletions(second);
  EXPECT_EQ(SoundMixer::audibleCount(), 2u);
  advance(200);
  EXPECT_NEAR(first->position(), 500, 1e-6);
  EXPECT_NEAR(second->position(), 200, 1e-6);
  advance(510);
  EXPECT_EQ(*firstDone, 1);
  EXPECT_EQ(*secondDone, 0);
  EXPECT_TRUE(second->isPlaying());
  advance(300);
  EXPECT_EQ(*secondDone, 1);
}

TEST_F(SoundTest, AFireAndForgetPlaybackStillCompletes) {
  auto s = Sound::fromMemory(makeWav(200), "tone");
  auto done = std::make_shared<int>(0);
  std::weak_ptr<engine::SoundChannel> weak;
  {
    auto c = s->play();
    weak = c;
    c->addEventListener(engine::Event::SOUND_COMPLETE, [done](engine::Event&) { ++*done; });
  }
  s.reset();  // the channel keeps its sound
  EXPECT_FALSE(weak.expired());
  advance(250);
  EXPECT_EQ(*done, 1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(SoundTest, MissingOrBrokenFileIsSilentAndCompletesOnTheNextFrame) {
  struct Case {
    std::string path;
    std::string trace;
  };
  auto broken = (std::filesystem::path(HeadlessApp::outputDir()) / "audio" / "broken.mp3").string();
  std::filesystem::create_directories(std::filesystem::path(broken).parent_path());
  std::ofstream(broken) << "this is not a sound at all";
  for (const Case& k : {Case{"/nowhere/missing.mp3", "Sound, cannot open /nowhere/missing.mp3"},
                        Case{broken, "Sound, cannot decode " + broken}}) {
    SCOPED_TRACE(k.path);
    app.traces().clear();
    auto s = Sound::fromFile(k.path);
    EXPECT_TRUE(app.traces().contains(k.trace));
    EXPECT_TRUE(s->isSilent());
    EXPECT_DOUBLE_EQ(s->length(), 0);
    auto c = s->play(100, 2);
    auto done = countCompletions(c);
    EXPECT_EQ(*done, 0);  // never inside play()
    EXPECT_DOUBLE_EQ(c->position(), 0);
    advance(10);
    EXPECT_EQ(*done, 1);
    advance(100);
    EXPECT_EQ(*done, 1);
  }
  auto empty = Sound::fromMemory({}, "nothing");
  EXPECT_TRUE(empty->isSilent());
}

TEST_F(SoundTest, Mp3FixtureDecodes) {
  auto s = Sound::fromFile(HeadlessApp::fixturesDir() + "/audio/tone-500ms.mp3");
  ASSERT_FALSE(s->isSilent());
  EXPECT_GT(s->length(), 450);
  EXPECT_LT(s->length(), 650);
  auto c = s->play(250);
  auto done = countCompletions(c);
  advance(s->length() - 250 + 10);
  EXPECT_EQ(*done, 1);
}

TEST_F(SoundTest, MoreChannelsThanTheMixerHasStillPlayLogically) {
  auto s = Sound::fromMemory(makeWav(100), "click");
  std::vector<SoundChannelPtr> channels;
  auto done = std::make_shared<int>(0);
  for (int i = 0; i < 300; ++i) {
    auto c = s->play(i % 2 ? 20 : 0);
    c->addEventListener(engine::Event::SOUND_COMPLETE, [done](engine::Event&) { ++*done; });
    channels.push_back(c);
  }
  EXPECT_EQ(SoundMixer::playingCount(), 300u);
  EXPECT_LT(SoundMixer::audibleCount(), 300u);
  EXPECT_GE(SoundMixer::audibleCount(), 64u);
  advance(110);
  EXPECT_EQ(*done, 300);
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
}

TEST_F(SoundTest, CloseStopsItsChannelsAndSilencesTheSound) {
  auto s = Sound::fromMemory(makeWav(1000), "tone");
  auto other = Sound::fromMemory(makeWav(1000), "other");
  auto c = s->play(300);
  auto keep = other->play();
  auto done = countCompletions(c);
  s->close();
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(keep->isPlaying());
  EXPECT_TRUE(s->isSilent());
  EXPECT_DOUBLE_EQ(s->length(), 0);
  advance(1500);
  EXPECT_EQ(*done, 0);
  s->close();  // twice is harmless
}

TEST_F(SoundTest, VolumeIsClampedAndStopDuringCompletionIsHarmless) {
  auto s = Sound::fromMemory(makeWav(100), "tone");
  auto c = s->play(0, 0, 3);
  EXPECT_DOUBLE_EQ(c->volume(), 1);
  c->setVolume(-1);
  EXPECT_DOUBLE_EQ(c->volume(), 0);
  c->setVolume(0.25);
  EXPECT_DOUBLE_EQ(c->volume(), 0.25);
  // A completion handler that plays the next sound and stops everything.
  SoundChannelPtr next;
  c->addEventListener(engine::Event::SOUND_COMPLETE, [&](engine::Event&) {
    c->stop();
    next = s->play();
  });
  advance(110);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->isPlaying());
}

// The samples really reach the mixer (the dummy driver mixes in real time), from an
// offset too, and a stop silences them.
std::atomic<int> gPeak{0};
void measurePeak(void*, Uint8* stream, int len) {
  int peak = 0;
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  gPeak = std::max(gPeak.load(), peak);
}

TEST_F(SoundTest, SamplesReachTheMixerUntilStopped) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
  if (format != AUDIO_S16SYS) GTEST_SKIP() << "mixer format is not 16-bit";
  Mix_SetPostMix(&measurePeak, nullptr);
  auto s = Sound::fromMemory(makeWav(3000), "tone");
  auto waitPeak = [](int ms) {
    gPeak = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return gPeak.load();
  };
  auto c = s->play(1000);
  EXPECT_GT(waitPeak(300), 4000);
  c->setVolume(0);
  waitPeak(100);
  EXPECT_EQ(waitPeak(150), 0);
  c->setVolume(1);
  EXPECT_GT(waitPeak(300), 4000);
  SoundMixer::stopAll();
  waitPeak(100);  // what was mixed before the stop drains
  EXPECT_EQ(waitPeak(200), 0);
  Mix_SetPostMix(nullptr, nullptr);
}

TEST(SoundRuntime, ChannelsStopWhenTheirRuntimeGoesAway) {
  auto done = std::make_shared<int>(0);
  engine::SoundChannelPtr c;
  {
    HeadlessApp app;
    auto s = Sound::fromMemory(makeWav(1000), "tone");
    c = s->play();
    c->addEventListener(engine::Event::SOUND_COMPLETE, [done](engine::Event&) { ++*done; });
    app.advance(100, 10);
  }
  EXPECT_FALSE(c->isPlaying());
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
  HeadlessApp again;
  again.advance(2000, 10);
  EXPECT_EQ(*done, 0);
}

}  // namespace

TEST_F(SoundTest, ASoundTooLongToDecodeWholeIsRefusedFromItsBytes) {
  // Lengths told without decoding: the fixture, a WAV by its header, and MP3 frames of
  // 72 ms (MPEG 2.5 layer III, 8 kbit/s, 8 kHz) counted one by one.
  std::vector<std::uint8_t> frame(72, 0);
  frame[0] = 0xFF, frame[1] = 0xE3, frame[2] = 0x18, frame[3] = 0xC0;
  auto frames = [&](int n) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
  };
  std::ifstream fixture(HeadlessApp::fixturesDir() + "/audio/tone-500ms.mp3", std::ios::binary);
  std::vector<std::uint8_t> tone((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
  // A WAV header that declares two hours of 44.1 kHz mono and holds a moment of it.
  auto longWav = makeWav(10);
  const std::uint32_t declared = 44100u * 2 * 7200;
  for (int i = 0; i < 4; ++i) longWav[40 + i] = static_cast<std::uint8_t>(declared >> (8 * i));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    double ms;
  };
  const std::vector<Case> lengths{{"the fixture", tone, 550},
                                  {"a WAV of 250 ms", makeWav(250), 250},
                                  {"a WAV declaring two hours", longWav, 7200000},
                                  {"ten MP3 frames after junk", [&] {
                                     auto b = frames(10);
                                     b.insert(b.begin(), {'j', 'u', 'n', 'k', 0xFF, 0x00});
                                     return b;
                                   }(), 720},
                                  {"two hours of MP3 frames", frames(100000), 7200000}};
  for (const Case& c : lengths) {
    auto ms = engine::estimatedSoundMs(c.bytes);
    ASSERT_TRUE(ms) << c.what;
    EXPECT_NEAR(*ms, c.ms, std::max(c.ms * 0.05, 100.0)) << c.what;
  }
  EXPECT_FALSE(engine::estimatedSoundMs(std::vector<std::uint8_t>{'n', 'o', 'n', 'e'}));

  // Refused before decoding, with the name; what is under the cap still plays.
  for (const Case& c : {lengths[2], lengths[4]}) {
    app.traces().clear();
    auto s = Sound::fromMemory(c.bytes, c.what);
    EXPECT_TRUE(s->isSilent()) << c.what;
    EXPECT_TRUE(app.traces().contains(std::string("Sound, refused ") + c.what + ": it plays 120.0 minutes")) << c.what;
  }
  auto path = (std::filesystem::path(HeadlessApp::outputDir()) / "audio" / "two-hours.mp3").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(lengths[4].bytes.data()), static_cast<std::streamsize>(lengths[4].bytes.size()));
  // From a file it is not decoded whole but streamed: it plays its two hours, holding
  // only its feed's samples.
  app.traces().clear();
  auto fromFile = Sound::fromFile(path);
  EXPECT_TRUE(fromFile->isStreamed());
  EXPECT_FALSE(fromFile->isSilent());
  EXPECT_NEAR(fromFile->length(), 7200000, 7200000 * 0.05);
  EXPECT_FALSE(app.traces().contains("Sound, refused " + path));
  auto ten = Sound::fromMemory(frames(10), "ten frames");
  EXPECT_FALSE(ten->isSilent());
  EXPECT_NEAR(ten->length(), 720, 100);
}

// A sound longer than STREAM_ABOVE_MS plays from its file: its length is known before it
// plays, its samples reach the mixer at the channel's volume, and its position, offsets,
// loops and completion follow the frame clock as a decoded sound's do.
TEST_F(SoundTest, ALongSoundIsStreamedFromItsFileAndPlaysAsADecodedOneWould) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
  const double ms = Sound::STREAM_ABOVE_MS + 5000;
  const std::string path = writeWav("long-tone.wav", ms);
  auto s = Sound::fromFile(path);
  ASSERT_TRUE(s->isStreamed());
  EXPECT_FALSE(s->isSilent());
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto whole = Sound::fromMemory(bytes, "the same, decoded whole");
  ASSERT_FALSE(whole->isStreamed());
  EXPECT_NEAR(s->length(), whole->length(), 1);

  if (format == AUDIO_S16SYS) {
    Mix_SetPostMix(&measurePeak, nullptr);
    auto waitPeak = [](int wait) {
      gPeak = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
      return gPeak.load();
    };
    auto c = s->play(ms - 3000);
    EXPECT_TRUE(c->isAudible());
    EXPECT_GT(waitPeak(300), 4000) << "the feed's samples reach the mixer";
    c->setVolume(0);
    waitPeak(100);
    EXPECT_EQ(waitPeak(150), 0);
    c->setVolume(1);
    EXPECT_GT(waitPeak(300), 4000);
    c->stop();
    waitPeak(100);
    EXPECT_EQ(waitPeak(200), 0) << "a stopped feed is silent";
    Mix_SetPostMix(nullptr, nullptr);
  }

  struct Case {
    const char* what;
    double start;
    int loops;
    double lasts;
  } const cases[] = {
      {"from the start", 0, 0, ms},
      {"from an offset", ms - 700, 0, 700},
      {"an offset, then a round from the start", ms - 400, 1, 400 + ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto channel = s->play(c.start, c.loops);
    auto done = countCompletions(channel);
    advance(c.lasts - 20);
    EXPECT_EQ(*done, 0);
    EXPECT_TRUE(channel->isPlaying());
    advance(40);
    EXPECT_EQ(*done, 1);
    EXPECT_DOUBLE_EQ(channel->position(), s->length());
  }
  // Closed, it is silent and plays for no time, as a decoded sound.
  auto playing = s->play();
  s->close();
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_TRUE(s->isSilent());
  EXPECT_EQ(s->length(), 0);
}

// The feed decodes exactly the length it was given: cut where the file goes on, padded
// with silence where it ends early; a file it cannot read is silent, never a failure.
TEST(SoundFeed, GivesExactlyItsRoundsOfSamplesWhateverTheFile) {
  HeadlessApp app;
  const std::string path = writeWav("feed-tone.wav", 1000);
  engine::MixFormat format;  // 44.1 kHz 16-bit stereo
  struct Case {
    const char* what;
    std::string file;
    double startMs;
    int rounds;
    std::int64_t frames;
    std::int64_t expected;
  } const cases[] = {
      {"the whole file", path, 0, 1, 44100, 44100},
      {"cut short", path, 0, 1, 22050, 22050},
      {"padded past the end", path, 0, 1, 66150, 66150},
      {"from an offset", path, 500, 1, 44100, 22050},
      {"an offset, then two rounds", path, 500, 3, 44100, 22050 + 2 * 44100},
      {"a file that is not there", path + ".none", 0, 1, 4410, 4410},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SoundFeed feed(c.file, c.startMs, c.rounds, c.frames, format);
    feed.start();
    std::vector<std::uint8_t> out(4096);
    std::int64_t loud = 0;
    auto pull = [&] {
      feed.pull(out.data(), static_cast<int>(out.size()));
      for (std::size_t k = 0; k + 1 < out.size(); k += 2)
        if (std::abs(static_cast<int>(static_cast<std::int16_t>(out[k] | (out[k + 1] << 8)))) > 1000) ++loud;
    };
    for (int i = 0; i < 20000 && !feed.finished(); ++i) {
      pull();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(feed.finished());
    for (int i = 0; i < 1000; ++i) {
      auto before = feed.delivered();
      pull();
      if (feed.delivered() == before) break;
    }
    EXPECT_EQ(feed.delivered(), c.expected * format.frameBytes());
    if (c.file == path)
      EXPECT_GT(loud, 0);
    else
      EXPECT_EQ(loud, 0);
    feed.stop();
  }
}
