/*
 * Draws the strip from a small stored state. The constructor queues the folder, and build()
 * creates the children once loading completes. After that, changes go into _look or the
 * object-line fields, and show() copies the whole state onto the children. handleTopBar() gets its
 * new look from TopBarTexts, either from explicit settings or from the user's position in the
 * book. Touches on the logo and link open a site, while the exit button brings up the exit screen
 * and closes a video page behind it.
 */
#include "controls/TopBar.hpp"

#include <exception>

#include "Application.hpp"
#include "Constants.hpp"
#include "base/Guard.hpp"
#include "components/ExitToolTip.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "controls/exitScreen/ExitScreen.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "screens/UnitContainer.hpp"
#include "exercises/ExerciseBase.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::string TopBar::publisherSite = "https://www.example.com/";

namespace {

// Text fields made here take no touches, so they do not block what lies under them. The caller
// names them, hides them and adds them.
engine::TextFieldPtr makeText(double x, double y, double w, double h, const std::string& font, double size,
                              engine::HAlign h1, engine::VAlign v1, const std::string& text) {
  engine::TextFormat f;
  f.font = font;
  f.size = size;
  f.color = 0xFFFFFF;
  f.hAlign = h1;
  f.vAlign = v1;
  auto t = engine::TextField::create(w, h, text, f);
  t->setAutoScale(true);
  t->setPosition(x, y);
  t->setTouchable(false);
  return t;
}

}  // namespace

TopBar::TopBar() {
  setName(className());
  setPosition(0, 0);
  _assets = engine::AssetManager::create(1, false);
  _assets->enqueueFolder(Application::applicationDirectory + "/" + FOLDER);
  // The manager is the bar's own: its callbacks end with it.
  _assets->loadQueue([this](double ratio) {
    // The callback receives progress ratios, and only a finished load may build, because build()
    // looks up its textures at once.
    if (ratio >= 1) build();
  });
}

// The bar's pictures draw with textures from this manager, so it is kept for the bar's whole life
// and disposed of only here.
TopBar::~TopBar() {
  if (_assets) _assets->dispose();
}

