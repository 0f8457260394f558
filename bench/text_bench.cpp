// What text costs: creating fields (nothing is measured or drawn yet), frames with many
// fields not shown, the first drawing of fields, frames of cached fields, and the layout
// of an auto-scaled text.
#include <benchmark/benchmark.h>

#include "engine/backend/HeadlessBackend.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/TextField.hpp"

using namespace engine;

namespace {
TextFormat format(double size = 20) {
  TextFormat f;
  f.font = "CCW Precursive 4";
  f.size = size;
  f.hAlign = HAlign::Left;
  return f;
}

std::shared_ptr<Sprite> fields(int count, bool visible) {
  auto layer = std::make_shared<Sprite>();
  layer->setVisible(visible);
  for (int i = 0; i < count; ++i) {
    auto t = TextField::create(180, 30, "Word number " + std::to_string(i), format());
    t->setPosition((i % 5) * 200, (i / 5 % 25) * 30);
    layer->addChild(t);
  }
  return layer;
}
}  // namespace

// A thousand fields made and put on the stage: no font is opened, nothing is drawn.
static void BM_CreateThousandFields(benchmark::State& state) {
  HeadlessBackend backend(1024, 768);
  std::size_t rasters = TextField::rasterCount();
  for (auto _ : state) {
    auto layer = fields(1000, true);
    backend.runtime().stage().addChild(layer);
    backend.frame(16.7, false);
    layer->removeFromParent(true);
  }
  state.counters["time_per_field"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pictures_made"] = static_cast<double>(TextField::rasterCount() - rasters);
}
BENCHMARK(BM_CreateThousandFields)->Unit(benchmark::kMillisecond);

// A drawn frame while a thousand fields wait in a hidden layer.
static void BM_FrameWithThousandHiddenFields(benchmark::State& state) {
  HeadlessBackend backend(1024, 768);
  backend.runtime().stage().addChild(fields(1000, false));
  std::size_t rasters = TextField::rasterCount();
  for (auto _ : state) backend.frame(16.7, true);
  state.counters["pictures_made"] = static_cast<double>(TextField::rasterCount() - rasters);
}
BENCHMARK(BM_FrameWithThousandHiddenFields)->Unit(benchmark::kMillisecond);

// The same frame with no fields at all, for comparison.
static void BM_EmptyFrame(benchmark::State& state) {
  HeadlessBackend backend(1024, 768);
  for (auto _ : state) backend.frame(16.7, true);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// Showing 100 new fields: layout and picture of each.
static void BM_FirstDrawOfHundredFields(benchmark::State& state) {
  HeadlessBackend backend(1024, 768);
  for (auto _ : state) {
    state.PauseTiming();
    auto layer = fields(100, true);
    backend.runtime().stage().addChild(layer);
    state.ResumeTiming();
    backend.frame(16.7, true);
    state.PauseTiming();
    layer->removeFromParent(true);
    state.ResumeTiming();
  }
  state.counters["time_per_field"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstDrawOfHundredFields)->Unit(benchmark::kMillisecond);

// Frames of 100 fields whose pictures are cached.
static void BM_FrameOfHundredCachedFields(benchmark::State& state) {
  HeadlessBackend backend(1024, 768);
  backend.runtime().stage().addChild(fields(100, true));
  backend.frame(16.7, true);
  std::size_t rasters = TextField::rasterCount();
  for (auto _ : state) backend.frame(16.7, true);
  state.counters["pictures_made"] = static_cast<double>(TextField::rasterCount() - rasters);
}
BENCHMARK(BM_FrameOfHundredCachedFields)->Unit(benchmark::kMillisecond);

// The same on a stage drawn at twice its size (pictures made at 2x).
static void BM_FirstDrawOfHundredFieldsAt2x(benchmark::State& state) {
  HeadlessBackend backend(2048, 1536, 1024, 768);
  for (auto _ : state) {
    state.PauseTiming();
    auto layer = fields(100, true);
    backend.runtime().stage().addChild(layer);
    state.ResumeTiming();
    backend.frame(16.7, true);
    state.PauseTiming();
    layer->removeFromParent(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstDrawOfHundredFieldsAt2x)->Unit(benchmark::kMillisecond);

// Laying out a long text that must shrink to fit its box (the search over sizes).
static void BM_AutoScaleLayout(benchmark::State& state) {
  HeadlessBackend backend(64, 64);
  const std::string text =
      "Read the story and find the words that are missing. Then write them in the boxes under the pictures.";
  for (auto _ : state) {
    auto t = TextField::create(300, 60, text, format(40));
    t->setWordWrap(true);
    t->setAutoScale(true);
    benchmark::DoNotOptimize(t->renderedFontSize());
  }
}
BENCHMARK(BM_AutoScaleLayout)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
