// Plays the page cases that have an end to that end, as a pupil does: taps at the
// points the page tables give (the display tree gives where a region or a swatch
// stands), nothing else. Before each tap the point is hit-tested, and the hit must
// belong to the item the walk means; a case fails with its page, part, object, the
// item tried and the display object hit instead. One walk per page class, so the
// classes play side by side. The kinds played, their ends and players are the table of
// PlayWalkPlayer.hpp, gathered from the files that hold the players.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

#include "demo/PageAssets.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ScoreBox.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using namespace play_walk;

namespace {

// The celebrations a case shows when played through: one for each exercise that
// celebrates its own end, one for the check that finds everything right.
int celebrationsOf(const PageTable& t, const ObjectRecord& o) {
  if (!t.withBravo) return 0;
  int exercises = 0, forced = 0, checked = 0;
  bool aloneCelebrates = false;
  for (const auto& i : o.items) {
    if (isPiece(i.kind)) continue;
    ++exercises;
    const KindRow* row = findKind(i.kind);
    const bool celebrates = row && row->celebratesItsEnd;
    aloneCelebrates = celebrates;
    if (celebrates && i.settings.value("forceBravo", false)) ++forced;
    if (row && endsByCheck(*row, i)) checked = 1;
  }
  return (exercises == 1 && aloneCelebrates ? 1 : forced) + checked;
}

// The score boxes under a display object.
void findScoreBoxes(const engine::DisplayObject& o, std::vector<const ScoreBox*>& out) {
  if (auto* box = dynamic_cast<const ScoreBox*>(&o)) out.push_back(box);
  if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
    for (const auto& k : c->children()) findScoreBoxes(*k, out);
}

}  // namespace

TEST(PlayWalkTable, EachKindHasOneRowAndAPlayedKindIsNotListedUnplayed) {
  std::set<std::string> seen;
  for (const auto& row : kindTable()) {
    EXPECT_TRUE(seen.insert(row.kind).second) << row.kind << " has two rows";
    EXPECT_TRUE(row.play) << row.kind << " has no player";
    EXPECT_FALSE(std::string(row.end).empty()) << row.kind << " names no end";
    EXPECT_FALSE(unplayedKinds().count(row.kind)) << row.kind << " is played and listed as not played";
    EXPECT_FALSE(presentationKinds().count(row.kind)) << row.kind << " is played and listed as having no end";
  }
}

namespace {

// The walk's figures over every page class that ran in this program, printed once at
// its end when more than one ran (ctest runs each class alone and prints its own line).
struct Tally {
  int classes = 0, solved = 0, withEnd = 0, touched = 0, unplayed = 0;
};
Tally& tally() {
  static Tally t;
  return t;
}
std::string walkLine(int solved, int withEnd, int touched) {
  return "[play walk] solved " + std::to_string(solved) + " of " + std::to_string(withEnd) +
         " cases with an end; " + std::to_string(touched) + " presentation cases touched";
}
class TallyPrinter : public ::testing::Environment {
 public:
  void TearDown() override {
    const Tally& t = tally();
    if (t.classes < 2) return;
    std::printf("[play walk] the %d page classes together:\n%s\n", t.classes,
                walkLine(t.solved, t.withEnd, t.touched).c_str());
    if (t.unplayed) std::printf("[play walk] %d cases with an end of kinds not played yet\n", t.unplayed);
  }
};
[[maybe_unused]] ::testing::Environment* const kTallyPrinter = ::testing::AddGlobalTestEnvironment(new TallyPrinter);

// EBOOK_PLAY_WALK_SCREENSHOT=Work4/3/1 writes the screen of that case once it is played
// (the page class's short name, the part, the object) to the test output folder.
std::string screenshotWanted(const std::string& shortName, int part, int obj) {
  const char* want = std::getenv("EBOOK_PLAY_WALK_SCREENSHOT");
  const std::string key = shortName + "/" + std::to_string(part) + "/" + std::to_string(obj);
  return want && key == want ? "play-walk-" + shortName + "-" + std::to_string(part) + "-" + std::to_string(obj) + ".png"
                             : std::string();
}

}  // namespace

class PlayWalk : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayWalk, EveryCaseWithAnEndIsPlayedToItsEndByTaps) {
  std::vector<TableCase> cases;
  for (const auto& c : tableCases())
    if (c.table->stem + std::to_string(c.table->number) == GetParam()) cases.push_back(c);
  ASSERT_FALSE(cases.empty()) << GetParam() << " has no cases";
  testing_support::BookPages book;

