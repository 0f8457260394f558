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
#include <future>
#include <thread>

#include "engine/audio/Sound.hpp"
#include "engine/audio/SoundFeed.hpp"
#include "engine/audio/SoundLength.hpp"
#include "engine/backend/SdlSystem.hpp"
#include "engine/core/WorkerPool.hpp"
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
  // While it plays, a window keeps a frame every refresh; once it is over it need not.
  EXPECT_TRUE(app.runtime().paceKept());
  advance(20);
  EXPECT_EQ(*done, 1);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_DOUBLE_EQ(c->position(), s->length());
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
  advance(2000);
  EXPECT_EQ(*done, 1);
  EXPECT_FALSE(app.runtime().paceKept());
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

namespace {

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  auto dir = std::filesystem::path(HeadlessApp::outputDir()) / "audio";
  std::filesystem::create_directories(dir);
  auto path = (dir / name).string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// The samples the mixer plays for a playback just started: the chunk on the one mixer
// channel that plays.
const Mix_Chunk* playingChunk() {
  const Mix_Chunk* found = nullptr;
  for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
    if (Mix_Playing(i) && Mix_GetChunk(i)) {
      if (found) return nullptr;
      found = Mix_GetChunk(i);
    }
  return found;
}

// The largest sample on each channel of a 16-bit stereo chunk.
std::pair<int, int> peaks(const Mix_Chunk& chunk) {
  int left = 0, right = 0;
  const auto* s = reinterpret_cast<const Sint16*>(chunk.abuf);
  for (Uint32 i = 0; i + 1 < chunk.alen / 2; i += 2) {
    left = std::max(left, std::abs(static_cast<int>(s[i])));
    right = std::max(right, std::abs(static_cast<int>(s[i + 1])));
  }
  return {left, right};
}

// A WAV whose format says no byte rate: its length cannot be told from its bytes, only
// by decoding it. Mono, 8-bit, `rate` samples a second, a square wave.
std::vector<std::uint8_t> wavWithoutByteRate(std::uint32_t samples, std::uint32_t rate) {
  auto out = makeWav(0, static_cast<int>(rate));
  auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(4, 36 + samples, 4);
  put(28, 0, 4);   // byte rate
  put(32, 1, 2);   // block align
  put(34, 8, 2);   // bits per sample
  put(40, samples, 4);
  for (std::uint32_t i = 0; i < samples; ++i) out.push_back(i % 20 < 10 ? 0x40 : 0xC0);
  return out;
}

}  // namespace

// Sounds are decoded into the mixer's format to their full length: every kind the book
// uses, at any rate and channel count, the last samples included.
TEST_F(SoundTest, EveryKindDecodesToItsFullLength) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
  const std::string fixtures = HeadlessApp::fixturesDir() + "/audio/";
  struct Case {
    const char* what;
    std::string path;
    double ms;         // what it holds
    double tolerance;  // what the decoder's handling of the kind's start allows
  } const cases[] = {
      {"MP3, 22 kHz mono", fixtures + "tone-500ms.mp3", 500, 0.05},
      {"MP3, 44.1 kHz stereo", fixtures + "tone-1200ms-stereo.mp3", 1200, 0.05},
      {"Ogg Vorbis, 48 kHz stereo", fixtures + "tone-750ms.ogg", 750, 3},
      {"WAV, 44.1 kHz mono", writeWav("exact-1000.wav", 1000), 1000, 0.05},
      {"WAV, 22 kHz mono", writeBytes("exact-22k.wav", makeWav(640, 22050)), 640, 0.05},
      {"WAV, 8 kHz mono, an odd length", writeBytes("odd-8k.wav", makeWav(333.375, 8000)), 333.375, 0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::DecodeCount::reset();
    auto s = Sound::fromFile(c.path);
    EXPECT_EQ(engine::DecodeCount::elsewhere(), 1u);
    ASSERT_FALSE(s->isSilent());
    ASSERT_FALSE(s->isStreamed());
    EXPECT_NEAR(s->length(), c.ms, c.tolerance);
    // The mixer plays exactly that many whole sample frames.
    auto channel = s->play();
    const Mix_Chunk* chunk = playingChunk();
    ASSERT_NE(chunk, nullptr);
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    EXPECT_EQ(chunk->alen % static_cast<Uint32>(frameBytes), 0u);
    EXPECT_NEAR(chunk->alen / frameBytes * 1000.0 / freq, s->length(), 1e-6);
    auto done = countCompletions(channel);
    advance(c.ms - 10);
    EXPECT_EQ(*done, 0);
    advance(20);
    EXPECT_EQ(*done, 1);
  }
}

