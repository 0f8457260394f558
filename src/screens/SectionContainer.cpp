/*
 * Builds a section screen and turns a tap on one of its pictures into an open unit screen. init()
 * announces the section to the home container and the bars, starts loading and lets the section
 * class fill in its row. After loading, a section class either calls loadUnit directly or calls
 * initUnitButtons, which shows the pictures and makes them touchable when their sequence ends. A
 * picture's name carries the unit type and number, and buttonTouched takes it apart again for
 * loadUnit. The unit screen receives its position through the home container and is held by the
 * section the book menu has open.
 */
#include "screens/SectionContainer.hpp"

#include <algorithm>
#include <exception>

#include "Constants.hpp"
#include "base/Guard.hpp"
#include "controls/TopBar.hpp"
#include "engine/core/Trace.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/MenuButtonTouch.hpp"
#include "screens/ScreenContext.hpp"
#include "screens/UnitContainer.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

std::string SectionContainer::folderOf(int bookNo, int section) {
  return "assets/books/book" + std::to_string(bookNo) + "/section/" + std::to_string(section);
}

SectionContainer::SectionContainer(int num, bool onTopShapeVisible, std::string className)
    : currentSection(num), _onTopShapeVisible(onTopShapeVisible), _className(std::move(className)) {
  setName(_className);
}

// Kept out of the constructor because configure() is virtual: called from there, it would reach
// the empty base version and the section's row would never be set.
void SectionContainer::init() {
  auto* home = ScreenContext::home();
  if (home) home->sectionNo = currentSection;
  ScreenContext::setState(Constants::SECTION);
  // A covered section skips this refresh from the screen state, yet applyRow still hands the bar
  // its own settings.
  if (!_onTopShapeVisible) ScreenContext::handleTopBar();
  ScreenContext::handleNaviBar();
  ScreenContext::listenersActive(false);
  setPosition(0, 0);
  beginLoading(folderOf(home ? home->bookNo : 1, currentSection), false, true, _onTopShapeVisible);
  configure();
}

void SectionContainer::applyRow(const SectionRow& row) {
  std::vector<engine::Point> xy = row.unitButtonsXY;
  // A section that opens its unit at once still names it in one record.
  if (xy.empty()) xy.assign(row.unitButtonsLinks.size(), {512, 291});
  // Positions must come first: they create the records, and the links only fill records that
  // exist.
  setUnitButtonsXY(xy);
  setUnitButtonsLink(row.unitButtonsLinks);
  inactiveUnitButtons.clear();
  topBarParams = TopBarParams{};
  topBarParams.URL = true;
  topBarParams.Logo1 = true;
  topBarParams.Logo2 = false;
  ScreenContext::handleTopBar(topBarParams);
}

// Starts over with fresh records, so earlier links and images are dropped from the list.
void SectionContainer::setUnitButtonsXY(const std::vector<engine::Point>& positions) {
  _sectionUnits.clear();
  for (auto& p : positions) _sectionUnits.push_back({nullptr, p, ""});
}

void SectionContainer::setUnitButtonsLink(const std::vector<std::string>& links) {
  // The shorter list sets the limit: with 3 positions and 2 links, the third record keeps its
  // empty link.
  for (std::size_t i = 0; i < _sectionUnits.size() && i < links.size(); ++i) _sectionUnits[i].link = links[i];
}

void SectionContainer::addToStage() {
  addBackground(quietTexture(BACKGROUND), BACKGROUND);
  if (auto* home = ScreenContext::home())
    if (home->bookContainer && home->bookContainer->bgShape) home->bookContainer->bgShape->setVisible(false);
}

