/*
 * Runs a board race for two to four players as a chain of callbacks. A spin picks a number, the
 * pawn glides ahead, the number is spoken, and a panel asks which of two pictures matches a spoken
 * word. A right answer keeps the new cell and a wrong one sends the pawn back; either way the turn
 * passes, unless a right answer on the last cell ends the game. Flags, not listener removal,
 * decide whether the spinner and the answers react, so each step must hand over to the next or the
 * board stays locked.
 */
#include "games/snakesAndLadders/SnakesAndLadders.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/anim/Transitions.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "engine/events/Event.hpp"
#include "games/GameParts.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr std::uint32_t TURN_GLOW = 0x0000FF;
constexpr double TURN_GLOW_BLUR = 5;
// Degrees times this factor give radians, the unit in which the spinner's rotation is set.
constexpr double DEGREES = engine::kPi / 180;
constexpr const char* kTouchKey = "snakesAndLadders";
using Prop = engine::Tween::Prop;

void clearFilter(engine::DisplayObject& o) {
  if (!o.filter()) return;
  o.filter()->dispose();
  o.setFilter(nullptr);
}
}  // namespace

// Indexed by a pawn's currentCell, so the order of the entries is the path of the race. A pawn's
// own shift is added to these coordinates in glidePawn.
const std::array<SnakesAndLadders::Point2, SnakesAndLadders::NUM_CELLS>& SnakesAndLadders::positions() {
  static const std::array<Point2, NUM_CELLS> cells{{{386, 253}, {354, 305}, {326, 363}, {335, 423}, {379, 465},
                                                    {440, 475}, {501, 457}, {546, 412}, {567, 356}, {571, 294},
                                                    {567, 233}, {577, 167}, {603, 111}, {646, 66},  {702, 38},
                                                    {763, 25},  {825, 34},  {882, 61},  {915, 113}, {916, 176}}};
  return cells;
}

// The entry index is the player number less one. The four shifts differ in sign, so the red and
// the purple pawn on one cell lie 6 apart in both x and y.
const std::array<SnakesAndLadders::Player, 4>& SnakesAndLadders::players() {
  static const std::array<Player, 4> list{{{"pawn_red", {451, 98}, {-3, -3}},
                                           {"pawn_blue", {499, 98}, {-3, 3}},
                                           {"pawn_green", {425, 157}, {3, -3}},
                                           {"pawn_purple", {473, 157}, {3, 3}}}};
  return list;
}

// The order matters: showDieNumber lights entry r for the number r + 1, and the spin angle assumes
// steps of 60 degrees between neighbours.
const std::array<SnakesAndLadders::SpinNumber, 6>& SnakesAndLadders::spinNumbers() {
  static const std::array<SpinNumber, 6> list{
      {{"1", {64, 12}}, {"2", {97, 32}}, {"3", {95, 73}}, {"4", {66, 91}}, {"5", {26, 74}}, {"6", {23, 36}}}};
  return list;
}

const std::array<SnakesAndLadders::PlayerButton, 3>& SnakesAndLadders::playerButtons() {
  static const std::array<PlayerButton, 3> list{{{"two", 2, {58, 81}}, {"three", 3, {212, 81}}, {"four", 4, {361, 81}}}};
  return list;
}

SnakesAndLadders::SnakesAndLadders(std::vector<std::string> cardImages)
    : ExerciseBase("games.snakesAndLadders.SnakesAndLadders"), _images(std::move(cardImages)) {
  Tools::shuffleArray(_images, SHUFFLE_PASSES);
  // Copied after the shuffle, so both lists share one order. showPictures relies on this when it
  // picks a decoy by index.
  _tempImages = _images;
  addEventListener(engine::Event::ADDED_TO_STAGE, "snakesAndLadders", [this](engine::Event&) { onAddedToStage(); });
}

// Gives a record only when a touch on the sender has ended, so one press acts once, on release.
// The flag tells a tap count other than 1; the handlers here test only whether there is a record.
std::optional<SnakesAndLadders::TouchRecord> SnakesAndLadders::processTouch(const engine::TouchEvent& event,
                                                                            const engine::DisplayObject* sender) {
  const engine::Touch* touch = event.getTouch(sender, engine::TouchPhase::Ended);
  if (!touch) return std::nullopt;
  return TouchRecord{touch, touch->tapCount != 1};
}

