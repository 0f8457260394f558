/*
 * Checks what the bar's buttons and the hardware keys do to the open screens. A test opens the
 * chain of section, unit, part and page screens for a state, triggers an action, then reads the
 * new state, the screens left and the shell's log of loads and unloads, where order matters. Some
 * actions are called directly on the bar, others go through a tap on the button. Home, back,
 * stepping and reload come first, then panels and videos, the keys and the jump between twin
 * units.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "NaviBarTestSupport.hpp"

using ebook::PagePanel;
using navibar_test::BarWorld;

namespace {

// A bar whose screens stand open for a state.
struct ActionWorld : BarWorld {
  // Puts the shell at a position and opens the screens that belong to it. The log is cleared last,
  // so it holds just what the test's own action causes. Mind the order: the part count comes
  // before the part number here, while the position takes the number first, so openAt(5, "unit",
  // 3, 2) is part 2 of 3.
  void openAt(int state, const std::string& type = "unit", int partsNo = 4, int partNo = 2, int objNo = 2, int objsNo = 3,
              int section = 5) {
    shell.pos = {ebook::ScreenState{state}, section, type, 3, partNo, partsNo, objNo, objsNo};
    shell.openChainFor(state);
    refresh(state);
    shell.log.clear();
  }
  // One letter per open screen from the bottom up, with O for the page: a page over its whole
  // chain reads SUPO, a lone section S.
  std::string screens() const {
    std::string s;
    if (shell.section) s += "S";
    if (shell.unit) s += "U";
    if (shell.part) s += "P";
    if (shell.page) s += "O";
    return s;
  }
};

TEST(NaviBarActions, HomeUnwindsEveryScreenDownToTheBookMenu) {
  for (int state : {3, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(state);
    ActionWorld w;
    w.openAt(state);
    w.bar->homeTouched();
    EXPECT_EQ(ebook::number(w.shell.pos.state), 2);
    EXPECT_EQ(w.screens(), "");
    EXPECT_EQ(w.button("naviBar_home")->state(), "disabled");
  }
  // The page and the screens below it go child first.
  ActionWorld w;
  w.openAt(8);
  w.bar->homeTouched();
  // A child unloads before its parent, so no screen loses the one it stands on.
  EXPECT_EQ(w.shell.joinedLog(), "unload page; unload part; unload unit; unload section");
}

TEST(NaviBarActions, HomeStopsWhereAScreenIsMissingAndStillRefreshes) {
  ActionWorld w;
  w.openAt(5);
  w.shell.unit = false;  // the unit screen went away behind the bar's back
  // Set to zero so that the check below counts the refreshes of this one action.
  w.shell.screenIdStores = 0;
  w.bar->homeTouched();
  // The part unloads and takes the state from 5 to 4; there the unit is missing, so unwinding ends
  // before it gets to 2.
  EXPECT_EQ(ebook::number(w.shell.pos.state), 4);
  EXPECT_EQ(w.shell.screenIdStores, 1);
  ActionWorld v;
  v.openAt(6);
  // Only the number changes; the screens opened for state 6 still stand.
  v.shell.pos.state = ebook::ScreenState{11};
  v.app.traces().clear();
  v.bar->homeTouched();
  EXPECT_TRUE(v.app.traces().contains("NaviBar Unload Error."));
}

TEST(NaviBarActions, BackByStateAndUnitType) {
  struct Case {
    int state;
    const char* type;
    int partsNo;
    int endState;
    const char* screensLeft;
  };
  // Back from a page normally leads to its part screen, but song, game, poster and grammarVideo go
  // straight to the section. From a part screen, revision and celebration skip the unit screen and
  // end at 3, while revisionWork goes on to 2 whether it has one part or three.
  const Case cases[] = {
      {3, "unit", 4, 2, ""},
      {4, "unit", 4, 2, ""},
      {5, "unit", 4, 4, "SU"},
      {5, "work", 4, 4, "SU"},
      {5, "revision", 1, 3, "S"},
      {5, "celebration", 1, 3, "S"},
      {5, "revisionWork", 1, 2, ""},
      {5, "revisionWork", 3, 2, ""},
      {6, "unit", 4, 5, "SUP"},
      {7, "unit", 4, 5, "SUP"},
      {9, "work", 4, 5, "SUP"},
      {6, "revision", 1, 5, "SUP"},
      {6, "song", 1, 3, "S"},
      {8, "game", 1, 3, "S"},
      {6, "poster", 1, 3, "S"},
      {6, "grammarVideo", 1, 3, "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + c.type + " parts " + std::to_string(c.partsNo));
    ActionWorld w;
    // Part 1 is valid for every count in the table, including the units with a single part.
    w.openAt(c.state, c.type, c.partsNo, 1);
    w.bar->backTouched();
    EXPECT_EQ(ebook::number(w.shell.pos.state), c.endState);
    EXPECT_EQ(w.screens(), c.screensLeft);
  }
  ActionWorld w;
  w.openAt(2);
  // State 10 has no way back: it is traced and the state stays.
  w.shell.pos.state = ebook::ScreenState{10};
  w.app.traces().clear();
  w.bar->backTouched();
  EXPECT_TRUE(w.app.traces().contains("BackButton Error."));
  EXPECT_EQ(ebook::number(w.shell.pos.state), 10);
}

TEST(NaviBarActions, PreviousAndNextByState) {
  struct Case {
    int state;
    int direction;
    const char* log;
    int endState;
  };
  // Each case starts from section 5, part 2 of 3 and object 2 of 3, so there is a neighbour on
  // both sides. Sections and parts are covered before the old screen unloads; pages are not.
  // States 7 and 9 end at 6 because the new page opens without a panel.
  const Case cases[] = {
      {3, 1, "book cover on; unload section; load section 6", 3},
      {3, -1, "book cover on; unload section; load section 4", 3},
      {5, 1, "unit cover on; unload part; partNo 3; load part 3", 5},
      {5, -1, "unit cover on; unload part; partNo 1; load part 1", 5},
      {6, 1, "unload page; objNo 3; load exercise 3", 6},
      {7, -1, "unload page; objNo 1; load exercise 1", 6},
      {9, 1, "unload page; objNo 3; load exercise 3", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + (c.direction > 0 ? " next" : " previous"));
    ActionWorld w;
    w.openAt(c.state, "unit", 3, 2, 2, 3);
    if (c.direction > 0) w.bar->nextTouched();
    else w.bar->prevTouched();
    EXPECT_EQ(w.shell.joinedLog(), c.log);
    EXPECT_EQ(ebook::number(w.shell.pos.state), c.endState);
  }
  // On a part screen the stepped button follows the new part at once.
  ActionWorld w;
  w.openAt(5, "unit", 3, 2);
  // From part 2 of 3 one step reaches the last part, and the two steps back below reach the first.
  w.bar->nextTouched();
  EXPECT_EQ(w.button("naviBar_next")->state(), "disabled");
  w.bar->prevTouched();
  w.bar->prevTouched();
  EXPECT_EQ(w.button("naviBar_prev")->state(), "disabled");
  // Nowhere else do they act.
  for (int s : {2, 4}) {
    ActionWorld v;
    v.openAt(s);
    v.app.traces().clear();
    v.bar->nextTouched();
    EXPECT_TRUE(v.app.traces().contains("Error"));
    EXPECT_EQ(v.shell.joinedLog(), "");
  }
}

TEST(NaviBarActions, ReloadBuildsTheSamePageAgain) {
  ActionWorld w;
  w.openAt(6, "unit", 3, 2, 2, 3);
  w.tapButton(w.button("naviBar_reload"));
  // No objNo entry stands between the two: the object number stays 2 and the same exercise loads
  // again.
  EXPECT_EQ(w.shell.joinedLog(), "unload page; load exercise 2");
}

TEST(NaviBarActions, UnloadObjTracesAPageThatCannotUnload) {
  ActionWorld w;
  w.openAt(6);
  w.shell.page = false;
  w.app.traces().clear();
  w.bar->unloadObj();
  EXPECT_TRUE(w.app.traces().contains("Navibar, Unit Base unload error."));
}

TEST(NaviBarActions, PanelsOpenOneAtATime) {
  ActionWorld w;
  w.openAt(6);
  // The row for state 6 disables grammar and check and leaves the other two as they were, so the
  // buttons are enabled by hand before they are tapped.
  w.bar->naviBar_showText->setState("enabled");
  w.bar->naviBar_grammar->setState("enabled");
  w.bar->naviBar_wordlist->setState("enabled");
  w.bar->naviBar_check->setState("enabled");
  auto listening = w.shell.addExercise("AudioText");
  listening->listening = true;
  auto& text = *w.shell.panels[PagePanel::ShowText];
  auto& grammar = *w.shell.panels[PagePanel::Grammar];
  auto& words = *w.shell.panels[PagePanel::Wordlist];
  auto& player = *w.bar->audioPlayer;
  player.enableAudio(navibar_test::makeTone(3000));

  w.tapButton(w.bar->naviBar_showText);
  EXPECT_TRUE(text.visible());
  // An open panel has its own state: 7 for the text, 8 for grammar, 9 for the word list. Closing
  // it returns to 6.
  EXPECT_EQ(ebook::number(w.shell.pos.state), 7);
  EXPECT_EQ(w.bar->naviBar_showText->state(), "pressed");
  EXPECT_TRUE(player.deactivatedBtns());
  EXPECT_FALSE(w.bar->naviBar_check->handlerAttached());
  EXPECT_EQ(listening->calls, std::vector<std::string>{"resetAudioButtons"});

  // The grammar button closes the text panel and opens its own.
  w.tapButton(w.bar->naviBar_grammar);
  EXPECT_FALSE(text.visible());
  EXPECT_TRUE(grammar.visible());
  EXPECT_EQ(ebook::number(w.shell.pos.state), 8);
  EXPECT_EQ(w.bar->naviBar_showText->state(), "enabled");
  EXPECT_EQ(w.bar->naviBar_grammar->state(), "pressed");
  // Closing a panel gives the player and the check button back, opening one takes them away. In a
  // change of panels the opening must have the last word, or they would work under the new panel.
  EXPECT_TRUE(player.deactivatedBtns());
  EXPECT_FALSE(w.bar->naviBar_check->handlerAttached());

  // A second touch closes it and gives everything back.
  w.tapButton(w.bar->naviBar_grammar);
  EXPECT_FALSE(grammar.visible());
  EXPECT_EQ(ebook::number(w.shell.pos.state), 6);
  EXPECT_FALSE(player.deactivatedBtns());
  EXPECT_TRUE(w.bar->naviBar_check->handlerAttached());

  // The video button closes the word list; the state goes back to 6 and stays there.
  w.tapButton(w.bar->naviBar_wordlist);
  EXPECT_EQ(ebook::number(w.shell.pos.state), 9);
  w.bar->naviBar_video->setState("enabled");
  w.tapButton(w.bar->naviBar_video);
  EXPECT_FALSE(words.visible());
  EXPECT_EQ(ebook::number(w.shell.pos.state), 6);
  EXPECT_EQ(w.bar->naviBar_video->state(), "pressed");
  EXPECT_EQ(w.shell.videos.size(), 1u);
  // The same holds here: the word list has closed, yet the video keeps the buttons switched off.
  EXPECT_TRUE(player.deactivatedBtns());
  EXPECT_FALSE(w.bar->naviBar_check->handlerAttached());
  // Closing the video gives back the audio and exercise buttons.
  w.tapButton(w.bar->naviBar_video);
  EXPECT_EQ(w.shell.videos[0]->unloads, 1);
  EXPECT_EQ(w.bar->videoPlayer, nullptr);
  EXPECT_EQ(w.bar->naviBar_video->state(), "enabled");
  EXPECT_FALSE(player.deactivatedBtns());
  EXPECT_TRUE(w.bar->naviBar_check->handlerAttached());
}

TEST(NaviBarActions, APanelThePageLacksChangesNeitherButtonNorState) {
  ActionWorld w;
  w.openAt(6);
  // With no grammar panel on the page the tap has nothing to open, so the button must not stay
  // pressed.
  w.shell.panels.erase(PagePanel::Grammar);
  w.bar->naviBar_grammar->setState("enabled");
  w.tapButton(w.bar->naviBar_grammar);
  EXPECT_EQ(w.bar->naviBar_grammar->state(), "enabled");
  EXPECT_EQ(ebook::number(w.shell.pos.state), 6);
}

TEST(NaviBarActions, LeavingAPageWithAnOpenPanelLeavesNoPressedPanelButtonForTheNext) {
  ActionWorld w;
  w.openAt(6, "unit", 3, 2, 2, 3);
  w.bar->naviBar_wordlist->setState("enabled");
  w.bar->audioPlayer->enableAudio(navibar_test::makeTone(3000));
  w.tapButton(w.bar->naviBar_wordlist);
  ASSERT_EQ(w.bar->naviBar_wordlist->state(), "pressed");
  ASSERT_TRUE(w.bar->audioPlayer->deactivatedBtns());
  w.bar->nextTouched();
  EXPECT_EQ(ebook::number(w.shell.pos.state), 6);
  // A refresh in state 6 keeps this button's state, so the reset has to come from leaving the
  // page; a leftover pressed would carry over to the next one.
  EXPECT_EQ(w.bar->naviBar_wordlist->state(), "disabled");
  EXPECT_FALSE(w.bar->audioPlayer->deactivatedBtns());
  // The next page has no word list: its button cannot switch the audio player off.
  w.shell.panels.erase(PagePanel::Wordlist);
  w.refresh(6);
  w.bar->audioPlayer->enableAudio(navibar_test::makeTone(3000));
  // The button is disabled now, so the tap must have no effect on the player.
  w.tapButton(w.bar->naviBar_wordlist);
  EXPECT_FALSE(w.bar->audioPlayer->deactivatedBtns());
  EXPECT_TRUE(w.bar->audioPlayer->playButton()->touchable());
  // Going home from an open panel does the same.
  ActionWorld v;
  v.openAt(6);
  v.bar->naviBar_showText->setState("enabled");
  v.tapButton(v.bar->naviBar_showText);
  v.bar->homeTouched();
  EXPECT_EQ(v.bar->naviBar_showText->state(), "disabled");
}

TEST(NaviBarActions, FlashCardVideoOpensOverTheContentAreaAndLeavesTheVideoButton) {
  ActionWorld w;
  w.openAt(2);
  w.bar->loadFlashcardsVideo("assets/flashcards/videos/a");
  ASSERT_EQ(w.shell.videoFiles.size(), 1u);
  // The flash card path gets .flv added, while the path from the XML below is used as it stands.
  // The area starts at y 70 and is 582 high, so it ends at 652, where the bar begins.
  EXPECT_EQ(w.shell.videoFiles[0], "assets/flashcards/videos/a.flv @0,70,1024x582");
  EXPECT_EQ(w.bar->naviBar_video->state(), "disabled");
  EXPECT_TRUE(w.bar->videoPlayer);
  w.bar->videoXML = std::make_shared<pugi::xml_document>();
  w.bar->videoXML->append_child("videos").append_child("video").text() = "../obj1/video.mp4";
  w.bar->loadVideo();
  EXPECT_EQ(w.shell.videoFiles[1], "../obj1/video.mp4 @0,70,1024x582");
}

TEST(NaviBarActions, InternalPreviousAndNextStepTheLastExercise) {
  ActionWorld w;
  w.openAt(6);
  w.shell.addExercise("Display");
  auto comic = w.shell.addExercise("ComicStrip");
  comic->parts = true;
  comic->nextPart = 3;
  // Only the last exercise added is stepped. changePart is told the direction and its answer goes
  // to presentPart; the answer is fixed at 3 here, so both directions present part 3.
  w.bar->internalHandle(1);
  w.bar->internalHandle(-1);
  EXPECT_EQ(comic->calls, (std::vector<std::string>{"changePart 1", "presentPart 3", "changePart -1", "presentPart 3"}));
  comic->parts = false;
  w.bar->internalHandle(1);  // an exercise without parts: nothing happens
  EXPECT_EQ(comic->calls.size(), 4u);
}

TEST(NaviBarActions, HardwareKeysActByStateAlone) {
  ActionWorld w;
  w.openAt(6);
  // The touch listeners are off, yet the keys below still act.
  w.bar->listenersActive(false);
  w.app.traces().clear();
  w.bar->onKeyDown(SDLK_AC_BACK);
  EXPECT_TRUE(w.app.traces().contains("Back key is pressed."));
  EXPECT_EQ(ebook::number(w.shell.pos.state), 5);
  // The menu key works like home: from the part screen straight down to state 2.
  w.bar->onKeyDown(SDLK_MENU);
  EXPECT_TRUE(w.app.traces().contains("Menu key is pressed."));
  EXPECT_EQ(ebook::number(w.shell.pos.state), 2);
  // On the book menu back is disabled: the key does nothing else.
  w.shell.log.clear();
  w.bar->onKeyDown(SDLK_AC_BACK);
  EXPECT_EQ(w.shell.joinedLog(), "");
  w.bar->onKeyDown(SDLK_AC_SEARCH);
  EXPECT_TRUE(w.app.traces().contains("Search key is pressed."));
}

TEST(WbCbButton, JumpsToTheTwinUnit) {
  struct Case {
    int state;
    int section;
    const char* type;
    const char* log;
    int frame;
  };
  // The twin lies ten sections away and has the other type: 4 leads to 14 and work, 21 to 11 and
  // unit, with unit number 3 kept. From a section screen just the section changes; from deeper
  // down the twin unit opens too, so the state ends at 4.
  const Case cases[] = {
      {3, 4, "unit", "book cover on; unload section; load section 14 covered; section cover off; section cover off", 0},
      {4, 4, "unit", "unload unit; unload section; load section 14 covered; load unit work 3; section cover off", 0},
      {5, 21, "work", "unload part; unload unit; unload section; load section 11 covered; load unit unit 3; section cover off",
       2},
      {6, 21, "work",
       "unload page; unload part; unload unit; unload section; load section 11 covered; load unit unit 3; section cover off",
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    ActionWorld w;
    w.openAt(c.state, c.type, 3, 1, 1, 3, c.section);
    auto& sw = *w.bar->naviBar_wbcb;
    ASSERT_EQ(sw.state(), "enabled");
    sw.cbWbListener();
    // Unloading runs from the top screen down and is complete before the twin section loads.
    EXPECT_EQ(w.shell.joinedLog(), c.log);
    EXPECT_EQ(ebook::number(w.shell.pos.state), c.state == 3 ? 3 : 4);
    EXPECT_EQ(sw.currentFrame(), c.frame);
  }
  ActionWorld w;
  w.openAt(3, "unit", 3, 1, 1, 3, 4);
  // The listener acts on an enabled switch; in the pressed state it leaves the screens alone.
  w.bar->naviBar_wbcb->setState("pressed");
  w.bar->naviBar_wbcb->cbWbListener();
  EXPECT_EQ(w.shell.joinedLog(), "");
}

}  // namespace
