/*
 * Shows the summed score of several exercises as "n / m" over a scalable box picture. The
 * constructor makes the text and queues the atlas; when loading completes, build() adds the
 * picture and text and registers the waiting exercises. Registration hands an exercise a pointer
 * to this box, and updateScore() asks the registered exercises afresh at each call. The box holds
 * them weakly, so it does not keep them alive.
 */
#include "exercises/ScoreBox.hpp"

#include <cmath>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/Event.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ScoreBoxAssets.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Scale9Image.hpp"

namespace ebook {


// Sizes round down and positions toward zero: width 120.9 gives 120, x -3.7 gives -3.
ScoreBox::ScoreBox(std::vector<std::shared_ptr<ExerciseBase>> exercises, double x, double y, double width, double height,
                   std::string type, std::string font, double size, std::uint32_t color, bool bold)
    : _type(std::move(type)), _width(static_cast<int>(std::floor(width))), _height(static_cast<int>(std::floor(height))) {
  setName("exercises.ScoreBox");
  setPosition(std::trunc(x), std::trunc(y));
  engine::TextFormat format;
  format.font = std::move(font);
  format.size = size;
  format.color = color;
  format.bold = bold;
  format.hAlign = engine::HAlign::Right;
  format.vAlign = engine::VAlign::Center;
  _text = engine::TextField::create(_width, _height, "/", format);
  _text->setAutoScale(true);
  _text->setPosition(-20, -2);
  // Registration is left to build(): it calls shared_from_this(), which needs an owning
  // shared_ptr, and there is none yet inside this constructor.
  for (auto& e : exercises) _pending.push_back(e);

  addEventListener(engine::Event::ADDED_TO_STAGE, "scoreBox", [this](engine::Event&) {
    if (_addedToStage) return;
    _addedToStage = true;
    removeEventListener(engine::Event::ADDED_TO_STAGE, "scoreBox");
    updateScore();
  });

  _assets = engine::AssetManager::create(1, false);
  _assets->enqueueFile(CarriedAssets::path(ScoreBoxAssets::ATLAS, "png"));
  _assets->enqueueFile(CarriedAssets::path(ScoreBoxAssets::ATLAS, "xml"));
  _assets->loadQueue([this](double ratio) {
    if (ratio >= 1) build();
  });
}

ScoreBox::~ScoreBox() {
  if (_assets) _assets->dispose();
}

void ScoreBox::build() {
  if (_unloaded) return;
  auto keep = weak_from_this().lock();
  std::string textureName = std::string(ScoreBoxAssets::TEXTURE_PREFIX) + _type;
  if (_assets->hasTexture(textureName)) {
    _box = Scale9Image::create(_assets->getTexture(textureName), ScoreBoxAssets::centre());
    _box->setName(textureName);
    _box->setWidth(_width);
    _box->setHeight(_height);
    addChild(_box);
  } else {
    engine::trace("ScoreBox, ", textureName, " not found");
  }
  // Added after the picture so that the score is drawn over it, and added even when the texture is
  // absent.
  addChild(_text);
  auto pending = std::move(_pending);
  _pending.clear();
  std::vector<std::shared_ptr<ExerciseBase>> list;
  for (auto& w : pending)
    if (auto e = w.lock()) list.push_back(e);
  addExercises(list);
}

void ScoreBox::addExercises(const std::vector<std::shared_ptr<ExerciseBase>>& exercises) {
  for (auto& e : exercises) addExercise(e);
}

// Null, uncheckable and free-writing exercises are not registered. An exercise added twice counts
// twice.
void ScoreBox::addExercise(const std::shared_ptr<ExerciseBase>& exercise) {
  if (_unloaded) return;
  if (exercise && exercise->isCheckable()) {
    auto* writing = dynamic_cast<const FreeWritingCapable*>(exercise.get());
    if (!writing || !writing->isFree()) {
      _exercises.push_back(exercise);
      exercise->setScoreBox(std::static_pointer_cast<ScoreBox>(shared_from_this()));
    }
  }
  updateScore();
}

void ScoreBox::updateScore() {
  if (_unloaded) return;
  // Summed from zero, so repeated calls do not accumulate: 3 of 5 and 2 of 4 show as 5 / 9.
  // Exercises that are gone or no longer checkable drop out.
  _score = 0;
  _total = 0;
  for (auto& w : _exercises)
    if (auto e = w.lock(); e && e->isCheckable()) {
      _score += e->score();
      _total += e->totalNum();
    }
  setScore(_score, _total);
}

void ScoreBox::setScore(int correct, int total) {
  if (_text) _text->setText(std::to_string(correct) + " / " + std::to_string(total));
}

void ScoreBox::unload() {
  if (_unloaded) return;
  // Set first, so that calls arriving during the teardown return at once.
  _unloaded = true;
  // Leaving the parent may drop the last outside reference; this one keeps the box alive until
  // dispose() has run.
  auto keep = weak_from_this().lock();
  guarded("ScoreBox unload", [&] {
    if (_text) _text->removeFromParent(true);
    if (_box) _box->unload();
    if (_assets) {
      _assets->dispose();
      _assets->purge();
    }
    _exercises.clear();
    _pending.clear();
    removeChildren(0, -1, true);
    removeFromParent(false);
    dispose();
  }, silently);
}

}  // namespace ebook
