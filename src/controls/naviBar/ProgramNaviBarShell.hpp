/*
 * Overrides the interface through which the bar's buttons read where the user is and change it. A
 * button that moves to another screen reads position(), unloads from the innermost screen
 * outwards, loads from the section inwards and records the new screen with setState(). To show or
 * hide answers, a button takes the exercises of the open page and passes them back one at a time.
 * The class declares no fields of its own.
 */
#pragma once
// The navigation bar's view of the running program: the home container's position and
// chain of screens, the open page and its exercises, the video player, the shared
// sounds and the celebration.
#include "controls/naviBar/NaviBarShell.hpp"

namespace ebook {

class ProgramNaviBarShell : public NaviBarShell {
 public:
  std::shared_ptr<NaviBar> naviBar() const override;
  NaviBarPosition position() const override;
  void setState(ScreenState state) override;
  void setPartNo(int partNo) override;
  void setObjNo(int objNo) override;
  std::string storeScreenID() override;
  void handleTopBar() override;
  // The switch button chains the unload methods with &&, part before unit before section, so a
  // false result keeps the outer screens loaded.
  bool unloadSection() override;
  bool unloadUnit() override;
  bool unloadPart() override;
  bool unloadPage() override;
  bool setBookCoverVisible(bool visible) override;
  bool setUnitCoverVisible(bool visible) override;
  bool setSectionCoverVisible(bool visible) override;
  bool loadSection(int number, bool coverVisible) override;
  // The switch button passes "unit", "work", "revision" or "revisionWork" as the type.
  bool loadUnit(const UnitType& unitType, int unitNo) override;
  bool loadPart(int partNo) override;
  bool loadExercise() override;
  bool hasPage() const override;
  // Callers test each entry for null before they dereference it.
  std::vector<engine::DisplayObjectPtr> pageExercises() const override;
  int pageChildrenEx() const override;
  engine::DisplayObjectPtr pageExercise() const override;
  engine::DisplayObjectPtr pagePanel(PagePanel panel) const override;
  // An empty result makes the show-all button pass over the exercise, as does a false hasShowAll.
  std::optional<ExerciseCounters> counters(const engine::DisplayObject& exercise) const override;
  bool checkAll(engine::DisplayObject& exercise) override;
  bool uncheckAll(engine::DisplayObject& exercise) override;
  bool showAll(engine::DisplayObject& exercise) override;
  bool hideAll(engine::DisplayObject& exercise) override;
  bool updateScore(engine::DisplayObject& exercise) override;
  bool isListeningExercise(const engine::DisplayObject& exercise) const override;
  bool resetAudioButtons(engine::DisplayObject& exercise) override;
  bool changePart(engine::DisplayObject& exercise, int step, int& part) override;
  bool presentPart(engine::DisplayObject& exercise, int number) override;
  bool isVideoExercise(const engine::DisplayObject& exercise) const override;
  std::string describe(const engine::DisplayObject& exercise) const override;
  std::shared_ptr<NaviBarVideo> openVideo(std::shared_ptr<pugi::xml_document> description,
                                          const engine::Rect& area) override;
  void playCorrectSound() override;
  void playWrongSound() override;
  bool playBravo() override;
  std::string runtimeOS() const override;
};

}  // namespace ebook
