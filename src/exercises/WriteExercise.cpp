/*
 * Builds one WriteSentence per record and keeps the counters that the score box and the navigation
 * bar's check button depend on. Typing arrives through a sentence's onChange and a tap through
 * checkButtonTouched(); both lead to checkCompletion(), which recounts before it notifies anyone.
 * checkAll() and uncheckAll() recount on their own. Records must be added before
 * presentExercise(), which also settles whether the exercise is free; until then isFree() is
 * false.
 */
#include "exercises/WriteExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ItemChecking.hpp"
#include "exercises/ScoreBox.hpp"

namespace ebook {

WriteExercise::WriteExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.WriteExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _isCheckable = true;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

// Returns null both when there is no such picture, which passes silently, and when the picture has
// no record, which is traced.
engine::ImagePtr WriteExercise::placePicture(const std::string& suffix, const std::optional<WritePictureRecord>& record) {
  std::string pictureName = _filesPrefix + suffix;
  if (!assets->hasTexture(pictureName)) return nullptr;
  if (!record) {
    engine::trace(name(), ", ", pictureName, " has no placement and is not shown");
    return nullptr;
  }
  auto image = engine::Image::create(assets->getTexture(pictureName));
  image->setName(pictureName);
  image->setPosition(record->x, record->y);
  image->setTouchable(false);
  image->setWidth(image->width() * record->scale);
  image->setHeight(image->height() * record->scale);
  addChild(image);
  return image;
}

void WriteExercise::addToStage() {
  setParameters(*assets);
  _backgroundImage = placePicture("BG", _backgroundParams);
  _rubrik = placePicture("rubrik", _rubrikParams);
  presentExercise();
}

void WriteExercise::presentExercise() {
  initCustomTxts();
  std::vector<engine::TexturePtr> frames = assets->getTextures(CHECK_BUTTON_PREFIX);
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (const auto& r : _records) {
    // The button's listener finds its sentence by its place in the list.
    std::size_t index = _sentences.size();
    // Captures the index, not the sentence: the sentence holds the button and the button this
    // listener, so a shared pointer here would close a ring. unload() empties the list, and the
    // range check then stops a late touch.
    auto listener = [weakMe, index](engine::Event& e) {
      if (auto me = std::static_pointer_cast<WriteExercise>(weakMe.lock()))
        if (index < me->_sentences.size()) me->checkButtonTouched(me->_sentences[index], e);
    };
    auto button = ExerciseCheckButton::create(frames, r.id, r.button.x, r.button.y, r.button.scale, listener,
                                              engine::TouchEvent::TOUCH, ExerciseCheckButton::DISABLED, false);
    auto sentence = std::make_shared<WriteSentence>(r.id, r.texts, button);
    // Typing recounts but leaves the score box alone; a tap on a check button refreshes it.
    sentence->onChange = [weakMe] {
      if (auto me = std::static_pointer_cast<WriteExercise>(weakMe.lock())) me->checkCompletion(false);
    };
    addChild(sentence);
    _sentences.push_back(sentence);
    if (sentence->isFree()) ++_freeSentences;
  }
  // One sentence with answers keeps the whole exercise checkable: with three sentences of which
  // two are free, 2 == 3 fails. Without sentences 0 == 0 holds, and the exercise counts as free.
  if (_freeSentences == static_cast<int>(_sentences.size())) {
    _isFree = true;
    _isCheckable = false;
  }
  _totalNum = static_cast<int>(_sentences.size());
  ExerciseBase::presentExercise();
}

WriteSentencePtr WriteExercise::sentence(int n) const {
  if (n < 1 || n > static_cast<int>(_sentences.size())) return nullptr;
  return _sentences[static_cast<std::size_t>(n - 1)];
}

// The pointers are borrowed from _sentences and hold only as long as it does, so the list is made
// anew for each count.
std::vector<CheckableItem*> WriteExercise::items() const {
  std::vector<CheckableItem*> out;
  for (const auto& s : _sentences) out.push_back(s.get());
  return out;
}

void WriteExercise::recountAll() {
  ItemChecking::Counts c = ItemChecking::count(items());
  _activeNum = c.active;
  _checkedNum = c.checked;
  _correctNum = c.correct;
  _score = c.score;
}

// A tap turns enabled into correct or wrong, and either of these back into enabled. Flag and
// colours are set one by one here, not through setChecked(), whose way back also calls
// givenAnswers().
void WriteExercise::checkButtonTouched(const WriteSentencePtr& sentence, engine::Event& event) {
  if (!sentence || isUnloaded()) return;
  auto& button = sentence->checkButton();
  if (!button || !ItemChecking::endedTouch(event, button.get())) return;
  guarded("WriteExercise checkButtonTouched", [&] {
    engine::trace(name(), ", Check Button ", sentence->num(), " Clicked");
    const std::string state = button->state();
    if (state == ExerciseCheckButton::CORRECT || state == ExerciseCheckButton::WRONG) {
      button->setState(ExerciseCheckButton::ENABLED);
      sentence->setIsChecked(false);
      sentence->answersColorReset();
    } else if (state == ExerciseCheckButton::ENABLED) {
      bool solved = sentence->isSolved();
      button->setState(solved ? ExerciseCheckButton::CORRECT : ExerciseCheckButton::WRONG);
      if (solved)
        ExerciseBaseServices::sounds().playCorrectSound();
      else
        ExerciseBaseServices::sounds().playWrongSound();
      sentence->setIsChecked(true);
      sentence->answersColor();
    } else {
      // A button left "disabled" by show-all and hide-all still listens: it shows or
      // hides that sentence's answers.
      sentence->answersColorReset();
      sentence->setShowAnswers(!sentence->showAnswers());
    }
    checkCompletion(true);
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", check button error. ", e->what());
    else engine::trace(name(), ", check button error.");
  });
}

