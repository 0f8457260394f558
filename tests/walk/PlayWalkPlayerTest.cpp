// The walk's player refuses a tap that would not reach the item it means: the case
// fails naming the item and the display object that the point hits instead.
#include <gtest/gtest.h>

#include "demo/PageAssets.hpp"
#include "engine/display/Quad.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using namespace play_walk;

TEST(PlayWalkPlayer, ATapOnACoveredItemFailsNamingTheItemAndWhatItHits) {
  // The first matching case of the book, with a quad laid over its first end.
  const TableCase* matching = nullptr;
  const ItemRecord* record = nullptr;
  static const std::vector<TableCase> cases = tableCases();
  for (const auto& c : cases)
    for (const auto& i : c.record->items)
      if (!matching && i.kind == "MatchingExercise") {
        matching = &c;
        record = &i;
      }
  ASSERT_TRUE(matching);
  testing_support::BookPages book;
  const std::string name = PageRegistry::fullName(matching->table->stem, matching->table->number);
  auto page = book.open(name, matching->partNo, matching->objNo);
  ASSERT_TRUE(page);
  book.advance(5000);
  MatchingExercise* e = nullptr;
  for (const auto& x : page->exercisesArray)
    if (!e) e = dynamic_cast<MatchingExercise*>(x.get());
  ASSERT_TRUE(e);
  ASSERT_FALSE(e->ends().empty());
  const auto b = e->ends()[0]->getBounds(nullptr);
  auto cover = engine::Quad::create(b.width + 20, b.height + 20, 0x808080);
  cover->setName("cover");
  cover->setX(b.x - 10);
  cover->setY(b.y - 10);
  page->stage()->addChild(cover);

  Player p(book, "the case");
  const KindRow* row = findKind("MatchingExercise");
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->play(p, *e, *record, book));
  ASSERT_EQ(p.failures().size(), 1u);
  EXPECT_NE(p.failures()[0].find("the case: matching end 1 at ("), std::string::npos) << p.failures()[0];
  EXPECT_NE(p.failures()[0].find("hits Quad \"cover\""), std::string::npos) << p.failures()[0];
  EXPECT_FALSE(e->ends()[0]->solved);

  // Without the cover the same player reaches every end.
  cover->removeFromParent();
  book.close();
  page = book.open(name, matching->partNo, matching->objNo);
  ASSERT_TRUE(page);
  book.advance(5000);
  e = nullptr;
  for (const auto& x : page->exercisesArray)
    if (!e) e = dynamic_cast<MatchingExercise*>(x.get());
  ASSERT_TRUE(e);
  Player again(book, "the case");
  EXPECT_TRUE(row->play(again, *e, *record, book));
  EXPECT_TRUE(again.failures().empty()) << again.failures().front();
}
