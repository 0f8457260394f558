// The players of the drag-and-drop kinds: pictures onto targets, words into gaps and
// words into category gaps. Nothing is dragged: each step taps an item (the top copy of
// its stack), then its target. The answers come from the page tables; the end is seen
// after the bar's check button, every target or gap checked right.
#include <map>

#include "exercises/drag/DragAndDropCategoriesExercise.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/drag/DragBaseObject.hpp"
#include "exercises/drag/DragBasePictureObject.hpp"
#include "exercises/drag/DragObject.hpp"
#include "exercises/drag/DragPictureObject.hpp"
#include "exercises/drag/DropCategoryObject.hpp"
#include "exercises/drag/DropObject.hpp"
#include "exercises/drag/DropPictureObject.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using json = nlohmann::json;
using testing_support::BookPages;

namespace play_walk {
namespace {

// The copy a pupil takes from a stack: the top one not yet placed (copies are stacked
// in their order, so the last is on top).
template <class Copy>
Copy* topCopy(const std::vector<std::shared_ptr<Copy>>& stack) {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (!(*it)->placed) return it->get();
  return nullptr;
}

bool playPictures(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<DragAndDropPicturesExercise>(p, base, r);
  if (!e) return false;
  const auto answers = r.settings.value("setAnswers", json::array()).get<std::vector<int>>();
  for (std::size_t t = 0; t < answers.size(); ++t) {
    const int source = answers[t];
    const std::string target = "target " + std::to_string(t + 1);
    if (t >= e->targets().size() || source < 1 || source > static_cast<int>(e->copies().size())) {
      p.fail(target + " or its source " + std::to_string(source) + " is not on the page");
      return false;
    }
    auto* copy = topCopy(e->copies()[static_cast<std::size_t>(source - 1)]);
    if (!copy) {
      p.fail("source " + std::to_string(source) + " has no copy left for " + target);
      return false;
    }
    if (!p.tapMiddle(*copy, "copy " + std::to_string(copy->j) + " of source " + std::to_string(source))) return false;
    if (!p.tapMiddle(*e->targets()[t], target)) return false;
    if (!e->targets()[t]->occupied) {
      p.fail(target + " was tapped with a copy selected and holds nothing");
      return false;
    }
  }
  return true;
}

bool picturesDone(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<DragAndDropPicturesExercise>(p, base, r);
  if (!e) return false;
  for (const auto& t : e->targets())
    if (!t->checked || !t->isSolved()) {
      p.fail("target " + std::to_string(t->i) + (t->checked ? " is checked wrong" : " is not checked"));
      return false;
    }
  return true;
}

// The gap's point from the table: the middle of its rectangle, in the exercise.
engine::Point gapPoint(const WordDragAndDropBase& e, const ItemRecord& r, std::size_t i) {
  const json xy = r.settings["setHitMCsXY"][i];
  const json size = r.settings["setHitMCsDimensions"][i];
  return e.localToGlobal({xy[0].get<double>() + size[0].get<double>() / 2, xy[1].get<double>() + size[1].get<double>() / 2});
}

// Fills each gap with the word of the slot given (1-based) for it.
bool playWords(Player& p, WordDragAndDropBase& e, const ItemRecord& r, const std::vector<int>& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int slot = slots[i];
    const std::string gap = "gap " + std::to_string(i + 1);
    if (i >= e.gaps().size() || slot < 1 || slot > static_cast<int>(e.chips().size())) {
      p.fail(gap + " or its slot " + std::to_string(slot) + " is not on the page");
      return false;
    }
    auto* chip = topCopy(e.chips()[static_cast<std::size_t>(slot - 1)]);
    if (!chip) {
      p.fail("slot " + std::to_string(slot) + " has no word left for " + gap);
      return false;
    }
    if (!p.tapMiddle(*chip, "word \"" + chip->text() + "\" of slot " + std::to_string(slot))) return false;
    if (!p.tapAt(gapPoint(e, r, i), *e.gaps()[i], gap)) return false;
    if (!e.gaps()[i]->occupied) {
      p.fail(gap + " was tapped with a word selected and holds nothing");
      return false;
    }
  }
  return true;
}

bool wordsDone(Player& p, WordDragAndDropBase& e) {
  for (const auto& g : e.gaps())
    if (!g->checked || !g->isSolved()) {
      p.fail("gap " + std::to_string(g->i + 1) + (g->checked ? " is checked wrong" : " is not checked"));
      return false;
    }
  return true;
}

bool playSentenceWords(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<DragAndDropExercise>(p, base, r);
  return e && playWords(p, *e, r, r.settings.value("setAnswers", json::array()).get<std::vector<int>>());
}

// Each gap takes the first word of its category that has a copy left.
bool playCategoryWords(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<DragAndDropCategoriesExercise>(p, base, r);
  if (!e) return false;
  const auto times = r.settings.value("setDropMCsTimes", json::array()).get<std::vector<int>>();
  std::map<int, int> used;  // slot -> copies placed
  std::vector<int> slots;
  for (const auto& category : r.settings.value("setAnswers", json::array())) {
    int pick = 0;
    for (int s : category.get<std::vector<int>>())
      if (s >= 1 && s <= static_cast<int>(times.size()) && used[s] < times[static_cast<std::size_t>(s - 1)]) {
        pick = s;
        break;
      }
    if (!pick) {
      p.fail("gap " + std::to_string(slots.size() + 1) + " has no word of its category left");
      return false;
    }
    ++used[pick];
    slots.push_back(pick);
  }
  return playWords(p, *e, r, slots);
}

bool wordsChecked(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<WordDragAndDropBase>(p, base, r);
  return e && wordsDone(p, *e);
}

const KindRows kDragKinds{{
    {"DragAndDropPicturesExercise", "every target checked right after the bar's check button", playPictures,
     picturesDone},
    {"DragAndDropExercise", "every gap checked right after the bar's check button", playSentenceWords, wordsChecked},
    {"DragAndDropCategoriesExercise", "every gap checked right after the bar's check button", playCategoryWords,
     wordsChecked},
}};

}  // namespace
}  // namespace play_walk
