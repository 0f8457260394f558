#pragma once
// What the navigation bar tests share: a fixture folder written from the bar's own
// declarations, a recording stand-in for the screens around the bar with a fake page
// of fake exercises, and a bar built on the headless runtime.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarShell.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/DisplayObject.hpp"
#include "support/HeadlessApp.hpp"

namespace navibar_test {

// The application folder holding the bar's, the player's and the exit screen's files.
const std::string& fixtureFolder();

// A WAV tone of the given length.
engine::SoundPtr makeTone(double ms);

class FakeShell;

// An exercise as the check, show-all and reset steps see it.
class FakeExercise : public engine::Sprite {
 public:
  explicit FakeExercise(std::string name) { setName(std::move(name)); }
  ebook::ExerciseCounters counters;
  bool offersCheck = true;
  bool offersShowAll = true;
  bool listening = false;
  bool hasScoreBox = false;
  bool parts = false;
  int nextPart = -1;
  // Runs inside checkAll (an exercise that re-evaluates the check button from there).
  std::function<void(FakeExercise&)> onCheckAll;
  // What checkAll does to the counters: every answered item becomes checked.
  void markChecked() { counters.checkedNum = counters.activeNum; }
  std::vector<std::string> calls;
};

// A video the bar opened.
class FakeVideo : public ebook::NaviBarVideo {
 public:
  void unload() override { ++unloads; }
  int unloads = 0;
};

class FakeShell : public ebook::NaviBarShell {
 public:
  FakeShell();
  ~FakeShell() override;

  ebook::NaviBarPosition pos;
  // Which screens are open.
  bool section = false, unit = false, part = false, page = false;
  // Opens the screens a state stands for (3: section; 4: + unit; 5: + part; 6..9: + page).
  void openChainFor(int state);
  std::vector<std::string> log;
  std::vector<std::shared_ptr<FakeExercise>> exercises;
  int childrenEx = -1;  // -1: the number of exercises
  std::map<ebook::PagePanel, std::shared_ptr<engine::Sprite>> panels;
  std::vector<std::string> sounds;  // "correct", "wrong"
  int bravos = 0;
  std::vector<std::shared_ptr<FakeVideo>> videos;
  std::vector<std::string> videoFiles;
  std::weak_ptr<ebook::NaviBar> bar;
  std::string os = "LNX";
  int screenIdStores = 0, topBarRefreshes = 0;

  std::shared_ptr<FakeExercise> addExercise(const std::string& name);
  // Log entries since the last clear.
  std::string joinedLog() const;

  std::shared_ptr<ebook::NaviBar> naviBar() const override { return bar.lock(); }
  ebook::NaviBarPosition position() const override { return pos; }
  void setState(ebook::ScreenState state) override;
  void setPartNo(int partNo) override;
  void setObjNo(int objNo) override;
  std::string storeScreenID() override;
  void handleTopBar() override { ++topBarRefreshes; }
  bool unloadSection() override;
  bool unloadUnit() override;
  bool unloadPart() override;
  bool unloadPage() override;
  bool setBookCoverVisible(bool visible) override;
  bool setUnitCoverVisible(bool visible) override;
  bool setSectionCoverVisible(bool visible) override;
  bool loadSection(int number, bool coverVisible) override;
  bool loadUnit(const ebook::UnitType& unitType, int unitNo) override;
  bool loadPart(int partNo) override;
  bool loadExercise() override;
  bool hasPage() const override { return page; }
  std::vector<engine::DisplayObjectPtr> pageExercises() const override;
  int pageChildrenEx() const override;
  engine::DisplayObjectPtr pageExercise() const override;
  engine::DisplayObjectPtr pagePanel(ebook::PagePanel panel) const override;
  std::optional<ebook::ExerciseCounters> counters(const engine::DisplayObject& exercise) const override;
  bool checkAll(engine::DisplayObject& exercise) override;
  bool uncheckAll(engine::DisplayObject& exercise) override;
  bool showAll(engine::DisplayObject& exercise) override;
  bool hideAll(engine::DisplayObject& exercise) override;
  bool updateScore(engine::DisplayObject& exercise) override;
  bool isListeningExercise(const engine::DisplayObject& exercise) const override;
  bool resetAudioButtons(engine::DisplayObject& exercise) override;
  bool changePart(engine::DisplayObject& exercise, int step, int& part) override;
  bool presentPart(engine::DisplayObject& exercise, int number) override;
  bool isVideoExercise(const engine::DisplayObject&) const override { return false; }
  std::string describe(const engine::DisplayObject& exercise) const override { return "[object " + exercise.name() + "]"; }
  std::shared_ptr<ebook::NaviBarVideo> openVideo(std::shared_ptr<pugi::xml_document> description,
                                                 const engine::Rect& area) override;
  void playCorrectSound() override { sounds.push_back("correct"); }
  void playWrongSound() override { sounds.push_back("wrong"); }
  bool playBravo() override;
  std::string runtimeOS() const override { return os; }

 private:
  FakeExercise* fake(const engine::DisplayObject& e) const;
};

// A headless runtime on the fixture folder with a fake shell installed and a bar whose
// folder has loaded.
class BarWorld {
 public:
  BarWorld();
  ~BarWorld();
  testing_support::HeadlessApp app;
  FakeShell shell;
  std::shared_ptr<ebook::NaviBar> bar;
  // Refresh for a state (the position's other fields as they are).
  void refresh(int state);
  // Touches the middle of a bar button's clip.
  void tapButton(const std::shared_ptr<ebook::NaviBarButton>& button);
  std::shared_ptr<ebook::NaviBarButton> button(const std::string& field) const { return bar->button(field); }

 private:
  ebook::NaviBarShell::Scoped _installed;
};

}  // namespace navibar_test
