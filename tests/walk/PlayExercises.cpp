// The players of the exercises a pupil finishes by tapping its items: circles,
// colouring, follow-the-order and matching.
#include <algorithm>
#include <map>

#include "exercises/CircleExercise.hpp"
#include "exercises/CircleObject.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "exercises/match/MatchingStartObject.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using json = nlohmann::json;
using testing_support::BookPages;

namespace play_walk {
namespace {

// Taps every area to find; the end is the exercise's completion flag.
bool playCircles(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  // The marks on the page are matched to the table by id, and the tap point comes from the table's
  // own rectangle, so a mark drawn elsewhere than its area shows up as a failed tap.
  auto* e = as<CircleExercise>(p, base, r);
  if (!e) return false;
  std::vector<CircleObject*> marks;
  for (const auto& k : e->children())
    if (auto* m = dynamic_cast<CircleObject*>(k.get())) marks.push_back(m);
  for (const auto& area : r.settings.value("addObject", json::array())) {
    // An area without an "answer" key counts as one not to find and is never tapped.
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
    // The rectangle is in the exercise's coordinates and the tap needs global ones: x 100 with
    // width 40 gives 120, which localToGlobal then converts.
    if (!p.tapAt(e->localToGlobal({x + w / 2, y + h / 2}), *mark, "circle " + std::to_string(id))) return false;
  }
  if (!e->isComplete()) p.fail("the circles are not complete after every area to find was tapped");
  return e->isComplete();
}

// For each region, a swatch it takes (the one its group already has), then the region.
bool playColouring(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages& book) {
  auto* e = as<ColorClickExercise>(p, base, r);
  if (!e) return false;
  const json regions = r.settings.value("addColorItem", json::array());
  const json groups = r.settings.value("colorGroups", json::array());
  if (!e->palette()) {
    p.fail("the colouring has no palette");
    return false;
  }
  // Filled in table order, so a region can only follow group members that come before it in the
  // table.
  std::map<int, int> chosen;  // region id -> swatch number
  for (std::size_t k = 0; k < regions.size(); ++k) {
    const int id = regions[k]["id"];
    std::vector<int> answers = regions[k]["answer"].get<std::vector<int>>();
    // A region with no answers listed falls back to swatch 1; otherwise its first answer is the
    // default.
    int swatch = answers.empty() ? 1 : answers.front();
    // A group's earlier choice overrides the default. With group [3, 5], region 3 answering [2]
    // and region 5 answering [4, 2], region 3 takes 2 and region 5 then takes 2 as well, not its
    // own first answer 4.
    for (const auto& g : groups) {
      const auto members = g.get<std::vector<int>>();
      if (std::find(members.begin(), members.end(), id) == members.end()) continue;
      for (int m : members)
        if (chosen.count(m)) swatch = chosen[m];
    }
    chosen[id] = swatch;
    // Swatch numbers are 1-based, while regions are paired with colorObj() by their position in
    // the table, not by id; both are checked before they are used as indexes.
    if (swatch < 1 || swatch > static_cast<int>(e->palette()->colors.size()) || k >= e->colorObj().size()) {
      p.fail("region " + std::to_string(id) + " or its swatch " + std::to_string(swatch) + " is not on the page");
      return false;
    }
    // The swatch goes first, because the tap on the region applies the colour selected at that
    // moment.
    if (!p.tapMiddle(*e->palette()->colors[static_cast<std::size_t>(swatch - 1)], "swatch " + std::to_string(swatch)))
      return false;
    if (!p.tapMiddle(*e->colorObj()[k], "region " + std::to_string(id))) return false;
  }
  // Completion is read from the trace that carries this exercise's name, so another exercise's
  // line does not count.
  const bool done = book.traces().contains(e->name() + ", Check Completion : true");
  if (!done) p.fail("the colouring did not complete");
  return done;
}

// The areas in their order (the first is taken already when the page says so); the
// end is the exercise's solved flag.
bool playFollow(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<FollowExercise>(p, base, r);
  if (!e) return false;
  std::vector<int> order = r.settings.value("setCorrectOrder", json::array()).get<std::vector<int>>();
  // Order [4, 1, 3] with firstClicked leaves taps on 1 and 3 only. The empty check matters because
  // erasing begin() of an empty vector is undefined.
  if (r.settings.value("firstClicked", false) && !order.empty()) order.erase(order.begin());
  for (int n : order) {
    const FollowExercise::Item* item = nullptr;
    for (const auto& i : e->items())
      if (i.number == n) item = &i;
    // An item can be listed without a click object, and that counts as missing too.
    if (!item || !item->click) {
      p.fail("follow area " + std::to_string(n) + " is not on the page");
      return false;
    }
    if (!p.tapMiddle(*item->click, "follow area " + std::to_string(n))) return false;
  }
  if (!e->isSolved) p.fail("the order was followed and the exercise is not solved");
  return e->isSolved;
}

// Each end's starts: a tap on the start, then on the end. The bar's check button
// follows once every exercise of the page is played.
bool playMatching(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<MatchingExercise>(p, base, r);
  if (!e) return false;
  const json answers = r.settings.value("setAnswers", json::array());
  // The outer index is the end (0-based) and the values are starts (1-based). Answers [[2], [1,
  // 3]] tap start 2, end 1, start 1, end 2, start 3, end 2: an end with several starts is tapped
  // once for each.
  for (std::size_t j = 0; j < answers.size(); ++j)
    for (int s : answers[j].get<std::vector<int>>()) {
      if (s < 1 || s > static_cast<int>(e->starts().size()) || j >= e->ends().size()) {
        p.fail("matching start " + std::to_string(s) + " or end " + std::to_string(j + 1) + " is not on the page");
        return false;
      }
      if (!p.tapMiddle(*e->starts()[static_cast<std::size_t>(s - 1)], "matching start " + std::to_string(s)))
        return false;
      if (!p.tapMiddle(*e->ends()[j], "matching end " + std::to_string(j + 1))) return false;
    }
  // True means only that every tap went through; whether the pairs are right is left to
  // matchingDone.
  return true;
}

// Valid only after the check button, since it wants both flags on every end. It stops at the first
// end that lacks one, and an end lacking both is reported as not solved.
bool matchingDone(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<MatchingExercise>(p, base, r);
  if (!e) return false;
  for (const auto& end : e->ends())
    if (!end->solved || !end->checked) {
      p.fail("matching end " + std::to_string(end->i + 1) + (end->solved ? " is not checked" : " is not solved"));
      return false;
    }
  return true;
}

// The first three players return their exercise's end state themselves and so have no separate end
// test; matching needs one because its ends are checked only after playMatching has returned.
const KindRows kTapKinds{{
    {"CircleExercise", "every area to find is circled (its completion flag)", playCircles, nullptr, true},
    {"ColorClickExercise", "its completion line \"<name>, Check Completion : true\"", playColouring, nullptr, true},
    {"FollowExercise", "isSolved", playFollow, nullptr, true},
    {"MatchingExercise", "every end solved and checked after the bar's check button", playMatching, matchingDone},
}};

}  // namespace
}  // namespace play_walk
