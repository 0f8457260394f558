// Plays the page cases that have an end to that end, as a pupil does: taps at the
// points the page tables give (the display tree gives where a region or a swatch
// stands), nothing else. Before each tap the point is hit-tested, and the hit must
// belong to the item the walk means; a case fails with its page, part, object, the
// item tried and the display object hit instead. One walk per page class, so the
// classes play side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "components/BravoBase.hpp"
#include "demo/PageAssets.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/CircleObject.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "exercises/match/MatchingStartObject.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using json = nlohmann::json;

namespace {

// The kinds the walk plays, and the end each reports.
struct KindEnd {
  const char* kind;
  const char* end;
};
const KindEnd kEnds[] = {
    {"CircleExercise", "every area to find is circled (its completion flag)"},
    {"ColorClickExercise", "its completion line \"<name>, Check Completion : true\""},
    {"FollowExercise", "isSolved"},
    {"MatchingExercise", "every end solved and checked after the bar's check button"},
};

// Kinds with an end that the walk does not play yet: their cases are counted apart.
const std::set<std::string> kUnplayed{"DragAndDropExercise",   "DragAndDropCategoriesExercise",
                                      "DragAndDropPicturesExercise",
                                      "MultipleChoiceExercise", "WriteExercise",
                                      "ShowAnswerPicturesExercise", "PointExercise",
                                      "MemoryCards",           "Puzzle",
                                      "ChoosingGame",          "SnakesAndLadders",
                                      "Click2ClickPictureGame", "CryptexGame"};

// The page's own pieces: no exercise of their own.
bool isPiece(const std::string& kind) { return kind == "MyScrollPane" || kind == "ScoreBox" || kind == "Quad"; }

bool played(const std::string& kind) {
  for (const auto& e : kEnds)
    if (kind == e.kind) return true;
  return false;
}

std::string describe(const engine::DisplayObject* o) {
  if (!o) return "nothing";
  std::string out = o->className() + (o->name().empty() ? "" : " \"" + o->name() + "\"");
  if (auto* p = o->parent()) out += " in " + p->className() + (p->name().empty() ? "" : " \"" + p->name() + "\"");
  return out;
}

class Player {
 public:
  Player(testing_support::BookPages& book, std::string where) : _book(book), _where(std::move(where)) {}

  const std::vector<std::string>& failures() const { return _failures; }
  int celebrations() const { return _celebrations; }

  // Runs the program, counting each celebration that begins.
  void advance(double ms) {
    for (double t = 0; t < ms; t += 50) {
      _book.app().headless().frame(50);
      watch();
    }
  }

  // A tap at a stage point that must reach `meant`.
  bool tapAt(engine::Point p, const engine::DisplayObject& meant, const std::string& item) {
    engine::DisplayObject* hit = _book.app().headless().stage().hitTest(p);
    bool ours = false;
    for (const engine::DisplayObject* o = hit; o && !ours; o = o->parent()) ours = o == &meant;
    if (!ours) {
      char at[64];
      std::snprintf(at, sizeof at, " at (%.1f, %.1f)", p.x, p.y);
      _failures.push_back(_where + ": " + item + at + " hits " + describe(hit));
      return false;
    }
    _book.app().headless().tap(p.x, p.y);
    watch();
    advance(100);
    return true;
  }
  bool tapMiddle(const engine::DisplayObject& o, const std::string& item) {
    auto b = o.getBounds(nullptr);
    return tapAt({b.x + b.width / 2, b.y + b.height / 2}, o, item);
  }

  // A celebration takes the bar's buttons away while it lasts: the pupil waits for it.
  void waitCelebrationOver(double limitMs = 15000) {
    for (double t = 0; t < limitMs && _wasCelebrating; t += 50) advance(50);
  }

  void fail(const std::string& what) { _failures.push_back(_where + ": " + what); }

  void watch() {
    auto page = _book.page();
    if (!page || !page->bravo) return;
    const bool waiting = page->bravo->phase() != BravoBase::Phase::Hidden;
    if (waiting && !_wasCelebrating) ++_celebrations;
    _wasCelebrating = waiting;
  }