void SnakesAndLadders::onAddedToStage() {
  removeEventListener(engine::Event::ADDED_TO_STAGE, "snakesAndLadders");
  if (_loading || isUnloaded()) return;
  _loading = true;
  ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::Wordlist, ButtonState::Disabled);
  // Queued before loadAssets, so that the dice pictures and sounds are part of the load it starts.
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + DICE_FOLDER);
  loadAssets();
}

// Returns null after a trace when the texture is missing; callers then either leave the picture
// out or put an empty image in its place.
engine::ImagePtr SnakesAndLadders::picture(const std::string& name) const {
  auto texture = GameParts::texture(*assets, name);
  if (!texture) {
    engine::trace("SnakesAndLadders, no picture ", name);
    return nullptr;
  }
  auto image = engine::Image::create(texture);
  image->setName(name);
  return image;
}

PawnPtr SnakesAndLadders::createPawn(const std::string& name, double x, double y, double alpha, double xOffset,
                                     double yOffset) {
  auto pawn = std::make_shared<Pawn>(GameParts::texture(*assets, name));
  pawn->setName(name);
  pawn->setPosition(x, y);
  // The start spot is kept apart from the position, because glidePawn returns here whenever the
  // pawn's cell is -1.
  pawn->baseX = x;
  pawn->baseY = y;
  pawn->setAlpha(alpha);
  pawn->xOffset = xOffset;
  pawn->yOffset = yOffset;
  // Pawns take no touches, so they cannot block the spinner or a button they happen to cover.
  pawn->setTouchable(false);
  return pawn;
}

engine::ImagePtr SnakesAndLadders::createChooseNumberOfPlayersButton(const std::string& name, double x, double y,
                                                                     int players) {
  auto button = picture(name);
  if (!button) return nullptr;
  button->setPosition(x, y);
  button->setUseHandCursor(true);
  // The listener holds the game weakly: the game owns the button and the button owns the listener,
  // so a strong pointer would close a cycle and keep all three alive.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  engine::Image* raw = button.get();
  button->addEventListener(engine::TouchEvent::TOUCH, kTouchKey, [weak, raw, players](engine::Event& e) {
    auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock());
    if (me && processTouch(static_cast<engine::TouchEvent&>(e), raw)) me->onNumberOfPlayersTriggered(players);
  });
  return button;
}

