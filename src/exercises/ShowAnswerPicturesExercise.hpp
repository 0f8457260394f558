#pragma once
// Open tasks whose answers are pictures: beside each task a small answer button; a tap
// shows the task's answer picture and text, a second tap hides them. No right or wrong,
// no sound; answers show-all, which reveals every answer. Not checkable.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class ShowAnswerPicturesExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "sap_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/ShowAnswer";
  static constexpr const char* ATLAS = "ShowAnswer";
  static constexpr const char* BUTTON_PREFIX = "sa_CheckButton_";
  static constexpr const char* PICTURE_PREFIX = "sap_picture_";
  // Button frames.
  static constexpr int SHOWN_FRAME = 0;
  static constexpr int HIDDEN_FRAME = 1;

  explicit ShowAnswerPicturesExercise(nlohmann::json notificationList = nullptr,
                                      std::string notificationText = "Notification");
  static std::shared_ptr<ShowAnswerPicturesExercise> create(nlohmann::json notificationList = nullptr,
                                                            std::string notificationText = "Notification") {
    return std::make_shared<ShowAnswerPicturesExercise>(std::move(notificationList), std::move(notificationText));
  }

  // Entry i describes answer i + 1 and picture i + 1. The position setters make the
  // entries; the others fill them in and come after, in this order.
  void setPicturesXY(const std::vector<std::array<double, 2>>& xy);
  void setPicturesPercent(const std::vector<double>& scales);
  void setAnswerMCsXY(const std::vector<std::array<double, 2>>& xy);
  void setAnswerMCsDimensions(const std::vector<std::array<double, 2>>& sizes);
  void setAnswers(const std::vector<std::string>& answers);
  void setSolutionButtonMCsXY(const std::vector<std::array<double, 2>>& xy);
  void setSolutionButtonMCsPercent(const std::vector<double>& scales);
  void setTextsFormat(const std::string& font, double size, std::uint32_t color = 0x0000FF, bool bold = false);
  // Every answer shown from the start.
  bool helpOn = false;
  // Every answer shown (true before the first tap).
  bool isSolved = true;

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;

  struct Answer {
    double x = 0, y = 0, width = 100, height = 40;
    std::string text;
    double buttonX = 0, buttonY = 0, buttonScale = 1;
    // A label that no solution button was placed for takes no part: it gets no button.
    bool hasButton = false;
    engine::TextFieldPtr field;
    engine::FrameClipPtr button;
    bool shown = false;
  };
  struct Picture {
    double x = 0, y = 0, scale = 1;
    engine::ImagePtr image;
  };
  const std::vector<Answer>& answers() const { return _answers; }
  const std::vector<Picture>& pictures() const { return _pictures; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "ShowAnswerPicturesExercise"; }

 private:
  void buttonTouched(std::size_t index, engine::Event& event);
  void listen(std::size_t index, bool on);
  void show(std::size_t index, bool on);

  std::vector<Answer> _answers;
  std::vector<Picture> _pictures;
  engine::TextFormat _format;
};

using ShowAnswerPicturesExercisePtr = std::shared_ptr<ShowAnswerPicturesExercise>;

}  // namespace ebook