// A mono sound is as loud on each side as its samples say, as every other kind is.
TEST_F(SoundTest, AMonoSoundIsHeardAtItsFullLevelOnBothSides) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
  if (format != AUDIO_S16SYS || channels != 2) GTEST_SKIP() << "mixer is not 16-bit stereo";
  auto s = Sound::fromMemory(makeWav(200), "mono");  // peaks at 8000
  auto c = s->play();
  const Mix_Chunk* chunk = playingChunk();
  ASSERT_NE(chunk, nullptr);
  auto [left, right] = peaks(*chunk);
  EXPECT_NEAR(left, 8000, 80);
  EXPECT_NEAR(right, 8000, 80);
}

// Bytes that hold no sound, or only the start of one, give a silent sound and a trace
// naming them; what a cut file holds still plays.
TEST_F(SoundTest, BrokenAndCutFilesAreSilentOrShortButNeverACrash) {
  const auto mp3 = readBytes(HeadlessApp::fixturesDir() + "/audio/tone-1200ms-stereo.mp3");
  const auto ogg = readBytes(HeadlessApp::fixturesDir() + "/audio/tone-750ms.ogg");
  const auto wav = makeWav(1000);
  auto cut = [](const std::vector<std::uint8_t>& b, std::size_t n) { return std::vector<std::uint8_t>(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); };
  std::vector<std::uint8_t> noise(4000);
  std::uint32_t x = 12345;
  for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1664525 + 1013904223) >> 24);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    double atLeastMs, atMostMs;  // 0, 0: silent, with the trace
  } const cases[] = {
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}, 0, 0},
      {"noise", noise, 0, 0},
      {"a WAV header alone", cut(wav, 44), 0, 0},
      {"a WAV cut inside its header", cut(wav, 30), 0, 0},
      {"the first bytes of an MP3", cut(mp3, 60), 0, 0},
      {"the first page of an Ogg", cut(ogg, 58), 0, 0},
      {"half a WAV", cut(wav, wav.size() / 2), 480, 520},
      {"half an MP3", cut(mp3, mp3.size() / 2), 450, 700},
      {"most of an Ogg (its reader wants the last page)", cut(ogg, ogg.size() * 3 / 4), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = writeBytes(std::string("broken-") + std::to_string(&c - cases) + ".snd", c.bytes);
    for (bool inMemory : {false, true}) {
      app.traces().clear();
      auto s = inMemory ? Sound::fromMemory(c.bytes, path) : Sound::fromFile(path);
      if (c.atMostMs == 0) {
        EXPECT_TRUE(s->isSilent());
        EXPECT_DOUBLE_EQ(s->length(), 0);
        EXPECT_TRUE(app.traces().contains("Sound, cannot decode " + path + ": ")) << app.traces().contains("Sound");
      } else {
        EXPECT_FALSE(s->isSilent());
        EXPECT_GE(s->length(), c.atLeastMs);
        EXPECT_LE(s->length(), c.atMostMs);
      }
      auto channel = s->play();
      auto done = countCompletions(channel);
      advance(s->length() + 20);
      EXPECT_EQ(*done, 1);
    }
  }
  // An empty file is no sound at all.
  app.traces().clear();
  const std::string empty = writeBytes("empty.mp3", {});
  auto s = Sound::fromFile(empty);
  EXPECT_TRUE(s->isSilent());
  EXPECT_TRUE(app.traces().contains("Sound, no data: " + empty));
}

