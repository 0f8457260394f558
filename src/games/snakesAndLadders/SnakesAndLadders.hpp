#pragma once
// The board race for two to four players. The player whose turn it is spins a spinner
// of six numbers; the pawn glides forward by the number drawn along a path of 20 cells
// and the number is spoken. Then a panel slides in: a word is spoken and two picture
// buttons show its picture and another word's. The right picture keeps the move, the
// wrong one sends the pawn back to where it stood; either way the turn passes. The first
// to choose the right picture while standing on the last cell wins, and the page's
// celebration plays.
//
// The page gives the words; the object folder gives the pictures ("background",
// "spinBG", "spin_1".."spin_6", "button", the "ab_button_" frames, the pawns, the player
// panel's "frame", "two", "three", "four", one picture per word), the song and one sound
// per word; "assets/dice/sounds" gives the spoken numbers "dice_1".."dice_6". Not
// checkable, no show-all, none of the bar's check operations.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ExerciseBase.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"
#include "games/snakesAndLadders/Pawn.hpp"

namespace ebook {

class SnakesAndLadders : public ExerciseBase {
 public:
  static constexpr const char* DICE_FOLDER = "assets/dice/sounds";
  static constexpr const char* DICE_PREFIX = "dice_";
  static constexpr const char* BACKGROUND = "background";
  static constexpr const char* SPIN_BG = "spinBG";
  static constexpr const char* SPIN_PREFIX = "spin_";
  static constexpr const char* ANSWER_BUTTON = "button";
  static constexpr const char* WORD_BUTTON_PREFIX = "ab_button_";
  static constexpr const char* PLAYER_FRAME = "frame";
  static constexpr int NUM_CELLS = 20;
  static constexpr int LAST_CELL = NUM_CELLS - 1;
  static constexpr std::uint32_t DEACTIVATED_COLOR = 0x888888;
  static constexpr double SPIN_SECONDS = 3;
  static constexpr double GLIDE_SECONDS = 0.3;
  static constexpr double PANEL_SECONDS = 0.3;
  static constexpr double PANEL_OUT_X = -400;
  static constexpr double SPINNER_CENTRE_X = 215, SPINNER_CENTRE_Y = 450;
  static constexpr double SOUND_BUTTON_X = 950, SOUND_BUTTON_Y = 10;
  static constexpr double CONTENT_WIDTH = 1024, CONTENT_HEIGHT = 582;
  static constexpr int SHUFFLE_PASSES = 100;

  struct Point2 {
    double x, y;
  };
  struct Player {
    const char* picture;
    Point2 start;
    Point2 offset;
  };
  struct SpinNumber {
    const char* name;
    Point2 place;
  };
  struct PlayerButton {
    const char* picture;
    int players;
    Point2 place;
  };
  // The path: a pawn on cell i stands with its top-left corner at the point plus its offset.
  static const std::array<Point2, NUM_CELLS>& positions();
  static const std::array<Player, 4>& players();
  // The spinner's numbers, clockwise from the top, placed within the spinner.
  static const std::array<SpinNumber, 6>& spinNumbers();
  static const std::array<PlayerButton, 3>& playerButtons();

  explicit SnakesAndLadders(std::vector<std::string> cardImages);
  static std::shared_ptr<SnakesAndLadders> create(std::vector<std::string> cardImages) {
    return std::make_shared<SnakesAndLadders>(std::move(cardImages));
  }

  struct TouchRecord {
    const engine::Touch* touch = nullptr;
    bool doubleClick = false;
  };
  static std::optional<TouchRecord> processTouch(const engine::TouchEvent& event, const engine::DisplayObject* sender);

  void addToStage() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "SnakesAndLadders"; }

  const std::vector<std::string>& images() const { return _images; }
  const std::vector<std::string>& tempImages() const { return _tempImages; }
  int numPlayers() const { return _numPlayers; }
  int currentPlayer() const { return _currentPlayer; }
  const PawnPtr& pawnToMove() const { return _pawnToMove; }
  int placesToMove() const { return _placesToMove; }
  // Moving pawns and start markers, players 1 to 4.
  const std::array<PawnPtr, 4>& movingPawns() const { return _moving; }
  const std::array<PawnPtr, 4>& startMarkers() const { return _static; }
  const std::shared_ptr<engine::Sprite>& spinSprite() const { return _spinSprite; }
  const std::vector<engine::ImagePtr>& spinNumberImages() const { return _numberImages; }
  const std::shared_ptr<engine::Sprite>& group() const { return _group; }
  const engine::ImagePtr& cmdAnswer1() const { return _cmdAnswer1; }
  const engine::ImagePtr& cmdAnswer2() const { return _cmdAnswer2; }
  const engine::ImagePtr& correctButton() const { return _correctButton; }
  const engine::FrameClipPtr& abuttons() const { return _abuttons; }
  const std::shared_ptr<engine::Sprite>& sprChooseNumberOfPlayers() const { return _sprChooseNumberOfPlayers; }
  const AudioButtonOnOffPtr& audioButton() const { return _audionOnOffButton; }
  const GameSongPtr& song() const { return _song; }
  bool spinnerReacts() const { return _spinnerReacts; }
  bool answersReact() const { return _answersReact; }
  bool isOver() const { return _over; }
  const std::string& correctWord() const { return _correctWord; }
  const std::string& decoyWord() const { return _decoyWord; }

 private:
  void onAddedToStage();
  PawnPtr createPawn(const std::string& name, double x, double y, double alpha = 1, double xOffset = 0, double yOffset = 0);
  engine::ImagePtr createChooseNumberOfPlayersButton(const std::string& name, double x, double y, int players);
  void onNumberOfPlayersTriggered(int players);
  void getNextPlayer();
  void hilightPawns();
  void unhilightPawns();
  void onDieTouch(engine::TouchEvent& event);
  void showDieNumber(int r);
  void playDiceNumber(int number);
  void diceNumberComplete();
  void showPictures();
  void onWordButtonTouch(engine::TouchEvent& event);
  void onAnswerButtonTriggered(engine::TouchEvent& event, engine::Image* button);
  void removeListeners();
  void restoreListeners();
  void glidePawn(const PawnPtr& pawn, std::function<void()> done);
  engine::ImagePtr picture(const std::string& name) const;

  std::vector<std::string> _images;
  std::vector<std::string> _tempImages;
  int _numPlayers = 0;
  int _currentPlayer = 0;
  PawnPtr _pawnToMove;
  int _placesToMove = 0;
  std::array<PawnPtr, 4> _moving{};
  std::array<PawnPtr, 4> _static{};
  std::shared_ptr<engine::Sprite> _spinSprite;
  engine::ImagePtr _spinBG;
  std::vector<engine::ImagePtr> _numberImages;
  std::shared_ptr<engine::Sprite> _group;
  engine::ImagePtr _cmdAnswer1, _cmdAnswer2;
  engine::ImagePtr _correctButton;
  engine::FrameClipPtr _abuttons;
  std::shared_ptr<engine::Sprite> _sprChooseNumberOfPlayers;
  engine::ImagePtr _imgChooseNumberOfPlayers;
  std::vector<engine::ImagePtr> _playerButtons;
  GameSongPtr _song;
  AudioButtonOnOffPtr _audionOnOffButton;
  std::string _correctWord, _decoyWord;
  bool _spinnerReacts = false;
  bool _answersReact = false;
  bool _playersChosen = false;
  bool _over = false;
  bool _loading = false;
};

}  // namespace ebook
