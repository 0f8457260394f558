/*
 * Keeps an exercise's totals in step with its items and offers touch and button helpers. Tapping,
 * checking all and unchecking all change the items first and then call recount, which fetches the
 * items again, stores the totals in the exercise and calls the navigation bar.
 */
#include "exercises/ItemChecking.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/ScoreBox.hpp"

namespace ebook {

// The exercise is held by reference and must outlive this object. The items come from a function,
// so each count sees the list of that moment.
ItemChecking::ItemChecking(ExerciseBase& exercise, std::function<std::vector<CheckableItem*>()> items)
    : _exercise(exercise), _items(std::move(items)) {}

// An unanswered item counts nowhere, even if it is marked checked. One right and checked, one
// right but unchecked, one wrong and checked and one unanswered give active 3, checked 2, correct
// 2 and score 1.
ItemChecking::Counts ItemChecking::count(const std::vector<CheckableItem*>& items) {
  Counts c;
  for (const CheckableItem* item : items) {
    if (!item) continue;
    bool answered = item->isAnswered();
    bool solved = answered && item->isSolved();
    bool checked = answered && item->isChecked();
    c.active += answered;
    c.checked += checked;
    c.correct += solved;
    c.score += checked && solved;
  }
  return c;
}

void ItemChecking::recount(bool refreshScoreBox) {
  // Without an item function all totals become 0. They are stored before the score box and the bar
  // are called.
  Counts c = count(_items ? _items() : std::vector<CheckableItem*>{});
  _exercise._activeNum = c.active;
  _exercise._checkedNum = c.checked;
  _exercise._correctNum = c.correct;
  _exercise._score = c.score;
  if (refreshScoreBox)
    if (auto box = _exercise.scoreBox()) box->updateScore();
  ExerciseBaseServices::naviBar().handleCheckButton();
}

// Toggles the check; a sound plays only when it is turned on.
void ItemChecking::checkButtonTapped(CheckableItem& item) {
  if (!item.isAnswered()) return;
  if (!item.isChecked()) {
    item.setChecked(true);
    if (item.isSolved())
      ExerciseBaseServices::sounds().playCorrectSound();
    else
      ExerciseBaseServices::sounds().playWrongSound();
  } else {
    item.setChecked(false);
  }
  recount(true);
}

// Plays no sounds, and recount(false) leaves the score box as it is.
void ItemChecking::checkAll() {
  for (CheckableItem* item : _items ? _items() : std::vector<CheckableItem*>{})
    if (item && item->isAnswered() && !item->isChecked()) item->setChecked(true);
  recount(false);
}

// Does not ask for an answer, so an item that lost its answer after the check is cleared too.
void ItemChecking::uncheckAll() {
  for (CheckableItem* item : _items ? _items() : std::vector<CheckableItem*>{})
    if (item && item->isChecked()) item->setChecked(false);
  recount(false);
}

void ItemChecking::followAnswer(ExerciseCheckButton& button, bool answered) {
  if (answered) {
    button.setState(ExerciseCheckButton::ENABLED);
    button.addListener();
  } else {
    button.setState(ExerciseCheckButton::DISABLED);
    button.removeListener();
  }
}

// solved has no effect until the item is checked, so the button does not give the result away.
void ItemChecking::showCheckState(ExerciseCheckButton& button, bool checked, bool solved) {
  if (!checked)
    button.setState(ExerciseCheckButton::ENABLED);
  else
    button.setState(solved ? ExerciseCheckButton::CORRECT : ExerciseCheckButton::WRONG);
}

// Null also stands for an event that is not a touch and for a null object; callers take it as
// nothing to do.
const engine::Touch* ItemChecking::endedTouch(const engine::Event& event, const engine::DisplayObject* object) {
  auto* touch = dynamic_cast<const engine::TouchEvent*>(&event);
  if (!touch || !object) return nullptr;
  return touch->getTouch(object, engine::TouchPhase::Ended);
}

void ItemChecking::onTouchEnded(engine::DisplayObject& object, const std::string& key, std::string who,
                                std::function<void()> fn) {
  // The listener sits on this very object, so a raw pointer is enough.
  engine::DisplayObject* raw = &object;
  object.addEventListener(engine::TouchEvent::TOUCH, key,
                          [raw, who = std::move(who), fn = std::move(fn)](engine::Event& e) {
                            if (!endedTouch(e, raw)) return;
                            guarded("ItemChecking onTouchEnded", [&] {
                              fn();
                            }, [&](const std::exception* e) {
                              if (e) engine::trace(who, " error: ", e->what());
                              else engine::trace(who, " error.");
                            });
                          });
}

}  // namespace ebook
