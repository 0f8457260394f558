#pragma once
// The checking rules the checkable exercises share: the recount after every change,
// the item check button, checkAll and uncheckAll, and the touch rule.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/CheckableItem.hpp"

namespace ebook {

class ExerciseBase;
class ExerciseCheckButton;

class ItemChecking {
 public:
  struct Counts {
    int active = 0;   // answered
    int checked = 0;  // checked
    int correct = 0;  // solved, checked or not
    int score = 0;    // checked and solved
  };

  // items gives the exercise's items in order.
  ItemChecking(ExerciseBase& exercise, std::function<std::vector<CheckableItem*>()> items);

  static Counts count(const std::vector<CheckableItem*>& items);

  // Recounts the exercise's counters from its items, refreshes its score box when asked
  // and lets the navigation bar's check button re-evaluate the page.
  void recount(bool refreshScoreBox = false);
  // A tap on an item's own check button: an answered, unchecked item is checked (the
  // correct or wrong sound plays), a checked one unchecked (no sound), an unanswered one
  // ignored; then the recount with the score box.
  void checkButtonTapped(CheckableItem& item);
  // Every answered, unchecked item checked, without sounds; then the recount, without
  // the score box (the navigation bar refreshes it after its checkAll).
  void checkAll();
  // Every checked item back to unchecked, without sounds; then the recount, so that the
  // page's check button never counts checks that were taken back.
  void uncheckAll();

  // The item's button follows its answer: "enabled" and listening when answered,
  // "disabled" without its listener when not.
  static void followAnswer(ExerciseCheckButton& button, bool answered);
  // The button's look for an answered item: "correct" or "wrong" when checked, else
  // "enabled".
  static void showCheckState(ExerciseCheckButton& button, bool checked, bool solved);
  // The touch on the object that has just ended, or none: handlers act only then.
  static const engine::Touch* endedTouch(const engine::Event& event, const engine::DisplayObject* object);
  // Listens (under key) for the touches that end on the object and runs fn then; a
  // failure inside ends quietly with the trace line `who` + " error: " + the reason.
  static void onTouchEnded(engine::DisplayObject& object, const std::string& key, std::string who,
                           std::function<void()> fn);

 private:
  ExerciseBase& _exercise;
  std::function<std::vector<CheckableItem*>()> _items;
};

}  // namespace ebook
