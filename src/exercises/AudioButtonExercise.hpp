#pragma once
// Audio buttons beside the pictures or words of a page: each plays its own sound
// ("ab_sound_" + its index) and shows its playing frame until the sound ends. A press
// stops the page audio and the exercise's earlier sound first, so one sound plays at a
// time.
#include <array>
#include <memory>
#include <vector>

#include "engine/display/FrameClip.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/AudioButtonsCapable.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class AudioButtonExercise : public ExerciseBase,
                            public ShowAllCapable,
                            public CheckAllCapable,
                            public AudioButtonsCapable {
 public:
  static constexpr const char* FILES_PREFIX = "ab_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/AudioButtons";
  static constexpr const char* ATLAS = "AudioButtons";
  static constexpr const char* BUTTON_PREFIX = "ab_button_";
  static constexpr const char* SOUND_PREFIX = "ab_sound_";
  static constexpr int IDLE = 0;
  static constexpr int PLAYING = 1;

  explicit AudioButtonExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<AudioButtonExercise> create(nlohmann::json notificationList = nullptr,
                                                     std::string notificationText = "Notification") {
    return std::make_shared<AudioButtonExercise>(std::move(notificationList), std::move(notificationText));
  }

  // One button per [x, y], in order.
  void setAudioButtonsXY(const std::vector<std::array<double, 2>>& positions);
  // One scale factor per button, after the positions.
  void setAudioButtonsPercent(const std::vector<double>& scales);

  void addToStage() override;
  void presentExercise() override;
  void resetAudioButtons() override;
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  std::size_t buttonCount() const { return _buttons.size(); }
  const std::shared_ptr<engine::FrameClip>& button(std::size_t i) const { return _buttons[i].clip; }
  std::string className() const override { return "AudioButtonExercise"; }

 private:
  struct Button {
    double x = 0, y = 0, scale = 1;
    std::shared_ptr<engine::FrameClip> clip;
  };
  void buttonPressed(std::size_t index);
  void allIdle();

  std::vector<Button> _buttons;
};

using AudioButtonExercisePtr = std::shared_ptr<AudioButtonExercise>;

}  // namespace ebook
