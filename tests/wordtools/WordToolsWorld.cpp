/*
 * Drives the headless book by simulated taps so that tests reach the word tools from the book menu
 * or a unit page. The openers for the unit page, flash cards and word search start from openBook,
 * while addWordlist needs a page already open. Waits poll the live screens between taps, and a
 * failed tap or wait ends the walk with false or null.
 */
#include "WordToolsWorld.hpp"

#include <gtest/gtest.h>

#include "Constants.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"

using namespace ebook;

namespace wordtools_test {

void World::tap(const engine::DisplayObject& o, double fx, double fy) {
  // Bounds relative to no parent are stage coordinates: x 100, width 40 and fx 0.25 tap at 110.
  auto b = o.getBounds(nullptr);
  app.headless().tap(b.x + b.width * fx, b.y + b.height * fy);
}

bool World::openBook() {
  return waitFor([&] { return Main::homeContainer && book() && book()->isActive() && bar().isBuilt(); }, 15000);
}

bool World::openUnitPage(int part, int object) {
  if (!openBook() || !tapNamed("book_section_2")) return false;
  if (!waitFor([&] {
        auto* s = book()->sectionContainer.get();
        return s && s->unitContainer && s->unitContainer->isActive();
      }))
    return false;
  if (!tapNamed("parts_part_" + std::to_string(part))) return false;
  // Both containers are dereferenced unchecked here because the wait above has already found them.
  if (!waitFor([&] {
        auto* u = book()->sectionContainer->unitContainer.get();
        return u->partContainer && u->partContainer->sequenceEnded();
      }))
    return false;
  if (!tapNamed("part_obj_" + std::to_string(object))) return false;
  bool built = waitFor([&] {
    auto* p = page();
    if (!p || home().state != Constants::OBJECT) return false;
    // A page with no exercises counts as built as soon as its state is OBJECT.
    for (auto& e : p->exercisesArray)
      if (!e->isBuilt()) return false;
    return true;
  });
  // The page's hint banner lies over everything until it fades, 4 s after the build.
  if (built) app.advance(5000);
  return built;
}

std::shared_ptr<Wordlist> World::addWordlist() {
  auto* p = page();
  if (!p) return nullptr;
  p->wordlist = std::make_shared<Wordlist>();
  p->wordlist->setVisible(false);
  static_cast<engine::Sprite*>(p)->addChild(p->wordlist);
  auto list = p->wordlist;
  if (!waitFor([&] { return list->isBuilt(); })) return nullptr;
  return list;
}

FlashCardsWindow* World::openFlashCards() {
  if (!openBook() || !tapNamed("book_section_28")) return nullptr;
  return book()->flashCards.get();
}

WordSearchWindow* World::openWordSearch() {
  if (!openBook()) return nullptr;
  // The grammar video button stands in for a button linked to the word search.
  auto button = book()->workButtons()[2].image;
  // The borrowed name lasts only for the tap, so later lookups by name find the button under its
  // own.
  const std::string name = button->name();
  button->setName("book_section_44");
  tap(*button);
  button->setName(name);
  auto* w = book()->wordSearch.get();
  if (!w || !waitFor([&] { return w->isBuilt(); })) return nullptr;
  return w;
}

}  // namespace wordtools_test
