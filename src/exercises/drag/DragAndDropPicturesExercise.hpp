#pragma once
// Pictures onto targets over a page picture. Each source offers copies of its picture
// lying on it; the learner taps a copy, then an empty target, and the copy moves there.
// A placed copy is selected again through its target, to move it to another target or
// send it back to its source. A source that no target takes is a distractor.
//
// Configuration, before the folders have loaded and in this order: setDropMCsXY,
// setDropMCsPercent, setDropMCsTimes (the sources); setHitMCsXY, setHitMCsPercent,
// setHitMCsCheckButtonsXY, setHitMCsCheckButtonsPercent, setAnswers (the targets);
// showMCsExist, setShowMCsXY, setShowMCsPercent (reward images); helpOn, addClickBG,
// setColors at any time before the build.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ClickBG.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/ItemChecking.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/drag/DragBasePictureObject.hpp"
#include "exercises/drag/DragPictureObject.hpp"
#include "exercises/drag/DropPictureObject.hpp"

namespace ebook {

class DragAndDropPicturesExercise : public ExerciseBase, public CheckAllCapable, public ShowAllCapable {
 public:
  using XY = std::array<double, 2>;

  static constexpr const char* FILES_PREFIX = "dndp_";
  static constexpr const char* FOLDER = "assets/exercises/DragAndDropPictures";
  static constexpr const char* ATLAS = "DragAndDropPictures";
  static constexpr const char* CHECK_BUTTON_PREFIX = "dndp_CheckButton_";
  // In the object folder's atlas "dndp_atlas": source k's picture "dndp_drag_<k>" and
  // reward image "dndp_show_<k>" (k from 0), and the empty target "dndp_drop_0".
  static constexpr const char* OBJECT_ATLAS = "dndp_atlas";
  static constexpr const char* SOURCE_PICTURE_PREFIX = "dndp_drag_";
  static constexpr const char* REWARD_PICTURE_PREFIX = "dndp_show_";
  static constexpr const char* TARGET_PICTURE = "dndp_drop_0";
  static constexpr double HELP_STEP = 50;

  explicit DragAndDropPicturesExercise(nlohmann::json notifications = nullptr,
                                       std::string notificationText = "Notification");
  static std::shared_ptr<DragAndDropPicturesExercise> create(nlohmann::json notifications = nullptr,
                                                             std::string notificationText = "Notification") {
    return std::make_shared<DragAndDropPicturesExercise>(std::move(notifications), std::move(notificationText));
  }

  // Fans each source's copies out below it (50 points apart), and shows every reward
  // image from the start.
  void helpOn(bool dragBaseMCs, bool showMCs);
  void addClickBG(const ClickBGPtr& catcher, bool addToExercise = true, bool addListener = true);
  // The glows of a copy checked right and wrong; normal is kept and has no effect.
  void setColors(std::uint32_t normal, std::uint32_t correct, std::uint32_t wrong);

  void setDropMCsXY(const std::vector<XY>& positions);
  void setDropMCsPercent(const std::vector<double>& scales);
  void setDropMCsTimes(const std::vector<int>& times);
  void setHitMCsXY(const std::vector<XY>& positions);
  void setHitMCsPercent(const std::vector<double>& scales);
  void setHitMCsCheckButtonsXY(const std::vector<XY>& positions);
  void setHitMCsCheckButtonsPercent(const std::vector<double>& scales);
  // Per target the source (from 1) whose copies belong on it.
  void setAnswers(const std::vector<int>& answers);
  bool showMCsExist = false;
  // Per source the reward image's corner and scale; nothing while showMCsExist is false.
  void setShowMCsXY(const std::vector<XY>& positions);
  void setShowMCsPercent(const std::vector<double>& scales);

  void checkAll() override;
  void uncheckAll() override;
  void showAll() override;
  void hideAll() override;

  void addToStage() override;
  void presentExercise() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  // What was built, for tests.
  const std::vector<DragBasePictureObjectPtr>& sources() const { return _sources; }
  const std::vector<std::vector<DragPictureObjectPtr>>& copies() const { return _copies; }
  const std::vector<DropPictureObjectPtr>& targets() const { return _targets; }
  const std::vector<ExerciseCheckButtonPtr>& dropBtns() const { return _dropBtns; }
  const std::vector<DragPictureObjectPtr>& solutionCopies() const { return _solutionCopies; }
  const std::vector<ExerciseCheckButtonPtr>& solutionButtons() const { return _solutionButtons; }
  DragPictureObject* currDrag() const { return _currDrag; }
  int dropFlag() const { return _dropFlag; }
  std::uint32_t filterColor() const { return _filterColor; }
  std::uint32_t correctColor() const { return _correctColor; }
  std::uint32_t wrongColor() const { return _wrongColor; }
  std::string className() const override { return "DragAndDropPicturesExercise"; }

 private:
  struct SourceRecord {
    XY position{0, 0};
    double scale = 1;
    int times = 1;
    XY showPosition{0, 0};
    double showScale = 1;
  };
  struct TargetRecord {
    XY position{0, 0};
    double scale = 1;
    XY buttonPosition{0, 0};
    double buttonScale = 1;
    int answer = 0;
  };

  void copyTapped(DragPictureObject* copy);
  void sourceTapped(DragBasePictureObject* source);
  void targetTapped(DropPictureObject* target);
  void catcherTapped();
  void checkButtonTapped(DropPictureObject* target);

  void place(DragPictureObject& copy, DropPictureObject& target);
  void release(DropPictureObject& target);
  // Glows of the copies that are not placed.
  void removeFilters();
  void endSelection();
  DropPictureObject* selectedTarget() const;
  DragPictureObject* copyOn(const DropPictureObject& target) const;
  const DragBasePictureObjectPtr* sourceOf(int number) const;
  void recount(bool scoreBox) { _checking.recount(scoreBox); }

  std::vector<SourceRecord> _sourceRecords;
  std::vector<TargetRecord> _targetRecords;
  bool _helpOnDrag = false;
  bool _helpOnShow = false;
  std::uint32_t _normalColor = 0x0000FF;
  std::uint32_t _filterColor = 0x0000FF;
  std::uint32_t _correctColor = 0x6DB31A;
  std::uint32_t _wrongColor = 0xE30013;
  ClickBGPtr _clickBG;
  bool _clickBGAdd = true;
  bool _clickBGListen = true;
  bool _clickBGAdded = false;

  engine::TextureAtlasPtr _atlas;
  engine::TextureAtlasPtr _objectAtlas;
  std::vector<DragBasePictureObjectPtr> _sources;
  std::vector<std::vector<DragPictureObjectPtr>> _copies;
  std::vector<DropPictureObjectPtr> _targets;
  std::vector<ExerciseCheckButtonPtr> _dropBtns;
  std::vector<DragPictureObjectPtr> _solutionCopies;
  std::vector<ExerciseCheckButtonPtr> _solutionButtons;
  std::vector<engine::ImagePtr> _rewards;
  DragPictureObject* _currDrag = nullptr;
  int _dropFlag = -1;
  ItemChecking _checking;
};

}  // namespace ebook
