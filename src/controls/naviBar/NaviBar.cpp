/*
 * Builds the navigation bar from a table once its pictures have loaded, fits the buttons to the
 * open screen and turns touches and hardware keys into moves between screens. The position lives
 * in NaviBarShell: a move unloads what is open, sets the shell's new state and, for home and back,
 * ends in handleNaviBar, which applies the row for that state. Panels and the video share the
 * audio player and the exercise buttons, which are switched off while one is open and back on when
 * it closes. A refresh that arrives before the bar is built is remembered and carried out at the
 * end of build.
 */
#include "controls/naviBar/NaviBar.hpp"

#include <optional>

#include <SDL_keycode.h>

#include "base/Guard.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr ButtonState ENABLED = ButtonState::Enabled;
constexpr ButtonState DISABLED = ButtonState::Disabled;
constexpr ButtonState PRESSED = ButtonState::Pressed;

// A null button counts as being in no state, so callers can ask before the bar is built.
bool is(const std::shared_ptr<NaviBarButton>& b, ButtonState state) { return b && b->is(state); }

// The bar has a row for the states from the home screen to a page's word search; the
// book menu's word search window and any other state leave the bar as it is.
bool hasRow(ScreenState s) { return s >= ScreenState::HOME && s <= ScreenState::WORDSEARCH; }

// The content area, in stage points, where the videos of a page show.
const engine::Rect kVideoArea{0, 70, 1024, 582};
}  // namespace

// Built on the first call and shared afterwards. build goes through it in order, and the first
// text of a row is the name by which button and handlerFor know the button.
const std::vector<NaviBar::ButtonSpec>& NaviBar::buttonTable() {
  using K = ButtonSpec::Kind;
  static const std::vector<ButtonSpec> table{
      {"naviBar_home", "home", K::Plain, true, 15, 7, "Home", 1, 1, true},
      {"naviBar_back", "back", K::Plain, true, 62, 7, "Back", 1, 1, true},
      {"naviBar_prev", "prev", K::Plain, true, 109, 7, "Previous", 1.2, 1, true},
      {"naviBar_next", "next", K::Plain, true, 156, 7, "Next", 1, 1, true},
      {"naviBar_prevInt", "previousInternal", K::Plain, false, 230, 7, "Previous\nInternal", 1.4, 1.5, true},
      {"naviBar_nextInt", "nextInternal", K::Plain, false, 277, 7, "Next\nInternal", 1.4, 1.5, true},
      {"naviBar_wbcb", "cb_wb", K::Switch, false, 348, 7, "Workbook", 1.4, 1, false},
      {"naviBar_reload", "reload", K::Plain, false, 394, 7, "Reload", 1, 1, true},
      {"naviBar_check", "check", K::Check, false, 440, 7, "Check", 1, 1, true},
      {"naviBar_showAll", "showAll", K::ShowAll, false, 486, 7, "Show All", 1, 1, false},
      {"naviBar_showText", "showText", K::Plain, false, 532, 7, "Show Text", 1.3, 1, true},
      {"naviBar_grammar", "grammar", K::Plain, false, 626, 7, "Grammar\nReference", 1.4, 1.5, true},
      {"naviBar_wordlist", "vocabulary", K::Plain, false, 580, 7, "Word list", 1.2, 1, true},
      {"naviBar_video", "video", K::Plain, false, 672, 7, "Video", 1, 1, true},
  };
  return table;
}

// The bar starts empty: build runs when the loading ratio reaches 1, and until then the button
// pointers are null. Without a current Runtime the queue is not started here, so the bar stays
// unbuilt.
NaviBar::NaviBar(double scaleFactor, bool useMipMaps) {
  setName("NaviBar");
  setPosition(NAVIBAR_X, NAVIBAR_Y);
  _assets = engine::AssetManager::create(scaleFactor, useMipMaps);
  _assets->verbose = false;
  _assets->enqueueFolder(Tools::append2AppURL(FOLDER));
  if (engine::Runtime::current()) {
    // The manager is ours; releasing it cancels this callback.
    _assets->loadQueue([this](double ratio) {
      if (ratio >= 1) build();
    });
  }
}

NaviBar::~NaviBar() {
  if (_assets) _assets->dispose();
}

