#include "controls/naviBar/NaviBarShell.hpp"

#include "controls/naviBar/NaviBar.hpp"

namespace ebook {

namespace {
// Stands for the program around the bar until the screens it talks to are in place:
// no position, no screens, no page; every step answers that it could not be done.
class DetachedShell : public NaviBarShell {
 public:
  std::shared_ptr<NaviBar> naviBar() const override { return nullptr; }
  NaviBarPosition position() const override { return _position; }
  void setState(int state) override { _position.state = state; }
  void setPartNo(int partNo) override { _position.partNo = partNo; }
  void setObjNo(int objNo) override { _position.objNo = objNo; }
  std::string storeScreenID() override { return "0"; }
  void handleTopBar() override {}
  bool unloadSection() override { return false; }
  bool unloadUnit() override { return false; }
  bool unloadPart() override { return false; }
  bool unloadPage() override { return false; }
  bool setBookCoverVisible(bool) override { return false; }
  bool setUnitCoverVisible(bool) override { return false; }
  bool setSectionCoverVisible(bool) override { return false; }
  bool loadSection(int, bool) override { return false; }
  bool loadUnit(const std::string&, int) override { return false; }
  bool loadPart(int) override { return false; }
  bool loadExercise() override { return false; }
  bool hasPage() const override { return false; }
  std::vector<engine::DisplayObjectPtr> pageExercises() const override { return {}; }
  int pageChildrenEx() const override { return 0; }
  engine::DisplayObjectPtr pageExercise() const override { return nullptr; }
  engine::DisplayObjectPtr pagePanel(PagePanel) const override { return nullptr; }
  std::optional<ExerciseCounters> counters(const engine::DisplayObject&) const override { return std::nullopt; }
  bool checkAll(engine::DisplayObject&) override { return false; }
  bool uncheckAll(engine::DisplayObject&) override { return false; }
  bool showAll(engine::DisplayObject&) override { return false; }
  bool hideAll(engine::DisplayObject&) override { return false; }
  bool updateScore(engine::DisplayObject&) override { return false; }
  bool isListeningExercise(const engine::DisplayObject&) const override { return false; }
  bool resetAudioButtons(engine::DisplayObject&) override { return false; }
  bool changePart(engine::DisplayObject&, int, int&) override { return false; }
  bool presentPart(engine::DisplayObject&, int) override { return false; }
  bool isVideoExercise(const engine::DisplayObject&) const override { return false; }
  std::string describe(const engine::DisplayObject& e) const override { return "[object " + e.name() + "]"; }
  std::shared_ptr<NaviBarVideo> openVideo(std::shared_ptr<pugi::xml_document>, const engine::Rect&) override {
    return nullptr;
  }
  void playCorrectSound() override {}
  void playWrongSound() override {}
  bool playBravo() override { return false; }
  std::string runtimeOS() const override { return "LNX"; }

 private:
  NaviBarPosition _position;
};

DetachedShell gDetached;
NaviBarShell* gInstalled = nullptr;
}  // namespace

NaviBarShell& NaviBarShell::current() { return gInstalled ? *gInstalled : gDetached; }

void NaviBarShell::install(NaviBarShell* shell) { gInstalled = shell; }

}  // namespace ebook
