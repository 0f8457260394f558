/*
 * Runs a turn-based word quiz for teams. addToStage reads the parameter record into _params,
 * builds the pictures, teams and buttons from it and starts play through initGame. After that
 * events drive the game: a tap on an answer goes to btnTouched, which scores it and plays
 * feedback, and the end of that feedback leads to soundCompleted, which passes the turn and asks
 * the next question or ends the game. An answer button's name holds the word it stands for, while
 * _buttonsActive, _over and isUnloaded() decide whether a tap or a late callback still counts.
 */
#include "games/choosingGame/ChoosingGame.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "engine/events/TouchEvent.hpp"
#include "games/GameParts.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

engine::TextureAtlasPtr ChoosingGame::atlas;

namespace {
// Glow colours are 0xRRGGBB. The green also marks the winning teams in gameOver.
constexpr std::uint32_t RIGHT_GLOW = 0x00FF00;
constexpr std::uint32_t WRONG_GLOW = 0xFF0000;
constexpr double BUTTON_GLOW_BLUR = 15;
constexpr const char* kButtonKey = "choosingGameAnswer";
constexpr const char* kWordKey = "choosingGameWord";

// The parameter file being read, while addToStage reads it: damage found in it is
// traced with its name.
const std::string* gParamsFile = nullptr;

// Sets gParamsFile for the length of a scope and clears it on the way out, an exception included.
// It keeps only the address, so the string must outlive the scope object.
struct ParamsFileScope {
  explicit ParamsFileScope(const std::string& file) { gParamsFile = &file; }
  ~ParamsFileScope() { gParamsFile = nullptr; }
};

// Outside a ParamsFileScope the pointer is null and the trace falls back to the bare file name.
void damage(const std::string& what) {
  engine::trace("ChoosingGame, ", gParamsFile ? *gParamsFile : std::string(ChoosingGame::PARAMS_FILE), ": ", what);
}

// "%g" drops trailing zeros, so a fallback of 100 is traced as "100" and 0.8 as "0.8".
std::string shortNumber(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// No placement, size, colour or id of the quiz comes near this.
constexpr double kLargestValue = 1e8;

// Never fails: a record that is no object, or lacks the key, gives one shared null value. That
// lets lookups be nested, as in member(member(r, "a"), "b"), without a check between them. The
// result is a reference into the record, so it is valid only while the record lives unchanged.
const nlohmann::json& member(const nlohmann::json& record, const char* key) {
  static const nlohmann::json none;
  if (!record.is_object()) return none;
  auto it = record.find(key);
  return it == record.end() ? none : *it;
}

// The number, or the fallback when it is missing; a value of another type, not finite
// or out of range takes the fallback too, with a trace.
double numberOr(const nlohmann::json& record, const char* key, double fallback) {
  // A key that is absent and one written as null look the same here, and both take the fallback
  // without a trace.
  const auto& v = member(record, key);
  if (v.is_null()) return fallback;
  if (!v.is_number()) {
    damage(std::string("\"") + key + "\" is " + v.type_name() + ", not a number; " + shortNumber(fallback) + " taken");
    return fallback;
  }
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kLargestValue) {
    damage(std::string("\"") + key + "\" is " + v.dump() + ", out of range; " + shortNumber(fallback) + " taken");
    return fallback;
  }
  return d;
}

// Lets words be written as numbers in the JSON: 7 and 7.0 both become "7", 2.5 becomes "2.5".
// Null, booleans, lists and objects give an empty string, which callers treat as no text.
std::string textOf(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) {
    double d = v.get<double>();
    // A double that holds a whole number is printed without its fraction, so that 3.0 matches the
    // word "3".
    if (d == static_cast<double>(static_cast<long long>(d))) return std::to_string(static_cast<long long>(d));
    return v.dump();
  }
  return "";
}

// The list named "array" of a member ({"array": [...]}); an empty one, traced when the
// member is there in another form.
const nlohmann::json& arrayOf(const nlohmann::json& record, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  const auto& list = member(member(record, key), "array");
  if (list.is_array()) return list;
  if (!member(record, key).is_null()) damage(std::string("\"") + key + "\" is no {\"array\": [...]} list; none read");
  return empty;
}
}  // namespace

