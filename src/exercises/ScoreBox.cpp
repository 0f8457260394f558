#include "exercises/ScoreBox.hpp"

#include <cmath>

#include "engine/core/Trace.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/Event.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ScoreBoxAssets.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"

namespace ebook {

namespace {
// Interim nine-slice box: the corners keep their size, edges and centre stretch.
engine::DisplayObjectPtr nineSlice(const engine::TexturePtr& texture, const engine::Rect& centre, double width,
                                   double height) {
  auto box = std::make_shared<engine::Sprite>();
  double tw = texture->width(), th = texture->height();
  double xs[4] = {0, centre.x, centre.right(), tw};
  double ys[4] = {0, centre.y, centre.bottom(), th};
  double left = centre.x, right = tw - centre.right(), top = centre.y, bottom = th - centre.bottom();
  double sx = std::min(1.0, width / std::max(left + right, 1e-9));
  double sy = std::min(1.0, height / std::max(top + bottom, 1e-9));
  double dx[4] = {0, left * sx, width - right * sx, width};
  double dy[4] = {0, top * sy, height - bottom * sy, height};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      engine::Rect region(xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]);
      if (region.isEmpty() || dx[c + 1] <= dx[c] || dy[r + 1] <= dy[r]) continue;
      auto piece = engine::Image::create(engine::Texture::fromTexture(texture, region));
      piece->setPosition(dx[c], dy[r]);
      piece->setWidth(dx[c + 1] - dx[c]);
      piece->setHeight(dy[r + 1] - dy[r]);
      box->addChild(piece);
    }
  return box;
}
}  // namespace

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
  for (auto& e : exercises) _pending.push_back(e);

  addEventListener(engine::Event::ADDED_TO_STAGE, "scoreBox", [this](engine::Event&) {
    if (_addedToStage) return;
    _addedToStage = true;
    removeEventListener(engine::Event::ADDED_TO_STAGE, "scoreBox");
    updateScore();
  });

  _assets = engine::AssetManager::create(1, false);
  std::string folder = ExerciseBaseServices::shell().applicationDirectory() + "/" + ScoreBoxAssets::FOLDER + "/";
  _assets->enqueueFile(folder + ScoreBoxAssets::ATLAS + ".png");
  _assets->enqueueFile(folder + ScoreBoxAssets::ATLAS + ".xml");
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
    _box = nineSlice(_assets->getTexture(textureName), ScoreBoxAssets::centre(), _width, _height);
    _box->setName(textureName);
    addChild(_box);
  } else {
    engine::trace("ScoreBox, ", textureName, " not found");
  }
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
  _unloaded = true;
  auto keep = weak_from_this().lock();
  try {
    if (_text) _text->removeFromParent(true);
    if (_box) _box->removeFromParent(true);
    if (_assets) {
      _assets->dispose();
      _assets->purge();
    }
    _exercises.clear();
    _pending.clear();
    removeChildren(0, -1, true);
    removeFromParent(false);
    dispose();
  } catch (...) {
  }
}

}  // namespace ebook
