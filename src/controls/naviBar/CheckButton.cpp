/*
 * Turns a press into a check of the open page's exercises, or into taking those checks back, with
 * the button's own state deciding which. checkFunction leads through checkEx to checkExercises for
 * a check and to uncheckEx for the way back, while handleCheckButton works the state out from the
 * counters alone. Both summing paths end in solved when all answers are right. _checkDepth and
 * _bravoThisCheck tie nested calls into one check, so that they share one celebration.
 */
#include "controls/naviBar/CheckButton.hpp"

#include <algorithm>

#include "base/Guard.hpp"
#include "controls/naviBar/NaviBarShell.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

std::shared_ptr<CheckButton> CheckButton::create(engine::TextureAtlasPtr atlas, const std::string& key,
                                                 const std::string& startState, bool clipShown, ToolTipSettings toolTip) {
  auto b = std::make_shared<CheckButton>(std::move(atlas), key, std::move(toolTip));
  b->init(startState, clipShown);
  return b;
}

CheckButton::CheckButton(engine::TextureAtlasPtr atlas, std::string key, ToolTipSettings toolTip)
    : NaviBarButton(std::move(atlas), std::move(key), {}, std::move(toolTip)) {
  setHandler([this] { checkFunction(); });
}

// Counts itself in _checkDepth, so the checkExercises call inside it runs at depth 2 and keeps the
// celebration flag instead of clearing it. A disabled button matches neither branch, and nothing
// is checked.
void CheckButton::checkFunction() {
  engine::trace("Check Button Pressed");
  ++_checkDepth;
  if (_checkDepth == 1) _bravoThisCheck = false;
  guarded("CheckButton checkFunction", [&] {
    if (is(ENABLED)) {
      // The state changes before the check because solved may set DISABLED during checkEx. In the
      // reverse order PRESSED would overwrite that on a solved page.
      setState(PRESSED);
      checkEx();
    } else if (is(PRESSED)) {
      setState(ENABLED);
      uncheckEx();
    }
  }, silently);
  --_checkDepth;
}

void CheckButton::checkEx() {
  guarded("CheckButton checkEx", [&] {
    auto& shell = NaviBarShell::current();
    if (!shell.hasPage()) return;
    checkExercises(shell.pageExercises());
  }, silently);
}

// Drops null entries, exercises without counters, those that cannot be checked and free writing.
// The rest keep their order.
std::vector<engine::DisplayObjectPtr> CheckButton::select(const std::vector<engine::DisplayObjectPtr>& list) const {
  auto& shell = NaviBarShell::current();
  std::vector<engine::DisplayObjectPtr> out;
  for (const auto& e : list) {
    if (!e) continue;
    auto c = shell.counters(*e);
    if (c && c->isCheckable && !c->isFreeWriting) out.push_back(e);
  }
  return out;
}

void CheckButton::checkExercises(const std::vector<engine::DisplayObjectPtr>& list) {
  auto& shell = NaviBarShell::current();
  ++_checkDepth;
  if (_checkDepth == 1) _bravoThisCheck = false;
  auto chosen = select(list);
  exesToBeChecked = static_cast<int>(chosen.size());
  engine::trace("Exercises to be checked : ", exesToBeChecked);
  int active = 0, correct = 0, total = 0;
  for (const auto& e : chosen) {
    guarded("CheckButton checkAll", [&] {
      if (!shell.checkAll(*e)) {
        engine::trace(shell.describe(*e), " checkAll error.");
        return;
      }
      // The counters are fetched again below, after the check and the score update, because the
      // ones select looked at date from before the check.
      shell.updateScore(*e);
      auto c = shell.counters(*e);
      if (!c) return;
      active += c->activeNum;
      correct += c->correctNum;
      total += c->totalNum;
    }, [&] {
      engine::trace(shell.describe(*e), " checkAll error.");
    });
  }
  engine::trace("Active = ", active);
  engine::trace("Correct = ", correct);
  engine::trace("Total = ", total);
  // With 3 active, 3 correct and 5 in total the correct sound plays but the page stays unsolved;
  // 5, 5 and 5 go on to solved. With 3 active and 2 correct the wrong sound plays.
  if (active == correct) {
    engine::trace("Check Button Solved");
    shell.playCorrectSound();
    if (correct == total) solved(false);
  } else {
    engine::trace("Check Button not Solved");
    shell.playWrongSound();
  }
  --_checkDepth;
}

// Outside a check the flag is not consulted, so there each call with skipBravo false plays the
// celebration. Both buttons are disabled in either case.
void CheckButton::solved(bool skipBravo) {
  if (!skipBravo) {
    if (_checkDepth > 0 && _bravoThisCheck) {
      engine::trace("Check Button, celebration already asked for");
    } else {
      if (_checkDepth > 0) _bravoThisCheck = true;
      NaviBarShell::current().playBravo();
    }
  }
  setState(DISABLED);
  if (auto s = _showAll.lock()) s->setState(DISABLED);
}

void CheckButton::uncheckEx() {
  guarded("CheckButton uncheckEx, the whole walk", [&] {
    auto& shell = NaviBarShell::current();
    if (!shell.hasPage()) return;
    auto list = shell.pageExercises();
    // Taking the smaller count keeps the index inside the list. Unlike a check, this walk does not
    // go through select.
    const int n = std::min(shell.pageChildrenEx(), static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) {
      if (!list[i]) continue;
      guarded("CheckButton uncheckEx", [&] {
        if (!shell.uncheckAll(*list[i])) engine::trace(shell.describe(*list[i]), " uncheckAll error.");
      }, [&] {
        engine::trace(shell.describe(*list[i]), " uncheckAll error.");
      });
    }
  }, silently);
}

void CheckButton::handleCheckButton(bool skipBravo, bool traceable) {
  auto& shell = NaviBarShell::current();
  auto chosen = select(shell.pageExercises());
  exesToBeChecked = static_cast<int>(chosen.size());
  if (traceable) engine::trace("Exercises to be checked : ", exesToBeChecked);
  int active = 0, checked = 0, correct = 0, total = 0;
  for (const auto& e : chosen) {
    auto c = shell.counters(*e);
    if (!c) {
      engine::trace(shell.describe(*e), " checkAll error.");
      continue;
    }
    active += c->activeNum;
    checked += c->checkedNum;
    correct += c->correctNum;
    total += c->totalNum;
  }
  if (traceable) {
    engine::trace("Active = ", active);
    engine::trace("Checked = ", checked);
    engine::trace("Correct = ", correct);
    engine::trace("Total = ", total);
  }
  if (active == checked) {
    if (traceable) engine::trace("Check Button, All Active Checked");
    // 4 active and 4 checked give PRESSED, 0 and 0 give DISABLED, and 4 and 3 give ENABLED below.
    // solved comes afterwards, so its DISABLED is what remains on a solved page.
    setState(active == 0 ? DISABLED : PRESSED);
    if (correct == total) solved(skipBravo);
  } else {
    if (traceable) engine::trace("Check Button, Not All Active Checked");
    setState(ENABLED);
  }
}

}  // namespace ebook