// Maps a button's table name to the method that its touch runs. A name outside the list gives an
// empty handler.
NaviBarButton::Handler NaviBar::handlerFor(const std::string& field) {
  void (NaviBar::*action)() = nullptr;
  if (field == "naviBar_home") action = &NaviBar::homeTouched;
  else if (field == "naviBar_back") action = &NaviBar::backTouched;
  else if (field == "naviBar_prev") action = &NaviBar::prevTouched;
  else if (field == "naviBar_next") action = &NaviBar::nextTouched;
  else if (field == "naviBar_prevInt") action = &NaviBar::prevIntTouched;
  else if (field == "naviBar_nextInt") action = &NaviBar::nextIntTouched;
  else if (field == "naviBar_reload") action = &NaviBar::reloadTouched;
  else if (field == "naviBar_showText") action = &NaviBar::showTextTouched;
  else if (field == "naviBar_grammar") action = &NaviBar::grammarTouched;
  else if (field == "naviBar_wordlist") action = &NaviBar::wordlistTouched;
  else if (field == "naviBar_video") action = &NaviBar::videoTouched;
  if (!action) return {};
  // The handler is kept by a button that the bar itself owns, so a strong pointer here would form
  // a cycle and keep the bar alive. The weak one also turns a late touch into nothing once the bar
  // is gone.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  return [weak, action] {
    if (auto me = std::static_pointer_cast<NaviBar>(weak.lock())) ((*me).*action)();
  };
}

// Runs its body once: a second call, or one after disposal, returns at the first line. The order
// inside matters, since the named pointers, the pairing of check and show-all and the draw order
// all need the buttons from the loop.
void NaviBar::build() {
  if (_built || isDisposed()) return;
  _atlas = _assets->getTextureAtlas(ATLAS);
  if (!_atlas) engine::trace("NaviBar, atlas missing: ", ATLAS);
  // Without its pictures the bar shows nothing and its buttons take no touch.
  const std::string folder = Tools::append2AppURL(FOLDER);
  if (!_atlas) AssetProblemScreen::show(AssetProblemScreen::blame(*_assets, folder, ATLAS, ".xml"));
  else if (!_assets->hasTexture(BACKGROUND)) AssetProblemScreen::show(AssetProblemScreen::blame(*_assets, folder, ATLAS, ".xml"));
  if (auto bg = _assets->getTexture(BACKGROUND)) {
    background = engine::Image::create(bg);
    background->setName(BACKGROUND);
    addChild(background);
  }

  // The buttons are created even when the atlas is missing, so the pointers used further down are
  // set in that case too. They all start disabled and wait for a row to enable them.
  for (const auto& spec : buttonTable()) {
    NaviBarButton::ToolTipSettings tip;
    tip.text = spec.toolTip;
    tip.scaleX = spec.toolTipScaleX;
    tip.scaleY = spec.toolTipScaleY;
    std::shared_ptr<NaviBarButton> b;
    switch (spec.kind) {
      case ButtonSpec::Switch: {
        auto sw = WB_CB_Button::create(_atlas, spec.key, toText(DISABLED), spec.clipShown, tip);
        std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
        // The switch can ask the bar to unload the page. It gets a weak pointer, for the bar holds
        // the switch and a strong one would close the circle.
        sw->unloadObj = [weak] {
          if (auto me = std::static_pointer_cast<NaviBar>(weak.lock())) me->unloadObj();
        };
        naviBar_wbcb = sw;
        b = sw;
        break;
      }
      case ButtonSpec::Check:
        naviBar_check = CheckButton::create(_atlas, spec.key, toText(DISABLED), spec.clipShown, tip);
        b = naviBar_check;
        break;
      case ButtonSpec::ShowAll:
        naviBar_showAll = ShowAllButton::create(_atlas, spec.key, toText(DISABLED), spec.clipShown, tip);
        b = naviBar_showAll;
        break;
      case ButtonSpec::Plain:
        b = NaviBarButton::create(_atlas, spec.key, toText(DISABLED), spec.clipShown, handlerFor(spec.field), tip);
        break;
    }
    b->setName(spec.field);
    b->setPosition(spec.x, spec.y);
    // A button without frames is reported only when the atlas exists, because a missing atlas has
    // already been reported above.
    if (_atlas && (!b->button || b->button->numFrames() == 0))
      AssetProblemScreen::show(AssetProblemScreen::blame(*_assets, folder, ATLAS, ".xml"));
    // Keeps each entry of the table, including the workbook switch and the show-all button, which
    // the draw list below does not add to the bar.
    _buttons.emplace_back(spec.field, b);
  }
  _home = button("naviBar_home");
  _back = button("naviBar_back");
  _prev = button("naviBar_prev");
  _next = button("naviBar_next");
  naviBar_prevInt = button("naviBar_prevInt");
  naviBar_nextInt = button("naviBar_nextInt");
  _reload = button("naviBar_reload");
  naviBar_showText = button("naviBar_showText");
  naviBar_grammar = button("naviBar_grammar");
  naviBar_wordlist = button("naviBar_wordlist");
  naviBar_video = button("naviBar_video");
  // Each of the two can disable or consult the other, so they are introduced to each other here,
  // after the loop has made both.
  naviBar_check->setShowAllButton(naviBar_showAll);
  naviBar_showAll->setCheckButton(naviBar_check);

  // Draw order: the word-list button stands left of the grammar button but lies below it.
  for (const char* field : {"naviBar_home", "naviBar_back", "naviBar_prev", "naviBar_next", "naviBar_prevInt",
                            "naviBar_nextInt", "naviBar_reload", "naviBar_check", "naviBar_showText", "naviBar_grammar",
                            "naviBar_wordlist", "naviBar_video"})
    addChild(button(field));

  // The player loads a folder of its own with the bar's scale and mipmap settings. It may still be
  // loading when build ends, so it is placed and hidden as a whole rather than through its
  // controls.
  audioPlayer = std::make_shared<AudioPlayer>(_assets->scaleFactor(), _assets->useMipMaps());
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  audioPlayer->resetExAudioButtons = [weak] {
    if (auto me = std::static_pointer_cast<NaviBar>(weak.lock())) me->resetExAudioButtons();
  };
  audioPlayer->setPosition(AUDIO_PLAYER_X, 0);
  addChild(audioPlayer);
  audioPlayer->setVisible(false);

  _built = true;
  // This must come before the remembered refresh below. The other way round, it would disable the
  // buttons that the row had just enabled.
  disableNaviBar();
  // The Android keys come through onKeyDown, which the host calls on that system.
  if (NaviBarShell::current().runtimeOS() == "AND") engine::trace("NaviBar, hardware keys on");
  if (_refreshPending) {
    _refreshPending = false;
    // The state is read now and not when the refresh was asked for, so a screen change during
    // loading ends in the row of the screen that is open at this moment.
    const ScreenState state = NaviBarShell::current().position().state;
    if (hasRow(state)) applyRow(state);
  }
}

