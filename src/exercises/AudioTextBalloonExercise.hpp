#pragma once
// Audio buttons, speech balloons and hidden texts: a press glides the button's balloon
// to its place (one second) and then plays the button's lines one after another, each
// text shown as its sound ("atb_sound_" + text index) starts; shown texts stay until
// the next press. It does not follow the page audio, and a press leaves the page audio
// alone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/AudioButtonsCapable.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class AudioTextBalloonExercise : public ExerciseBase,
                                 public ShowAllCapable,
                                 public CheckAllCapable,
                                 public AudioButtonsCapable {
 public:
  static constexpr const char* FILES_PREFIX = "atb_";
  static constexpr const char* ATLAS = "atb_atlas";
  static constexpr const char* BUTTON_PREFIX = "atb_button_";
  static constexpr const char* BALLOON_PREFIX = "atb_balloon_";
  static constexpr const char* SOUND_PREFIX = "atb_sound_";
  static constexpr double GLIDE_SECONDS = 1;
  static constexpr int IDLE = 0;
  static constexpr int PLAYING = 1;

  // A balloon's movement for one button: the 1-based balloon and where it goes.
  struct Movement {
    int balloon = 0;
    std::array<double, 2> to{0, 0};
  };
  // [flag, 1-based texts raised above the others].
  struct Help {
    bool on = false;
    std::vector<int> texts;
  };

  // The font is accepted and not used.
  explicit AudioTextBalloonExercise(std::string font = "Arial", nlohmann::json notificationList = nullptr,
                                    std::string notificationText = "Notification");
  static std::shared_ptr<AudioTextBalloonExercise> create(std::string font = "Arial",
                                                          nlohmann::json notificationList = nullptr,
                                                          std::string notificationText = "Notification") {
    return std::make_shared<AudioTextBalloonExercise>(std::move(font), std::move(notificationList),
                                                      std::move(notificationText));
  }

  void setAudioButtonsXY(const std::vector<std::array<double, 2>>& positions);
  void setAudioButtonsPercent(const std::vector<double>& scales);
  void setBalloonsXY(const std::vector<std::array<double, 2>>& positions);
  void setBalloonsPercent(const std::vector<double>& scales);
  // The format of every text; vertically centred.
  void setTextsFormat(const std::string& fontName, double fontSize, std::uint32_t fontColor = 0x0000FF, bool bold = false,
                      const std::string& hAlign = "center");
  void setTexts(const std::vector<std::string>& strings);
  void setTextsXY(const std::vector<std::array<double, 2>>& positions);
  void setTextsDimensions(const std::vector<std::array<double, 2>>& sizes);
  // Per button, the 1-based texts it plays in turn.
  void setTextsTurn(const std::vector<std::vector<int>>& turns);
  // Per button, its balloon's movement.
  void setBalloonsMovement(const std::vector<Movement>& movements);
  // No balloon moves: a press plays its lines at once.
  bool uniqueBalloon = false;
  Help helpOn;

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
  std::size_t balloonCount() const { return _balloons.size(); }
  const engine::ImagePtr& balloon(std::size_t i) const { return _balloons[i].picture; }
  std::size_t textCount() const { return _texts.size(); }
  const engine::TextFieldPtr& text(std::size_t i) const { return _texts[i].field; }
  // The 0-based text whose sound plays, or -1.
  int playingText() const { return _playingText; }
  bool gliding() const { return _gliding; }
  std::string className() const override { return "AudioTextBalloonExercise"; }

 private:
  struct Button {
    double x = 0, y = 0, scale = 1;
    std::shared_ptr<engine::FrameClip> clip;
  };
  struct Balloon {
    double x = 0, y = 0, scale = 1;
    engine::ImagePtr picture;
  };
  struct Text {
    std::string text;
    double x = 0, y = 0, width = 0, height = 0;
    engine::TextFieldPtr field;
  };
  void buttonPressed(std::size_t index);
  void playLine(std::size_t button, std::size_t step, unsigned press);
  void allIdle();

  std::vector<Button> _buttons;
  std::vector<Balloon> _balloons;
  std::vector<Text> _texts;
  std::vector<std::vector<int>> _turns;
  std::vector<Movement> _movements;
  engine::TextFormat _format;
  bool _formatSet = false;
  // Each press counts; a glide or a line of an earlier press starts nothing.
  unsigned _press = 0;
  int _playingText = -1;
  bool _gliding = false;
};

using AudioTextBalloonExercisePtr = std::shared_ptr<AudioTextBalloonExercise>;

}  // namespace ebook