void TopBar::build() {
  // Set before any work, so a second completed ratio cannot add the children twice; show() also
  // needs the flag at the end of this function.
  if (_built) return;
  _built = true;
  // Returns null for a missing picture and leaves the consequence to the caller: without the
  // background the problem screen comes up, while a missing logo or link is just left out.
  auto picture = [this](const char* name) -> engine::ImagePtr {
    if (!_assets->hasTexture(name)) {
      engine::trace("TopBar, missing picture ", name);
      return nullptr;
    }
    auto img = engine::Image::create(_assets->getTexture(name));
    img->setName(name);
    img->setSmoothing(true);
    return img;
  };
  const std::string folder = Application::applicationDirectory + "/" + FOLDER;
  if (auto bg = picture(BACKGROUND)) {
    bg->setPosition(0, 0);
    addChild(bg);
  } else {
    AssetProblemScreen::show(AssetProblemScreen::blame(*_assets, folder, BACKGROUND, ".png"));
  }
  logo = picture(LOGO);
  if (logo) {
    // With the pivot in the middle, the position is the picture's centre, and the touch scaling in
    // linkTouched() grows it evenly instead of pushing it to one side.
    logo->alignPivotCenter();
    logo->setPosition(102, 37);
    addChild(logo);
  }
  // Right-aligned up to x = 200 (20 + 180), with the unit title left-aligned from 210, so the two
  // read as one phrase with a fixed gap whatever their lengths.
  textLesson = makeText(20, 12, 180, 45, "unitTitleFont", 48, engine::HAlign::Right, engine::VAlign::Center, "Lesson");
  textLesson->setName("textLesson");
  textLesson->setVisible(false);
  addChild(textLesson);
  unitTitle = makeText(210, 0, 70, 70, "unitTitleFont", 48, engine::HAlign::Left, engine::VAlign::Top, "");
  unitTitle->setName("unitTitle");
  unitTitle->setVisible(false);
  addChild(unitTitle);
  // Covers the same columns, 450 to 950, as the two object lines below and overlaps them in
  // height, so the details should be empty while object lines are shown.
  unitDetailsText =
      makeText(450, 13, 500, 45, "unitDetailsFont", 35, engine::HAlign::Right, engine::VAlign::Center, "");
  unitDetailsText->setName("unitDetails");
  unitDetailsText->setVisible(false);
  addChild(unitDetailsText);
  objInfo1Text = makeText(450, 2, 500, 36, "unitDetailsFont", 35, engine::HAlign::Right, engine::VAlign::Center, "");
  objInfo1Text->setName("objInfo1");
  objInfo1Text->setVisible(false);
  addChild(objInfo1Text);
  objInfo2Text = makeText(450, 35, 500, 30, "unitDetailsFont", 35, engine::HAlign::Right, engine::VAlign::Center, "");
  objInfo2Text->setName("objInfo2");
  objInfo2Text->setVisible(false);
  addChild(objInfo2Text);
  URL = picture(LINK);
  if (URL) {
    URL->alignPivotCenter();
    URL->setPosition(510, 34);
    addChild(URL);
  }
  for (auto& target : {logo, URL}) {
    if (!target) continue;
    target->setUseHandCursor(true);
    // A raw pointer, because a shared one captured in the picture's own listener would make the
    // picture own itself and never be freed.
    engine::DisplayObject* raw = target.get();
    target->addEventListener(engine::TouchEvent::TOUCH, [this, raw](engine::Event& e) { linkTouched(e, *raw); });
  }

  // On iOS the button and its tooltip are not created, so both members stay null there.
  if (Tools::getOS() != "IOS") {
    std::vector<engine::TexturePtr> frames;
    // Frames come from the atlas if it yields some, otherwise from separate textures in the
    // manager; the problem screen appears only when both give nothing.
    if (auto atlas = _assets->getTextureAtlas(EXIT_ATLAS)) frames = atlas->getTextures(EXIT_FRAMES);
    if (frames.empty()) frames = _assets->getTextures(EXIT_FRAMES);
    if (!frames.empty()) {
      exitButton = engine::FrameClip::create(frames);
      exitButton->setName("exitButton");
      // Rests on index 1 when there are several frames; a single frame leaves only index 0. The
      // clip is paused so that it does not run through them.
      exitButton->setCurrentFrame(frames.size() > 1 ? 1 : 0);
      exitButton->pause();
      // Ten points from the right edge and centred in height: a button of 60 by 50 lands at x =
      // 954, y = 10.
      exitButton->setPosition(WIDTH - 10 - exitButton->width(), (HEIGHT - exitButton->height()) / 2);
      exitButton->setUseHandCursor(true);
      exitButton->addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& ev) {
        auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
        if (e && exitButton && e->getTouch(exitButton.get(), engine::TouchPhase::Ended)) exitTouched();
      });
      engine::TexturePtr tip = _assets->hasTexture(TOOLTIP) ? _assets->getTexture(TOOLTIP) : nullptr;
      exitToolTip = std::make_shared<ExitToolTip>(*exitButton, tip, "Exit", 1, 1);
      // Added before the button, so the tooltip lies beneath it.
      addChild(exitToolTip);
      addChild(exitButton);
    } else {
      // In full screen the exit button is the way out of the book.
      engine::trace("TopBar, missing exit button frames");
      AssetProblemScreen::show(AssetProblemScreen::blame(*_assets, folder, EXIT_ATLAS, ".xml"));
    }
  }
  // Applies whatever the visibility setters stored while the folder was still loading.
  show();
}

void TopBar::show() {
  // The text fields do not exist before the build. The logo and link may be null even afterwards,
  // hence their separate checks.
  if (!_built) return;
  if (logo) logo->setVisible(_look.logo);
  if (URL) URL->setVisible(_look.url);
  textLesson->setText(_look.lesson);
  textLesson->setVisible(_look.lessonShown);
  unitTitle->setText(_look.unitTitle);
  unitTitle->setVisible(_look.unitTitleShown);
  unitDetailsText->setText(_look.unitDetails);
  unitDetailsText->setVisible(_look.unitDetailsShown);
  objInfo1Text->setText(_objInfo1);
  objInfo1Text->setVisible(_objInfo1Shown);
  objInfo2Text->setText(_objInfo2);
  objInfo2Text->setVisible(_objInfo2Shown);
}

void TopBar::handleTopBar(const std::optional<Settings>& params) {
  // Before the folder has loaded there is nothing to refresh; the start-up order never
  // asks for it.
  if (!_built) return;
  // Explicit settings are laid over the current look and leave the object lines alone. The other
  // path clears those lines first and then works out the look from the home screen's position.
  if (params) {
    _look = TopBarTexts::apply(_look, *params);
    show();
    return;
  }
  setObjectDetailsTexts();
  TopBarPosition pos;
  if (auto* home = ScreenContext::home()) {
    pos.state = home->state;
    pos.unitType = home->unitType;
    pos.unitNo = home->unitNo;
    pos.objNo = home->objNo;
    // Without a book container the title lists stay empty, and the texts looked up in them come
    // out empty too.
    if (home->bookContainer) {
      pos.unitTitles = home->bookContainer->unitTitles;
      pos.unitDetails = home->bookContainer->unitDetails;
    }
  }
  _look = TopBarTexts::follow(_look, pos);
  show();
}

