#pragma once
// A static page: the rubric, the background above it and the page's custom texts, with
// the folder's sound, text and grammar panels and video wired into the navigation bar.
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class DisplayExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "display_";
  explicit DisplayExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<DisplayExercise> create(nlohmann::json notificationList = nullptr,
                                                 std::string notificationText = "Notification") {
    return std::make_shared<DisplayExercise>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}
  std::string className() const override { return "DisplayExercise"; }
};

}  // namespace ebook