// A linear search by table name. An unknown name, or a call before build, gives null.
std::shared_ptr<NaviBarButton> NaviBar::button(const std::string& field) const {
  for (const auto& [name, b] : _buttons)
    if (name == field) return b;
  return nullptr;
}

// ---------------------------------------------------------------------------------
// Refresh

void NaviBar::handleNaviBar() {
  // The screen ID is stored and the top bar refreshed in each of the three cases below, so both
  // stay up to date while the bar is loading or has no row for the state.
  auto& shell = NaviBarShell::current();
  const std::string id = shell.storeScreenID();
  engine::trace("############ Current Screen ID : ", id, " ############");
  const ScreenState state = shell.position().state;
  if (!hasRow(state)) {
    engine::trace("handle navibar Error.");
  } else if (!_built) {
    // The bar's folder is still loading; the row is applied once it has.
    _refreshPending = true;
  } else {
    applyRow(state);
  }
  shell.handleTopBar();
}

// Puts the buttons into the state and visibility that belong to one screen. What a row does not
// mention stays as the screen before left it, so a new button needs an entry in each row where it
// must change.
void NaviBar::applyRow(ScreenState state) {
  const NaviBarPosition p = NaviBarShell::current().position();
  enum Vis { Keep, Show, Hide };
  // An empty state leaves the button's state alone and Keep leaves its visibility alone, so a row
  // can change one without the other. Null buttons are skipped.
  auto set = [](const std::shared_ptr<NaviBarButton>& b, std::optional<ButtonState> newState, Vis vis) {
    if (!b) return;
    if (newState) b->setState(*newState);
    if (vis != Keep) b->setClipVisible(vis == Show);
  };
  auto both = [&](const std::shared_ptr<NaviBarButton>& a, const std::shared_ptr<NaviBarButton>& b, std::optional<ButtonState> s, Vis v) {
    set(a, s, v);
    set(b, s, v);
  };
  // Previous on the first of count, next on the last.
  auto neighbourRule = [&](int number, int count) {
    // A single item disables both sides whatever its number is. Otherwise 1 of 3 disables previous
    // only, 2 of 3 enables both and 3 of 3 disables next only.
    if (count == 1) {
      both(_prev, _next, DISABLED, Keep);
      return;
    }
    set(_prev, number == 1 ? DISABLED : ENABLED, Keep);
    set(_next, number == count ? DISABLED : ENABLED, Keep);
  };
  auto typeSwitchRule = [&] {
    // The workbook switch is offered for these two unit kinds. For any other kind it is both
    // disabled and hidden.
    if (p.unitType == UnitKind::UNIT || p.unitType == UnitKind::WORK) set(naviBar_wbcb, ENABLED, Show);
    else set(naviBar_wbcb, DISABLED, Hide);
  };
  auto hideAudio = [&] {
    // Hiding alone would let the sound go on, so the sound is stopped as well.
    if (!audioPlayer) return;
    audioPlayer->setVisible(false);
    audioPlayer->stopAudio();
  };
  // Without a page there is no panel, so a panel button left "pressed" by the page
  // before cannot switch off the audio and exercise buttons of the next one.
  auto noPanels = [&] {
    for (const auto& b : {naviBar_showText, naviBar_wordlist, naviBar_grammar}) set(b, DISABLED, Hide);
  };

  switch (state) {
    case ScreenState::HOME:
      both(_home, _back, DISABLED, Hide);
      both(_prev, _next, DISABLED, Hide);
      both(naviBar_prevInt, naviBar_nextInt, std::nullopt, Hide);
      set(naviBar_wbcb, std::nullopt, Hide);
      set(_reload, std::nullopt, Hide);
      set(naviBar_check, std::nullopt, Hide);
      set(naviBar_showAll, std::nullopt, Hide);
      noPanels();
      set(naviBar_video, std::nullopt, Hide);
      if (background) background->setVisible(false);
      hideAudio();
      break;
    case ScreenState::BOOK:
      both(_home, _back, DISABLED, Keep);
      both(_prev, _next, DISABLED, Keep);
      both(naviBar_prevInt, naviBar_nextInt, std::nullopt, Hide);
      set(naviBar_wbcb, std::nullopt, Hide);
      set(_reload, std::nullopt, Hide);
      set(naviBar_check, DISABLED, Hide);
      set(naviBar_showAll, std::nullopt, Hide);
      noPanels();
      set(naviBar_video, std::nullopt, Hide);
      hideAudio();
      break;
    case ScreenState::SECTION:
    case ScreenState::UNIT:
    case ScreenState::PARTS:
      both(_home, _back, ENABLED, Keep);
      if (state == ScreenState::SECTION) {
        const int s = p.sectionNo;
        // Sections 2 to 11 and 12 to 21 are two separate runs, so next stops at 11 and previous
        // stops at 12, although 11 and 12 are adjacent numbers. Section 5 has both neighbours,
        // while 22 to 27 have none.
        if (s == 1 || s == 2 || s == 12) {
          set(_prev, DISABLED, Keep);
          set(_next, ENABLED, Keep);
        } else if (s == 11 || s == 21) {
          set(_prev, ENABLED, Keep);
          set(_next, DISABLED, Keep);
        } else if (s >= 22 && s <= 27) {
          both(_prev, _next, DISABLED, Keep);
        } else {
          both(_prev, _next, ENABLED, Keep);
        }
        // Here the section number decides about the workbook switch, whereas the unit, part and
        // page rows go by the unit kind.
        if (s >= 2 && s <= 21) set(naviBar_wbcb, ENABLED, Show);
        else set(naviBar_wbcb, DISABLED, Hide);
      } else if (state == ScreenState::UNIT) {
        both(_prev, _next, DISABLED, Keep);
        typeSwitchRule();
      } else {
        neighbourRule(p.partNo, p.partsNo);
        typeSwitchRule();
      }
      both(naviBar_prevInt, naviBar_nextInt, std::nullopt, Hide);
      set(_reload, std::nullopt, Hide);
      set(naviBar_check, std::nullopt, Hide);
      set(naviBar_showAll, std::nullopt, Hide);
      noPanels();
      set(naviBar_video, std::nullopt, Hide);
      hideAudio();
      break;
    default:  // OBJECT to WORDSEARCH: a page, with or without an open panel
      both(_home, _back, ENABLED, Keep);
      // On a page, previous and next move between the objects of the part, so the rule gets the
      // object's number and not the part's.
      neighbourRule(p.objNo, p.objsNo);
      typeSwitchRule();
      set(_reload, ENABLED, Show);
      set(naviBar_check, DISABLED, Show);
      set(naviBar_showAll, std::nullopt, Hide);
      // These two are shown with the state they already have. Check, grammar and video are set to
      // disabled each time this row is applied.
      both(naviBar_showText, naviBar_wordlist, std::nullopt, Show);
      both(naviBar_grammar, naviBar_video, DISABLED, Show);
      break;
  }
}

