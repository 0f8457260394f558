/*
 * Switches between paired coursebook and activity book screens and shows which way the switch
 * leads. A touch unloads from the open screen outwards to the section, then loads the counterpart
 * section and, if the user was in a unit, the counterpart unit. The chain of unload calls stops at
 * the first false, and nothing is loaded then. Both loaders work out their target from the shell's
 * position(), so it must still name the old section and unit type when they run.
 */
#include "controls/naviBar/WB_CB_Button.hpp"

#include "base/Guard.hpp"
#include "controls/naviBar/NaviBarShell.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

std::shared_ptr<WB_CB_Button> WB_CB_Button::create(engine::TextureAtlasPtr atlas, const std::string& key,
                                                   const std::string& startState, bool clipShown, ToolTipSettings toolTip) {
  auto b = std::make_shared<WB_CB_Button>(std::move(atlas), key, std::move(toolTip));
  b->init(startState, clipShown);
  return b;
}

WB_CB_Button::WB_CB_Button(engine::TextureAtlasPtr atlas, std::string key, ToolTipSettings toolTip)
    : NaviBarButton(std::move(atlas), std::move(key), {}, std::move(toolTip)) {
  setHandler([this] { cbWbListener(); });
}

// ENABLED and DISABLED pick the frame from the shell's position; where no case matches, the frame
// stays as it was. PRESSED changes the stored value only.
void WB_CB_Button::setState(ButtonState state) {
  const NaviBarPosition p = NaviBarShell::current().position();
  if (state == ENABLED) {
    auto lead = [this](int frame, const char* text) {
      showFrame(frame);
      setToolTipText(text);
    };
    // The range tests depend on the declaration order of ScreenState.
    if (p.state >= ScreenState::UNIT && p.state <= ScreenState::WORDLIST) {
      if (p.unitType == UnitKind::UNIT) lead(2, TO_ACTIVITY_BOOK);
      else if (p.unitType == UnitKind::WORK) lead(0, TO_COURSEBOOK);
    } else if (p.state == ScreenState::SECTION) {
      // Sections 2 to 11 pair with sections 12 to 21, ten apart, so 2 leads to 12 and 21 back to
      // 11.
      if (p.sectionNo >= 2 && p.sectionNo <= 11) lead(2, TO_ACTIVITY_BOOK);
      else if (p.sectionNo >= 12 && p.sectionNo <= 21) lead(0, TO_COURSEBOOK);
    }
    if (p.state >= ScreenState::UNIT && p.state <= ScreenState::OBJECT) {
      if (p.unitType == UnitKind::REVISION) lead(2, TO_ACTIVITY_BOOK);
      else if (p.unitType == UnitKind::REVISION_WORK) lead(0, TO_COURSEBOOK);
    }
    setStateValue(ENABLED);
    attachHandler();
    setHandCursor(true);
  } else if (state == DISABLED) {
    if (p.unitType == UnitKind::UNIT || p.unitType == UnitKind::REVISION) showFrame(3);
    else if (p.unitType == UnitKind::WORK || p.unitType == UnitKind::REVISION_WORK) showFrame(1);
    setStateValue(DISABLED);
    detachHandler();
    setHandCursor(false);
  } else if (state == PRESSED) {
    setStateValue(PRESSED);
  }
}

void WB_CB_Button::cbWbListener() {
  engine::trace("WB-CB Button Pressed");
  if (!is(ENABLED)) return;
  auto& shell = NaviBarShell::current();
  guarded("WB_CB_Button cbWbListener", [&] {
    // Read once, before the steps below change the shell's state.
    const ScreenState screen = shell.position().state;
    // Each screen below the one on show goes first; a step that fails ends the walk.
    if (screen == ScreenState::SECTION) {
      engine::trace("section");
      if (shell.setBookCoverVisible(true) && shell.unloadSection()) {
        loadSection();
        shell.setSectionCoverVisible(false);
      }
    } else if (screen == ScreenState::UNIT) {
      engine::trace("unit");
      if (shell.unloadUnit() && shell.unloadSection()) {
        loadSection();
        loadUnit();
      }
    } else if (screen == ScreenState::PARTS) {
      engine::trace("part");
      if (shell.unloadPart() && shell.unloadUnit() && shell.unloadSection()) {
        loadSection();
        loadUnit();
      }
    } else if (screen >= ScreenState::OBJECT && screen <= ScreenState::WORDLIST) {
      engine::trace("Object");
      // Tested first because calling an empty std::function throws.
      if (unloadObj) unloadObj();
      if (shell.unloadPart() && shell.unloadUnit() && shell.unloadSection()) {
        loadSection();
        loadUnit();
      }
    } else {
      engine::trace("WB-CB Button Error.");
    }
    // The section was loaded with its cover visible; the cover is taken away here, after the unit
    // has been loaded.
    shell.setSectionCoverVisible(false);
  }, silently);
}

void WB_CB_Button::loadSection() {
  auto& shell = NaviBarShell::current();
  const int section = shell.position().sectionNo;
  if (section >= 2 && section <= 11) {
    shell.loadSection(section + 10, true);
    showFrame(0);
  } else if (section >= 12 && section <= 21) {
    shell.loadSection(section - 10, true);
    showFrame(2);
  } else {
    engine::trace("WB-CB Button, loadSection error.");
  }
  shell.setState(ScreenState::SECTION);
}

// Keeps the unit number and swaps the type: number 3 of "unit" becomes number 3 of "work". The
// frame then shows the way back, 0 after "work" and 2 after "unit".
void WB_CB_Button::loadUnit() {
  auto& shell = NaviBarShell::current();
  const NaviBarPosition p = shell.position();
  if (p.unitType == UnitKind::UNIT) {
    shell.loadUnit("work", p.unitNo);
    showFrame(0);
  } else if (p.unitType == UnitKind::WORK) {
    shell.loadUnit("unit", p.unitNo);
    showFrame(2);
  } else if (p.unitType == UnitKind::REVISION) {
    shell.loadUnit("revisionWork", p.unitNo);
    showFrame(0);
  } else if (p.unitType == UnitKind::REVISION_WORK) {
    shell.loadUnit("revision", p.unitNo);
    showFrame(2);
  }
  // A switch made from a part or an open page also ends here, on the unit screen.
  shell.setState(ScreenState::UNIT);
}

}  // namespace ebook
