// Opening a page decodes its pictures and sounds on the worker pool: no frame of the
// event thread holds a decode of the page's files, and the page plays as it did.
#include <gtest/gtest.h>

#include "Main.hpp"
#include "engine/core/WorkerPool.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PageOpener.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookPages.hpp"

namespace {

bool partScreenUp() {
  auto home = ebook::Main::homeContainer;
  return home && home->bookContainer && home->bookContainer->sectionContainer &&
         home->bookContainer->sectionContainer->unitContainer && home->bookContainer->sectionContainer->unitContainer->partContainer;
}

}  // namespace

TEST(PageDecode, KaraokePagesDecodeTheirSoundsAndPicturesOffTheEventThread) {
  testing_support::BookPages book;
  struct Case {
    const char* page;
    int part;
    int obj;
  } const cases[] = {
      {"UnitTypes.Unit.Unit4", 3, 3},
      {"UnitTypes.Unit.Unit10", 3, 2},
      {"UnitTypes.Unit.Unit12", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.part) + "/" + std::to_string(c.obj));
    auto position = ebook::PageOpener::positionOf(c.page, c.part, c.obj);
    ASSERT_TRUE(position);
    // Counted from the part screen on: what the page itself loads.
    bool counting = false;
    auto advance = [&](double ms) {
      if (!counting && partScreenUp()) {
        engine::DecodeCount::reset();
        counting = true;
      }
      book.app().advance(ms, 50);
    };
    std::string error;
    auto page = ebook::PageOpener::open(*position, advance, &error);
    ASSERT_TRUE(page) << error;
    for (int i = 0; i < 400; ++i) {
      bool built = true;
      for (auto& e : page->exercisesArray) built = built && e->isBuilt();
      if (built) break;
      book.app().headless().frame(50);
    }
    ASSERT_TRUE(counting);
    // About twenty sounds and the page's pictures, none of them on the event thread.
    EXPECT_GE(engine::DecodeCount::onWorkers(), 20u);
    EXPECT_EQ(engine::DecodeCount::elsewhere(), 0u);
    book.close();
  }
}