// An empty line is also a hidden one. The details text is replaced on every call, so leaving out
// that argument empties it, but its visibility flag is not touched.
void TopBar::setObjectDetailsTexts(const std::string& info1, const std::string& info2, const std::string& details) {
  if (!_built) return;
  _objInfo1 = info1;
  _objInfo1Shown = !info1.empty();
  _objInfo2 = info2;
  _objInfo2Shown = !info2.empty();
  _look.unitDetails = details;
  show();
}

// Changes the text only: a hidden title stays hidden until its flag is set.
void TopBar::setTopBarUnitTitle(const std::string& text) {
  if (!_built) return;
  _look.unitTitle = text;
  show();
}

void TopBar::setTopBarUnitDetails(const std::string& text) {
  if (!_built) return;
  _look.unitDetails = text;
  show();
}

// This and the four setters below store their flag even before the build, when show() does
// nothing; build() applies it later.
void TopBar::topBarLogoVisible(bool v) {
  _look.logo = v;
  show();
}
void TopBar::topBarURLVisible(bool v) {
  _look.url = v;
  show();
}
void TopBar::topBarTextLessonVisible(bool v) {
  _look.lessonShown = v;
  show();
}
void TopBar::topBarUnitNoTextVisible(bool v) {
  _look.unitTitleShown = v;
  show();
}
void TopBar::topBarUnitDetailsTextVisible(bool v) {
  _look.unitDetailsShown = v;
  show();
}

void TopBar::linkTouched(engine::Event& ev, engine::DisplayObject& target) {
  auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
  if (!e) return;
  // When the pointer has left, the touch counts as none, so the picture returns to scale 1 and
  // nothing opens.
  const engine::Touch* t = e->pointerLeft() ? nullptr : e->getTouch(&target);
  target.setScale(t && t->isTouching(&target) ? 1.05 : 1);
  if (!t || t->phase != engine::TouchPhase::Ended) return;
  engine::trace("TopBar, Logo Clicked");
  // Read at each click, so a changed setting takes effect without rebuilding the bar.
  engine::Host::instance().openUrl(publisherSite);
}

void TopBar::exitTouched() {
  engine::trace("TopBar, Exit Button Clicked");
  // The exit screen goes up before the guarded part, so an error while closing the video does not
  // prevent it from appearing.
  if (auto* overlay = ScreenContext::overlay()) overlay->addChild(ExitScreen::create());
  guarded("TopBar exitTouched", [&] {
    if (ScreenContext::videoButtonPressed()) ScreenContext::videoHandle();
    closeVideoPage();
  }, silently);
}

// A video page behind the exit screen is left the way the back button leaves it: the
// page goes (state 6, then 5) and, for songs and grammar videos, the part and unit
// screens too, back to the section screen (state 3). A panel that was open on the page
// cannot leave a wrong state or a wrong screen identifier behind.
void TopBar::closeVideoPage() {
  auto* home = ScreenContext::home();
  auto unit = ScreenContext::openUnit();
  auto part = ScreenContext::openPart();
  auto page = ScreenContext::openPage();
  // Anything but an open, still loaded video page is left as it is behind the exit screen.
  if (!home || !page || page->unloaded() || !ScreenContext::isVideoExercise(page->exercise.get())) return;
  // During each unload the state names the level being taken down: OBJECT for the page, PARTS for
  // the part, UNIT for the unit. Keep each assignment ahead of its unload.
  home->state = Constants::OBJECT;
  guarded("TopBar closeVideoPage", [&] {
    page->unload();
  }, [&] {
    engine::trace("Navibar, Unit Base unload error.");
  });
  // Outside the guard, so the state moves on even when unloading the page has failed.
  home->state = Constants::PARTS;
  if (home->unitType == UnitKind::GRAMMAR_VIDEO || home->unitType == UnitKind::SONG) {
    part->unload();
    home->state = Constants::UNIT;
    unit->unload();
    home->state = Constants::SECTION;
  }
  // Called last, so that the navigation bar is refreshed with the final state.
  ScreenContext::handleNaviBar();
}

}  // namespace ebook
