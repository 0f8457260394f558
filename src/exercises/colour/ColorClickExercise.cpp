/*
 * Runs a colouring exercise from loading to completion. The configuration is only stored at first;
 * addToStage and presentExercise then build the song button, the palette, the regions and a hidden
 * answer layer from it. A touch on a swatch sets the palette's current colour, and a touch on a
 * region tests that colour against the region's answers and groups before tinting it. Regions
 * answer touches only after readMasks has handed out their masks, a frame later. Palette and
 * regions point at swatches without owning them, which fixes the order of the steps in unload.
 */
#include "exercises/colour/ColorClickExercise.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "exercises/ItemChecking.hpp"
#include "games/GameParts.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "colorClick";

// Runs fn when a touch on the object ends. The closure holds a plain pointer, because a shared one
// stored in the object's own listener would keep the object alive for good. An exception from fn
// is traced here and goes no further than this touch.
void listen(engine::DisplayObject& object, std::function<void()> fn) {
  engine::DisplayObject* raw = &object;
  object.addEventListener(engine::TouchEvent::TOUCH, kKey, [raw, fn = std::move(fn)](engine::Event& e) {
    if (!ItemChecking::endedTouch(e, raw)) return;
    try {
      fn();
    } catch (const std::exception& ex) {
      engine::trace("Color Click Exercise, touch error: ", ex.what());
    }
  });
  object.setUseHandCursor(true);
}
}  // namespace

ColorClickExercise::ColorClickExercise(nlohmann::json notifications, std::string notificationText)
    : ExerciseBase("exercises.Color.ColorClickExercise", std::move(notifications), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + FOLDER);
  loadAssets();
}

void ColorClickExercise::addColorItem(const ColorItem& item) { _items.push_back(item); }

void ColorClickExercise::setColorPalette(const PanelRect& panel, const std::vector<Swatch>& swatches) {
  _panelRect = panel;
  _swatches = swatches;
}

void ColorClickExercise::addToStage() {
  setParameters(*assets);
  addRubrik();
  // Index 0 puts the background beneath whatever the exercise already holds.
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  _atlas = assets->getTextureAtlas(ATLAS);
  _objectAtlas = assets->getTextureAtlas(OBJECT_ATLAS);
  presentExercise();
}

void ColorClickExercise::presentExercise() {
  initCustomTxts();
  // The folder's song loops at the games' volume, with its on/off button.
  if (assets->hasSound(GameSong::SOUND_NAME)) {
    engine::trace("BackGround Sound Found");
    _song = GameParts::startSong(*assets);
    _songButton = GameParts::makeToggle(*assets, _song);
    if (_songButton) {
      _songButton->setPosition(SONG_BUTTON_X, SONG_BUTTON_Y);
      addChild(_songButton);
    }
  }
  // Added before the palette and the regions, so regions moved into this sprite lie beneath those
  // still waiting for a colour.
  if (_useColoredSprite) {
    _colouredSprite = std::make_shared<engine::Sprite>();
    _colouredSprite->setName("color_coloured");
    addChild(_colouredSprite);
  }

  _palette = std::make_shared<ColorPalette>(_panelRect.x, _panelRect.y, _panelRect.width, _panelRect.height);
  engine::TexturePtr fill = assets->getTexture(SWATCH_FILL);
  engine::TexturePtr border = assets->getTexture(SWATCH_BORDER);
  // Both pictures are needed for a swatch; if either is missing the palette stays an empty panel.
  // Numbers come from the position, so the first swatch is 1, and these are the numbers that the
  // regions' answers refer to.
  for (std::size_t n = 0; n < _swatches.size() && fill && border; ++n) {
    const Swatch& s = _swatches[n];
    auto item = std::make_shared<ColorPaletteItem>(static_cast<int>(n) + 1, s.code, fill, border, s.x, s.y, s.width,
                                                   s.height);
    ColorPaletteItem* raw = item.get();
    listen(*item, [this, raw] { swatchTapped(*raw); });
    _palette->addChild(item);
    _palette->colors.push_back(item);
  }
  addChild(_palette);

  for (const ColorItem& item : _items) {
    // Ids count from 1 and picture names from 0: item 3 uses "color_item_2". The region takes the
    // same name below, and readMasks finds its mask by it.
    std::string pictureName = REGION_PREFIX + std::to_string(item.id - 1);
    if (!assets->hasTexture(pictureName)) {
      engine::trace(name(), ", region picture ", pictureName, " is not there; the region is left out");
      continue;
    }
    auto region = std::make_shared<ColorObject>(assets->getTexture(pictureName), item.id, item.x, item.y, item.scale,
                                                item.answer);
    region->setName(pictureName);
    if (_initialObjAlpha != 1) region->setAlpha(_initialObjAlpha);
    ColorObject* raw = region.get();
    listen(*region, [this, raw] { regionTapped(*raw); });
    addChild(region);
    _colorObj.push_back(region);
  }
  readMasks();

  // The answer layer: each region in one of its accepted colours, drawn once.
  for (const auto& region : _colorObj) {
    auto copy = engine::Image::create(region->texture());
    copy->setName(region->name() + "_solution");
    copy->setPosition(region->x(), region->y());
    copy->setWidth(region->width());
    copy->setHeight(region->height());
    if (!region->answer.empty()) {
      int pick = static_cast<int>(Tools::randomNumberBetween(0, static_cast<double>(region->answer.size()) - 1));
      // A region without answers, or whose picked number has no swatch, keeps the untinted picture
      // in the answer layer.
      if (ColorPaletteItem* swatch = _palette->swatch(region->answer[pick])) copy->setColor(swatch->code);
    }
    // The copies lie above the regions, so they must refuse every hit; otherwise a shown answer
    // would swallow the touches meant for the region below.
    copy->hitTestHook = [](const engine::Point&) { return false; };
    copy->setVisible(false);
    addChild(copy);
    _solution.push_back(copy);
  }
  ExerciseBase::presentExercise();
}

