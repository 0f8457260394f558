// What sound costs the frame: decoding an MP3, starting and stopping a playback (with
// and without a start offset), and one frame with many channels playing.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/Sound.hpp"
#include "engine/backend/HeadlessBackend.hpp"

using namespace engine;

static void BM_DecodeMp3(benchmark::State& state) {
  HeadlessBackend backend(64, 64);
  for (auto _ : state) {
    auto s = Sound::fromFile(EBOOK_FIXTURES_DIR "/audio/tone-500ms.mp3");
    benchmark::DoNotOptimize(s->length());
  }
}
BENCHMARK(BM_DecodeMp3)->Unit(benchmark::kMicrosecond);

static void BM_PlayAndStop(benchmark::State& state) {
  HeadlessBackend backend(64, 64);
  auto s = Sound::fromFile(EBOOK_FIXTURES_DIR "/audio/tone-500ms.mp3");
  double offset = static_cast<double>(state.range(0));
  for (auto _ : state) {
    auto c = s->play(offset);
    c->stop();
  }
}
BENCHMARK(BM_PlayAndStop)->Arg(0)->Arg(250)->Unit(benchmark::kMicrosecond);

static void BM_FrameWithPlayingChannels(benchmark::State& state) {
  HeadlessBackend backend(64, 64);
  auto s = Sound::fromFile(EBOOK_FIXTURES_DIR "/audio/tone-500ms.mp3");
  std::vector<SoundChannelPtr> channels;
  for (int i = 0; i < state.range(0); ++i) channels.push_back(s->play(0, 1000000));
  for (auto _ : state) backend.frame(0.001);
  SoundMixer::stopAll();
}
BENCHMARK(BM_FrameWithPlayingChannels)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
