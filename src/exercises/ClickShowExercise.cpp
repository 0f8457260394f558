/*
 * Builds the click-to-show items from the page's records and keeps track of which are revealed.
 * Records are collected first; addToStage places the page pictures and presentExercise turns each
 * record into a ClickShowObject. Each item handles its own taps and reports back through a
 * callback, which leads to the check for the last reveal. Show-all and hide-all change only what
 * is visible and who listens, so an item's active flag keeps telling a tapped item from one that
 * was merely shown.
 */
#include "exercises/ClickShowExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

ClickShowExercise::ClickShowExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.ClickShowExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

// Returns null both for a placement that does not exist and for a missing texture, so callers test
// the result before adding it. The scale works on the natural size: 400 by 300 at 0.5 becomes 200
// by 150.
engine::ImagePtr ClickShowExercise::placePicture(const std::string& suffix, const ClickShowPlacement& p) {
  if (!p.exists) return nullptr;
  std::string pictureName = _filesPrefix + suffix;
  if (!assets->hasTexture(pictureName)) {
    engine::trace(name(), ", no picture ", pictureName);
    return nullptr;
  }
  auto image = engine::Image::create(assets->getTexture(pictureName));
  image->setName(pictureName);
  image->setPosition(p.x, p.y);
  image->setTouchable(false);
  image->setWidth(image->width() * p.scale);
  image->setHeight(image->height() * p.scale);
  image->setSmoothing(true);
  return image;
}

void ClickShowExercise::addToStage() {
  setParameters(*assets);
  // Index 0 puts the background beneath anything already on the stage, such as children added
  // before this call.
  if ((_backgroundImage = placePicture("BG", _background))) addChildAt(_backgroundImage, 0);
  if ((_rubrik = placePicture("rubrik", _rubrikPlacement))) addChild(_rubrik);
  presentExercise();
}

void ClickShowExercise::presentExercise() {
  initCustomTxts();
  engine::TexturePtr click;
  if (assets->hasTexture(CLICK_TEXTURE)) {
    click = assets->getTexture(CLICK_TEXTURE);
  } else {
    // Without the shared art the areas still take taps; help shows them plain white.
    engine::trace(name(), ", no picture ", CLICK_TEXTURE, ": plain tap areas");
    click = engine::Texture::fromColor(4, 4, 0xFFFFFFFF);
  }
  // The items are owned by this exercise, so their callbacks hold it weakly; a shared pointer
  // would make a cycle.
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (const auto& r : _records) {
    engine::TexturePtr picture;
    // A picture whose texture is missing stays null; the item then reveals its text alone.
    if (r.picture) {
      std::string texture = PICTURE_PREFIX + std::to_string(r.picture->id);
      if (assets->hasTexture(texture)) picture = assets->getTexture(texture);
    }
    auto item = std::make_shared<ClickShowObject>(r.click, click, r.picture, picture, r.text, _help, [weakMe] {
      if (auto me = std::static_pointer_cast<ClickShowExercise>(weakMe.lock())) me->itemRevealed();
    });
    _items.push_back(item);
    addChild(item);
  }
  // Every tap area above every text and picture.
  for (auto& i : _items) i->addText(*this);
  for (auto& i : _items) i->addPicture(*this);
  for (auto& i : _items) i->addClick(*this);
  ExerciseBase::presentExercise();
}

// Counts only items that are active, so showing all does not solve the exercise. With no items it
// is true, but itemRevealed runs only when an item calls back.
bool ClickShowExercise::isSolved() const {
  for (const auto& i : _items)
    if (!i->active()) return false;
  return true;
}

void ClickShowExercise::itemRevealed() {
  if (isSolved() && ExerciseBaseServices::shell().pageExerciseCount() == 1)
    ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
}

void ClickShowExercise::showAll() {
  for (auto& i : _items) {
    i->setShowAnswers(true);
    i->removeListener();
  }
}

void ClickShowExercise::hideAll() {
  for (auto& i : _items) {
    // Items revealed by a tap stay revealed and get no listener back; only those opened by showAll
    // are hidden and made tappable again.
    if (i->active()) continue;
    i->setShowAnswers(false);
    i->addListener();
  }
}

void ClickShowExercise::unload() {
  if (isUnloaded()) return;
  guarded("ClickShowExercise unload", [&] {
    for (auto& i : _items) i->unload();
    _items.clear();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

void ClickShowExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  if (_background.exists)
    files::declareBackground(out, objectFolder(), _filesPrefix, _background.x, _background.y, _background.scale);
  if (_rubrikPlacement.exists) files::declareRubrik(out, objectFolder(), _filesPrefix, _rubrikPlacement.x);
  for (const auto& r : _records) {
    if (!r.picture) continue;
    DeclaredPicture p;
    p.folder = objectFolder();
    p.atlas = _filesPrefix + "atlas";
    p.name = PICTURE_PREFIX + std::to_string(r.picture->id);
    p.width = 120;
    p.height = 90;
    p.look = "photo";
    out.picture(p);
  }
}

}  // namespace ebook