void NaviBar::disableNaviBar() {
  // The cast gives the braced list a single element type, without which the loop would not
  // compile. The workbook switch and the show-all button are not in the list and keep their state.
  for (const auto& b : {_home, _back, _prev, _next, _reload, std::static_pointer_cast<NaviBarButton>(naviBar_check),
                        naviBar_prevInt, naviBar_nextInt, naviBar_showText, naviBar_grammar, naviBar_wordlist,
                        naviBar_video})
    if (b) b->setState(DISABLED);
  if (audioPlayer) audioPlayer->setVisible(false);
}

// Attaches or detaches touch handlers without changing a button's state, so a button can be deaf
// while it still looks enabled. Disabled buttons are passed over in both directions. The calls in
// this file pick the exercise group alone, which leaves home, back and the panel buttons usable
// while a panel is open.
void NaviBar::listenersActive(bool active, bool navigation, bool exerciseBtns, bool rest) {
  auto apply = [active](std::initializer_list<std::shared_ptr<NaviBarButton>> group) {
    for (const auto& b : group) {
      if (!b || b->is(DISABLED)) continue;
      if (active) b->attachHandler();
      else b->detachHandler();
    }
  };
  if (rest)
    apply({_home, _back, _reload, naviBar_wbcb, naviBar_showText, naviBar_wordlist, naviBar_grammar, naviBar_video});
  if (navigation) apply({_prev, _next});
  if (exerciseBtns) apply({naviBar_prevInt, naviBar_nextInt, naviBar_check, naviBar_showAll});
}

