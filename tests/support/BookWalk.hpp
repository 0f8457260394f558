#pragma once
// The whole book on the demo folder, walked by touches as a user does: the book menu,
// a section, a part, and a page object loaded with its folder.
#include <functional>
#include <string>

#include "support/BookApp.hpp"
#include "support/DemoFolder.hpp"

namespace ebook {
class HomeContainer;
class NaviBar;
class UnitTypeBase;
}  // namespace ebook

namespace testing_support {

struct BookWalk {
  BookApp app;
  explicit BookWalk(int width = 1024, int height = 768);
  ebook::HomeContainer& home();
  ebook::NaviBar& bar();
  // The open page, or none.
  ebook::UnitTypeBase* page();
  // Frames of 20 ms until the condition holds or the time is up.
  bool waitFor(const std::function<bool()>& condition, double limitMs = 20000);
  // A tap on the centre of the object, on the stage.
  void tapObject(const engine::DisplayObject& object);
  bool tapNamed(const std::string& name);
  // A tap on a navigation bar button by its field name ("naviBar_video").
  void tapBar(const std::string& field);
  bool bookMenu();
  // Unit 1, part 1, the given object, open and loaded.
  bool openObject(int obj, int part = 1);
};

}  // namespace testing_support
