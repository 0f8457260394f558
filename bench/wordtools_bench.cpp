// What the word tools cost: painting the three atlases the program carries (done once
// per run, on first use), reading the word data with its rows at start-up, and one
// letter filter of the word search (rows detached and re-attached, never made).
#include <benchmark/benchmark.h>

#include "components/FlashCardsAtlas.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordSearchWindowAssets.hpp"
#include "components/MyScrollPane.hpp"
#include "components/WordlistAssets.hpp"
#include "engine/backend/HeadlessBackend.hpp"

using namespace ebook;

namespace {
template <class Atlas>
void paint(benchmark::State& state) {
  engine::HeadlessBackend backend(1024, 768);
  for (auto _ : state) {
    EmbeddedAtlas copy = Atlas::atlas();  // the program's own is never painted here
    auto atlas = copy.makeAtlas();
    benchmark::DoNotOptimize(atlas);
    state.counters["pixels"] = copy.pictureWidth() * copy.pictureHeight();
  }
}
}  // namespace

static void BM_PaintWordlistAtlas(benchmark::State& s) { paint<WordlistAssets>(s); }
static void BM_PaintWordSearchAtlas(benchmark::State& s) { paint<WordSearchWindowAssets>(s); }
static void BM_PaintFlashCardsAtlas(benchmark::State& s) { paint<FlashCardsAtlas>(s); }
BENCHMARK(BM_PaintWordlistAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWordSearchAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFlashCardsAtlas)->Unit(benchmark::kMillisecond);

static void BM_InitWordData(benchmark::State& state) {
  for (auto _ : state) {
    WordSearchData::initData();
    state.PauseTiming();
    state.counters["words"] = WordSearchData::arrayLength();
    WordSearchData::reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitWordData)->Unit(benchmark::kMicrosecond);

static void BM_LetterFilter(benchmark::State& state) {
  engine::HeadlessBackend backend(1024, 768);
  WordSearchData::initData();
  auto pane = std::make_shared<MyScrollPane>(20, 118, 270, 330, true, 0);
  char letter = 'a';
  for (auto _ : state) {
    pane->removeContent();
    for (const auto& row : WordSearchData::buttonsArray())
      if (WordSearchData::lowerCase(row->item()->definition().substr(0, 1))[0] == letter) pane->addToContainer(row);
    letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
  }
  pane->unload(false);
  WordSearchData::reset();
}
BENCHMARK(BM_LetterFilter)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
