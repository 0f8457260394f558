// A user's run through the word tools of the demo book: the flash cards from the book
// menu (target 28), the word search (target 44), and the word list of a unit page,
// twice over. The second time round nothing may fail and nothing may be left behind
// that the first round did not leave (the shared word rows keep their text pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "Constants.hpp"
#include "WordToolsWorld.hpp"
#include "components/FilterByLesson.hpp"
#include "components/LessonSelector.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/text/TextField.hpp"

using namespace ebook;
using wordtools_test::World;

namespace {

// A snapshot of the program's counts of live objects. The test takes one after each round and
// compares them field by field, so a round that leaves something behind shows up as a higher
// count.
struct Alive {
  std::size_t textures, listeners, timers, juggled, managers, sounds;
  std::string describe() const {
    // Six counts of up to 20 digits, 74 characters of text and the closing zero come to 195, so
    // 200 bytes hold the longest line.
    char b[200];
    std::snprintf(b, sizeof b, "textures %zu, listeners %zu, timers %zu, juggler objects %zu, asset managers %zu, sounds %zu",
                  textures, listeners, timers, juggled, managers, sounds);
    return b;
  }
};

// The values fill Alive by position, so their order here must match the order of its fields: a
// swap would still compile and put counts under the wrong names.
Alive alive(World& w) {
  // Text pictures are caches of live text fields; the shared rows keep theirs.
  return {engine::TextureRoot::liveCount() - engine::TextField::cachedCount(), engine::EventDispatcher::liveListenerCount(),
          engine::Timer::runningCount(), w.app.headless().runtime().juggler().numObjects(), engine::AssetManager::liveCount(),
          engine::SoundMixer::playingCount()};
}

// Compares the plain form, so "cat" is found although its row displays another spelling. Where two
// lessons share a definition the first row wins, and the result is null when no row matches. The
// cast is unchecked and relies on the list holding only rows of this type.
WordSearchScrollButton* listedRow(WordSearchWindow& ws, const std::string& definition) {
  for (const auto& o : ws.container()->content()->children()) {
    auto* row = static_cast<WordSearchScrollButton*>(o.get());
    if (row->item()->definition() == definition) return row;
  }
  return nullptr;
}

// Expects the book menu to be open. A failed ASSERT returns from this helper alone, which is why
// round() asks for fatal failures after calling it.
void flashCards(World& w, bool shots) {
  ASSERT_TRUE(w.tapNamed("book_section_28"));
  auto* fc = w.book()->flashCards.get();
  ASSERT_TRUE(fc);
  w.tap(*fc->showHide());
  w.tap(*fc->nextBtn());
  w.tap(*fc->nextBtn());
  w.tap(*fc->rows()[4]);
  // Positions count from 1: the row with index 4 is position 5, wherever the two steps forward had
  // led.
  ASSERT_EQ(fc->currentPosition(), 5);
  w.tap(*fc->soundButton());
  // Both conditions are needed, since "not loading" alone would also hold with no picture there.
  ASSERT_TRUE(w.waitFor([&] { return !fc->assets()->isLoading() && fc->assets()->picture(); }));
  w.app.advance(300);
  if (shots) w.app.screenshot("wordtools-run-1-flashcards.png");
  ASSERT_TRUE(fc->videoButton()->visible());
  w.tap(*fc->videoButton());
  auto player = std::dynamic_pointer_cast<MyVideoPlayer>(MyVideoPlayer::nativeLayer()->getChildAt(-1));
  // The cast gives null if the child found is not a video player, and the assert stops the run
  // before the pointer is used.
  ASSERT_TRUE(player && player->isOpen());
  EXPECT_FALSE(w.home().touchable());
  w.app.advance(500);
  player->unload();  // as the player's exit button does
  EXPECT_TRUE(w.home().touchable());
  w.tap(*fc->exitButton());
  // From here on fc points to a window the book has let go, so it must not be used again.
  ASSERT_EQ(w.book()->flashCards, nullptr);
  EXPECT_EQ(w.home().state, Constants::BOOK);
}

void wordSearch(World& w, bool shots) {
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  w.tap(*ws->tabs()[WordSearchWindow::LETTER]);
  // The letters are one wide object touched by a fraction of its width, in 26 equal strips. For c
  // that is (2 + 0.5) / 26, about 0.096, the middle of the third strip.
  w.tap(*testing_support::findByName(ws, "wordsearch_letters"), (('c' - 'a') + 0.5) / 26);
  auto* cat = listedRow(*ws, "cat");
  ASSERT_TRUE(cat);
  w.tap(*cat);
  w.tap(*ws->soundButton(1));
  ASSERT_TRUE(w.waitFor([&] { return !WordSearchAssets::isLoading() && WordSearchAssets::heldCount() == 1; }));
  w.app.advance(200);
  if (shots) w.app.screenshot("wordtools-run-2-wordsearch.png");
  w.tap(*ws->tabs()[WordSearchWindow::LESSON]);
  w.tap(*WordSearchWindow::sprLesson->groupButtons()[6]);
  // The pop-up's lessons belong to the group touched just before. Group 6 starts at lesson 3 * 6 -
  // 2, so this is unit16.
  w.tap(*ws->sprLessonClickable()->lessonButtons()[0]);
  EXPECT_GT(ws->container()->numContent(), 0);
  w.tap(*ws->exitButton());
  ASSERT_EQ(w.book()->wordSearch, nullptr);
  EXPECT_EQ(w.home().state, Constants::BOOK);
}

void wordlist(World& w, bool shots) {
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  ASSERT_EQ(w.bar().naviBar_wordlist->state(), "enabled");
  w.tapBar("naviBar_wordlist");
  ASSERT_EQ(w.home().state, Constants::WORDLIST);
  auto& girl = *list->rows()[2];
  w.tap(*girl.soundButton());
  w.tap(*girl.number2Button());
  w.tap(*girl.imageButton());
  ASSERT_TRUE(w.waitFor([&] { return !WordSearchAssets::isLoading() && WordSearchAssets::heldCount() == 1; }));
  w.app.advance(200);
  if (shots) w.app.screenshot("wordtools-run-3-wordlist.png");
  w.tap(*list->closeButton());
  EXPECT_EQ(w.home().state, Constants::OBJECT);
  w.tapBar("naviBar_home");
  EXPECT_EQ(w.home().state, Constants::BOOK);
  // Opens the book again because the next round begins with flashCards(), which touches a button
  // of the book menu.
  ASSERT_TRUE(w.openBook());
}

// Runs the three parts in a fixed order, each starting from the book menu where the one before
// ended. Without the checks in between, a later part would go on from a screen the failed one
// never left.
void round(World& w, bool shots) {
  flashCards(w, shots);
  if (testing::Test::HasFatalFailure()) return;
  wordSearch(w, shots);
  if (testing::Test::HasFatalFailure()) return;
  wordlist(w, shots);
  // Let recordings, the stand-in video's wait and the menu's sequences run out.
  w.app.advance(4000);
}

}  // namespace

