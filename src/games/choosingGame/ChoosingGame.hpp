#pragma once
// The team quiz. In each turn the game speaks a word and shows a row of picture buttons;
// the team whose turn it is touches the picture of the word. A right answer earns the
// team a point; right or wrong, the turn passes to the next team with the next question
// once the feedback sound has ended. When no question is left the game names the
// winning team, or the teams that tie, and plays its own closing sound.
//
// Everything comes from the object folder: "cg_params.json" (placements, teams, answer
// buttons, questions), the atlas "cg_atlas", the sounds "correct", "wrong", the optional
// "bravo" and "song", and one sound per right word. Not checkable, no show-all, and none
// of the bar's check operations; it leaves the bar's panel and video buttons alone.
//
// cg_params.json:
//   { "background": {"x":0,"y":0,"scale":1},          placement records: x, y required,
//     "rubrik": {"x":0,"y":0,"scale":0},               "scale" or "scaleX"/"scaleY"
//     "teams": {"array": [ {"id":1, "name":"Team A",
//                           "logo": {"x":235,"y":30},
//                           "counter": {text-field record}} ...]},
//     "questionTextField": {text-field record},
//     "answers": {"array": [ {"x":20,"y":260,"scale":1} ...]},
//     "questions": {"array": [ {"id":1,"text":"..","correct":"cat",
//                               "answers":["cat","dog","hen","pig"]} ...]} }
//   text-field record: x, y, width, height, text (text or number), fontName, fontSize,
//   fontColor (0xRRGGBB as a decimal number), fontBold (optional), fontHAlign, fontVAlign.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ExerciseBase.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"
#include "games/choosingGame/Question.hpp"
#include "games/choosingGame/Team.hpp"

namespace ebook {

class ChoosingGame : public ExerciseBase {
 public:
  static constexpr const char* FILES_PREFIX = "cg_";
  static constexpr const char* PARAMS_FILE = "cg_params.json";
  static constexpr const char* PARAMS_NAME = "cg_params";
  static constexpr const char* CORRECT_SOUND = "correct";
  static constexpr const char* WRONG_SOUND = "wrong";
  static constexpr const char* BRAVO_SOUND = "bravo";
  static constexpr const char* BACKGROUND = "background";
  static constexpr const char* RUBRIK = "rubrik";
  static constexpr const char* TEAM_PREFIX = "team_";
  static constexpr const char* BUTTON_PREFIX = "button_";
  static constexpr const char* BLANK_BUTTON = "button_clr";
  static constexpr const char* WORD_BUTTON = "ab_button";
  static constexpr double WORD_BUTTON_X = 489, WORD_BUTTON_Y = 56, WORD_BUTTON_SCALE = 0.8;
  static constexpr double WORD_BUTTON_PLAYING_X = 482, WORD_BUTTON_PLAYING_Y = 51;
  static constexpr double SOUND_BUTTON_X = 20, SOUND_BUTTON_Y = 500;
  static constexpr int QUESTION_SHUFFLE_PASSES = 100;
  static constexpr int ANSWER_SHUFFLE_PASSES = 10;
  static std::string atlasName() { return std::string(FILES_PREFIX) + "atlas"; }

  explicit ChoosingGame(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<ChoosingGame> create(nlohmann::json notificationList = nullptr,
                                              std::string notificationText = "Notification") {
    return std::make_shared<ChoosingGame>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "ChoosingGame"; }

  // The open quiz's atlas.
  static engine::TextureAtlasPtr atlas;

  // Read access for the page and tests.
  const std::vector<TeamPtr>& teams() const { return _teams; }
  const TeamPtr& currTeam() const { return _currTeam; }
  const std::vector<Question>& questions() const { return _questions; }
  const Question* currentQuestion() const { return _hasQuestion ? &_currentQuestion : nullptr; }
  const std::vector<engine::ImagePtr>& buttons() const { return _buttons; }
  const engine::ImagePtr& abuttons() const { return _abuttons; }
  const engine::TextFieldPtr& questionTextField() const { return _questionTextField; }
  const AudioButtonOnOffPtr& audioButton() const { return _audionOnOffButton; }
  const GameSongPtr& song() const { return _song; }
  bool buttonsActive() const { return _buttonsActive; }
  bool isOver() const { return _over; }

 private:
  void initGame();
  void presentNextQuestion();
  void gameOver();
  std::vector<TeamPtr> findWinner() const;
  void setActiveButtonListeners(bool on);
  void setCurrentTeam(const TeamPtr& team);
  TeamPtr nextTeam() const;
  std::vector<Question> getQuestions() const;
  void btnTouched(engine::TouchEvent& event, engine::Image* button);
  void wordButtonTouched(engine::TouchEvent& event);
  void soundCompleted();
  void addAnswerButtons();
  void addTeams();
  void addQuestionTextField();
  engine::ImagePtr createImage(const std::string& region) const;
  static engine::TextFieldPtr createTextField(const nlohmann::json& record);
  static void setDisplayObjectParams(engine::DisplayObject& object, const nlohmann::json& record);
  void playWord();
  void restWordButton();
  void setGlow(engine::DisplayObject& object, std::uint32_t colour);
  static void clearGlow(engine::DisplayObject& object);

  nlohmann::json _params;
  engine::TextureAtlasPtr _atlas;
  engine::ImagePtr _background;
  engine::ImagePtr _rubrikImage;
  std::vector<TeamPtr> _teams;
  TeamPtr _currTeam;
  std::vector<Question> _questions;
  Question _currentQuestion{0, "", "", {}};
  bool _hasQuestion = false;
  std::vector<engine::ImagePtr> _buttons;
  engine::ImagePtr _abuttons;
  engine::TextFieldPtr _questionTextField;
  engine::SoundPtr _correctSound, _wrongSound, _bravoSound;
  engine::SoundChannelPtr _soundChannel2;
  GameSongPtr _song;
  AudioButtonOnOffPtr _audionOnOffButton;
  bool _buttonsActive = false;
  bool _over = false;
};

}  // namespace ebook