void SnakesAndLadders::addToStage() {
  _song = GameParts::startSong(*assets);
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();

  if ((_backgroundImage = picture(BACKGROUND))) {
    _backgroundImage->setPosition((CONTENT_WIDTH - _backgroundImage->width()) / 2,
                                  (CONTENT_HEIGHT - _backgroundImage->height()) / 2);
    addChild(_backgroundImage);
  }

  // The question panel, out of view to the left.
  _group = std::make_shared<engine::Sprite>();
  _group->setName("group");
  _group->setX(PANEL_OUT_X);
  _cmdAnswer1 = picture(ANSWER_BUTTON);
  _cmdAnswer2 = picture(ANSWER_BUTTON);
  int n = 1;
  for (auto* slot : {&_cmdAnswer1, &_cmdAnswer2}) {
    auto& button = *slot;
    // showPictures uses both buttons without a null test, so a missing picture still needs an
    // image object here.
    if (!button) button = engine::Image::create(nullptr);
    button->setName("cmdAnswer" + std::to_string(n));
    button->setPosition(55, n == 1 ? 20 : 190);
    engine::Image* raw = button.get();
    button->addEventListener(engine::TouchEvent::TOUCH, kTouchKey, [weak, raw](engine::Event& e) {
      if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock()))
        me->onAnswerButtonTriggered(static_cast<engine::TouchEvent&>(e), raw);
    });
    _group->addChild(button);
    ++n;
  }
  addChild(_group);

  // The spinner, turning about its centre.
  _spinSprite = std::make_shared<engine::Sprite>();
  _spinSprite->setName("spinSprite");
  if ((_spinBG = picture(SPIN_BG))) _spinSprite->addChild(_spinBG);
  for (const auto& number : spinNumbers()) {
    auto image = picture(std::string(SPIN_PREFIX) + number.name);
    // An empty image keeps the list at six entries; skipping one would make showDieNumber light
    // the wrong number.
    if (!image) image = engine::Image::create(nullptr);
    image->setPosition(number.place.x, number.place.y);
    image->setColor(DEACTIVATED_COLOR);
    _spinSprite->addChild(image);
    _numberImages.push_back(image);
  }
  double w = _spinBG ? _spinBG->width() : 0, h = _spinBG ? _spinBG->height() : 0;
  // With the pivot at half the background's size, the position set below is that of the centre,
  // and the rotation leaves the centre in place.
  _spinSprite->setPivotX(w / 2);
  _spinSprite->setPivotY(h / 2);
  _spinSprite->setPosition(SPINNER_CENTRE_X, SPINNER_CENTRE_Y);
  _spinSprite->setUseHandCursor(true);
  _spinSprite->addEventListener(engine::TouchEvent::TOUCH, kTouchKey, [weak](engine::Event& e) {
    if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock())) me->onDieTouch(static_cast<engine::TouchEvent&>(e));
  });
  addChild(_spinSprite);
  _spinnerReacts = true;

  // The word button: a clip at rest on its first frame.
  auto frames = assets->getTextures(WORD_BUTTON_PREFIX);
  if (!frames.empty()) {
    _abuttons = engine::FrameClip::create(frames, 12);
    _abuttons->setName("abuttons");
    _abuttons->stop();
    _abuttons->setPosition(40, 410);
    _abuttons->setScale(0.8);
    _group->addChild(_abuttons);
  }

  // Start markers, then the moving pawns, each on its player's start spot.
  for (std::size_t i = 0; i < players().size(); ++i) {
    const auto& p = players()[i];
    _static[i] = createPawn(p.picture, p.start.x, p.start.y, 0.5);
    addChild(_static[i]);
  }
  for (std::size_t i = 0; i < players().size(); ++i) {
    const auto& p = players()[i];
    _moving[i] = createPawn(p.picture, p.start.x, p.start.y, 1, p.offset.x, p.offset.y);
    addChild(_moving[i]);
  }

  // The player panel drops in.
  _sprChooseNumberOfPlayers = std::make_shared<engine::Sprite>();
  _sprChooseNumberOfPlayers->setName("sprChooseNumberOfPlayers");
  if ((_imgChooseNumberOfPlayers = picture(PLAYER_FRAME))) _sprChooseNumberOfPlayers->addChild(_imgChooseNumberOfPlayers);
  for (const auto& b : playerButtons())
    if (auto button = createChooseNumberOfPlayersButton(b.picture, b.place.x, b.place.y, b.players)) {
      _sprChooseNumberOfPlayers->addChild(button);
      _playerButtons.push_back(button);
    }
  double pw = _imgChooseNumberOfPlayers ? _imgChooseNumberOfPlayers->width() : 0;
  double ph = _imgChooseNumberOfPlayers ? _imgChooseNumberOfPlayers->height() : 0;
  // Starts above the view and is added after the pawns and the spinner, so it covers them while
  // the choice is open.
  _sprChooseNumberOfPlayers->setPosition((CONTENT_WIDTH - pw) / 2, -400);
  addChild(_sprChooseNumberOfPlayers);
  tween(_sprChooseNumberOfPlayers, PANEL_SECONDS, {{Prop::Y, (CONTENT_HEIGHT - ph) / 2}}, engine::Transitions::EASE_OUT);

  // Needs the song started at the top of this method, since the toggle is built around it.
  _audionOnOffButton = GameParts::makeToggle(*assets, _song);
  if (_audionOnOffButton) {
    _audionOnOffButton->setPosition(SOUND_BUTTON_X, SOUND_BUTTON_Y);
    addChild(_audionOnOffButton);
  }
}

void SnakesAndLadders::onNumberOfPlayersTriggered(int players) {
  // One choice counts, however many buttons are touched while the panel leaves.
  if (_playersChosen || isUnloaded()) return;
  _playersChosen = true;
  // The clamp keeps every later index into the four-entry pawn arrays in range.
  _numPlayers = std::clamp(players, 2, 4);
  for (auto& b : _playerButtons) {
    b->removeEventListeners(engine::TouchEvent::TOUCH);
    b->setUseHandCursor(false);
  }
  tween(_sprChooseNumberOfPlayers, PANEL_SECONDS, {{Prop::Y, 800}}, engine::Transitions::EASE_OUT);
  // With three players only index 3 is hidden, the fourth player's pawn and marker.
  for (int i = _numPlayers; i < 4; ++i) {
    _moving[static_cast<std::size_t>(i)]->setVisible(false);
    _static[static_cast<std::size_t>(i)]->setVisible(false);
  }
  getNextPlayer();
}