// ---------------------------------------------------------------------------------
// Home, back, previous, next, reload

void NaviBar::homeTouched() { handleHome(); }
void NaviBar::backTouched() { handleBack(); }
void NaviBar::prevTouched() { step(-1); }
void NaviBar::nextTouched() { step(1); }

// The refresh stands outside the guard, so after an unwinding that broke off halfway the bar still
// matches the screen that was reached.
void NaviBar::handleHome() {
  guarded("NaviBar handleHome", [&] {
    unwind();
  }, silently);
  handleNaviBar();
}

// Goes down one screen per round and reads the state afresh each time. From SHOW_TEXT the page is
// unloaded and the state becomes PARTS, then the part, the unit and the section follow until BOOK
// ends the loop. A section, unit or part that does not unload ends it early, with the state still
// naming that screen.
void NaviBar::unwind() {
  auto& shell = NaviBarShell::current();
  for (;;) {
    const ScreenState state = shell.position().state;
    switch (state) {
      case ScreenState::BOOK:
        return;
      case ScreenState::SECTION:
        if (!shell.unloadSection()) return;
        shell.setState(oneScreenDown(state));
        break;
      case ScreenState::UNIT:
        if (!shell.unloadUnit()) return;
        shell.setState(oneScreenDown(state));
        break;
      case ScreenState::PARTS:
        if (!shell.unloadPart()) return;
        shell.setState(oneScreenDown(state));
        break;
      case ScreenState::OBJECT:
      case ScreenState::SHOW_TEXT:
      case ScreenState::GRAMMAR_REFERENCE:
      case ScreenState::WORDLIST:
        // unloadObj returns nothing, so unlike the other cases this one goes on to PARTS even when
        // the page reported an error. Without the new state the loop would come back here again.
        unloadObj();
        shell.setState(ScreenState::PARTS);
        break;
      default:
        engine::trace("NaviBar Unload Error.");
        return;
    }
  }
}