TEST(ScriptedWordTools, FlashCardsWordSearchAndAWordListTwiceWithNothingLeftBehind) {
  World w;
  ASSERT_TRUE(w.openBook());
  w.app.advance(500);
  round(w, false);
  if (HasFatalFailure()) return;
  // The baseline is taken after a full round, so whatever is loaded once and then kept is already
  // counted in it.
  const Alive before = alive(w);
  // Drops the first round's traces, so the search for bad lines below covers the second round
  // only.
  w.traces().clear();

  round(w, true);
  if (HasFatalFailure()) return;
  std::vector<std::string> bad;
  for (const auto& line : w.traces().lines()) {
    std::string l = line;
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed. The lowered copy serves the search, while
    // the original line is kept for the message.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (l.find("missing") != std::string::npos || l.find("not found") != std::string::npos ||
        l.find("error") != std::string::npos || l.find("cannot") != std::string::npos || l.find("no picture") != std::string::npos ||
        l.find("no recording") != std::string::npos || l.find("no sound") != std::string::npos)
      bad.push_back(line);
  }
  EXPECT_TRUE(bad.empty()) << bad.size() << " bad trace lines, first: " << (bad.empty() ? "" : bad.front());
  const Alive after = alive(w);
  const std::string both = "\nbefore: " + before.describe() + "\nafter:  " + after.describe();
  EXPECT_EQ(after.textures, before.textures) << both;
  EXPECT_EQ(after.listeners, before.listeners) << both;
  EXPECT_EQ(after.timers, before.timers) << both;
  EXPECT_EQ(after.juggled, before.juggled) << both;
  EXPECT_EQ(after.managers, before.managers) << both;
  // Compared with zero and not with the first snapshot: after the long wait that ends a round no
  // recording may still be playing.
  EXPECT_EQ(after.sounds, 0u) << both;
}