ChoosingGame::ChoosingGame(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("games.choosingGame.ChoosingGame", std::move(notificationList), std::move(notificationText)) {
  const std::string row(75, '#');
  engine::trace(row);
  engine::trace("######################## ChoosingGame, Created #########################");
  engine::trace(row);
  _filesPrefix = FILES_PREFIX;
  loadAssets();
}

// Gives null when there is no atlas or it lacks the region, so callers check the result. The image
// is named after its region.
engine::ImagePtr ChoosingGame::createImage(const std::string& region) const {
  auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
  if (!texture) {
    engine::trace("ChoosingGame, no picture ", region);
    return nullptr;
  }
  auto image = engine::Image::create(texture);
  image->setName(region);
  return image;
}

// Scales multiply what the object already has instead of replacing it: an object at 0.5 with
// "scale" 0.5 ends at 0.25. A numeric "scale" wins, and scaleX and scaleY are then not read; with
// a "scale" of another type they are.
void ChoosingGame::setDisplayObjectParams(engine::DisplayObject& object, const nlohmann::json& record) {
  object.setPosition(numberOr(record, "x", 0), numberOr(record, "y", 0));
  if (member(record, "scale").is_number()) {
    double s = numberOr(record, "scale", 1);
    if (s != 1) {
      object.setScaleX(object.scaleX() * s);
      object.setScaleY(object.scaleY() * s);
    }
    return;
  }
  double sx = numberOr(record, "scaleX", 1), sy = numberOr(record, "scaleY", 1);
  if (sx != 1) object.setScaleX(object.scaleX() * sx);
  if (sy != 1) object.setScaleY(object.scaleY() * sy);
}

// Each entry has a default, so even a null record yields a field: 100 by 30 at 0,0, with empty
// text and colour 0. The colour is a plain number in the JSON, so 255 means 0x0000FF.
engine::TextFieldPtr ChoosingGame::createTextField(const nlohmann::json& record) {
  engine::TextFormat format;
  const auto& font = member(record, "fontName");
  if (font.is_string()) format.font = font.get<std::string>();
  format.size = numberOr(record, "fontSize", format.size);
  format.color = static_cast<std::uint32_t>(numberOr(record, "fontColor", 0));
  const auto& bold = member(record, "fontBold");
  format.bold = bold.is_boolean() && bold.get<bool>();
  format.hAlign = engine::parseHAlign(textOf(member(record, "fontHAlign")));
  format.vAlign = engine::parseVAlign(textOf(member(record, "fontVAlign")));
  auto field = engine::TextField::create(numberOr(record, "width", 100), numberOr(record, "height", 30),
                                         textOf(member(record, "text")), format);
  field->setPosition(numberOr(record, "x", 0), numberOr(record, "y", 0));
  // Taps pass through the text to what lies beneath it.
  field->setTouchable(false);
  return field;
}

// Children are added from back to front, so the order of the blocks below is the stacking order:
// background and rubrik first, the word button last. initGame comes at the end because it needs
// the teams and buttons to exist.
void ChoosingGame::addToStage() {
  _atlas = assets->getTextureAtlas(atlasName());
  // The static copy makes the open quiz's atlas reachable from outside; unload clears it again.
  atlas = _atlas;
  const std::string paramsFile =
      ExerciseBaseServices::shell().applicationDirectory() + "/" + objectFolder() + "/" + PARAMS_FILE;
  // Stays in force to the end of the method, so damage found by addTeams, addAnswerButtons and
  // getQuestions is traced with the full path too. It is declared after paramsFile and therefore
  // destroyed before it.
  ParamsFileScope scope(paramsFile);
  // When the object is missing _params stays null; each lookup then falls back and the lists come
  // out empty.
  if (auto doc = assets->getObject(PARAMS_NAME)) _params = *doc;
  if (!_params.is_object()) damage("not a JSON object; the quiz has nothing to show");
  _song = GameParts::startSong(*assets);
  _correctSound = GameParts::sound(*assets, CORRECT_SOUND);
  _wrongSound = GameParts::sound(*assets, WRONG_SOUND);
  _bravoSound = GameParts::sound(*assets, BRAVO_SOUND);

  if (_atlas && _atlas->getTexture(BACKGROUND)) {
    _background = createImage(BACKGROUND);
    setDisplayObjectParams(*_background, member(_params, "background"));
    // Decoration: taps go through to what lies beneath.
    _background->setTouchable(false);
    addChild(_background);
  } else {
    engine::trace("ChoosingGame, Background not found.");
  }
  if (_atlas && _atlas->getTexture(RUBRIK)) {
    _rubrikImage = createImage(RUBRIK);
    setDisplayObjectParams(*_rubrikImage, member(_params, "rubrik"));
    _rubrikImage->setTouchable(false);
    addChild(_rubrikImage);
  } else {
    engine::trace("ChoosingGame, Rubrik not found.");
  }
  if (_song) {
    _audionOnOffButton = GameParts::makeToggle(*assets, _song);
    if (_audionOnOffButton) {
      _audionOnOffButton->setPosition(SOUND_BUTTON_X, SOUND_BUTTON_Y);
      addChild(_audionOnOffButton);
    }
  }
  addTeams();
  addQuestionTextField();
  addAnswerButtons();
  _abuttons = createImage(WORD_BUTTON);
  if (_abuttons) {
    // The game owns the button and the button its listener, so a strong pointer in the listener
    // would form a cycle that keeps the game alive.
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    _abuttons->addEventListener(engine::TouchEvent::TOUCH, kWordKey, [weak](engine::Event& e) {
      if (auto me = std::static_pointer_cast<ChoosingGame>(weak.lock()))
        me->wordButtonTouched(static_cast<engine::TouchEvent&>(e));
    });
    _abuttons->setUseHandCursor(true);
    restWordButton();
    addChild(_abuttons);
  }
  initGame();
}

// Builds the teams in file order. nextTeam uses a team's id as an index into this order, so ids
// are expected to run 1, 2, 3 and so on. A team without a logo picture still plays: Team accepts a
// null logo.
void ChoosingGame::addTeams() {
  for (const auto& record : arrayOf(_params, "teams")) {
    int id = static_cast<int>(numberOr(record, "id", 0));
    auto logo = createImage(TEAM_PREFIX + std::to_string(id));
    if (logo) {
      setDisplayObjectParams(*logo, member(record, "logo"));
      addChild(logo);
    }
    auto counter = createTextField(member(record, "counter"));
    addChild(counter);
    _teams.push_back(std::make_shared<Team>(logo, counter, id, textOf(member(record, "name"))));
  }
}

// The field stays hidden during play; gameOver fills it with the result and shows it.
void ChoosingGame::addQuestionTextField() {
  _questionTextField = createTextField(member(_params, "questionTextField"));
  _questionTextField->setIsHtml(true);
  _questionTextField->setWordWrap(true);
  _questionTextField->setAutoSize(engine::AutoSize::Vertical);
  _questionTextField->setVisible(false);
  _questionTextField->setName("questionTextField");
  addChild(_questionTextField);
}

void ChoosingGame::addAnswerButtons() {
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  for (const auto& record : arrayOf(_params, "answers")) {
    auto button = createImage(BLANK_BUTTON);
    // All the buttons start from the same blank picture, so if it is missing once the remaining
    // records would fail as well.
    if (!button) break;
    setDisplayObjectParams(*button, record);
    // The raw pointer is held by the button's own listener; a shared one there would make the
    // button keep itself alive.
    engine::Image* raw = button.get();
    button->addEventListener(engine::TouchEvent::TOUCH, kButtonKey, [weak, raw](engine::Event& e) {
      if (auto me = std::static_pointer_cast<ChoosingGame>(weak.lock())) me->btnTouched(static_cast<engine::TouchEvent&>(e), raw);
    });
    addChild(button);
    _buttons.push_back(button);
  }
  // Taps count only once presentNextQuestion has put words on the buttons.
  setActiveButtonListeners(false);
}

// Reads _params without changing it and keeps the file's order; initGame does the shuffling.
// Damaged entries are dropped one by one, so the rest of the quiz stays playable.
std::vector<Question> ChoosingGame::getQuestions() const {
  std::vector<Question> out;
  for (const auto& record : arrayOf(_params, "questions")) {
    // A question needs its word and its answers to be asked; one without is left out.
    const auto& list = member(record, "answers");
    const std::string correct = textOf(member(record, "correct"));
    if (!list.is_array() || correct.empty()) {
      // The record is cut to 80 characters to keep the trace short.
      damage("a question without a \"correct\" word or an \"answers\" list is left out: " + record.dump().substr(0, 80));
      continue;
    }
    std::vector<std::string> answers;
    for (const auto& a : list)
      if (a.is_string() || a.is_number())
        answers.push_back(textOf(a));
      else
        damage("an answer of a question is " + std::string(a.type_name()) + ", not a word; left out");
    out.emplace_back(static_cast<int>(numberOr(record, "id", 0)), textOf(member(record, "text")),
                     textOf(member(record, "correct")), std::move(answers));
  }
  return out;
}

// The first team in file order begins. With no teams the questions are still asked, but nobody
// scores.
void ChoosingGame::initGame() {
  _questions = getQuestions();
  Tools::shuffleArray(_questions, QUESTION_SHUFFLE_PASSES);
  if (!_teams.empty()) setCurrentTeam(_teams.front());
  presentNextQuestion();
}

void ChoosingGame::setCurrentTeam(const TeamPtr& team) {
  // All glows are put out before one is lit, so at most one team is active during play. A null
  // team leaves none active.
  for (auto& t : _teams) t->setActive(false);
  _currTeam = team;
  if (team) team->setActive(true);
}

TeamPtr ChoosingGame::nextTeam() const {
  if (_teams.empty()) return nullptr;
  if (!_currTeam) return _teams.front();
  // The team with id k hands over to the team at position k + 1; the last to the first.
  int id = _currTeam->id();
  // With three teams of ids 1, 2 and 3, id 1 gives _teams[1], the second team, and id 2 gives
  // _teams[2]. Id 3 is not below the size and wraps to the front, as does an id below 1.
  if (id >= 1 && id < static_cast<int>(_teams.size())) return _teams[static_cast<std::size_t>(id)];
  return _teams.front();
}

// The listeners stay attached; only the flag that btnTouched checks and the hand cursor change.
void ChoosingGame::setActiveButtonListeners(bool on) {
  _buttonsActive = on;
  for (auto& b : _buttons) b->setUseHandCursor(on);
}

void ChoosingGame::restWordButton() {
  if (!_abuttons) return;
  _abuttons->setPosition(WORD_BUTTON_X, WORD_BUTTON_Y);
  _abuttons->setScale(WORD_BUTTON_SCALE);
}

void ChoosingGame::playWord() {
  if (_soundChannel2) {
    // Listeners go before the stop, so the end of the old playback cannot move the word button
    // back while the new one sounds.
    _soundChannel2->removeEventListeners();
    _soundChannel2->stop();
    _soundChannel2.reset();
  }
  auto word = _hasQuestion ? GameParts::sound(*assets, _currentQuestion.correctAnswer()) : nullptr;
  if (!word) return;
  _soundChannel2 = word->play();
  if (!_soundChannel2) return;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // The word button returns to its resting place and size when the word has been spoken. The
  // channel may outlast the game, hence the weak pointer and the unload check.
  _soundChannel2->addEventListener(engine::Event::SOUND_COMPLETE, [weak](engine::Event&) {
    auto me = std::static_pointer_cast<ChoosingGame>(weak.lock());
    if (me && !me->isUnloaded()) me->restWordButton();
  });
}

// Takes the front question off the list, so each entry is asked once. The empty check matters at
// the start, when initGame may have found no questions; later soundCompleted has already made it.
void ChoosingGame::presentNextQuestion() {
  if (_questions.empty()) {
    gameOver();
    return;
  }
  _currentQuestion = _questions.front();
  _questions.erase(_questions.begin());
  _hasQuestion = true;
  // Shuffles the answers of the current copy, which decides the button each word lands on.
  Tools::shuffleArray(_currentQuestion.answers(), ANSWER_SHUFFLE_PASSES);
  engine::trace("ChoosingGame, question ", _currentQuestion.toString());

  restWordButton();
  if (_abuttons) _abuttons->setName(_currentQuestion.correctAnswer());
  ExerciseBaseServices::audioPlayer().stopAudio();
  playWord();

  const auto& words = _currentQuestion.answers();
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    auto& button = _buttons[i];
    clearGlow(*button);
    if (i >= words.size()) continue;
    // The word picks the picture: "cat" looks for the region "button_cat".
    auto texture = _atlas ? _atlas->getTexture(BUTTON_PREFIX + words[i]) : nullptr;
    if (texture) {
      button->setTexture(texture);
      // The button takes the size of its new picture, which may differ from the last one's.
      button->readjustSize();
    }
    // btnTouched compares this name with the right answer, so it must be the bare word, without
    // the prefix.
    button->setName(words[i]);
  }
  // Comes last, so no tap is judged before the names are set.
  setActiveButtonListeners(true);
}

