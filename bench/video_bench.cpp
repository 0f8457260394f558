// What video costs the frame at the page videos' size (1024 by 540, 25 pictures a
// second, H.264 with a key picture every 2 seconds as the demo book writes it):
// decoding and converting one picture, opening a clip (its sound track decoded by a
// worker, off the frame), seeking, and a drawn frame with the video on the stage; and
// the same opening and seeking on a 3-minute clip, the length of the longest page
// videos. Goals: opening and seeking under 30 ms each. The clips are written with
// ffmpeg on first use; without ffmpeg the benchmarks report that and skip.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/HeadlessBackend.hpp"
#include "engine/display/Stage.hpp"
#include "engine/video/VideoPlayback.hpp"
#include "engine/video/VideoStream.hpp"

using namespace engine;

namespace {
// A clip written once into the bench output folder.
std::string writeClip(const std::string& name, int seconds) {
  std::error_code ec;
  std::string dir = std::string(EBOOK_BINARY_DIR) + "/bench-output";
  std::filesystem::create_directories(dir, ec);
  std::string out = dir + "/" + name;
  if (std::filesystem::exists(out, ec)) return out;
  if (!std::filesystem::exists("/usr/bin/ffmpeg", ec)) return std::string();
  const std::string d = std::to_string(seconds);
  std::string cmd = "/usr/bin/ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=1024x540:rate=25:duration=" + d +
                    " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + d +
                    " -c:v libx264 -preset ultrafast -crf 32 -pix_fmt yuv420p -g 50 -c:a aac -b:a 96k -t " + d + " '" +
                    out + "'";
  return std::system(cmd.c_str()) == 0 ? out : std::string();
}

const std::string& clip() {
  static const std::string path = writeClip("page-1024x540-g50.mp4", 12);
  return path;
}

const std::string& longClip() {
  static const std::string path = writeClip("page-1024x540-3min-g50.mp4", 180);
  return path;
}
}  // namespace

// One picture's step: the clock moves 40 ms, one picture is decoded and converted.
static void BM_DecodePicture1024x540(benchmark::State& state) {
  if (clip().empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  HeadlessBackend backend(64, 64);
  auto s = VideoStream::open(clip());
  s->play();
  for (auto _ : state) {
    s->advance(40);
    if (s->isEnded()) {
      state.PauseTiming();
      s->play();
      state.ResumeTiming();
    }
  }
  const auto& st = s->stats();
  state.counters["decode_ms_per_picture"] = st.framesDecoded ? st.decodeMs / st.framesDecoded : 0;
  state.counters["convert_ms_per_picture"] = st.framesShown ? st.convertMs / st.framesShown : 0;
}
BENCHMARK(BM_DecodePicture1024x540)->Unit(benchmark::kMillisecond);

// Opening on the frame: the file, the picture decoder and the first picture; the sound
// track goes on on its worker. The counter says how long the worker took to hand over
// the sound (what opening cost on the frame before).
static void openBench(benchmark::State& state, const std::string& path) {
  if (path.empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  HeadlessBackend backend(64, 64);
  double soundMs = 0;
  int rounds = 0;
  for (auto _ : state) {
    auto s = VideoStream::open(path);
    benchmark::DoNotOptimize(s->durationMs());
    state.PauseTiming();
    auto started = std::chrono::steady_clock::now();
    s->waitForSound();
    soundMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    ++rounds;
    s->close();
    state.ResumeTiming();
  }
  state.counters["sound_ready_ms_after_open"] = rounds ? soundMs / rounds : 0;
}
static void BM_OpenClip(benchmark::State& state) { openBench(state, clip()); }
BENCHMARK(BM_OpenClip)->Unit(benchmark::kMillisecond);
static void BM_OpenThreeMinuteClip(benchmark::State& state) { openBench(state, longClip()); }
BENCHMARK(BM_OpenThreeMinuteClip)->Unit(benchmark::kMillisecond)->Iterations(10);

// Seeks to places just before a key picture, where the most pictures are decoded.
static void BM_SeekThreeMinuteClipWorstCase(benchmark::State& state) {
  if (longClip().empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  HeadlessBackend backend(64, 64);
  auto s = VideoStream::open(longClip());
  int k = 0;
  for (auto _ : state) {
    s->seek(((k * 37) % 89) * 2000.0 + 1960);
    ++k;
  }
  s->close();
}
BENCHMARK(BM_SeekThreeMinuteClipWorstCase)->Unit(benchmark::kMillisecond);

static void BM_SeekToTheMiddle(benchmark::State& state) {
  if (clip().empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  HeadlessBackend backend(64, 64);
  auto s = VideoStream::open(clip());
  bool far = false;
  for (auto _ : state) {
    s->seek(far ? 6100 : 3000);
    far = !far;
  }
}
BENCHMARK(BM_SeekToTheMiddle)->Unit(benchmark::kMillisecond);

// A drawn frame of the software renderer with the playing video filling the content
// area (upload of the changed picture included): drawn whole (arg 1), or only over the
// picture, as a frame in which nothing else changed is (arg 0). The clip starts again
// at its end.
static void BM_DrawnFrameWithVideo(benchmark::State& state) {
  if (clip().empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  const bool whole = state.range(0) != 0;
  HeadlessBackend backend(1024, 768);
  auto playback = std::make_shared<VideoPlayback>(1024, 540);
  playback->setY(70);
  backend.runtime().stage().addChild(playback);
  playback->setAutoPlay(true);
  playback->setSource(clip());
  backend.frame(1);
  const std::uint64_t partial = backend.runtime().partialFrames();
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (whole) backend.runtime().requestRedraw();
    frames += backend.frame(40, true);
    if (!playback->isPlaying()) {
      state.PauseTiming();
      playback->play();
      state.ResumeTiming();
    }
  }
  state.counters["drawn_share"] = static_cast<double>(frames) / std::max<std::int64_t>(1, state.iterations());
  state.counters["partial_share"] =
      static_cast<double>(backend.runtime().partialFrames() - partial) / std::max<std::int64_t>(1, state.iterations());
  playback->close();
}
BENCHMARK(BM_DrawnFrameWithVideo)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
