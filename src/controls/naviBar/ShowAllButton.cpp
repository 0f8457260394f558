/*
 * Toggles the answers of the open page and keeps the check button out of use meanwhile. A touch in
 * ENABLED saves the check button's state, shows the answers and moves to PRESSED; a touch in
 * PRESSED hides them and restores what was saved. Both directions share one walk over the shell's
 * exercises.
 */
#include "controls/naviBar/ShowAllButton.hpp"

#include <algorithm>

#include "base/Guard.hpp"
#include "controls/naviBar/NaviBarShell.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

std::shared_ptr<ShowAllButton> ShowAllButton::create(engine::TextureAtlasPtr atlas, const std::string& key,
                                                     const std::string& startState, bool clipShown, ToolTipSettings toolTip) {
  auto b = std::make_shared<ShowAllButton>(std::move(atlas), key, std::move(toolTip));
  b->init(startState, clipShown);
  return b;
}

ShowAllButton::ShowAllButton(engine::TextureAtlasPtr atlas, std::string key, ToolTipSettings toolTip)
    : NaviBarButton(std::move(atlas), std::move(key), {}, std::move(toolTip)) {
  setHandler([this] { showAllFunction(); });
}

void ShowAllButton::showAllFunction() {
  engine::trace("Show All Button Pressed");
  auto check = _check.lock();
  if (is(ENABLED)) {
    if (check) {
      // Read before the next line, or the saved value would be DISABLED and the old state lost.
      _checkState = check->stateValue();
      check->setState(DISABLED);
    }
    forEachExercise(true);
    setState(PRESSED);
  } else if (is(PRESSED)) {
    forEachExercise(false);
    setState(ENABLED);
    if (check && _checkState) check->setState(*_checkState);
  }
}

void ShowAllButton::forEachExercise(bool show) {
  guarded("ShowAllButton forEachExercise, the whole walk", [&] {
    auto& shell = NaviBarShell::current();
    if (!shell.hasPage()) return;
    auto list = shell.pageExercises();
    // The smaller count bounds the index: 4 children with a list of 3 gives 3 rounds.
    const int n = std::min(shell.pageChildrenEx(), static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) {
      if (!list[i]) continue;
      bool ok = false;
      // Guarded per exercise, so one that fails leaves ok false, is traced, and the walk goes on.
      guarded("ShowAllButton forEachExercise", [&] {
        ok = show ? shell.showAll(*list[i]) : shell.hideAll(*list[i]);
      }, silently);
      if (!ok) engine::trace(shell.describe(*list[i]), show ? " showAll error." : " hideAll error.");
    }
  }, silently);
}

void ShowAllButton::initButton() {
  // Set first, so that leaving early, with no page or no show-all exercise, ends in DISABLED.
  setState(DISABLED);
  guarded("ShowAllButton initButton", [&] {
    auto& shell = NaviBarShell::current();
    if (!shell.hasPage()) {
      engine::trace("ShowAllButton, init Button error.");
      return;
    }
    for (const auto& e : shell.pageExercises()) {
      if (!e) continue;
      auto c = shell.counters(*e);
      if (!c || !c->hasShowAll) continue;
      // The first match decides: a free writing exercise here disables the button whatever the
      // later ones offer.
      setState(c->isFreeWriting ? DISABLED : ENABLED);
      return;
    }
  }, [&] {
    engine::trace("ShowAllButton, init Button error.");
  });
}

}  // namespace ebook