void SnakesAndLadders::getNextPlayer() {
  if (_numPlayers < 1) return;
  // Player numbers start at 1 and wrap: with three players 1 goes to 2, 2 to 3 and 3 back to 1.
  // The test above keeps the modulo from dividing by zero.
  _currentPlayer = _currentPlayer % _numPlayers + 1;
  unhilightPawns();
  hilightPawns();
  // From here on the spinner acts on this pawn. Until the first call there is none, and onDieTouch
  // ignores touches.
  _pawnToMove = _moving[static_cast<std::size_t>(_currentPlayer - 1)];
}

void SnakesAndLadders::unhilightPawns() {
  for (auto* list : {&_moving, &_static})
    for (auto& p : *list)
      if (p) clearFilter(*p);
}

void SnakesAndLadders::hilightPawns() {
  std::size_t i = static_cast<std::size_t>(_currentPlayer - 1);
  for (auto* p : {_moving[i].get(), _static[i].get()})
    if (p) p->setFilter(std::make_shared<engine::GlowFilter>(TURN_GLOW, 1.0, TURN_GLOW_BLUR));
}

// Lowers a flag only; the touch listener stays on the spinner and onDieTouch turns the touch away.
void SnakesAndLadders::removeListeners() { _spinnerReacts = false; }

// Ends a question: the spinner reacts again and the panel slides out. It runs at once after a
// right answer, but only after the glide back when a wrong one moves the pawn.
void SnakesAndLadders::restoreListeners() {
  _spinnerReacts = true;
  tween(_group, PANEL_SECONDS, {{Prop::X, PANEL_OUT_X}}, engine::Transitions::EASE_OUT);
}

void SnakesAndLadders::onDieTouch(engine::TouchEvent& event) {
  if (!processTouch(event, _spinSprite.get()) || isUnloaded()) return;
  if (!_spinnerReacts || !_pawnToMove || _over) return;
  // Locks the spinner until the question has been answered, so a second spin cannot start while
  // this one is being played out.
  removeListeners();
  for (auto& image : _numberImages) image->setColor(DEACTIVATED_COLOR);
  int r = static_cast<int>(Tools::randomNumberBetween(0, 5));
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // The target angle is absolute, so the resting place depends on r alone. r = 0 ends on four full
  // turns; r = 2 ends at 1320 degrees, 120 short of them, which brings the 3 to where the 1 sits
  // at rest.
  tween(_spinSprite, SPIN_SECONDS, {{Prop::Rotation, (1440.0 - 60.0 * r) * DEGREES}}, engine::Transitions::EASE_OUT, 0,
        [weak, r] {
          if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock())) me->showDieNumber(r);
        });
}

// Moves a pawn to the place its currentCell names, so callers set the cell first. The red pawn on
// cell 0 goes to (383, 250), the cell's (386, 253) plus its shift of (-3, -3); cell -1 means the
// start spot, without a shift. The callback carries the turn on once the glide is over.
void SnakesAndLadders::glidePawn(const PawnPtr& pawn, std::function<void()> done) {
  double x = pawn->baseX, y = pawn->baseY;
  if (pawn->currentCell >= 0) {
    const auto& cell = positions()[static_cast<std::size_t>(std::min(pawn->currentCell, LAST_CELL))];
    x = cell.x + pawn->xOffset;
    y = cell.y + pawn->yOffset;
  }
  if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(pawn.get());
  tween(pawn, GLIDE_SECONDS, {{Prop::X, x}, {Prop::Y, y}}, engine::Transitions::EASE_OUT, 0, std::move(done));
}

void SnakesAndLadders::showDieNumber(int r) {
  // r counts from 0 while the number shown counts from 1: r = 4 lights the 5 and moves the pawn
  // five places.
  if (r >= 0 && r < static_cast<int>(_numberImages.size())) _numberImages[static_cast<std::size_t>(r)]->setColor(0xFFFFFF);
  _placesToMove = r + 1;
  PawnPtr pawn = _pawnToMove;
  if (!pawn) return;
  // Saved before the move, because a wrong answer puts the pawn back on this cell.
  pawn->previousCell = pawn->currentCell;
  // The start counts as -1, so a 1 leads to cell 0. A spin beyond the end stops on the last cell;
  // no exact number is needed.
  pawn->currentCell = std::min(pawn->currentCell + _placesToMove, LAST_CELL);
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  int number = _placesToMove;
  glidePawn(pawn, [weak, number] {
    if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock())) me->playDiceNumber(number);
  });
}

