/*
 * Builds the part screen on top of a unit screen and opens one exercise page at a time over it.
 * init() reads the part's parameters and starts loading; addToStage() then places the pictures and
 * buttons, and either opens a page at once or fades the buttons in and turns the navigation bar's
 * touch back on. A tap travels from the button's name through buttonTouched and openObject to
 * loadExercise. The chosen object is passed on through the shared home container, so its position
 * must be set before loadExercise runs.
 */
#include "screens/PartContainer.hpp"

#include <exception>

#include "Constants.hpp"
#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "screens/ExerciseLoader.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "screens/UnitContainer.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

std::string PartContainer::folderOf(int bookNo) { return "assets/books/book" + std::to_string(bookNo) + "/exButtons"; }

PartContainer::PartContainer(engine::TexturePtr partBG, engine::TexturePtr partImage)
    : _partBGTexture(std::move(partBG)), _partImageTexture(std::move(partImage)) {
  setName(className());
}

// init() runs only once a shared_ptr owns the object, because the later steps take self(), which a
// constructor could not offer.
std::shared_ptr<PartContainer> PartContainer::create(engine::TexturePtr partBG, engine::TexturePtr partImage) {
  auto p = std::make_shared<PartContainer>(std::move(partBG), std::move(partImage));
  p->init();
  return p;
}

void PartContainer::init() {
  setPosition(0, 0);
  ScreenContext::disableNaviBar();
  ScreenContext::setState(Constants::PARTS);
  ScreenContext::handleNaviBar();
  // Touch on the bar stays off while the screen builds; the end of the button sequence in
  // addToStage turns it on again.
  ScreenContext::listenersActive(false);
  auto* home = ScreenContext::home();
  getPartParameters(home ? home->unitType : UnitType(), home ? home->unitNo : 0);
  if (_partBGTexture) {
    _partBG = engine::Image::create(_partBGTexture);
    _partBG->setName("partBG");
  }
  if (_partImageTexture) {
    _partImage = engine::Image::create(_partImageTexture);
    _partImage->setName("partImage");
  }
  // Comes after getPartParameters, since the table decides whether the loader is visible. Without
  // a home container the folder of book 1 is used.
  beginLoading(folderOf(home ? home->bookNo : 1), _params.loaderVisible, false, false);
}

void PartContainer::getPartParameters(const UnitType& unitType, int unitNo) {
  _params = PartContainerParams::getParameters(unitType, unitNo);
}

void PartContainer::addToStage() {
  if (_partBG) {
    _partBG->setPosition(0, 0);
    addChildAt(_partBG, 0);
  }
  if (_partImage) {
    _partImage->alignPivotCenter();
    _partImage->setSmoothing(true);
    // With the pivot centred, this point is the middle of the picture, not its corner.
    _partImage->setPosition(512, 291);
    addChildAt(_partImage, _partBG ? 1 : 0);
  }
  const auto& pulse = _params.exButtonsParams;
  std::weak_ptr<PartContainer> weak = std::static_pointer_cast<PartContainer>(self());
  for (std::size_t i = 0; i < _params.exButtonsXY.size(); ++i) {
    // A types list shorter than the positions is allowed: with 5 positions and 3 types, buttons 4
    // and 5 take the default picture.
    std::string picture = i < _params.exButtonsType.size() ? _params.exButtonsType[i] : PartContainerParams::DEFAULT_BUTTON;
    auto texture = quietTexture(picture);
    // A missing picture is only traced. The button is still made, so names and the object count
    // keep in step with the table.
    if (!texture) engine::trace(className(), ", missing button picture ", picture);
    auto b = ExerciseButton::create(texture, picture, pulse.startScale, pulse.endScale, pulse.zoom1DurationMS,
                                    pulse.zoom2DurationMS, pulse.pauseDurationMS);
    // Numbered from 1, as objects are: index 0 becomes "part_obj_1", and buttonTouched reads the
    // number back from the name.
    b->setName(BUTTON_NAME_PREFIX + std::to_string(i + 1));
    b->setPosition(_params.exButtonsXY[i].x, _params.exButtonsXY[i].y);
    b->setAlpha(0);
    // The listener belongs to the button, so it holds a raw pointer to it; a shared one would keep
    // the button alive through itself. The screen is held weakly for the same reason.
    b->addEventListener(engine::TouchEvent::TOUCH, [weak, raw = b.get()](engine::Event& ev) {
      auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
      if (!e) return;
      const engine::Touch* t = e->getTouch(raw, engine::TouchPhase::Ended);
      // The second tap of a quick double tap is ignored, so one double tap does not open the page
      // twice.
      if (!t || t->tapCount >= 2) return;
      if (auto s = weak.lock()) s->buttonTouched(raw->name());
    });
    b->setUseHandCursor(true);
    addChild(b);
    _exButtons.push_back({b, _params.exButtonsXY[i]});
  }

  auto* home = ScreenContext::home();
  // Here the item was chosen on the section screen: SectionContainer::loadUnit left its number in
  // objOverride, so item 7 arrives as unitNo 1 and becomes objNo 7. The buttons exist by now only
  // to give the count.
  if (home && home->unitType.isFixed()) {
    home->objNo = home->objOverride;
    home->objsNo = static_cast<int>(_exButtons.size());
    loadExercise();
    return;
  }
  if (auto* unit = dynamic_cast<UnitContainer*>(parent()))
    if (unit->bgShape) unit->bgShape->setVisible(false);
  std::vector<engine::DisplayObjectPtr> buttons;
  for (auto& r : _exButtons) buttons.push_back(r.button);
  _sequence.start(buttons, _params.delayTimer, _params.delayTween, [weak] {
    auto s = weak.lock();
    // The sequence may finish after the screen was closed; the bar must not be switched on for a
    // screen that is gone.
    if (!s || s->_unloaded) return;
    s->_sequenceEnded = true;
    ScreenContext::listenersActive(true);
  });
}