 private:
  testing_support::BookPages& _book;
  std::string _where;
  std::vector<std::string> _failures;
  int _celebrations = 0;
  bool _wasCelebrating = false;
};

// Taps every area to find; the end is the exercise's completion flag.
bool playCircles(Player& p, CircleExercise& e, const ItemRecord& r) {
  std::vector<CircleObject*> marks;
  for (const auto& k : e.children())
    if (auto* m = dynamic_cast<CircleObject*>(k.get())) marks.push_back(m);
  for (const auto& area : r.settings.value("addObject", json::array())) {
    if (!area.value("answer", false)) continue;
    const int id = area["id"];
    CircleObject* mark = nullptr;
    for (auto* m : marks)
      if (m->id() == id) mark = m;
    if (!mark) {
      p.fail("circle " + std::to_string(id) + " is not on the page");
      return false;
    }
    const double x = area["x"], y = area["y"], w = area["width"], h = area["height"];
    if (!p.tapAt(e.localToGlobal({x + w / 2, y + h / 2}), *mark, "circle " + std::to_string(id))) return false;
  }
  if (!e.isComplete()) p.fail("the circles are not complete after every area to find was tapped");
  return e.isComplete();
}

// For each region, a swatch it takes (the one its group already has), then the region.
bool playColouring(Player& p, ColorClickExercise& e, const ItemRecord& r, testing_support::BookPages& book) {
  const json regions = r.settings.value("addColorItem", json::array());
  const json groups = r.settings.value("colorGroups", json::array());
  if (!e.palette()) {
    p.fail("the colouring has no palette");
    return false;
  }
  std::map<int, int> chosen;  // region id -> swatch number
  for (std::size_t k = 0; k < regions.size(); ++k) {
    const int id = regions[k]["id"];
    std::vector<int> answers = regions[k]["answer"].get<std::vector<int>>();
    int swatch = answers.empty() ? 1 : answers.front();
    for (const auto& g : groups) {
      const auto members = g.get<std::vector<int>>();
      if (std::find(members.begin(), members.end(), id) == members.end()) continue;
      for (int m : members)
        if (chosen.count(m)) swatch = chosen[m];
    }
    chosen[id] = swatch;
    if (swatch < 1 || swatch > static_cast<int>(e.palette()->colors.size()) || k >= e.colorObj().size()) {
      p.fail("region " + std::to_string(id) + " or its swatch " + std::to_string(swatch) + " is not on the page");
      return false;
    }
    if (!p.tapMiddle(*e.palette()->colors[static_cast<std::size_t>(swatch - 1)], "swatch " + std::to_string(swatch)))
      return false;
    if (!p.tapMiddle(*e.colorObj()[k], "region " + std::to_string(id))) return false;
  }
  const bool done = book.traces().contains(e.name() + ", Check Completion : true");
  if (!done) p.fail("the colouring did not complete");
  return done;
}

// The areas in their order (the first is taken already when the page says so); the
// end is the exercise's solved flag.
bool playFollow(Player& p, FollowExercise& e, const ItemRecord& r) {
  std::vector<int> order = r.settings.value("setCorrectOrder", json::array()).get<std::vector<int>>();
  if (r.settings.value("firstClicked", false) && !order.empty()) order.erase(order.begin());
  for (int n : order) {
    const FollowExercise::Item* item = nullptr;
    for (const auto& i : e.items())
      if (i.number == n) item = &i;
    if (!item || !item->click) {
      p.fail("follow area " + std::to_string(n) + " is not on the page");
      return false;
    }
    if (!p.tapMiddle(*item->click, "follow area " + std::to_string(n))) return false;
  }
  if (!e.isSolved) p.fail("the order was followed and the exercise is not solved");
  return e.isSolved;
}

// Each end's starts: a tap on the start, then on the end. The bar's check button
// follows once every exercise of the page is played.
bool playMatching(Player& p, MatchingExercise& e, const ItemRecord& r) {
  const json answers = r.settings.value("setAnswers", json::array());
  for (std::size_t j = 0; j < answers.size(); ++j)
    for (int s : answers[j].get<std::vector<int>>()) {
      if (s < 1 || s > static_cast<int>(e.starts().size()) || j >= e.ends().size()) {
        p.fail("matching start " + std::to_string(s) + " or end " + std::to_string(j + 1) + " is not on the page");
        return false;
      }
      if (!p.tapMiddle(*e.starts()[static_cast<std::size_t>(s - 1)], "matching start " + std::to_string(s))) return false;
      if (!p.tapMiddle(*e.ends()[j], "matching end " + std::to_string(j + 1))) return false;
    }
  return true;
}

bool matchingDone(Player& p, MatchingExercise& e) {
  for (const auto& end : e.ends())
    if (!end->solved || !end->checked) {
      p.fail("matching end " + std::to_string(end->i + 1) + (end->solved ? " is not checked" : " is not solved"));
      return false;
    }
  return true;
}

// Kinds that celebrate their own end (when alone on the page or made to); the others
// end through the bar's check button, which celebrates a page checked all right.
bool celebratesItsEnd(const std::string& kind) {
  return kind == "CircleExercise" || kind == "ColorClickExercise" || kind == "FollowExercise";
}

// The celebrations a case shows when played through: one for each exercise that
// celebrates its own end, one for the check that finds everything right.
int celebrationsOf(const PageTable& t, const ObjectRecord& o) {
  if (!t.withBravo) return 0;
  int exercises = 0, forced = 0, checked = 0;
  bool aloneCelebrates = false;
  for (const auto& i : o.items) {
    if (isPiece(i.kind)) continue;
    ++exercises;
    aloneCelebrates = celebratesItsEnd(i.kind);
    if (celebratesItsEnd(i.kind) && i.settings.value("forceBravo", false)) ++forced;
    if (i.kind == "MatchingExercise") checked = 1;
  }
  return (exercises == 1 && aloneCelebrates ? 1 : forced) + checked;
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
  std::set<std::string> unplayedKinds;
  for (const TableCase& c : cases) {
    bool hasEnd = false, playable = true;
    for (const auto& i : c.record->items) {
      if (played(i.kind)) hasEnd = true;
      if (kUnplayed.count(i.kind)) {
        hasEnd = true;
        playable = false;
        unplayedKinds.insert(i.kind);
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
    std::vector<MatchingExercise*> matchings;
    for (const auto& item : c.record->items) {
      if (isPiece(item.kind)) continue;
      if (next >= page->exercisesArray.size()) {
        p.fail(item.kind + " is not registered");
        ok = false;
        break;
      }
      ExerciseBase* e = page->exercisesArray[next++].get();
      if (auto* circle = dynamic_cast<CircleExercise*>(e); circle && item.kind == "CircleExercise")
        ok = playCircles(p, *circle, item) && ok;
      else if (auto* colour = dynamic_cast<ColorClickExercise*>(e); colour && item.kind == "ColorClickExercise")
        ok = playColouring(p, *colour, item, book) && ok;
      else if (auto* follow = dynamic_cast<FollowExercise*>(e); follow && item.kind == "FollowExercise")
        ok = playFollow(p, *follow, item) && ok;
      else if (auto* match = dynamic_cast<MatchingExercise*>(e); match && item.kind == "MatchingExercise") {
        ok = playMatching(p, *match, item) && ok;
        matchings.push_back(match);
      }
    }
    if (!matchings.empty()) {
      p.advance(200);
      p.waitCelebrationOver();
      if (!book.tapBar("naviBar_check")) p.fail("the bar's check button is not there to tap");
      p.advance(300);
      for (auto* m : matchings) ok = matchingDone(p, *m) && ok;
    }
    p.advance(2500);
    const int want = celebrationsOf(*c.table, *c.record);
    if (p.celebrations() != want)
      p.fail("celebrated " + std::to_string(p.celebrations()) + " times, not " + std::to_string(want));
    for (const auto& f : p.failures()) ADD_FAILURE() << f;
    if (ok && p.failures().empty()) ++solved;
    book.close();
  }
  std::string kinds;
  for (const auto& k : unplayedKinds) kinds += (kinds.empty() ? "" : ", ") + k;
  std::printf("[play walk] %s: solved %d of %d cases with an end; %d presentation cases touched; "
              "%d cases with an end of kinds not played yet%s%s\n",
              GetParam().c_str(), solved, withEnd, touched, unplayed, kinds.empty() ? "" : ": ", kinds.c_str());
  EXPECT_EQ(solved, withEnd);
}

INSTANTIATE_TEST_SUITE_P(Pages, PlayWalk, ::testing::ValuesIn([] {
                           std::vector<std::string> stems;
                           for (const auto& f : PageRegistry::families())
                             for (int n = 1; n <= f.count; ++n) stems.push_back(f.stem + std::to_string(n));
                           return stems;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