void ChoosingGame::setGlow(engine::DisplayObject& object, std::uint32_t colour) {
  clearGlow(object);
  object.setFilter(std::make_shared<engine::GlowFilter>(colour, 1.0, BUTTON_GLOW_BLUR));
}

// The filter is disposed of before it is dropped. An object without a filter is left alone, so the
// call can be repeated.
void ChoosingGame::clearGlow(engine::DisplayObject& object) {
  if (!object.filter()) return;
  object.filter()->dispose();
  object.setFilter(nullptr);
}

void ChoosingGame::btnTouched(engine::TouchEvent& event, engine::Image* button) {
  if (!event.getTouch(button, engine::TouchPhase::Ended) || !_buttonsActive || _over || isUnloaded()) return;
  // Closes the buttons before anything else, so a second tap during the feedback can neither score
  // nor pass the turn again. presentNextQuestion opens them.
  setActiveButtonListeners(false);
  stopSound();
  bool right = _hasQuestion && button->name() == _currentQuestion.correctAnswer();
  engine::SoundPtr feedback;
  if (right) {
    feedback = _correctSound;
    setGlow(*button, RIGHT_GLOW);
    // The point goes to the team whose turn it still is; the turn passes only in soundCompleted.
    if (_currTeam) _currTeam->setPoints(_currTeam->points() + 1);
  } else {
    feedback = _wrongSound;
    setGlow(*button, WRONG_GLOW);
  }
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // Exactly this step carries the game on, whether the feedback sound ends or there is none to
  // play.
  auto next = [weak] {
    if (auto me = std::static_pointer_cast<ChoosingGame>(weak.lock())) me->soundCompleted();
  };
  // Without its feedback sound the game still moves on, on the next frame.
  if (!feedback || !playSound(feedback, next)) delayedCall(next, 0);
}