void PartContainer::buttonTouched(const std::string& name) {
  if (_unloaded) return;
  int k = 0;
  try {
    // "part_obj_12" gives 12. A name without a usable number throws and the tap is dropped.
    k = std::stoi(name.substr(std::string(BUTTON_NAME_PREFIX).size()));
  } catch (const std::exception&) {
    return;
  }
  openObject(k, static_cast<int>(_exButtons.size()));
}

void PartContainer::openObject(int objNo, int objsNo) {
  auto* home = ScreenContext::home();
  if (!home || _unloaded) return;
  home->objNo = objNo;
  home->objsNo = objsNo;
  engine::trace("Loading, Book : ", home->bookNo, ", Section : ", home->sectionNo, ", Unit Type_No : ", home->unitType,
                "_", home->unitNo, ", Part : ", home->partNo, ", obj : ", home->objNo);
  // A page that throws while being built is traced here and leaves the part screen open; the home
  // container keeps the new object number.
  try {
    loadExercise();
  } catch (const std::exception& e) {
    engine::trace(className(), ", page error: ", e.what());
  }
}

void PartContainer::loadExercise() {
  if (_unloaded) return;
  if (exerciseContainer) {
    guarded("PartContainer loadExercise", [&] {
      exerciseContainer->unload();
    }, silently);
  }
  // The class is looked up from the shared position, not from an argument. If none is found,
  // exerciseContainer still points to the page just unloaded.
  PageClass pageClass = ExerciseLoader::getClass();
  if (!pageClass) return;
  auto page = pageClass.create();
  if (!page) return;
  // Stored before it joins the stage, so ScreenContext::openPage() already finds the page while it
  // is being added.
  exerciseContainer = page;
  addChild(page);
}

void PartContainer::unload() {
  if (_unloaded) return;
  // Set before anything is released, so a repeated call, a late tap or the sequence's callback
  // returns at once. The open page goes before this screen's own pictures and assets, and
  // releaseSelf comes last.
  _unloaded = true;
  _sequence.cancel();
  guarded("PartContainer unload", [&] {
    if (auto* unit = dynamic_cast<UnitContainer*>(parent())) unit->resetPartButtonsScale();
    if (exerciseContainer) {
      guarded("PartContainer unload of its open child", [&] {
        exerciseContainer->unload();
      }, silently);
    }
    if (_partBG) Dispose::image(_partBG, false);
    if (_partImage) Dispose::image(_partImage, false);
    // The unit screen's pictures: let go of them, so they go with the unit screen.
    _partBGTexture.reset();
    _partImageTexture.reset();
    for (auto& r : _exButtons) r.button->unload();
    releaseAssets();
    releaseLoader();
    releaseSelf();
  }, [&] {
    traceUnloadError();
  });
}

}  // namespace ebook
