#pragma once
// The whole book headless on the demo book, with any page opened the way its part
// screen opens it (PageOpener): for scene tests of real pages, played through the real
// navigation bar, audio player and celebration.
#include <memory>
#include <string>

#include "screens/PageOpener.hpp"
#include "screens/PageReport.hpp"
#include "support/BookApp.hpp"
#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {
class NaviBar;
class HomeContainer;
}  // namespace ebook

namespace testing_support {

class BookPages {
 public:
  // Starts the book offline on the shared demo book (or the given folder) and waits for
  // the book menu.
  explicit BookPages(const std::string& appDir = "");
  BookApp& app() { return _app; }
  TraceCapture& traces() { return _app.traces(); }
  ebook::HomeContainer& home();
  ebook::NaviBar& bar();

  // Opens the page, then waits until every exercise of it has built. None on failure
  // (the reason in the test's failure output).
  std::shared_ptr<ebook::UnitTypeBase> open(const std::string& className, int part, int obj);
  // The open page (none when there is none).
  std::shared_ptr<ebook::UnitTypeBase> page();
  ebook::PageReport report();
  // Runs the program's frames.
  void advance(double ms) { _app.advance(ms); }
  // Taps the centre of a display object, or a point of the content area (page points:
  // the content area starts 70 points down the stage).
  void tap(const engine::DisplayObject& object);
  void tapPage(double x, double y);
  // Taps a bar button by its field name ("naviBar_check"); false when it is not enabled.
  bool tapBar(const std::string& field);
  // Leaves the page and its screens for the book menu, as the bar's home button does.
  void close();

 private:
  BookApp _app;
};

}  // namespace testing_support
