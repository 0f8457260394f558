// What video costs the frame at the page videos' size (1024 by 540, 25 pictures a
// second, H.264 as the demo book writes it): decoding and converting one picture,
// opening a clip (its sound track decoded whole), seeking, and a drawn frame with the
// video on the stage. The clip is written with ffmpeg on first use; without ffmpeg the
// benchmarks report that and skip.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/HeadlessBackend.hpp"
#include "engine/display/Stage.hpp"
#include "engine/video/VideoPlayback.hpp"
#include "engine/video/VideoStream.hpp"

using namespace engine;

namespace {
const std::string& clip() {
  static const std::string path = [] {
    std::error_code ec;
    std::string dir = std::string(EBOOK_BINARY_DIR) + "/bench-output";
    std::filesystem::create_directories(dir, ec);
    std::string out = dir + "/page-1024x540.mp4";
    if (std::filesystem::exists(out, ec)) return out;
    if (!std::filesystem::exists("/usr/bin/ffmpeg", ec)) return std::string();
    std::string cmd =
        "/usr/bin/ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=1024x540:rate=25:duration=12 "
        "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=12 -c:v libx264 -preset ultrafast -crf 32 "
        "-pix_fmt yuv420p -c:a aac -b:a 96k -t 12 '" + out + "'";
    return std::system(cmd.c_str()) == 0 ? out : std::string();
  }();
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

static void BM_OpenClip(benchmark::State& state) {
  if (clip().empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  HeadlessBackend backend(64, 64);
  for (auto _ : state) {
    auto s = VideoStream::open(clip());
    benchmark::DoNotOptimize(s->durationMs());
    s->close();
  }
}
BENCHMARK(BM_OpenClip)->Unit(benchmark::kMillisecond);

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

// A whole drawn frame of the software renderer with the playing video filling the
// content area (upload of the changed picture included).
static void BM_DrawnFrameWithVideo(benchmark::State& state) {
  if (clip().empty()) {
    state.SkipWithError("ffmpeg is needed to write the clip");
    return;
  }
  HeadlessBackend backend(1024, 768);
  auto playback = std::make_shared<VideoPlayback>(1024, 540);
  playback->setY(70);
  backend.runtime().stage().addChild(playback);
  playback->setAutoPlay(true);
  playback->setSource(clip());
  backend.frame(1);
  for (auto _ : state) backend.frame(40, true);
  playback->close();
}
BENCHMARK(BM_DrawnFrameWithVideo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