void NaviBar::handleBack() {
  auto& shell = NaviBarShell::current();
  // The copy is taken before anything is unloaded, so the unit kind and the number of parts used
  // further down are those of the screen being left.
  const NaviBarPosition p = shell.position();
  guarded("NaviBar handleBack", [&] {
    switch (p.state) {
      case ScreenState::SECTION:
        if (shell.unloadSection()) shell.setState(ScreenState::BOOK);
        break;
      case ScreenState::UNIT:
        // Back from a unit passes through the section to the book. Each new state is set after its
        // unload has succeeded, so a failure leaves the state at the last screen reached.
        if (!shell.unloadUnit()) break;
        shell.setState(ScreenState::SECTION);
        if (shell.unloadSection()) shell.setState(ScreenState::BOOK);
        break;
      case ScreenState::PARTS:
        if (!shell.unloadPart()) break;
        shell.setState(ScreenState::UNIT);
        // Some screens are skipped on the way back. A revision work unit goes from its parts to
        // the book, and a unit with partsNo 1 goes to SECTION, while one with 3 parts stops at
        // UNIT.
        if (p.unitType == UnitKind::REVISION_WORK) {
          if (!shell.unloadUnit()) break;
          shell.setState(ScreenState::SECTION);
          if (shell.unloadSection()) shell.setState(ScreenState::BOOK);
        } else if (p.partsNo == 1) {
          if (shell.unloadUnit()) shell.setState(ScreenState::SECTION);
        }
        break;
      case ScreenState::OBJECT:
      case ScreenState::SHOW_TEXT:
      case ScreenState::GRAMMAR_REFERENCE:
      case ScreenState::WORDLIST:
        // The state returns to OBJECT first, so during the unload the shell no longer reports an
        // open panel.
        shell.setState(ScreenState::OBJECT);
        unloadObj();
        shell.setState(ScreenState::PARTS);
        // For a fixed unit kind one press leads from the page through the part and the unit to
        // SECTION. For other kinds it stops at PARTS.
        if (p.unitType.isFixed()) {
          if (!shell.unloadPart()) break;
          shell.setState(ScreenState::UNIT);
          if (shell.unloadUnit()) shell.setState(ScreenState::SECTION);
        }
        break;
      default:
        engine::trace("BackButton Error.");
        break;
    }
  }, silently);
  handleNaviBar();
}

// Moves by d, which is -1 or 1, among the sections, parts or objects of the current screen. There
// is no check here against the last part or object: the disabled previous and next buttons keep
// the number within range, so callers must respect them.
void NaviBar::step(int d) {
  auto& shell = NaviBarShell::current();
  guarded("NaviBar step", [&] {
    const NaviBarPosition p = shell.position();
    switch (p.state) {
      case ScreenState::SECTION:
        // Only the two books' unit sections have neighbours.
        if (p.sectionNo < 1 || p.sectionNo > 21) {
          engine::trace("Error");
          break;
        }
        // The cover is shown before the old section is unloaded, and if either step fails the next
        // section is not loaded.
        if (!shell.setBookCoverVisible(true) || !shell.unloadSection()) break;
        shell.loadSection(p.sectionNo + d, false);
        break;
      case ScreenState::PARTS: {
        if (!shell.setUnitCoverVisible(true) || !shell.unloadPart()) break;
        const int part = p.partNo + d;
        shell.setPartNo(part);
        shell.loadPart(part);
        if (d < 0) _prev->setState(part == 1 ? DISABLED : ENABLED);
        else _next->setState(part == p.partsNo ? DISABLED : ENABLED);
        break;
      }
      case ScreenState::OBJECT:
      case ScreenState::SHOW_TEXT:
      case ScreenState::GRAMMAR_REFERENCE:
      case ScreenState::WORDLIST:
        // The old page goes before the object number changes, so the shell still has that page's
        // own number while unloading it. Object 4 with d = 1 then loads object 5.
        unloadObj();
        shell.setObjNo(p.objNo + d);
        shell.loadExercise();
        break;
      default:
        engine::trace("Error");
        break;
    }
  }, silently);
}

void NaviBar::reloadTouched() {
  guarded("NaviBar reloadTouched", [&] {
    // The object number is left alone, so loadExercise brings the same page back. Open panels and
    // the video are reset by unloadObj on the way.
    unloadObj();
    NaviBarShell::current().loadExercise();
  }, silently);
}