// The turn moves on only when another question follows, so after the last answer no further team
// lights up before the result.
void ChoosingGame::soundCompleted() {
  if (_over || isUnloaded()) return;
  if (_questions.empty()) {
    gameOver();
    return;
  }
  setCurrentTeam(nextTeam());
  presentNextQuestion();
}

void ChoosingGame::wordButtonTouched(engine::TouchEvent& event) {
  if (!_abuttons || !event.getTouch(_abuttons.get(), engine::TouchPhase::Ended) || _over || isUnloaded()) return;
  // Moves the button to its playing place at full size; restWordButton undoes this when the word
  // ends or the next question comes.
  _abuttons->setPosition(WORD_BUTTON_PLAYING_X, WORD_BUTTON_PLAYING_Y);
  _abuttons->setScale(1);
  ExerciseBaseServices::audioPlayer().stopAudio();
  playWord();
}

// Collects all teams with the highest score. With points 2, 3, 3 the list goes from the first team
// to the second, then gains the third. At 0 points each, all teams tie; without teams the list is
// empty.
std::vector<TeamPtr> ChoosingGame::findWinner() const {
  std::vector<TeamPtr> winners;
  int best = 0;
  for (const auto& t : _teams) {
    if (winners.empty() || t->points() > best) {
      winners.assign(1, t);
      best = t->points();
    } else if (t->points() == best) {
      winners.push_back(t);
    }
  }
  // Names decide the order in the tie message; teams of equal name keep their playing order.
  std::stable_sort(winners.begin(), winners.end(), [](const TeamPtr& a, const TeamPtr& b) { return a->name() < b->name(); });
  return winners;
}

