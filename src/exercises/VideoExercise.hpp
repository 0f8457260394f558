#pragma once
// The exercise of a video page: hands the folder's video description to the navigation
// bar (whose video button stays disabled: the page opens the player itself), wires the
// page sound and the text and grammar panels, and shows the hint banner. No pictures.
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class VideoExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "video_";
  explicit VideoExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<VideoExercise> create(nlohmann::json notificationList = nullptr,
                                               std::string notificationText = "Notification") {
    return std::make_shared<VideoExercise>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;
  std::string className() const override { return "VideoExercise"; }
};

}  // namespace ebook
