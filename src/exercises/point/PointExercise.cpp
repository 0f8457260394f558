/*
 * Builds the objects from the parameter file and judges touches on them against the position of
 * the page audio. addToStage reads the file and calls presentExercise, which makes the pictures
 * and texts, schedules the pixel maps and starts a per-frame check. That check, applyTouchRule,
 * attaches or detaches the listeners as the player's state changes; a touch then goes to judge
 * and, when right, on to solve. The listeners hold pointers into pointObjects, so the vector must
 * not grow or be reordered while they are attached.
 */
#include "exercises/point/PointExercise.hpp"

#include "base/Guard.hpp"
#include "declarations/PointExerciseAssets.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "exercises/ItemChecking.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "pointExercise";
}

PointExercise::PointExercise(nlohmann::json notifications, std::string notificationText)
    : ExerciseBase("exercises.PointExercise.PointExercise", std::move(notifications), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  loadAssets();
}

void PointExercise::addToStage() {
  if (auto document = assets->getXml(PARAMS))
    _params = ExerciseParams::fromDocument<PointExerciseParams>(*document);
  else
    _params = std::make_shared<PointExerciseParams>();
  // 0 means the file names no colour, so the default stays. A black written as 0 therefore counts
  // as absent too.
  if (_params->imageGlowColor != 0) imageGlowColor = _params->imageGlowColor;
  if (_params->textHighlightColor != 0) textHighlightColor = _params->textHighlightColor;
  handleHtmlTexts = _params->handleHtmlTexts;

  setParameters(*assets);
  for (auto& record : _params->imagesParams) {
    auto picture = record.toImage(*assets);
    if (!picture) continue;
    // Page pictures never count as hit, so they cannot take touches from the objects.
    picture->hitTestHook = [](const engine::Point&) { return false; };
    addChild(picture);
    _bgImages.push_back(picture);
  }
  for (auto& t : _params->textsParams)
    customTxts.push_back(Tools::makeCustomText(t.text(), t.x().value_or(0), t.y().value_or(0), t.width().value_or(200),
                                               t.height().value_or(40), t.fontName(), t.fontSize(), t.fontColor(),
                                               t.fontBold(), t.align(), "center"));
  presentExercise();
}

void PointExercise::presentExercise() {
  initCustomTxts();
  for (auto& object : _params->pointObjects) {
    object.createAlphaImage(assets.get());
    if (object.alphaImage) addChild(object.alphaImage);
    object.createText();
    if (object.text) addChild(object.text);
  }
  _atlas = assets->getTextureAtlas(ATLAS);
  if (_atlas) {
    // The atlas picture is read a second time, on the next frame, for the pixel maps;
    // until then the pictures take no touches (the texts do).
    delayedCall([this] { cutPixelMaps(); }, 0);
  }
  _presented = true;
  // Asking once per frame lets the listeners follow the player's state without a notification from
  // the player.
  addFrameHandler([this](double) { applyTouchRule(); });
  ExerciseBase::presentExercise();
}

