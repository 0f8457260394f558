/*
 * Turns queued letter and answer records into display objects and judges pairs of letter touches
 * against them. addLetter and addAnswer must run before presentExercise, which uses up both
 * queues; addToStage fetches the atlas and song first because presentExercise builds from them.
 * Between touches the attempt is held in _currLetter: empty means the next touch starts a word,
 * set means it ends one. showAll and hideAll leave each word's solved flag as it was.
 */
#include "exercises/wordGrid/CryptexGame.hpp"

#include <cmath>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "games/GameParts.hpp"

namespace ebook {

CryptexGame::CryptexGame(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.wordGrid.CryptexGame", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  _isCheckable = false;
  loadAssets();
}

void CryptexGame::addLetter(const CryptexLetterParams& letterParams) { _letters.push_back(letterParams); }

void CryptexGame::addAnswer(const CryptexAnswerParams& answerParams, const CryptexCheckParams& checkParams) {
  _answers.emplace_back(answerParams, checkParams);
}

void CryptexGame::addToStage() {
  setParameters(*assets);
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  addRubrik();
  _atlas = assets->getTextureAtlas(atlasName());
  _song = GameParts::startSong(*assets);
  presentExercise();
}

engine::TextFieldPtr CryptexGame::makeCheck(const CryptexCheckParams& record) const {
  engine::TextFormat format;
  format.font = record.font;
  format.size = record.size;
  format.color = record.color;
  format.bold = record.bold;
  format.hAlign = engine::parseHAlign(record.hAlign);
  format.vAlign = engine::parseVAlign(record.vAlign);
  auto field = engine::TextField::create(record.width, record.height, record.txt, format);
  field->setAutoScale(true);
  field->setPosition(record.x, record.y);
  field->setTouchable(false);
  return field;
}

void CryptexGame::presentExercise() {
  initCustomTxts();
  const bool beneath = ExerciseBaseServices::shell().currentScreenID() == ANSWERS_BENEATH_SCREEN;
  for (const auto& [answerRecord, checkRecord] : _answers) {
    auto check = makeCheck(checkRecord);
    addChild(check);
    std::string region = ANSWER_PREFIX + std::to_string(answerRecord.id);
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    if (!texture) {
      engine::trace(name(), ", no picture ", region);
      // A word without a picture gets no answer object, so it cannot be found and does not hold
      // back isSolved.
      check->setVisible(false);
      continue;
    }
    auto answer = std::make_shared<CryptexAnswer>(texture, answerRecord.id, answerRecord.x, answerRecord.y,
                                                  answerRecord.width, answerRecord.height, answerRecord.from,
                                                  answerRecord.to, check);
    // Inserting at the background's index pushes the background up by one: with it at 0, the first
    // word takes 0 and the background moves to 1, then the next word takes 1. The index is
    // therefore read anew for each word.
    if (beneath && _backgroundImage && _backgroundImage->parent() == this)
      addChildAt(answer, getChildIndex(_backgroundImage.get()));
    else
      addChild(answer);
    _answerObj.push_back(answer);
  }
  _answers.clear();

  auto letterTexture = _atlas ? _atlas->getTexture(LETTER_PICTURE) : nullptr;
  if (!letterTexture && !_letters.empty()) engine::trace(name(), ", no picture ", LETTER_PICTURE);
  // The game owns the letters and each letter keeps its listener, so a strong pointer to the game
  // here would form a cycle that is never freed.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  for (const auto& record : _letters) {
    if (!letterTexture) break;
    auto letter = std::make_shared<CryptexLetter>(letterTexture, record.id, record.x, record.y, record.width, record.height);
    CryptexLetter* raw = letter.get();
    letter->addTouchListener([weak, raw](engine::Event& e) {
      if (auto me = std::static_pointer_cast<CryptexGame>(weak.lock()))
        me->onLetterTouch(static_cast<engine::TouchEvent&>(e), raw);
    });
    addChild(letter);
    _letterObj.push_back(letter);
  }
  _letters.clear();

  _audioButton = GameParts::makeToggle(*assets, _song);
  if (_audioButton) {
    _audioButton->setPosition(_soundBtnX, _soundBtnY);
    addChild(_audioButton);
  }
  ExerciseBase::presentExercise();
}

void CryptexGame::onLetterTouch(engine::TouchEvent& event, CryptexLetter* letter) {
  if (!event.getTouch(letter, engine::TouchPhase::Ended) || isUnloaded()) return;
  engine::trace("Cryptex Execise, Letter ", letter->id(), " Clicked");
  CryptexLetterPtr touched;
  for (auto& l : _letterObj)
    if (l.get() == letter) touched = l;
  if (!touched) return;
  if (!_currLetter) {
    _currLetter = touched;
    touched->setClicked(true);
    return;
  }
  CryptexAnswerPtr found;
  // The order of the touches counts. For a word from 3 to 7, touching 3 then 7 finds it, while 7
  // then 3 plays the wrong sound unless another word runs that way.
  for (auto& a : _answerObj)
    if (a->from() == _currLetter->id() && a->to() == touched->id()) {
      found = a;
      break;
    }
  _currLetter->setClicked(false);
  _currLetter.reset();
  if (!found) {
    ExerciseBaseServices::sounds().playWrongSound();
    return;
  }
  found->setSolved(true);
  ExerciseBaseServices::sounds().playCorrectSound();
  isSolved = true;
  for (auto& a : _answerObj)
    if (!a->solved()) isSolved = false;
  // When the page counts more than one exercise there is no bravo here, and the letters stay
  // touchable after the last word.
  if (isSolved && ExerciseBaseServices::shell().pageExerciseCount() == 1) {
    ExerciseBaseServices::shell().playBravo();
    ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
    for (auto& l : _letterObj) l->removeTouchListener();
  }
}

// Words are made visible without setSolved, so those not yet found keep solved() false and their
// check marks stay hidden.
void CryptexGame::showAll() {
  for (auto& l : _letterObj) {
    l->setAlpha(0);
    l->removeTouchListener();
  }
  for (auto& a : _answerObj) a->setVisible(true);
}

// Passing null puts back the listener each letter stored earlier. The first letter of an open
// attempt gets its highlight back, and words not found are hidden again.
void CryptexGame::hideAll() {
  for (auto& l : _letterObj) {
    l->addTouchListener(nullptr);
    l->setClicked(l == _currLetter);
  }
  for (auto& a : _answerObj) a->setSolved(a->solved());
}

void CryptexGame::unload() {
  if (isUnloaded()) return;
  // Keeps the game alive to the end of this method, even if a step below drops its last other
  // owner.
  auto keep = weak_from_this().lock();
  guarded("CryptexGame unload", [&] {
    if (_audioButton) _audioButton->unload();
    _audioButton.reset();
    stopSound();
    GameParts::stopSong(_song);
    _atlas.reset();
    for (auto& a : _answerObj) a->unload();
    for (auto& l : _letterObj) l->unload();
    _answerObj.clear();
    _letterObj.clear();
    _currLetter.reset();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload Error. ", e->what());
    else engine::trace(name(), ", unload Error.");
  });
  ExerciseBase::unload();
}

// Reads the queued answers, so it has words to list only until presentExercise clears them. Sizes
// go to the nearest whole number: 39.6 becomes 40.
void CryptexGame::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  std::vector<files::WordGridWord> words;
  for (const auto& [answer, check] : _answers)
    words.push_back({answer.id, static_cast<int>(std::lround(answer.width)), static_cast<int>(std::lround(answer.height))});
  files::declareWordGridFolder(out, objectFolder(), words);
}

}  // namespace ebook
