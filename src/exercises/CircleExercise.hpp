#pragma once
// Invisible circle marks over a picture: a tap on a right place shows its circle with
// the correct sound, a tap on a wrong place plays the wrong sound. When every right
// place is found the exercise celebrates, if it is the page's only exercise or the page
// forces it. Not checkable, no score; answers show-all.
#include <memory>
#include <vector>

#include "exercises/CircleObject.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

// One mark: its texture is "circle_" + id in the folder's atlas.
struct CircleRecord {
  int id = 1;
  double x = 0, y = 0, width = 50, height = 50;
  bool answer = true;
};

class CircleExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "circle_";
  static constexpr const char* MARK_PREFIX = "circle_";

  explicit CircleExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<CircleExercise> create(nlohmann::json notificationList = nullptr,
                                                std::string notificationText = "Notification") {
    return std::make_shared<CircleExercise>(std::move(notificationList), std::move(notificationText));
  }

  void addObject(const CircleRecord& record) { _records.push_back(record); }

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;

  const std::vector<CircleObjectPtr>& objects() const { return _objects; }
  // Every right place is found.
  bool isComplete() const;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "CircleExercise"; }

 private:
  void objectTouched(const CircleObjectPtr& object, engine::Event& event);
  void checkCompletion();
  engine::Listener listenerFor(std::size_t index);

  std::vector<CircleRecord> _records;
  std::vector<CircleObjectPtr> _objects;
};

using CircleExercisePtr = std::shared_ptr<CircleExercise>;

}  // namespace ebook