void ChoosingGame::gameOver() {
  // Set first, so taps and feedback callbacks arriving later return at once.
  _over = true;
  _hasQuestion = false;
  setActiveButtonListeners(false);
  auto blank = _atlas ? _atlas->getTexture(BLANK_BUTTON) : nullptr;
  for (auto& button : _buttons) {
    clearGlow(*button);
    if (blank) {
      button->setTexture(blank);
      button->readjustSize();
    }
    button->setName("clr");
  }
  for (auto& t : _teams) t->setActive(false);
  auto winners = findWinner();
  std::string message;
  // One winner A gives "Winner : A has won.", while A and B level give "Tie : A, B.". With no
  // teams the message stays empty.
  if (winners.size() == 1) {
    message = "Winner : " + winners.front()->name() + " has won.";
  } else if (winners.size() > 1) {
    message = "Tie : ";
    for (std::size_t i = 0; i < winners.size(); ++i) message += (i ? ", " : "") + winners[i]->name();
    message += ".";
  }
  if (_questionTextField) {
    _questionTextField->setText(message);
    _questionTextField->setVisible(true);
  }
  for (auto& w : winners) {
    // The colour must be set before setActive, which builds the glow from it.
    w->setFilterColor(RIGHT_GLOW);
    w->setActive(true);
  }
  if (_abuttons) {
    _abuttons->removeEventListeners(engine::TouchEvent::TOUCH);
    _abuttons->setUseHandCursor(false);
  }
  engine::trace("ChoosingGame, game over: ", message);
  if (_bravoSound) playSound(_bravoSound);
}