  int solved = 0, withEnd = 0, touched = 0, unplayed = 0;
  std::set<std::string> kindsNotPlayed;
  for (const TableCase& c : cases) {
    bool hasEnd = false, playable = true;
    for (const auto& i : c.record->items) {
      if (!isPiece(i.kind) && !findKind(i.kind) && !unplayedKinds().count(i.kind) && !presentationKinds().count(i.kind))
        ADD_FAILURE() << i.kind << " has no row in the kind table and is not listed as having no end";
      if (findKind(i.kind)) hasEnd = true;
      if (unplayedKinds().count(i.kind)) {
        hasEnd = true;
        playable = false;
        kindsNotPlayed.insert(i.kind);
      }
    }
    if (c.record->items.empty()) continue;
    if (hasEnd && !playable) {
      ++unplayed;
      continue;
    }
    const std::string name = PageRegistry::fullName(c.table->stem, c.table->number);
    const std::string where = name + " part " + std::to_string(c.partNo) + " object " + std::to_string(c.objNo);
    book.traces().clear();
    auto page = book.open(name, c.partNo, c.objNo);
    if (!page) {
      ADD_FAILURE() << where << " did not open";
      continue;
    }
    Player p(book, where);
    // The instructions' pop-ups fade out before the pupil starts.
    p.advance(5000);
    if (!hasEnd) {
      // A page to look at, listen to or read: one touch on its first exercise.
      if (!page->exercisesArray.empty()) {
        auto b = page->exercisesArray.front()->getBounds(nullptr);
        book.app().headless().tap(b.x + b.width / 2, b.y + b.height / 2);
        p.advance(200);
      }
      ++touched;
      book.close();
      continue;
    }
    ++withEnd;
    bool ok = true;
    std::size_t next = 0;
    // The kinds finished with the bar's check button, looked at after it.
    std::vector<std::tuple<const KindRow*, ExerciseBase*, const ItemRecord*>> checked;
    for (const auto& item : c.record->items) {
      if (isPiece(item.kind)) continue;
      if (next >= page->exercisesArray.size()) {
        p.fail(item.kind + " is not registered");
        ok = false;
        break;
      }
      ExerciseBase* e = page->exercisesArray[next++].get();
      const KindRow* row = findKind(item.kind);
      if (!row) continue;
      ok = row->play(p, *e, item, book) && ok;
      if (endsByCheck(*row, item)) checked.emplace_back(row, e, &item);
    }
    if (!checked.empty()) {
      p.advance(200);
      p.waitCelebrationOver();
      if (!book.tapBar("naviBar_check")) p.fail("the bar's check button is not there to tap");
      p.advance(300);
      for (auto& [row, e, item] : checked) ok = row->afterCheck(p, *e, *item, book) && ok;
      // Everything is answered right and checked: each box shows its total on both sides.
      std::vector<const ScoreBox*> boxes;
      findScoreBoxes(*page, boxes);
      for (const ScoreBox* box : boxes) {
        const std::string full = std::to_string(box->total()) + " / " + std::to_string(box->total());
        if (box->total() == 0 || box->text() != full)
          p.fail("the score box shows \"" + box->text() + "\" after the check, not its full total");
      }
    }
    p.advance(2500);
    const int want = celebrationsOf(*c.table, *c.record);
    if (p.celebrations() != want)
      p.fail("celebrated " + std::to_string(p.celebrations()) + " times, not " + std::to_string(want));
    for (const auto& f : p.failures()) ADD_FAILURE() << f;
    if (ok && p.failures().empty()) ++solved;
    if (const std::string shot = screenshotWanted(GetParam(), c.partNo, c.objNo); !shot.empty()) {
      // The page as the pupil sees it once the celebration is over.
      p.waitCelebrationOver();
      p.advance(500);
      std::printf("[play walk] %s played: %s\n", where.c_str(), book.app().headless().screenshot(shot).c_str());
    }
    book.close();
  }
  std::printf("%s\n", walkLine(solved, withEnd, touched).c_str());
  if (unplayed) {
    std::string kinds;
    for (const auto& k : kindsNotPlayed) kinds += (kinds.empty() ? "" : ", ") + k;
    std::printf("[play walk] %d cases with an end of kinds not played yet: %s\n", unplayed, kinds.c_str());
  }
  Tally& t = tally();
  ++t.classes;
  t.solved += solved;
  t.withEnd += withEnd;
  t.touched += touched;
  t.unplayed += unplayed;
  EXPECT_EQ(solved, withEnd);
}

INSTANTIATE_TEST_SUITE_P(Pages, PlayWalk, ::testing::ValuesIn([] {
                           std::vector<std::string> stems;
                           for (const auto& f : PageRegistry::families())
                             for (int n = 1; n <= f.count; ++n) stems.push_back(f.stem + std::to_string(n));
                           return stems;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