// A sound whose bytes do not tell its length is decoded only up to the cap: the decode
// stops there and the sound is refused, naming it.
TEST_F(SoundTest, ASoundThatDecodesPastTheCapIsRefused) {
  const auto under = wavWithoutByteRate(20000, 2000);  // 10 s
  ASSERT_FALSE(engine::estimatedSoundMs(under));
  auto fine = Sound::fromMemory(under, "ten seconds");
  ASSERT_FALSE(fine->isSilent());
  EXPECT_NEAR(fine->length(), 10000, 1);
  // 21 minutes at 2 kHz: a 2.5 MB file that decodes to more than 200 MiB.
  const auto over = wavWithoutByteRate(21 * 60 * 2000, 2000);
  ASSERT_FALSE(engine::estimatedSoundMs(over));
  app.traces().clear();
  auto s = Sound::fromMemory(over, "too long");
  EXPECT_TRUE(s->isSilent());
  EXPECT_TRUE(app.traces().contains("Sound, refused too long: it decodes to more than 200 MiB"));
}

// The audio device's lock is the one the mixer's callback takes: a decode does not wait
// for it, so decodes on other threads go on while the mixer mixes, and side by side.
TEST_F(SoundTest, DecodesDoNotWaitForTheAudioDevice) {
  SDL_AudioDeviceID device = 0;
  for (SDL_AudioDeviceID id = 1; id < 16 && !device; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device = id;
  ASSERT_NE(device, 0u) << "the mixer's device";
  const auto mp3 = readBytes(HeadlessApp::fixturesDir() + "/audio/tone-1200ms-stereo.mp3");
  const auto wav = makeWav(500);
  Sound::prepareDecoding();  // as the event thread does before decodes go elsewhere
  SDL_LockAudioDevice(device);
  auto decode = [&](const std::vector<std::uint8_t>* bytes) {
    // The sounds are freed later: freeing one stops its mixer channels, under the lock.
    return std::async(std::launch::async, [bytes] { return Sound::fromMemory(*bytes, "on a thread"); });
  };
  auto a = decode(&mp3);
  auto b = decode(&wav);
  // Not a time limit: a decode that took the lock would never end while it is held.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const bool ended = a.wait_until(deadline) == std::future_status::ready && b.wait_until(deadline) == std::future_status::ready;
  SDL_UnlockAudioDevice(device);
  EXPECT_TRUE(ended) << "a decode waited for the audio device";
  EXPECT_NEAR(a.get()->length(), 1200, 0.05);
  EXPECT_NEAR(b.get()->length(), 500, 0.05);
}

// What an MP3's bytes tell of its length is what it plays: the encoder's tag frame is
// no sound, and its padding at both ends is left out, so a long sound streamed from its
// file lasts exactly as long as the same sound decoded whole.
TEST_F(SoundTest, AnMp3PlaysTheLengthItsBytesTell) {
  const std::string fixtures = HeadlessApp::fixturesDir() + "/audio/";
  struct Case {
    const char* what;
    std::string file;
    double ms;
  } const cases[] = {
      {"22 kHz mono", "tone-500ms.mp3", 500},
      {"44.1 kHz stereo", "tone-1200ms-stereo.mp3", 1200},
      {"8 kHz mono, long enough to be streamed", "tone-32s.mp3", 32000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bytes = readBytes(fixtures + c.file);
    auto told = engine::estimatedSoundMs(bytes);
    ASSERT_TRUE(told);
    EXPECT_NEAR(*told, c.ms, 0.05);
    auto whole = Sound::fromMemory(bytes, c.file);
    ASSERT_FALSE(whole->isStreamed());
    EXPECT_NEAR(whole->length(), c.ms, 0.05);
    auto fromFile = Sound::fromFile(fixtures + c.file);
    EXPECT_EQ(fromFile->isStreamed(), c.ms > Sound::STREAM_ABOVE_MS);
    EXPECT_NEAR(fromFile->length(), whole->length(), 0.05);
  }
}

// A playing sound asks a window for a frame every refresh only as a round comes to its
// end, where the next round or what its completion starts must come on time.
TEST_F(SoundTest, FramesKeepTheirPaceNearTheEndOfEachRound) {
  auto s = Sound::fromMemory(makeWav(3000), "tone");
  auto c = s->play(0, 1);  // two rounds of 3 s
  struct Case {
    double at;
    bool kept;
  } const cases[] = {{500, false}, {2500, true}, {3500, false}, {5500, true}, {6100, false}};
  double now = 0;
  for (const Case& k : cases) {
    advance(k.at - now);
    now = k.at;
    EXPECT_EQ(app.runtime().paceKept(), k.kept) << "at " << k.at << " ms";
  }
  EXPECT_FALSE(c->isPlaying());
}