void ChoosingGame::unload() {
  if (isUnloaded()) return;
  // Holds a strong reference for the length of the call, so the game cannot be destroyed while it
  // detaches its parts.
  auto keep = weak_from_this().lock();
  guarded("ChoosingGame unload", [&] {
    stopSound();
    GameParts::stopSong(_song);
    // The word's channel is the game's own and is stopped here separately from stopSound.
    if (_soundChannel2) {
      _soundChannel2->removeEventListeners();
      _soundChannel2->stop();
      _soundChannel2.reset();
    }
    if (_audionOnOffButton) _audionOnOffButton->unload();
    _audionOnOffButton.reset();
    for (auto& b : _buttons) b->removeFromParent(true);
    _buttons.clear();
    for (auto& t : _teams) t->unload();
    _teams.clear();
    _currTeam.reset();
    if (_questionTextField) _questionTextField->removeFromParent(true);
    _questionTextField.reset();
    if (_abuttons) _abuttons->removeFromParent(true);
    _abuttons.reset();
    if (_background) _background->removeFromParent(true);
    if (_rubrikImage) _rubrikImage->removeFromParent(true);
    _background.reset();
    _rubrikImage.reset();
    // Another quiz may have put its own atlas here since; only this game's is cleared.
    if (atlas == _atlas) atlas.reset();
    _atlas.reset();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error ", e->what());
    else engine::trace(name(), ", unload error");
  });
  ExerciseBase::unload();
}

void ChoosingGame::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // The words the quiz asks about, when they are asked for (folderWords).
  files::declareTeamQuizFolder(out, objectFolder(), out.folderWords);
}

}  // namespace ebook
