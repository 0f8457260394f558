#pragma once
// What the navigation bar, its check, show-all and switch buttons and the audio player
// need of the program around them: the position in the book and the screen state, the
// chain of screens (book menu, section, unit, part, page), the open page's exercises and
// panels, the video player, the shared sounds and the celebration.
//
// Every step answers whether it could be done. A step that cannot (no such screen, no
// page, an exercise without the operation) is what the callers treat as a failure: they
// stop or skip as their rules say. The program's own implementation talks to the home
// container and the screens; tests install a recording fake.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ScreenState.hpp"
#include "UnitType.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

// The position fields of the home container that the bar reads.
struct NaviBarPosition {
  ScreenState state{};
  int sectionNo = 0;
  UnitType unitType;
  int unitNo = 0;
  int partNo = 0;
  int partsNo = 0;
  int objNo = 0;
  int objsNo = 0;
};

// What the check and show-all buttons read of one registered exercise.
struct ExerciseCounters {
  bool isCheckable = false;
  bool isFreeWriting = false;  // a writing exercise whose isFree is true
  bool hasShowAll = false;
  int activeNum = 0;
  int checkedNum = 0;
  int correctNum = 0;
  int totalNum = 0;
};

// The three panels of a page that the bar toggles.
enum class PagePanel { ShowText, Grammar, Wordlist };

// A video player the bar opened; closing it twice is harmless.
class NaviBarVideo {
 public:
  virtual ~NaviBarVideo() = default;
  virtual void unload() = 0;
};

class NaviBar;

class NaviBarShell {
 public:
  virtual ~NaviBarShell() = default;

  // The navigation bar of the open book, or none.
  virtual std::shared_ptr<NaviBar> naviBar() const = 0;

  // Position and state.
  virtual NaviBarPosition position() const = 0;
  virtual void setState(ScreenState state) = 0;
  virtual void setPartNo(int partNo) = 0;
  virtual void setObjNo(int objNo) = 0;
  // Stores getScreenID() as the home container's currentScreenID and gives it.
  virtual std::string storeScreenID() = 0;
  virtual void handleTopBar() = 0;

  // The screens. Unloading calls unload() of the open screen (or page).
  virtual bool unloadSection() = 0;
  virtual bool unloadUnit() = 0;
  virtual bool unloadPart() = 0;
  virtual bool unloadPage() = 0;
  virtual bool setBookCoverVisible(bool visible) = 0;
  virtual bool setUnitCoverVisible(bool visible) = 0;
  virtual bool setSectionCoverVisible(bool visible) = 0;
  virtual bool loadSection(int number, bool coverVisible) = 0;
  virtual bool loadUnit(const UnitType& unitType, int unitNo) = 0;
  virtual bool loadPart(int partNo) = 0;
  virtual bool loadExercise() = 0;

  // The open page.
  virtual bool hasPage() const = 0;
  // Its registered exercises in registration order.
  virtual std::vector<engine::DisplayObjectPtr> pageExercises() const = 0;
  virtual int pageChildrenEx() const = 0;
  // Its last registered exercise (set when the page finished building), or none.
  virtual engine::DisplayObjectPtr pageExercise() const = 0;
  virtual engine::DisplayObjectPtr pagePanel(PagePanel panel) const = 0;

  // The exercises. Counters of an exercise; none when the object is not an exercise.
  virtual std::optional<ExerciseCounters> counters(const engine::DisplayObject& exercise) const = 0;
  // The optional operations; false (after the caller's trace) when the exercise lacks one.
  virtual bool checkAll(engine::DisplayObject& exercise) = 0;
  virtual bool uncheckAll(engine::DisplayObject& exercise) = 0;
  virtual bool showAll(engine::DisplayObject& exercise) = 0;
  virtual bool hideAll(engine::DisplayObject& exercise) = 0;
  // Refreshes the exercise's score box; false when it has none.
  virtual bool updateScore(engine::DisplayObject& exercise) = 0;
  // Whether the exercise is one of the listening kinds that reset their audio buttons.
  virtual bool isListeningExercise(const engine::DisplayObject& exercise) const = 0;
  virtual bool resetAudioButtons(engine::DisplayObject& exercise) = 0;
  virtual bool changePart(engine::DisplayObject& exercise, int step, int& part) = 0;
  virtual bool presentPart(engine::DisplayObject& exercise, int number) = 0;
  virtual bool isVideoExercise(const engine::DisplayObject& exercise) const = 0;
  // How an exercise is named in the traces.
  virtual std::string describe(const engine::DisplayObject& exercise) const = 0;

  // Video, sounds, celebration, system.
  virtual std::shared_ptr<NaviBarVideo> openVideo(std::shared_ptr<pugi::xml_document> description,
                                                  const engine::Rect& area) = 0;
  virtual void playCorrectSound() = 0;
  virtual void playWrongSound() = 0;
  // Starts the open page's celebration; false when there is none.
  virtual bool playBravo() = 0;
  // The platform code of the runtime ("AND" on Android).
  virtual std::string runtimeOS() const = 0;

  // The one in use: the installed one, else the program's own.
  static NaviBarShell& current();
  // Installs a replacement (none restores the program's own).
  static void install(NaviBarShell* shell);

  class Scoped {
   public:
    explicit Scoped(NaviBarShell* shell) { install(shell); }
    ~Scoped() { install(nullptr); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
  };
};

}  // namespace ebook
