/*
 * Runs the screen of one unit, from reading its table to releasing its resources. create() builds
 * the object and init() copies the table row into _partButtons and starts loading; addToStage()
 * then either opens the sole part or shows the buttons, which take taps only after their entry
 * sequence has ended. A tap leads through partTouched() to loadPart(), which replaces the open
 * part screen. The _unloaded flag, set first in unload(), makes late callbacks and repeated calls
 * return early.
 */
#include "screens/UnitContainer.hpp"

#include <algorithm>

#include "Constants.hpp"
#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/MenuButtonTouch.hpp"
#include "screens/PartContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "screens/parameters/UnitContainerParams.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

// For book 1 and unit 3 this gives "assets/books/book1/", the type's text, then "/3/parts".
std::string UnitContainer::folderOf(int bookNo, const UnitType& unitType, int unitNo) {
  return "assets/books/book" + std::to_string(bookNo) + "/" + unitType.text() + "/" + std::to_string(unitNo) + "/parts";
}

UnitContainer::UnitContainer(UnitType unitType, int unitNo) : _unitType(std::move(unitType)), _unitNo(unitNo) {
  setName(className());
}

std::shared_ptr<UnitContainer> UnitContainer::create(const UnitType& unitType, int unitNo) {
  auto u = std::make_shared<UnitContainer>(unitType, unitNo);
  u->init();
  return u;
}

void UnitContainer::init() {
  // The table has to be read first: it sets _loaderVisible, which beginLoading receives below.
  getPartParameters(_unitType, _unitNo);
  ScreenContext::setState(Constants::UNIT);
  ScreenContext::handleNaviBar();
  // Listeners are switched off here and on again at the end of the button sequence.
  ScreenContext::listenersActive(false);
  setPosition(0, 0);
  auto* home = ScreenContext::home();
  // Without a home screen the folder of book 1 is used.
  beginLoading(folderOf(home ? home->bookNo : 1, _unitType, _unitNo), _loaderVisible, true, true);
}

void UnitContainer::getPartParameters(const UnitType& unitType, int unitNo) {
  auto p = UnitContainerParams::getParameters(unitType, unitNo);
  _delayTimer = p.delayTimer;
  _delayTween = p.delayTween;
  _loaderVisible = p.loaderVisible;
  _partButtons.clear();
  for (std::size_t i = 0; i < p.partButtonsXY.size(); ++i) {
    // A scale list shorter than the position list is allowed; the buttons beyond its end get scale
    // 1. Pictures count from 1, so index 0 is "parts_part_1".
    double scale = i < p.partButtonsScale.size() ? p.partButtonsScale[i] : 1;
    _partButtons.push_back({nullptr, p.partButtonsXY[i], scale, PART_PREFIX + std::to_string(i + 1)});
  }
  _inactiveParts = p.inactiveParts;
}

void UnitContainer::addToStage() {
  ScreenContext::handleTopBar();
  addBackground(quietTexture(BACKGROUND), BACKGROUND);
  if (bgShape) bgShape->setVisible(false);
  auto* home = ScreenContext::home();
  if (_partButtons.size() == 1) {
    // The part numbers are stored in home before the part screen is created, since
    // PartContainerParams reads home->partNo when no part is passed to it.
    if (home) {
      home->partNo = 1;
      home->partsNo = 1;
    }
    partContainer = PartContainer::create(quietTexture(BACKGROUND), quietTexture(PART_PREFIX + std::string("1")));
    addChild(partContainer);
    return;
  }
  std::vector<engine::DisplayObjectPtr> images;
  for (auto& b : _partButtons) {
    auto t = quietTexture(b.picture);
    if (!t) {
      // A button without a picture keeps its slot with a null image. Removing the slot would shift
      // the indexes, and index + 1 is the part number.
      engine::trace(className(), ", missing part picture ", b.picture);
      continue;
    }
    b.image = engine::Image::create(t);
    b.image->setName(b.picture);
    b.image->alignPivotCenter();
    b.image->setScale(b.scale);
    b.image->setPosition(b.xy.x, b.xy.y);
    b.image->setAlpha(0);
    b.image->setSmoothing(true);
    insertButton(b.image);
    images.push_back(b.image);
  }
  // The callbacks hold a weak pointer, so a pending sequence or a button's handler does not keep
  // the screen alive.
  std::weak_ptr<UnitContainer> weak = std::static_pointer_cast<UnitContainer>(self());
  _sequence.start(images, _delayTimer, _delayTween, [weak] {
    auto s = weak.lock();
    // The object can outlive unload() while someone still holds it, so a successful lock alone is
    // not enough.
    if (!s || s->_unloaded) return;
    for (std::size_t i = 0; i < s->_partButtons.size(); ++i) {
      auto& b = s->_partButtons[i];
      if (!b.image) continue;
      // Copied so that the handler does not refer to an element of _partButtons.
      double scale = b.scale;
      MenuButtonTouch::activate(
          b.image,
          [weak](engine::DisplayObject& button) {
            if (auto u = weak.lock()) u->partTouched(button);
          },
          [scale] { return scale; });
      // The table lists inactive parts from 1, hence the + 1: index 2 is checked as part 3.
      if (std::find(s->_inactiveParts.begin(), s->_inactiveParts.end(), static_cast<int>(i) + 1) !=
          s->_inactiveParts.end())
        MenuButtonTouch::deactivate(*b.image);
    }
    s->_active = true;
    ScreenContext::listenersActive(true);
  });
}

void UnitContainer::partTouched(const engine::DisplayObject& button) {
  if (_unloaded) return;
  for (std::size_t i = 0; i < _partButtons.size(); ++i) {
    // The tapped button is recognised by its address, not by its name; an object that is not one
    // of the part images is ignored.
    if (_partButtons[i].image.get() != &button) continue;
    engine::trace("Unit, Part ", i + 1, " Clicked");
    loadPart(static_cast<int>(i) + 1);
    return;
  }
}

void UnitContainer::loadPart(int num) {
  if (_unloaded) return;
  if (partContainer) {
    guarded("UnitContainer loadPart", [&] {
      partContainer->unload();
    }, silently);
  }
  if (auto* home = ScreenContext::home()) {
    home->partNo = num;
    home->partsNo = static_cast<int>(_partButtons.size());
  }
  partContainer = PartContainer::create(quietTexture(PART_BACKGROUND), quietTexture(PART_PREFIX + std::to_string(num)));
  addChild(partContainer);
}

void UnitContainer::resetPartButtonsScale() {
  for (auto& b : _partButtons)
    if (b.image) b.image->setScale(b.scale);
}

void UnitContainer::unload() {
  if (_unloaded) return;
  // Set before anything is released, so a call coming back in during the teardown returns at once.
  _unloaded = true;
  _sequence.cancel();
  // The part screen goes first, while the unit's own background and images still exist.
  if (partContainer) {
    guarded("UnitContainer unload", [&] {
      partContainer->unload();
    }, silently);
  }
  guarded("UnitContainer unload", [&] {
    releaseCover();
    releaseBackground();
    for (auto& b : _partButtons)
      if (b.image) {
        Dispose::image(b.image, false);
        // The entry itself stays in the list with a null image, which the loops over the buttons
        // skip.
        b.image.reset();
      }
    releaseAssets();
    releaseLoader();
    releaseSelf();
  }, [&] {
    traceUnloadError();
  });
}

}  // namespace ebook