void PointExercise::cutPixelMaps() {
  std::string file =
      ExerciseBaseServices::shell().applicationDirectory() + "/" + objectFolder() + "/" + ATLAS + ".png";
  auto picture = engine::Texture::fromFile(file, true);
  if (!picture || !picture->pixels()) return;
  const engine::PixelData& whole = *picture->pixels();
  // Each map is cut to its region's rectangle and filed under the region's name. createAlphaImage
  // names a picture after its texture, so that name finds the map again below.
  for (const std::string& regionName : _atlas->getNames()) {
    auto region = _atlas->getTexture(regionName);
    if (!region) continue;
    const engine::Rect& r = region->region();
    _atlasBitmapData[regionName] =
        whole.cut(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
  }
  // whole refers to this picture's own pixels, so the picture can go only after the last cut.
  picture->dispose();
  for (auto& object : _params->pointObjects) {
    if (!object.alphaImage) continue;
    auto it = _atlasBitmapData.find(object.alphaImage->name());
    // A null map leaves the picture without touches, since its hit test fails when there is no
    // data.
    object.setPixelMap(it == _atlasBitmapData.end() ? nullptr : it->second);
  }
  _mapsReady = true;
}

void PointExercise::setListening(PointObjectParams& object, bool on) {
  PointObjectParams* raw = &object;
  auto attach = [this, raw, on](engine::DisplayObject* target, const char* what) {
    if (!target) return;
    if (on) {
      target->addEventListener(engine::TouchEvent::TOUCH, kKey, [this, raw, target, what](engine::Event& e) {
        if (!ItemChecking::endedTouch(e, target)) return;
        // An exception from judging is logged here and does not spread into the event dispatch.
        try {
          judge(*raw, what);
        } catch (const std::exception& ex) {
          engine::trace("PointExercise, touch error: ", ex.what());
        }
      });
    } else {
      target->removeEventListener(engine::TouchEvent::TOUCH, kKey);
    }
    target->setUseHandCursor(on);
  };
  attach(object.alphaImage.get(), "image");
  attach(object.text.get(), "text");
}

void PointExercise::applyTouchRule() {
  if (!_presented || !_params) return;
  std::string state = ExerciseBaseServices::audioPlayer().state();
  bool on = state == "isPlaying" || state == "isPaused";
  // Work is done only when the answer changes: going from playing to paused keeps the listeners,
  // while any state other than these two removes them.
  if (on == _imageListenersActive) return;
  _imageListenersActive = on;
  // Solved objects are passed over; otherwise restarting the audio would make them touchable
  // again.
  for (auto& object : _params->pointObjects)
    if (!object.solved) setListening(object, on);
}

void PointExercise::judge(PointObjectParams& object, const std::string& what) {
  if (object.solved) return;
  if (what == "image")
    engine::trace("Image Clicked: ", object.alphaImage ? object.alphaImage->name() : std::string());
  else
    engine::trace("Text Clicked: ", object.text ? object.text->text() : std::string());
  // The position is read at the moment of the touch, so the same object can be wrong now and right
  // later.
  double position = ExerciseBaseServices::audioPlayer().audioPosition();
  if (object.contains(position)) {
    ExerciseBaseServices::sounds().playCorrectSound();
    solve(object);
  } else {
    ExerciseBaseServices::sounds().playWrongSound();
  }
  // Runs after right and wrong touches alike, though only a right one can complete the set.
  bool all = std::all_of(_params->pointObjects.begin(), _params->pointObjects.end(),
                         [](const PointObjectParams& o) { return o.solved; });
  if (all && (ExerciseBaseServices::shell().pageExerciseCount() == 1 || _forceBravo)) {
    ExerciseBaseServices::audioPlayer().stopAudio();
    ExerciseBaseServices::shell().playBravo();
  }
}

void PointExercise::solve(PointObjectParams& object) {
  if (object.alphaImage)
    object.alphaImage->setFilter(std::make_shared<engine::GlowFilter>(imageGlowColor, 1, GLOW_BLUR, 2, 0.5));
  if (object.text) {
    if (handleHtmlTexts && object.text->isHtml())
      object.text->setText(TextParams::rewriteHtmlFontColor(object.text->text(), textHighlightColor));
    object.text->setColor(textHighlightColor);
  }
  object.solved = true;
  setListening(object, false);
}

void PointExercise::unload() {
  if (isUnloaded()) return;
  auto keep = weak_from_this().lock();
  guarded("PointExercise unload", [&] {
    // An exercise unloaded before it was presented leaves the page audio alone. Clearing the flag
    // makes applyTouchRule return at once from here on.
    if (_presented) ExerciseBaseServices::audioPlayer().stopAudio();
    _presented = false;
    if (_params)
      for (auto& object : _params->pointObjects) {
        // Has to come before object.unload, which resets the two pointers setListening works on.
        setListening(object, false);
        object.unload();
      }
    for (auto& picture : _bgImages) {
      picture->hitTestHook = nullptr;
      Dispose::image(picture);
    }
    _bgImages.clear();
    _atlasBitmapData.clear();
    Dispose::atlas(_atlas);
    _atlas.reset();
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

void PointExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  std::vector<std::string> words{"one", "two", "three"};
  if (!out.folderWords.empty()) words = out.folderWords;
  files::declarePointObject(out, objectFolder(), position().objNo, words);
}

}  // namespace ebook