void SnakesAndLadders::playDiceNumber(int number) {
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  auto next = [weak] {
    if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock())) me->diceNumberComplete();
  };
  auto sound = GameParts::sound(*assets, DICE_PREFIX + std::to_string(number));
  // When the number has no sound or it does not start, the next step is scheduled anyway;
  // otherwise the question would not appear and the spinner would stay locked.
  if (!sound || !playSound(sound, next)) delayedCall(next, 0);
}

void SnakesAndLadders::diceNumberComplete() { showPictures(); }

// Asks the next question: takes the word at the back of the current cycle, finds a decoy, deals
// both to the two buttons at random, speaks the word and slides the panel in.
void SnakesAndLadders::showPictures() {
  if (_tempImages.empty()) _tempImages = _images;
  if (_tempImages.empty()) return;
  _correctWord = _tempImages.back();
  const int left = static_cast<int>(_tempImages.size());
  // One of the other words still to come in this cycle; when that is the same word (the
  // last one of a cycle, or a word listed twice), any word of the list that differs.
  _decoyWord.clear();
  // The remaining list is the front part of the full one, since words leave it only at the back.
  // With 3 left the right word is entry 2 and the decoy comes from entries 0 and 1.
  if (left > 1) _decoyWord = _images[static_cast<std::size_t>(Tools::randomNumberBetween(0, left - 2))];
  if (_decoyWord.empty() || _decoyWord == _correctWord) {
    std::vector<std::string> others;
    // Copies of the right word are left out, so a word listed twice cannot be its own decoy.
    for (const auto& word : _images)
      if (word != _correctWord) others.push_back(word);
    _decoyWord = others.empty() ? std::string()
                                : others[static_cast<std::size_t>(
                                      Tools::randomNumberBetween(0, static_cast<double>(others.size()) - 1))];
  }
  if (_decoyWord.empty())
    engine::trace("SnakesAndLadders, no decoy: the word list holds no word but ", _correctWord);
  bool correctFirst = Tools::randomBoolean();
  _correctButton = correctFirst ? _cmdAnswer1 : _cmdAnswer2;
  engine::ImagePtr decoyButton = correctFirst ? _cmdAnswer2 : _cmdAnswer1;
  for (auto& [button, word] : {std::pair{_correctButton, _correctWord}, std::pair{decoyButton, _decoyWord}}) {
    // Without a decoy only the right picture is offered.
    button->setVisible(!word.empty());
    if (word.empty()) continue;
    if (auto texture = GameParts::texture(*assets, word)) {
      button->setTexture(texture);
      // The button takes the size of its new texture; without this it would keep the size of the
      // picture shown before.
      button->readjustSize();
    }
    clearFilter(*button);
  }
  if (_abuttons) {
    _abuttons->setPosition(40, 410);
    _abuttons->setScale(0.8);
    _abuttons->setCurrentFrame(0);
    _abuttons->stop();
    // The name carries the word: onWordButtonTouch looks up the sound to repeat by it.
    _abuttons->setName(_correctWord);
  }
  ExerciseBaseServices::audioPlayer().stopAudio();
  // Whatever still sounds is stopped first, so the word is heard alone.
  stopSound();
  playSound(GameParts::sound(*assets, _correctWord));

  // This method runs once a turn, so the test keeps the listener from being added again for each
  // question.
  if (_abuttons && !_abuttons->hasEventListener(engine::TouchEvent::TOUCH)) {
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    _abuttons->addEventListener(engine::TouchEvent::TOUCH, kTouchKey, [weak](engine::Event& e) {
      if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock()))
        me->onWordButtonTouch(static_cast<engine::TouchEvent&>(e));
    });
    _abuttons->setUseHandCursor(true);
  }
  // Opens the panel for one answer; onAnswerButtonTriggered lowers the flag again.
  _answersReact = true;
  for (auto* b : {_cmdAnswer1.get(), _cmdAnswer2.get()}) b->setUseHandCursor(true);
  tween(_group, PANEL_SECONDS, {{Prop::X, 0}}, engine::Transitions::EASE_OUT);

  _tempImages.pop_back();
  // The refill keeps the shuffled order, so the words come round in the same sequence: with 12
  // words the thirteenth question asks the first word again.
  if (_tempImages.empty()) _tempImages = _images;
}

