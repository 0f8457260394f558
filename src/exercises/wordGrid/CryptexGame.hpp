#pragma once
// The word-grid game: words hidden in a grid of letters that the background picture
// shows, with picture clues beside it. The child touches the first letter of a word and
// then its last; if a word runs from the one to the other its highlight and its check
// mark show, otherwise the wrong sound plays. The page gives the letters (addLetter),
// the words (addAnswer), the background and rubric settings and may move the song
// toggle; the pictures come from the object folder's atlas "cryptex_atlas" ("letter",
// "answer_<id>"). Not checkable; it answers show-all.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/wordGrid/CryptexAnswer.hpp"
#include "exercises/wordGrid/CryptexLetter.hpp"
#include "exercises/wordGrid/CryptexParams.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"

namespace ebook {

class CryptexGame : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "cryptex_";
  static constexpr const char* LETTER_PICTURE = "letter";
  static constexpr const char* ANSWER_PREFIX = "answer_";
  static constexpr double DEFAULT_SOUND_BTN_X = 970;
  static constexpr double DEFAULT_SOUND_BTN_Y = 520;
  // The one screen whose found words lie beneath the background picture, showing only
  // through its transparent parts.
  static constexpr const char* ANSWERS_BENEATH_SCREEN = "0|1|24|game|1|1|7";
  static std::string atlasName() { return std::string(FILES_PREFIX) + "atlas"; }

  explicit CryptexGame(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<CryptexGame> create(nlohmann::json notificationList = nullptr,
                                             std::string notificationText = "Notification") {
    return std::make_shared<CryptexGame>(std::move(notificationList), std::move(notificationText));
  }

  void setSoundBtnX(double v) { _soundBtnX = v; }
  void setSoundBtnY(double v) { _soundBtnY = v; }
  void addLetter(const CryptexLetterParams& letterParams);
  void addAnswer(const CryptexAnswerParams& answerParams, const CryptexCheckParams& checkParams);

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "CryptexGame"; }

  bool isSolved = false;
  const std::vector<CryptexAnswerPtr>& answerObj() const { return _answerObj; }
  const std::vector<CryptexLetterPtr>& letterObj() const { return _letterObj; }
  const CryptexLetterPtr& currLetter() const { return _currLetter; }
  const AudioButtonOnOffPtr& audioButton() const { return _audioButton; }
  const GameSongPtr& song() const { return _song; }

 private:
  void onLetterTouch(engine::TouchEvent& event, CryptexLetter* letter);
  engine::TextFieldPtr makeCheck(const CryptexCheckParams& record) const;

  std::vector<std::pair<CryptexAnswerParams, CryptexCheckParams>> _answers;
  std::vector<CryptexLetterParams> _letters;
  std::vector<CryptexAnswerPtr> _answerObj;
  std::vector<CryptexLetterPtr> _letterObj;
  CryptexLetterPtr _currLetter;
  engine::TextureAtlasPtr _atlas;
  GameSongPtr _song;
  AudioButtonOnOffPtr _audioButton;
  double _soundBtnX = DEFAULT_SOUND_BTN_X;
  double _soundBtnY = DEFAULT_SOUND_BTN_Y;
};

}  // namespace ebook
