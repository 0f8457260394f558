#pragma once
// How the screens reach the shared objects of the book: the home container with the
// position in the book, the navigation bar and the top bar. Each call does nothing when
// the object is not there (a screen tested on its own).
#include <memory>
#include <string>

#include "ScreenState.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class BookContainer;
class HomeContainer;
class PartContainer;
class SectionContainer;
class UnitContainer;
class NaviBar;
class TopBar;
struct TopBarParams;
class UnitTypeBase;

class ScreenContext {
 public:
  static HomeContainer* home();
  static NaviBar* naviBar();
  static TopBar* topBar();
  // The home container's chain of open screens, one link each: the book menu, section,
  // unit and part screens and, at its end, the open page; none while a link before it
  // is missing.
  static std::shared_ptr<BookContainer> openBook();
  static std::shared_ptr<SectionContainer> openSection();
  static std::shared_ptr<UnitContainer> openUnit();
  static std::shared_ptr<PartContainer> openPart();
  static std::shared_ptr<UnitTypeBase> openPage();

  static double scaleFactor();
  static bool useMipMaps();
  static void setState(ScreenState state);

  // The navigation bar's refresh and touch switch (all groups).
  static void handleNaviBar();
  static void listenersActive(bool active);
  static void disableNaviBar();
  // The top bar, from the screen state or from a section's settings.
  static void handleTopBar();
  static void handleTopBar(const TopBarParams& params);

  // The global overlay layer (exit screen, notifications), or none.
  static engine::DisplayObjectContainer* overlay();
  // The navigation bar's video button: whether it is "pressed" (a page video is open),
  // and the bar's toggle that closes it.
  static bool videoButtonPressed();
  static void videoHandle();
  // Whether a page's last exercise is a video exercise.
  static bool isVideoExercise(const engine::DisplayObject* exercise);
};

}  // namespace ebook