void NaviBar::unloadObj() {
  auto& shell = NaviBarShell::current();
  // Starts as false, so a page that reports failure and one whose unloading breaks off are traced
  // alike. The button clean-up below runs in both cases.
  bool ok = false;
  guarded("NaviBar unloadObj", [&] {
    ok = shell.unloadPage();
  }, silently);
  if (!ok) engine::trace("Navibar, Unit Base unload error.");
  // The page's panels and video went with it: their buttons wait for the next page,
  // and what an open one had switched off comes back.
  bool wasOpen = false;
  for (const auto& b : {naviBar_showText, naviBar_grammar, naviBar_wordlist}) {
    if (is(b, PRESSED)) {
      wasOpen = true;
      // The state is set directly and not through togglePanel, because the panel no longer exists
      // and there is nothing to hide.
      b->setState(DISABLED);
    }
  }
  if (is(naviBar_video, PRESSED)) {
    wasOpen = true;
    closeVideoPlayer();
    naviBar_video->setState(DISABLED);
  }
  if (wasOpen) {
    if (audioPlayer && audioPlayer->deactivatedBtns()) audioPlayer->enableButtons();
    listenersActive(true, false, true, false);
  }
}

// ---------------------------------------------------------------------------------
// Panels and video

void NaviBar::showTextTouched() {
  guarded("NaviBar showTextTouched", [&] {
    // The other panels and the video are closed first. The button's own key is spared, since
    // closing its panel here would make the toggle that follows open it again.
    deactivateExcept("showText");
    showTextHandle();
  }, silently);
}

void NaviBar::grammarTouched() {
  guarded("NaviBar grammarTouched", [&] {
    deactivateExcept("grammarRef");
    grammarRefHandle();
  }, silently);
}

void NaviBar::wordlistTouched() {
  guarded("NaviBar wordlistTouched", [&] {
    deactivateExcept("wordlist");
    wordlistHandle();
  }, silently);
}

void NaviBar::showTextHandle() { togglePanel(PagePanel::ShowText, naviBar_showText, ScreenState::SHOW_TEXT); }
void NaviBar::grammarRefHandle() { togglePanel(PagePanel::Grammar, naviBar_grammar, ScreenState::GRAMMAR_REFERENCE); }
void NaviBar::wordlistHandle() { togglePanel(PagePanel::Wordlist, naviBar_wordlist, ScreenState::WORDLIST); }

// Shows or hides a panel of the page and keeps three things in step: its visibility, the button's
// state and the shell's state. The visibility decides the direction, so a panel that is already
// open is closed. If the page has no such panel, none of the three changes.
void NaviBar::togglePanel(PagePanel kind, const std::shared_ptr<NaviBarButton>& b, ScreenState openState) {
  if (!b) return;
  auto& shell = NaviBarShell::current();
  guarded("NaviBar togglePanel", [&] {
    auto panel = shell.pagePanel(kind);
    if (panel) {
      if (panel->visible()) {
        panel->setVisible(false);
        b->setState(ENABLED);
        shell.setState(ScreenState::OBJECT);
      } else {
        panel->setVisible(true);
        b->setState(PRESSED);
        shell.setState(openState);
      }
    }
  }, silently);
  // The audio player and the exercise buttons follow the button's state as it is after the
  // attempt. A disabled button changes neither.
  if (b->is(PRESSED)) {
    if (audioPlayer) audioPlayer->disableButtons();
    listenersActive(false, false, true, false);
  } else if (b->is(ENABLED)) {
    if (audioPlayer) audioPlayer->enableButtons();
    listenersActive(true, false, true, false);
  }
}

// Closes whatever is open apart from the one named by key. The reset of the exercises' audio
// buttons has its own guard, so a failure there does not keep a panel open.
void NaviBar::deactivateExcept(const std::string& key) {
  guarded("NaviBar deactivateExcept", [&] {
    resetExAudioButtons();
  }, silently);
  if (is(naviBar_showText, PRESSED) && key != "showText") showTextHandle();
  if (is(naviBar_grammar, PRESSED) && key != "grammarRef") grammarRefHandle();
  if (is(naviBar_wordlist, PRESSED) && key != "wordlist") wordlistHandle();
  if (is(naviBar_video, PRESSED) && key != "video") {
    // The audio player and the exercise buttons are not switched back on here. The toggle that the
    // touch method runs next sets them to suit its own panel.
    closeVideoPlayer();
    naviBar_video->setState(ENABLED);
  }
}

void NaviBar::closeVideoPlayer() {
  if (videoPlayer) {
    guarded("NaviBar closeVideoPlayer", [&] {
      videoPlayer->unload();
    }, silently);
  }
  // The pointer is dropped even when unloading failed, so a later call finds no player and does
  // nothing.
  videoPlayer.reset();
}

