/*
 * Opens and closes picture answers that are paired by index: entry i of _answers holds a text
 * field and perhaps a button, entry i of _pictures the image that appears with them. The setters
 * fill both lists, and presentExercise() turns them into display objects that start hidden unless
 * helpOn is set. Taps reach buttonTouched(), which switches one entry through show(). Show-all
 * uses show() too but leaves the shown flags alone, so hide-all can tell which answers the pupil
 * had opened. Both lists must be complete before presentExercise(), because nothing is built for
 * entries added later.
 */
#include "exercises/ShowAnswerPicturesExercise.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

namespace {
constexpr const char* kListenerKey = "showAnswerButton";
}

// Only loading starts here. Listeners wait for presentExercise(), because weak_from_this() gives
// an empty pointer until a shared_ptr owns the object.
ShowAnswerPicturesExercise::ShowAnswerPicturesExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.ShowAnswerPicturesExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  _format.font = "Arial";
  _format.size = 20;
  _format.color = 0x0000FF;
  _format.hAlign = engine::HAlign::Left;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

// Starts the list afresh, so scales set earlier are lost. _totalNum counts pictures, not answers.
void ShowAnswerPicturesExercise::setPicturesXY(const std::vector<std::array<double, 2>>& xy) {
  _pictures.clear();
  for (const auto& p : xy) _pictures.push_back({p[0], p[1], 1, nullptr});
  _totalNum = static_cast<int>(_pictures.size());
}

void ShowAnswerPicturesExercise::setPicturesPercent(const std::vector<double>& scales) {
  for (std::size_t i = 0; i < scales.size() && i < _pictures.size(); ++i) _pictures[i].scale = scales[i];
}

// Every entry starts over with the defaults of Answer, a 100 by 40 field and no button, so sizes,
// texts and buttons set before this call are gone.
void ShowAnswerPicturesExercise::setAnswerMCsXY(const std::vector<std::array<double, 2>>& xy) {
  _answers.clear();
  for (const auto& p : xy) {
    Answer a;
    a.x = p[0];
    a.y = p[1];
    _answers.push_back(a);
  }
}

void ShowAnswerPicturesExercise::setAnswerMCsDimensions(const std::vector<std::array<double, 2>>& sizes) {
  for (std::size_t i = 0; i < sizes.size() && i < _answers.size(); ++i) {
    _answers[i].width = sizes[i][0];
    _answers[i].height = sizes[i][1];
  }
}

// Surplus texts are ignored, and answers beyond the last text keep the one they had.
void ShowAnswerPicturesExercise::setAnswers(const std::vector<std::string>& answers) {
  for (std::size_t i = 0; i < answers.size() && i < _answers.size(); ++i) _answers[i].text = answers[i];
}

void ShowAnswerPicturesExercise::setSolutionButtonMCsXY(const std::vector<std::array<double, 2>>& xy) {
  for (std::size_t i = 0; i < xy.size() && i < _answers.size(); ++i) {
    _answers[i].buttonX = xy[i][0];
    _answers[i].buttonY = xy[i][1];
    _answers[i].hasButton = true;
  }
}

void ShowAnswerPicturesExercise::setSolutionButtonMCsPercent(const std::vector<double>& scales) {
  for (std::size_t i = 0; i < scales.size() && i < _answers.size(); ++i) _answers[i].buttonScale = scales[i];
}

void ShowAnswerPicturesExercise::setTextsFormat(const std::string& font, double size, std::uint32_t color, bool bold) {
  _format.font = font;
  _format.size = size;
  _format.color = color;
  _format.bold = bold;
}

void ShowAnswerPicturesExercise::addToStage() {
  setParameters(*assets);
  addBackground();
  addRubrik();
  presentExercise();
}

// Switches the touch listener and the hand cursor together; an answer without a button is skipped.
// The fixed key lets the removal name the listener that was added.
void ShowAnswerPicturesExercise::listen(std::size_t index, bool on) {
  auto& button = _answers[index].button;
  if (!button) return;
  if (on) {
    // A weak pointer, because the exercise holds the button and the button its listener: a shared
    // one would close a ring and keep them all alive.
    std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
    button->addEventListener(engine::TouchEvent::TOUCH, kListenerKey, [weakMe, index](engine::Event& e) {
      if (auto me = std::static_pointer_cast<ShowAnswerPicturesExercise>(weakMe.lock())) me->buttonTouched(index, e);
    });
  } else {
    button->removeEventListener(engine::TouchEvent::TOUCH, kListenerKey);
  }
  button->setUseHandCursor(on);
}