void SectionContainer::initUnitButtons() {
  // Only sections with buttons have the atlas: a section of one unit opens it at once.
  _atlas = _assets->getTextureAtlas(ATLAS);
  std::vector<engine::DisplayObjectPtr> images;
  for (auto& u : _sectionUnits) {
    std::string name = BUTTON_PREFIX + u.link;
    engine::TexturePtr t = _atlas ? _atlas->getTexture(name) : nullptr;
    // A picture the atlas lacks, or a section without an atlas, falls back to a single texture of
    // the same name.
    if (!t) t = quietTexture(name);
    if (!t) {
      engine::trace(className(), ", missing button picture ", name);
      // The record stays in the list with a null image. Later loops must therefore test the image,
      // and the positions that inactiveUnitButtons refers to do not shift.
      continue;
    }
    u.image = engine::Image::create(t);
    u.image->setName(name);
    u.image->setSmoothing(true);
    u.image->alignPivotCenter();
    u.image->setPosition(u.xy.x, u.xy.y);
    // Invisible until the sequence started below brings it in.
    u.image->setAlpha(0);
    insertButton(u.image);
    images.push_back(u.image);
  }
  std::weak_ptr<SectionContainer> weak = std::static_pointer_cast<SectionContainer>(self());
  _sequence.start(images, _delayTimer, _delayTween, [weak] {
    auto s = weak.lock();
    if (!s || s->_unloaded) return;
    // Touch is attached only now, after the sequence has ended, so a picture that is still
    // appearing cannot open a unit.
    for (std::size_t i = 0; i < s->_sectionUnits.size(); ++i) {
      auto& u = s->_sectionUnits[i];
      if (!u.image) continue;
      MenuButtonTouch::activate(u.image, [weak](engine::DisplayObject& button) {
        if (auto sc = weak.lock()) sc->buttonTouched(button.name());
      });
      // The inactive list counts records from 1 and does not hold unit numbers: an entry of 3
      // blocks the record at index 2, whatever its link says.
      if (std::find(s->inactiveUnitButtons.begin(), s->inactiveUnitButtons.end(), static_cast<int>(i) + 1) !=
          s->inactiveUnitButtons.end())
        MenuButtonTouch::deactivate(*u.image);
    }
    s->_active = true;
    // The loader goes as soon as the buttons are ready; unload() releases it too, for a section
    // closed before this point.
    s->releaseLoader();
    ScreenContext::listenersActive(true);
  });
}

void SectionContainer::buttonTouched(const std::string& name) {
  if (_unloaded) return;
  // "section_" + unit type + "_" + number
  std::size_t a = name.find('_');
  std::size_t b = a == std::string::npos ? a : name.find('_', a + 1);
  if (b == std::string::npos) return;
  std::string type = name.substr(a + 1, b - a - 1);
  int number = 0;
  try {
    number = std::stoi(name.substr(b + 1));
  } catch (const std::exception&) {
    return;
  }
  engine::trace("Section No : ", currentSection, ", ", type, " ", number, " Clicked");
  loadUnit(type, number);
}

void SectionContainer::loadUnit(const UnitType& type, int num) {
  auto* home = ScreenContext::home();
  if (!home) return;
  // For a fixed type the number names an item, not a unit: item 4 is stored as unitNo 1 with
  // objOverride 4, which the part screen later uses as its object number. Other types put the
  // number in unitNo and leave objOverride as it was.
  if (type.isFixed()) {
    home->unitType = type;
    home->unitNo = 1;
    home->objOverride = num;
  } else {
    home->unitType = type;
    home->unitNo = num;
  }
  // The open section screen is the one the book menu holds.
  std::shared_ptr<SectionContainer> section = home->bookContainer ? home->bookContainer->sectionContainer : nullptr;
  // When the book menu holds no section, this screen takes the unit itself.
  if (!section) section = std::static_pointer_cast<SectionContainer>(self());
  if (section->unitContainer) {
    guarded("SectionContainer loadUnit", [&] {
      section->unitContainer->unload();
    }, silently);
  }
  // Created only after the home container has its new position and the previous unit was told to
  // unload. It is stored before addChild, so ScreenContext::openUnit() finds it while it joins the
  // stage.
  section->unitContainer = UnitContainer::create(home->unitType, home->unitNo);
  section->addChild(section->unitContainer);
}

void SectionContainer::unload() {
  if (_unloaded) return;
  // Set first, so a second call returns and the sequence's callback and late taps do nothing. The
  // open unit is unloaded before the section's own pictures, with its own guard so that its
  // failure does not cut short the rest.
  _unloaded = true;
  _sequence.cancel();
  guarded("SectionContainer unload", [&] {
    if (unitContainer) {
      guarded("SectionContainer unload of its open child", [&] {
        unitContainer->unload();
      }, silently);
    }
    releaseCover();
    releaseBackground();
    _atlas.reset();
    for (auto& u : _sectionUnits)
      if (u.image) {
        Dispose::image(u.image, false);
        u.image.reset();
      }
    releaseAssets();
    releaseLoader();
    releaseSelf();
  }, [&] {
    traceUnloadError();
  });
}

}  // namespace ebook