void NaviBar::videoTouched() {
  guarded("NaviBar videoTouched", [&] {
    deactivateExcept("video");
    videoHandle();
  }, silently);
}

void NaviBar::videoHandle() {
  if (!naviBar_video) return;
  if (is(naviBar_video, ENABLED)) {
    if (audioPlayer) {
      // Opening a video stops the page sound, while opening a panel only switches off the player's
      // buttons.
      audioPlayer->stopAudio();
      audioPlayer->disableButtons();
    }
    listenersActive(false, false, true, false);
    loadVideo();
    naviBar_video->setState(PRESSED);
  } else if (is(naviBar_video, PRESSED)) {
    closeVideoPlayer();
    naviBar_video->setState(ENABLED);
    if (audioPlayer) audioPlayer->enableButtons();
    listenersActive(true, false, true, false);
  }
}

void NaviBar::loadVideo() {
  videoPlayer = NaviBarShell::current().openVideo(videoXML, kVideoArea);
}

// Builds the description of the video in memory instead of taking it from videoXML. The name comes
// without its extension, so "cards" plays "cards.flv". The video button keeps its state, as this
// path does not go through videoHandle.
void NaviBar::loadFlashcardsVideo(const std::string& filename) {
  auto doc = std::make_shared<pugi::xml_document>();
  auto video = doc->append_child("videos").append_child("video");
  const std::pair<const char*, const char*> attributes[] = {
      {"hasCaption", "false"}, {"hasSkin", "true"},      {"skinName", "SkinUnderPlayStopSeekCaptionVol"},
      {"skinColor", "0x00B3DD"}, {"skinAutohide", "false"}, {"autoRewind", "false"},
      {"videoWidth", "1024"},  {"videoHeight", "540"},    {"videoX", "0"},
      {"videoY", "70"},        {"addShapeBG", "true"},    {"addExitButton", "true"},
      {"autoPlay", "true"}};
  for (const auto& [name, value] : attributes) video.append_attribute(name) = value;
  video.text() = (filename + ".flv").c_str();
  videoPlayer = NaviBarShell::current().openVideo(doc, kVideoArea);
}

// ---------------------------------------------------------------------------------
// Exercises

void NaviBar::prevIntTouched() { internalHandle(-1); }
void NaviBar::nextIntTouched() { internalHandle(1); }

// num is -1 for the previous part and 1 for the next. changePart fills in the new part's number,
// and when it returns false nothing is presented and the exercise stays where it is.
void NaviBar::internalHandle(int num) {
  guarded("NaviBar internalHandle", [&] {
    auto& shell = NaviBarShell::current();
    auto exercise = shell.pageExercise();
    if (!exercise) return;
    int part = -1;
    if (!shell.changePart(*exercise, num, part)) return;
    shell.presentPart(*exercise, part);
  }, silently);
}

// Reached both from the audio player before its sound starts and from deactivateExcept before a
// panel or the video opens. Without a page it does nothing.
void NaviBar::resetExAudioButtons() {
  auto& shell = NaviBarShell::current();
  if (!shell.hasPage()) return;
  for (const auto& e : shell.pageExercises())
    if (e && shell.isListeningExercise(*e)) shell.resetAudioButtons(*e);
}

// The menu key acts as the home button and the back key as the back button. They call the methods
// directly, so the button's state is tested here. Before build both pointers are null and the keys
// are merely traced.
void NaviBar::onKeyDown(int keyCode) {
  if (keyCode == SDLK_MENU) {
    engine::trace("Menu key is pressed.");
    if (_home && !is(_home, DISABLED)) handleHome();
  } else if (keyCode == SDLK_AC_BACK) {
    engine::trace("Back key is pressed.");
    if (_back && !is(_back, DISABLED)) handleBack();
  } else if (keyCode == SDLK_AC_SEARCH) {
    engine::trace("Search key is pressed.");
  }
}

// A second call returns at once. The sound and the video are ended before the assets are disposed
// of, and leaving the parent comes last because it may release the bar.
void NaviBar::unload() {
  if (isDisposed()) return;
  guarded("NaviBar unload", [&] {
    if (audioPlayer) audioPlayer->stopAudio();
    closeVideoPlayer();
    if (_assets) _assets->dispose();
    removeFromParent(true);
  }, [&] {
    engine::trace("NaviBar, unload error.");
  });
}

}  // namespace ebook
