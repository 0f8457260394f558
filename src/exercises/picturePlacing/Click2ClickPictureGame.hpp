#pragma once
// The picture-placing game: a scene with empty spots and, around it, start pictures.
// The child touches a start picture to select it, then the spot where it belongs; the
// right spot shows the matching picture there and dims the start picture, a wrong spot
// plays the wrong sound. The page gives the pairs (addObjects), the background and
// rubric settings and may move the song toggle; the pictures come from the object
// folder's atlas "c2cp_atlas" (regions "start_<id>" and "end_<id>"). Not checkable;
// it answers show-all.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/picturePlacing/C2CPEndObject.hpp"
#include "exercises/picturePlacing/C2CPObjectParams.hpp"
#include "exercises/picturePlacing/C2CPStartObject.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"

namespace ebook {

class Click2ClickPictureGame : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "c2cp_";
  static constexpr const char* START_PREFIX = "start_";
  static constexpr const char* END_PREFIX = "end_";
  static constexpr double DEFAULT_SOUND_BTN_X = 20;
  static constexpr double DEFAULT_SOUND_BTN_Y = 500;
  static std::string atlasName() { return std::string(FILES_PREFIX) + "atlas"; }

  explicit Click2ClickPictureGame(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<Click2ClickPictureGame> create(nlohmann::json notificationList = nullptr,
                                                        std::string notificationText = "Notification") {
    return std::make_shared<Click2ClickPictureGame>(std::move(notificationList), std::move(notificationText));
  }

  void setSoundBtnX(double v) { _soundBtnX = v; }
  void setSoundBtnY(double v) { _soundBtnY = v; }
  // One pair; pages give its start and its end the same id.
  void addObjects(const C2CPObjectParams& startParams, const C2CPObjectParams& endParams);

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "Click2ClickPictureGame"; }

  const std::vector<C2CPStartObjectPtr>& startObj() const { return _startObj; }
  const std::vector<C2CPEndObjectPtr>& endObj() const { return _endObj; }
  const C2CPStartObjectPtr& currStart() const { return _currStart; }
  int firstEndIndex() const { return _firstEndIndex; }
  const AudioButtonOnOffPtr& audioButton() const { return _audioButton; }
  const GameSongPtr& song() const { return _song; }
  bool isSolved() const;

 private:
  void onStartTouch(engine::TouchEvent& event, C2CPStartObject* start);
  void onEndTouch(engine::TouchEvent& event, C2CPEndObject* end);
  void testCompletion();

  std::vector<std::pair<C2CPObjectParams, C2CPObjectParams>> _pairs;
  std::vector<C2CPStartObjectPtr> _startObj;
  std::vector<C2CPEndObjectPtr> _endObj;
  C2CPStartObjectPtr _currStart;
  int _firstEndIndex = -1;
  engine::TextureAtlasPtr _atlas;
  GameSongPtr _song;
  AudioButtonOnOffPtr _audioButton;
  double _soundBtnX = DEFAULT_SOUND_BTN_X;
  double _soundBtnY = DEFAULT_SOUND_BTN_Y;
  bool _shownAll = false;
};

}  // namespace ebook