void ShowAnswerPicturesExercise::presentExercise() {
  initCustomTxts();
  for (std::size_t i = 0; i < _pictures.size(); ++i) {
    auto& p = _pictures[i];
    std::string texture = PICTURE_PREFIX + std::to_string(i + 1);
    // A missing picture leaves p.image null but keeps its entry, so later pictures still match
    // their answers: without sap_picture_2, answer 3 still opens sap_picture_3.
    if (!assets->hasTexture(texture)) {
      engine::trace(name(), ", no picture ", texture);
      continue;
    }
    p.image = engine::Image::create(assets->getTexture(texture));
    p.image->setName(texture);
    p.image->setPosition(p.x, p.y);
    p.image->setWidth(p.image->width() * p.scale);
    p.image->setHeight(p.image->height() * p.scale);
    p.image->setTouchable(false);
    p.image->setVisible(false);
    addChild(p.image);
  }
  std::vector<engine::TexturePtr> frames = assets->getTextures(BUTTON_PREFIX);
  for (std::size_t i = 0; i < _answers.size(); ++i) {
    auto& a = _answers[i];
    a.field = engine::TextField::create(a.width, a.height, "", _format);
    a.field->setAutoScale(true);
    a.field->setPosition(a.x, a.y);
    a.field->setTouchable(false);
    addChild(a.field);
    if (showTextFieldBorder) {
      // A thin outline round the box, for laying out a page.
      const double t = 1;
      // The strips lie inside the box: for a 100 by 40 box at (10, 20) the bottom one starts at y
      // = 20 + 40 - 1 = 59 and the right one at x = 10 + 100 - 1 = 109.
      const engine::Rect sides[] = {
          {a.x, a.y, a.width, t}, {a.x, a.y + a.height - t, a.width, t}, {a.x, a.y, t, a.height}, {a.x + a.width - t, a.y, t, a.height}};
      for (const auto& r : sides) {
        auto q = engine::Quad::create(r.width, r.height, 0x000000);
        q->setPosition(r.x, r.y);
        q->setTouchable(false);
        addChild(q);
      }
    }
    if (frames.empty() || !a.hasButton) continue;
    a.button = engine::FrameClip::create(frames);
    a.button->setName("sa_chkbtn_" + std::to_string(i));
    a.button->setLoop(false);
    a.button->pause();
    a.button->setCurrentFrame(std::min<int>(HIDDEN_FRAME, a.button->numFrames() - 1));
    a.button->setWidth(a.button->width() * a.buttonScale);
    a.button->setHeight(a.button->height() * a.buttonScale);
    a.button->setPosition(a.buttonX, a.buttonY);
    listen(i, true);
    addChild(a.button);
  }
  // Has to follow the loops, since show() works on the fields, buttons and images they make.
  if (helpOn) showAll();
  ExerciseBase::presentExercise();
}

// Switches button frame, text and picture together and passes over whichever the entry lacks;
// there may be more answers than pictures. Leaves a.shown alone, which records the pupil's own
// taps.
void ShowAnswerPicturesExercise::show(std::size_t index, bool on) {
  auto& a = _answers[index];
  if (a.button) a.button->setCurrentFrame(std::min<int>(on ? SHOWN_FRAME : HIDDEN_FRAME, a.button->numFrames() - 1));
  if (a.field) a.field->setText(on ? a.text : std::string());
  if (index < _pictures.size() && _pictures[index].image) _pictures[index].image->setVisible(on);
}

void ShowAnswerPicturesExercise::buttonTouched(std::size_t index, engine::Event& event) {
  if (isUnloaded() || index >= _answers.size()) return;
  auto& a = _answers[index];
  if (!ItemChecking::endedTouch(event, a.button.get())) return;
  engine::trace("Show Answer Pictures Exercise, Hit Button ", index + 1, " Clicked");
  bool open = a.button->currentFrame() == HIDDEN_FRAME;
  show(index, open);
  a.shown = open;
  // Answers without a button can't be tapped and count as open. With buttons on answers 1 and 3 of
  // three, opening those two makes isSolved true, and closing either makes it false again.
  isSolved = std::all_of(_answers.begin(), _answers.end(),
                         [](const Answer& x) { return !x.button || x.button->currentFrame() == SHOWN_FRAME; });
}

void ShowAnswerPicturesExercise::showAll() {
  for (std::size_t i = 0; i < _answers.size(); ++i) {
    show(i, true);
    // Without its listener a button can't close its answer while all are shown; hideAll() puts the
    // listener back.
    listen(i, false);
  }
}

void ShowAnswerPicturesExercise::hideAll() {
  for (std::size_t i = 0; i < _answers.size(); ++i) {
    // Answers the pupil had opened stay open. After a start with helpOn no entry is marked as
    // shown, so all of them close.
    if (!_answers[i].shown) show(i, false);
    listen(i, true);
  }
}

void ShowAnswerPicturesExercise::unload() {
  if (isUnloaded()) return;
  guarded("ShowAnswerPicturesExercise unload", [&] {
    for (std::size_t i = 0; i < _answers.size(); ++i) {
      // Comes before the resets below, as listen() does nothing once the button pointer is null.
      listen(i, false);
      if (_answers[i].field) _answers[i].field->removeFromParent(true);
      if (_answers[i].button) _answers[i].button->removeFromParent(true);
      _answers[i].field.reset();
      _answers[i].button.reset();
    }
    for (auto& p : _pictures) {
      if (p.image) p.image->removeFromParent(true);
      p.image.reset();
    }
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  // Stands outside the guarded block, so that trouble while removing the children doesn't keep the
  // base class from unloading.
  ExerciseBase::unload();
}

void ShowAnswerPicturesExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  for (std::size_t i = 0; i < _pictures.size(); ++i) {
    DeclaredPicture p;
    p.folder = objectFolder();
    p.name = PICTURE_PREFIX + std::to_string(i + 1);
    p.width = 240;
    p.height = 180;
    p.label = "answer " + std::to_string(i + 1);
    p.look = "photo";
    out.picture(p);
  }
}

}  // namespace ebook