void WriteExercise::checkCompletion(bool refreshScoreBox) {
  if (_isFree || isUnloaded()) return;
  // Comes first, so that the score box and the navigation bar, notified next, find current
  // numbers.
  recountAll();
  if (refreshScoreBox)
    if (auto box = scoreBox()) box->updateScore();
  // Solved alone is not enough, since WriteSentence::isSolved() is also true for a sentence
  // without inputs.
  bool all = !_sentences.empty();
  for (const auto& s : _sentences)
    if (!s->isSolved() || !s->isOccupied()) all = false;
  isSolved = all;
  // Only a page that ends with a writing exercise may celebrate from a sentence check.
  bool lastIsWriting =
      dynamic_cast<WriteExercise*>(ExerciseBaseServices::shell().pageLastExercise().get()) != nullptr;
  // The cast gives null for another kind of exercise and for no exercise at all, so both pass true
  // here.
  ExerciseBaseServices::naviBar().handleCheckButton(!lastIsWriting, false);
}

void WriteExercise::showAll() {
  for (const auto& s : _sentences) {
    // The answers show in the inputs' own colours, not in a check's red and green.
    if (!s->isFree()) s->answersColorReset();
    // A free sentence only stores the flag; its inputs are left as they are.
    s->setShowAnswers(true);
    if (s->checkButton()) s->checkButton()->setDisabled(true);
  }
}

void WriteExercise::hideAll() {
  for (const auto& s : _sentences) {
    s->setShowAnswers(false);
    // A checked sentence gets back the colours that showAll() reset.
    if (s->isChecked()) s->answersColor();
    if (s->checkButton()) s->checkButton()->setDisabled(false);
  }
}

void WriteExercise::checkAll() {
  // Sentences with nothing typed stay unchecked, and those already checked by a tap are left as
  // they are.
  for (const auto& s : _sentences)
    if (s->isOccupied() && !s->isChecked()) s->setChecked(true);
  // The check button reads the counters right after this call; checked sentences are
  // counted again too, so later re-evaluations see them.
  recountAll();
  isSolved = _score == static_cast<int>(_sentences.size());
}

void WriteExercise::uncheckAll() {
  for (const auto& s : _sentences)
    if (s->isChecked()) s->setChecked(false);
  recountAll();
}

void WriteExercise::unload() {
  if (isUnloaded()) return;
  guarded("WriteExercise unload", [&] {
    // The sentences go first: each drops its callback to this exercise and its button before the
    // base class unloads.
    for (auto& s : _sentences) s->unload();
    _sentences.clear();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

void WriteExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // Only placed pictures are declared, in line with placePicture(), which shows none without a
  // record.
  if (_backgroundParams)
    files::declareBackground(out, objectFolder(), _filesPrefix, _backgroundParams->x, _backgroundParams->y,
                             _backgroundParams->scale);
  if (_rubrikParams) files::declareRubrik(out, objectFolder(), _filesPrefix, _rubrikParams->x);
}

}  // namespace ebook
