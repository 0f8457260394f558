#pragma once
// Tap areas over a picture; a tap on an area reveals, once and for good, the text and
// picture that belong to it. No right or wrong, no sound, no score. When every item is
// revealed on a page that holds only this exercise, the show-all button is disabled.
#include <memory>
#include <vector>

#include "exercises/ClickShowObject.hpp"
#include "exercises/ClickShowRecords.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class ClickShowExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "cShow_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/ClickShow";
  static constexpr const char* CLICK_TEXTURE = "click";
  static constexpr const char* PICTURE_PREFIX = "picture_";

  explicit ClickShowExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<ClickShowExercise> create(nlohmann::json notificationList = nullptr,
                                                   std::string notificationText = "Notification") {
    return std::make_shared<ClickShowExercise>(std::move(notificationList), std::move(notificationText));
  }

  void setBackground(const ClickShowPlacement& p) { _background = p; }
  void setRubrik(const ClickShowPlacement& p) { _rubrikPlacement = p; }
  // Every tap area, text and picture visible from the start.
  void setHelp(bool on) { _help = on; }
  void addItem(ClickShowItemRecord record) { _records.push_back(std::move(record)); }

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;

  const std::vector<ClickShowObjectPtr>& items() const { return _items; }
  // Every item revealed by a tap.
  bool isSolved() const;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "ClickShowExercise"; }

 private:
  engine::ImagePtr placePicture(const std::string& suffix, const ClickShowPlacement& p);
  void itemRevealed();

  ClickShowPlacement _background, _rubrikPlacement;
  bool _help = false;
  std::vector<ClickShowItemRecord> _records;
  std::vector<ClickShowObjectPtr> _items;
};

using ClickShowExercisePtr = std::shared_ptr<ClickShowExercise>;

}  // namespace ebook
