#pragma once
// Pictures to tap in the order of a story or a recording: each correct tap after the
// first reveals the arrow from the previous item to this one; a tap out of order plays
// the wrong sound. When every arrow is shown the exercise is solved and celebrates, if it
// is the page's only exercise or the page forces it. Not checkable; answers show-all.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Image.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class FollowExercise : public ExerciseBase, public ShowAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "follow_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/Follow";
  static constexpr const char* ATLAS = "Follow";
  static constexpr const char* CLICK_TEXTURE = "follow_0";
  static constexpr const char* ARROW_PREFIX = "fe_arrow_";

  explicit FollowExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<FollowExercise> create(nlohmann::json notificationList = nullptr,
                                                std::string notificationText = "Notification") {
    return std::make_shared<FollowExercise>(std::move(notificationList), std::move(notificationText));
  }

  // Top left of each item's tap area (entry i is item i + 1); then their sizes.
  void setClickMCsXY(const std::vector<std::array<double, 2>>& xy);
  void setClickMCsDimensions(const std::vector<std::array<double, 2>>& sizes);
  // Position of each arrow (arrow i + 1 is "fe_arrow_" + (i + 1)); then their scales.
  void setArrowMCsXY(const std::vector<std::array<double, 2>>& xy);
  void setArrowMCsPercent(const std::vector<double>& scales);
  // The order of taps, as 1-based item numbers.
  void setCorrectOrder(const std::vector<int>& order) { _order.assign(order.begin(), order.end()); }
  // The first item of the order counts as taken from the start.
  void setFirstClicked(bool on) { _firstClicked = on; }
  // Tap areas drawn and every arrow shown from the start.
  bool helpOn = false;
  bool isSolved = false;

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void unload() override;

  struct Item {
    engine::ImagePtr click;
    double x = 0, y = 0, width = 0, height = 0;
    int number = 0;
    bool taken = false;
  };
  struct Arrow {
    engine::ImagePtr picture;
    double x = 0, y = 0, scale = 1;
    bool shown = false;
  };
  const std::vector<Item>& items() const { return _items; }
  const std::vector<Arrow>& arrows() const { return _arrows; }
  // The item expected next (1-based), or none.
  std::optional<int> nextMC() const { return _nextMC; }
  int arrowsShown() const { return _arrowsShown; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "FollowExercise"; }

 private:
  void itemTouched(std::size_t index, engine::Event& event);
  void listen(std::size_t index, bool on);
  void takeNextInOrder();
  void checkCompletion();

  std::vector<Item> _items;
  std::vector<Arrow> _arrows;
  std::deque<int> _order;
  bool _firstClicked = false;
  std::optional<int> _nextMC;
  std::optional<int> _lastTaken;
  int _arrowsShown = 0;
};

using FollowExercisePtr = std::shared_ptr<FollowExercise>;

}  // namespace ebook