void SnakesAndLadders::onWordButtonTouch(engine::TouchEvent& event) {
  if (!_abuttons || !processTouch(event, _abuttons.get()) || isUnloaded()) return;
  _abuttons->setCurrentFrame(0);
  ExerciseBaseServices::audioPlayer().stopAudio();
  stopSound();
  auto word = GameParts::sound(*assets, _abuttons->name());
  if (!word) return;
  // The second frame shows while the word plays. A clip with a single frame stays as it is,
  // because it has no frame 1.
  if (_abuttons->numFrames() > 1) _abuttons->setCurrentFrame(1);
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  playSound(word, [weak] {
    auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock());
    // The clip is tested again, because unload may have dropped it before the sound ended.
    if (me && me->_abuttons) me->_abuttons->setCurrentFrame(0);
  });
}

void SnakesAndLadders::onAnswerButtonTriggered(engine::TouchEvent& event, engine::Image* button) {
  if (!processTouch(event, button) || isUnloaded()) return;
  if (!_answersReact || _over) return;
  // Lowered before anything else happens, so a touch on the other button cannot answer the same
  // question again.
  _answersReact = false;
  for (auto* b : {_cmdAnswer1.get(), _cmdAnswer2.get()}) b->setUseHandCursor(false);
  // Kept in a local, because getNextPlayer changes _pawnToMove before the wrong branch sends this
  // pawn back.
  PawnPtr pawn = _pawnToMove;
  if (button == _correctButton.get()) {
    ExerciseBaseServices::sounds().playCorrectSound();
    // Reaching the last cell is not enough; the answer given there must be right as well. The
    // return skips restoreListeners and getNextPlayer, so the spinner stays locked and the panel
    // stays in view.
    if (pawn && pawn->currentCell == LAST_CELL) {
      _over = true;
      engine::trace("SnakesAndLadders, player ", _currentPlayer, " has won");
      ExerciseBaseServices::shell().playBravo();
      return;
    }
    restoreListeners();
    getNextPlayer();
    return;
  }
  ExerciseBaseServices::sounds().playWrongSound();
  // The glow moves to the next player at once, but the spinner waits until the glide back is done.
  getNextPlayer();
  if (!pawn) {
    restoreListeners();
    return;
  }
  // A pawn that went from cell 4 to 7 returns to 4; one that had just left the start gets -1 and
  // glides to its start spot.
  pawn->currentCell = pawn->previousCell;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  glidePawn(pawn, [weak] {
    if (auto me = std::static_pointer_cast<SnakesAndLadders>(weak.lock())) me->restoreListeners();
  });
}

void SnakesAndLadders::unload() {
  if (isUnloaded()) return;
  // Holds a reference for the length of the call, so that releasing the parts cannot destroy the
  // game halfway through.
  auto keep = weak_from_this().lock();
  guarded("SnakesAndLadders unload", [&] {
    GameParts::stopSong(_song);
    if (_audionOnOffButton) _audionOnOffButton->unload();
    _audionOnOffButton.reset();
    stopSound();
    if (engine::Runtime* rt = engine::Runtime::current()) {
      // Only the tweens of these three sprites are cancelled here; each pawn cancels its own in
      // its unload.
      for (auto* o : std::initializer_list<engine::DisplayObject*>{_spinSprite.get(), _group.get(),
                                                                   _sprChooseNumberOfPlayers.get()})
        if (o) rt->juggler().removeTweens(o);
    }
    for (auto* list : {&_moving, &_static})
      for (auto& p : *list)
        if (p) {
          p->unload();
          p.reset();
        }
    // These two are second references to a pawn and a button, and would keep them alive after the
    // main ones are dropped.
    _pawnToMove.reset();
    _correctButton.reset();
    if (_backgroundImage) _backgroundImage->removeFromParent(true);
    _backgroundImage.reset();
    for (auto* sprite : {&_spinSprite, &_group, &_sprChooseNumberOfPlayers})
      if (*sprite) {
        (*sprite)->removeFromParent(true);
        sprite->reset();
      }
    // The number images and buttons went with their parent sprites above, so only the references
    // are left to drop.
    _numberImages.clear();
    _playerButtons.clear();
    _spinBG.reset();
    _cmdAnswer1.reset();
    _cmdAnswer2.reset();
    _abuttons.reset();
    _imgChooseNumberOfPlayers.reset();
  }, [&] {
    engine::trace("SnakesAndLadders unload error.");
  });
  ExerciseBase::unload();
}

void SnakesAndLadders::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // Passes the full word list, not the remaining one, so the declaration is the same at any point
  // of a cycle.
  files::declareBoardRaceFolder(out, objectFolder(), _images);
}

}  // namespace ebook