// Cuts the atlas picture into one block of pixels per region name and gives each region the block
// that bears its own name. Without an object atlas, or if the picture has no pixels, no masks are
// set and masksReady stays false.
void ColorClickExercise::readMasks() {
  if (!_objectAtlas) return;
  std::string file = ExerciseBaseServices::shell().applicationDirectory() + "/" + objectFolder() + "/" + OBJECT_ATLAS +
                     ".png";
  // Decoded on the next frame, after the exercise has shown itself; until then touches
  // pass through the regions.
  delayedCall(
      [this, file] {
        auto picture = engine::Texture::fromFile(file, true);
        if (!picture || !picture->pixels()) return;
        const engine::PixelData& whole = *picture->pixels();
        for (const std::string& regionName : _objectAtlas->getNames()) {
          auto region = _objectAtlas->getTexture(regionName);
          if (!region) continue;
          const engine::Rect& r = region->region();
          _masks[regionName] = whole.cut(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                         static_cast<int>(r.height));
        }
        // The pixels being cut belong to this picture, so it can go only after the last cut.
        picture->dispose();
        for (auto& region : _colorObj) {
          auto it = _masks.find(region->name());
          if (it != _masks.end()) region->setBitmapData(it->second);
        }
        _masksReady = true;
      },
      0);
}

void ColorClickExercise::swatchTapped(ColorPaletteItem& swatch) {
  engine::trace(name(), ", Color Item : ", swatch.id, ", Clicked");
  _palette->select(swatch);
}

// Looks through the groups that contain the region for a member already coloured. The break leaves
// only the inner loop, so with several such groups the last one decides: for groups {1, 2} and {2,
// 3}, with 1 red and 3 blue, region 2 gets blue. Null means that no group restricts the colour
// yet.
ColorPaletteItem* ColorClickExercise::groupColor(const ColorObject& region) const {
  ColorPaletteItem* found = nullptr;
  for (const auto& group : _colorGroups) {
    if (std::find(group.begin(), group.end(), region.i) == group.end()) continue;
    for (int member : group) {
      if (member < 1 || member > static_cast<int>(_colorObj.size())) continue;
      if (ColorPaletteItem* c = _colorObj[member - 1]->currColor) {
        found = c;
        break;
      }
    }
  }
  return found;
}

