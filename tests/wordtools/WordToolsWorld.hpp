#pragma once
// The whole book headless on the demo folder, with the ways into the word tools: the
// book menu's flash cards (target 28) and word search (target 44, linked by renaming a
// menu button, since no button of this book links it), and a unit page carrying a word
// list as the page base makes one.
#include <functional>
#include <memory>
#include <string>

#include "Main.hpp"
#include "components/FlashCardsWindow.hpp"
#include "components/WordSearchWindow.hpp"
#include "components/Wordlist.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookApp.hpp"
#include "support/BookWalk.hpp"
#include "unitTypes/UnitTypeBase.hpp"

namespace wordtools_test {

struct World : testing_support::BookWalk {
  ebook::BookContainer* book() { return home().bookContainer.get(); }
  testing_support::TraceCapture& traces() { return app.traces(); }

  // Taps the middle of an object (or the given fraction of its width and height).
  void tap(const engine::DisplayObject& o, double fx = 0.5, double fy = 0.5);

  // The book menu, active.
  bool openBook();
  // A page of unit 1 (part 1, object 1 unless told), built.
  bool openUnitPage(int part = 1, int object = 1);
  // A word list added to the open page as the page base adds one, once it has built.
  std::shared_ptr<ebook::Wordlist> addWordlist();
  ebook::FlashCardsWindow* openFlashCards();
  // The word search, once it has built.
  ebook::WordSearchWindow* openWordSearch();
};

}  // namespace wordtools_test
