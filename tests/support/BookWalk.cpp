/*
 * Walks the book by taps on named objects, with virtual frames run between them. After each tap
 * waitFor polls until the screen it opened is ready, so the next lookup by name finds its target.
 * home() and bar() follow pointers unchecked, so bookMenu must have succeeded before either is
 * used; openObject begins with it for that reason.
 */
#include "support/BookWalk.hpp"

#include <gtest/gtest.h>

#include "Constants.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "unitTypes/UnitTypeBase.hpp"

namespace testing_support {

BookWalk::BookWalk(int width, int height) : app(demoBookFolder(), {"offline"}, width, height) {}

ebook::HomeContainer& BookWalk::home() { return *ebook::Main::homeContainer; }
ebook::NaviBar& BookWalk::bar() { return *home().naviBar; }

// Any link of the chain can be empty while no page is open, so each is tested and the first gap
// gives null.
ebook::UnitTypeBase* BookWalk::page() {
  auto* b = home().bookContainer.get();
  auto* s = b ? b->sectionContainer.get() : nullptr;
  auto* u = s ? s->unitContainer.get() : nullptr;
  auto* p = u ? u->partContainer.get() : nullptr;
  return p ? p->exerciseContainer.get() : nullptr;
}

// A condition that already holds costs no frame. With a limit of 40 it is tested at 0, 20 and 40,
// a frame follows each failure, and the last return sees the effect of the third frame.
bool BookWalk::waitFor(const std::function<bool()>& condition, double limitMs) {
  for (double t = 0; t <= limitMs; t += 20) {
    if (condition()) return true;
    app.headless().frame(20);
  }
  return condition();
}

void BookWalk::tapObject(const engine::DisplayObject& object) {
  auto b = object.getBounds(nullptr);
  app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
}

bool BookWalk::tapNamed(const std::string& name) {
  auto* o = findByName(&app.headless().stage(), name);
  if (!o) return false;
  tapObject(*o);
  return true;
}

void BookWalk::tapBar(const std::string& field) { tapObject(*bar().button(field)->button); }

bool BookWalk::bookMenu() {
  return waitFor([&] { return ebook::Main::homeContainer && home().bookContainer && home().bookContainer->isActive(); });
}

bool BookWalk::openObject(int obj, int part) {
  if (!bookMenu() || !tapNamed("book_section_2")) return false;
  if (!waitFor([&] {
        auto* s = home().bookContainer->sectionContainer.get();
        return s && s->unitContainer && s->unitContainer->isActive();
      }))
    return false;
  if (!tapNamed("parts_part_" + std::to_string(part))) return false;
  // The wait before this one proved that the section and unit containers exist, so only the part
  // container is tested.
  if (!waitFor([&] {
        auto* u = home().bookContainer->sectionContainer->unitContainer.get();
        return u->partContainer && u->partContainer->sequenceEnded();
      }))
    return false;
  if (!tapNamed("part_obj_" + std::to_string(obj))) return false;
  return waitFor([&] { return page() && home().state == ebook::Constants::OBJECT && bar().audioPlayer->visible(); });
}

}  // namespace testing_support