// A coloured region, or a tap before any swatch is chosen, ends here without a sound. In the
// strict mode the swatch number must be among the answers: with answers {1, 3}, swatch 2 gives the
// wrong sound. The group test applies in the free mode too.
void ColorClickExercise::regionTapped(ColorObject& region) {
  engine::trace(name(), ", Color Object ", region.i, " Clicked");
  if (region.occupied) return;
  ColorPaletteItem* swatch = _palette ? _palette->currColor : nullptr;
  if (!swatch) return;
  bool accepted = _free || std::find(region.answer.begin(), region.answer.end(), swatch->id) != region.answer.end();
  if (!accepted) {
    ExerciseBaseServices::sounds().playWrongSound();
  } else {
    ColorPaletteItem* group = groupColor(region);
    // Swatches are compared by identity, so two swatches with the same colour code still count as
    // different colours within a group.
    if (!group || group == swatch) {
      colour(region, *swatch);
      ExerciseBaseServices::sounds().playCorrectSound();
    } else {
      ExerciseBaseServices::sounds().playWrongSound();
    }
  }
  checkCompletion();
}

void ColorClickExercise::colour(ColorObject& region, ColorPaletteItem& swatch) {
  region.colourWith(swatch);
  // Without its listener the region takes no further taps, which makes the first colour final.
  region.removeEventListener(engine::TouchEvent::TOUCH, kKey);
  region.setUseHandCursor(false);
  if (_colouredSprite) {
    // The shared pointer keeps the region alive between leaving its old parent and joining the new
    // one, and addChild needs it.
    auto keep = std::static_pointer_cast<ColorObject>(region.self());
    region.removeFromParent(false);
    _colouredSprite->addChild(keep);
  }
}

void ColorClickExercise::checkCompletion() {
  // The test for an empty list is needed because all_of is true for an empty range, which would
  // celebrate a picture without regions. The free mode asks only for a colour, the strict mode for
  // a listed one.
  bool complete = !_colorObj.empty() && std::all_of(_colorObj.begin(), _colorObj.end(), [this](const ColorObjectPtr& r) {
    return _free ? r->occupied : r->solved;
  });
  engine::trace(name(), ", Check Completion : ", complete ? "true" : "false");
  if (!complete) return;
  if (ExerciseBaseServices::shell().pageExerciseCount() == 1 || _forceBravo) {
    ExerciseBaseServices::shell().playBravo();
    ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
  }
}

// Only the answer copies change. The regions keep their own state, so showing the answers does not
// complete the picture.
void ColorClickExercise::showAll() {
  engine::trace(name(), ", showAll called");
  for (auto& copy : _solution) copy->setVisible(true);
}

void ColorClickExercise::hideAll() {
  engine::trace(name(), ", hideAll called");
  for (auto& copy : _solution) copy->setVisible(false);
}

void ColorClickExercise::unload() {
  if (isUnloaded()) return;
  // Holds the exercise until this method returns, in case the unloading drops the last other
  // reference to it.
  auto keep = weak_from_this().lock();
  guarded("ColorClickExercise unload", [&] {
    if (_songButton) _songButton->unload();
    GameParts::stopSong(_song);
    _songButton.reset();
    _song.reset();
    Dispose::atlas(_atlas);
    Dispose::atlas(_objectAtlas);
    _atlas.reset();
    _objectAtlas.reset();
    for (auto& region : _colorObj) {
      guarded("ColorClickExercise region unload", [&] {
        // The swatch belongs to the palette, which is unloaded further down, so the pointer is
        // cleared first. Each region has its own guard, separate from the rest of the unloading.
        region->currColor = nullptr;
        region->setBitmapData(nullptr);
        Dispose::image(region);
      }, [] {
        engine::trace("Color Object unload Error !!!!");
      });
    }
    for (auto& copy : _solution) Dispose::image(copy);
    if (_palette) _palette->unload();
    if (_colouredSprite) Dispose::sprite(_colouredSprite);
    _colorObj.clear();
    _solution.clear();
    _palette.reset();
    _colouredSprite.reset();
    _masks.clear();
  }, [&] {
    engine::trace(name(), ", unload Error");
  });
  ExerciseBase::unload();
}

// Declares one picture per configured item, under the names that presentExercise looks up, so the
// items must be added before this is called.
void ColorClickExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  for (const ColorItem& item : _items)
    out.picture({.folder = objectFolder(), .name = REGION_PREFIX + std::to_string(item.id - 1), .width = 160,
                 .height = 120, .atlas = OBJECT_ATLAS, .label = "part " + std::to_string(item.id), .look = "icon"});
}

}  // namespace ebook
