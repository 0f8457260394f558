/*
 * Checks what the navigation bar looks like after a refresh. Each test writes a position (screen
 * state, section, unit type, part and object numbers) into the shell, calls refresh and reads back
 * button states, clip visibility, frames and tooltips. A table gives the expected result per
 * screen state, and separate tests cover the rules that depend on section, part, object and unit
 * type. The rest look at the audio player, a state outside the table, switching the bar off and
 * the bar as first built.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NaviBarTestSupport.hpp"

using navibar_test::BarWorld;

namespace {

// One cell of the refresh table: the state the button gets ("" keeps it) and whether
// its clip is shown ('S'), hidden ('H') or kept ('K').
struct Cell {
  const char* state;
  char clip;
};

// The order is shared with the rows of table(): cell i of a row belongs to field i here, so a
// button added or moved in one place must be added or moved in the other.
const std::vector<std::string> kFields{"naviBar_home",     "naviBar_back",    "naviBar_prev",     "naviBar_next",
                                       "naviBar_prevInt",  "naviBar_nextInt", "naviBar_wbcb",     "naviBar_reload",
                                       "naviBar_check",    "naviBar_showAll", "naviBar_showText", "naviBar_grammar",
                                       "naviBar_wordlist", "naviBar_video"};

// Rows for section 5, unit type "unit", part 2 of 4 and object 2 of 3, so that every
// rule gives "enabled" where the button has a neighbour. The panel buttons (show text,
// grammar, word list) wait as "disabled" on every screen without a page.
std::map<int, std::vector<Cell>> table() {
  // The first letter is the state (E enabled, D disabled, K kept) and the second the clip (S
  // shown, H hidden, K kept); a single letter keeps the clip. DH thus disables a button and hides
  // it, while KS shows it in whatever state it had.
  const Cell E{"enabled", 'K'}, D{"disabled", 'K'}, DH{"disabled", 'H'}, KH{"", 'H'}, KK{"", 'K'}, ES{"enabled", 'S'},
      DS{"disabled", 'S'}, KS{"", 'S'};
  std::map<int, std::vector<Cell>> t;
  //        home back prev next prevInt nextInt wbcb reload check showAll showText grammar wordlist video
  t[1] = {DH, DH, DH, DH, KH, KH, KH, KH, KH, KH, DH, DH, DH, KH};
  t[2] = {D, D, D, D, KH, KH, KH, KH, DH, KH, DH, DH, DH, KH};
  t[3] = {E, E, E, E, KH, KH, ES, KH, KH, KH, DH, DH, DH, KH};
  t[4] = {E, E, D, D, KH, KH, ES, KH, KH, KH, DH, DH, DH, KH};
  t[5] = {E, E, E, E, KH, KH, ES, KH, KH, KH, DH, DH, DH, KH};
  // The page itself and the states above it, up to 10, share one row.
  for (int s = 6; s <= 10; ++s) t[s] = {E, E, E, E, KK, KK, ES, ES, DS, KH, KS, DS, KS, DS};
  return t;
}

// The frame an ordinary button shows for a state; anything but enabled and disabled, here pressed,
// gives 2.
int frameOf(const std::string& state) { return state == "enabled" ? 0 : state == "disabled" ? 1 : 2; }

TEST(HandleNaviBar, EveryButtonFollowsTheRowOfEachState) {
  BarWorld w;
  const auto rows = table();
  // Both starting points are needed to tell a kept clip from a set one. With clips shown before, K
  // and S both end shown; with clips hidden before, K stays hidden and S does not.
  for (bool priorShown : {true, false}) {
    for (const auto& [state, cells] : rows) {
      SCOPED_TRACE("state " + std::to_string(state) + (priorShown ? ", clips shown before" : ", clips hidden before"));
      // After the state come section 5, the type, unit 3, part 2 of 4 and object 2 of 3. The
      // number precedes its count in both pairs.
      w.shell.pos = {ebook::ScreenState{state}, 5, "unit", 3, 2, 4, 2, 3};
      // A state every cell can be told from: pressed, and shown or hidden.
      for (const auto& f : kFields) {
        w.button(f)->setState("pressed");
        w.button(f)->setClipVisible(priorShown);
      }
      // Set to visible by hand, so that state 1 has to hide the background and states 1 to 5 the
      // audio player.
      w.bar->background->setVisible(true);
      w.bar->audioPlayer->setVisible(true);
      w.refresh(state);
      for (std::size_t i = 0; i < kFields.size(); ++i) {
        SCOPED_TRACE(kFields[i]);
        auto b = w.button(kFields[i]);
        const Cell& c = cells[i];
        const std::string expected = *c.state ? c.state : "pressed";
        EXPECT_EQ(b->state(), expected);
        EXPECT_EQ(b->clipVisible(), c.clip == 'S' || (c.clip == 'K' && priorShown));
        // The switch is left out because its frame depends on book and unit type, not on its state
        // alone.
        if (kFields[i] != "naviBar_wbcb") {
          EXPECT_EQ(b->currentFrame(), frameOf(expected));
        }
      }
      EXPECT_EQ(w.bar->background->visible(), state != 1);
      EXPECT_EQ(w.bar->audioPlayer->visible(), state >= 6);
    }
  }
}

TEST(HandleNaviBar, ScreensWithoutAPageHideAndStopTheAudioPlayer) {
  BarWorld w;
  auto tone = navibar_test::makeTone(3000);
  w.shell.openChainFor(6);
  w.refresh(6);
  w.bar->audioPlayer->enableAudio(tone);
  w.bar->audioPlayer->playTouched();
  w.app.advance(500);
  ASSERT_EQ(w.bar->audioPlayer->state(), "isPlaying");
  // Refreshing the same page must not interrupt the sound; going down to state 5 stops it.
  w.refresh(6);
  EXPECT_EQ(w.bar->audioPlayer->state(), "isPlaying");
  w.refresh(5);
  EXPECT_EQ(w.bar->audioPlayer->state(), "isStopped");
  EXPECT_FALSE(w.bar->audioPlayer->visible());
  EXPECT_FALSE(w.bar->audioPlayer->channel()->isPlaying());
}

TEST(HandleNaviBar, AStateOutsideTheTableTracesAndChangesNothingButTheTopBarStillRefreshes) {
  BarWorld w;
  w.shell.pos = {ebook::ScreenState{3}, 5, "unit", 3, 2, 4, 2, 3};
  w.refresh(3);
  // State and visibility of each button before the faulty refresh, to be compared pair by pair
  // afterwards.
  std::map<std::string, std::pair<std::string, bool>> before;
  for (const auto& f : kFields) before[f] = {w.button(f)->state(), w.button(f)->clipVisible()};
  const int topBar = w.shell.topBarRefreshes;
  const int ids = w.shell.screenIdStores;
  // The earlier refresh may have left traces, and the checks below should find those of state 11.
  w.app.traces().clear();
  w.refresh(11);
  EXPECT_TRUE(w.app.traces().contains("handle navibar Error."));
  EXPECT_TRUE(w.app.traces().contains("############ Current Screen ID : id11 ############"));
  EXPECT_EQ(w.shell.topBarRefreshes, topBar + 1);
  EXPECT_EQ(w.shell.screenIdStores, ids + 1);
  for (const auto& f : kFields) EXPECT_EQ(before[f], std::make_pair(w.button(f)->state(), w.button(f)->clipVisible())) << f;
}

TEST(HandleNaviBar, SectionRule) {
  BarWorld w;
  struct Case {
    int section;
    const char* prev;
    const char* next;
    bool switchShown;
  };
  // Sections 2 to 11 and 12 to 21 behave as two runs: previous is disabled at 2 and 12, next at 11
  // and 21, so stepping cannot cross from one into the other. The switch shows inside these runs
  // and is hidden for 1, 22, 27 and 45.
  const Case cases[] = {{1, "disabled", "enabled", false}, {2, "disabled", "enabled", true},
                        {12, "disabled", "enabled", true}, {11, "enabled", "disabled", true},
                        {21, "enabled", "disabled", true}, {22, "disabled", "disabled", false},
                        {27, "disabled", "disabled", false}, {3, "enabled", "enabled", true},
                        {10, "enabled", "enabled", true}, {13, "enabled", "enabled", true},
                        {20, "enabled", "enabled", true},  {45, "enabled", "enabled", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("section " + std::to_string(c.section));
    w.shell.pos = {ebook::ScreenState{3}, c.section, "unit", 1, 1, 1, 1, 1};
    w.refresh(3);
    EXPECT_EQ(w.button("naviBar_prev")->state(), c.prev);
    EXPECT_EQ(w.button("naviBar_next")->state(), c.next);
    EXPECT_EQ(w.bar->naviBar_wbcb->clipVisible(), c.switchShown);
    EXPECT_EQ(w.bar->naviBar_wbcb->state(), c.switchShown ? "enabled" : "disabled");
  }
}

TEST(HandleNaviBar, PartAndObjectRules) {
  BarWorld w;
  struct Case {
    int number, count;
    const char* prev;
    const char* next;
  };
  const Case cases[] = {{1, 1, "disabled", "disabled"}, {1, 8, "disabled", "enabled"}, {8, 8, "enabled", "disabled"},
                        {4, 8, "enabled", "enabled"},   {1, 2, "disabled", "enabled"}, {2, 2, "enabled", "disabled"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " of " + std::to_string(c.count));
    // The pair under test goes into the part fields while the object fields say 1 of 1; for states
    // 6 and 9 it is the other way round. For 4 of 8, a rule reading the wrong pair would disable
    // both buttons and fail.
    w.shell.pos = {ebook::ScreenState{5}, 5, "unit", 3, c.number, c.count, 1, 1};
    w.refresh(5);
    EXPECT_EQ(w.button("naviBar_prev")->state(), c.prev);
    EXPECT_EQ(w.button("naviBar_next")->state(), c.next);
    for (int s : {6, 9}) {
      w.shell.pos = {ebook::ScreenState{s}, 5, "unit", 3, 1, 1, c.number, c.count};
      w.refresh(s);
      EXPECT_EQ(w.button("naviBar_prev")->state(), c.prev) << "state " << s;
      EXPECT_EQ(w.button("naviBar_next")->state(), c.next) << "state " << s;
    }
  }
}

TEST(HandleNaviBar, SwitchFramesAndTooltipsFollowTheBookAndType) {
  BarWorld w;
  auto sw = w.bar->naviBar_wbcb;
  ASSERT_EQ(sw->button->numFrames(), 4);
  struct Case {
    int state, section;
    const char* type;
    const char* expectState;
    bool shown;
    int frame;
    const char* tip;  // nullptr: unchanged
  };
  // Frame 2 offers the Activity Book from a unit and frame 0 the Coursebook from a work unit; 3
  // and 1 are their disabled counterparts for the two revision types. A song has neither, so frame
  // and tooltip stay as they were.
  const Case cases[] = {
      {4, 4, "unit", "enabled", true, 2, "Activity Book"},  {4, 14, "work", "enabled", true, 0, "Coursebook"},
      {3, 4, "unit", "enabled", true, 2, "Activity Book"},  {3, 14, "work", "enabled", true, 0, "Coursebook"},
      {6, 4, "unit", "enabled", true, 2, "Activity Book"},  {6, 14, "work", "enabled", true, 0, "Coursebook"},
      {5, 23, "revision", "disabled", false, 3, nullptr},   {5, 23, "revisionWork", "disabled", false, 1, nullptr},
      {5, 26, "song", "disabled", false, -1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + c.type);
    // A marker text, so that a tooltip left alone can be told from one that was set.
    sw->setToolTipText("before");
    // Carried over from the case before: the song row therefore expects frame 1, left by
    // revisionWork.
    const int frameBefore = sw->currentFrame();
    w.shell.pos = {ebook::ScreenState{c.state}, c.section, c.type, 3, 1, 3, 1, 3};
    w.refresh(c.state);
    EXPECT_EQ(sw->state(), c.expectState);
    EXPECT_EQ(sw->clipVisible(), c.shown);
    EXPECT_EQ(sw->currentFrame(), c.frame < 0 ? frameBefore : c.frame);
    EXPECT_EQ(sw->toolTipText(), c.tip ? c.tip : "before");
  }
  // "pressed" records the state only; an unknown state is traced.
  const int frame = sw->currentFrame();
  sw->setState("pressed");
  EXPECT_EQ(sw->state(), "pressed");
  EXPECT_EQ(sw->currentFrame(), frame);
  w.app.traces().clear();
  // A refused state leaves the last accepted one in place, so pressed is still reported.
  sw->setState("on");
  EXPECT_TRUE(w.app.traces().contains("WB-CB Button, State does not exist."));
  EXPECT_EQ(sw->state(), "pressed");
}

TEST(HandleNaviBar, DisableNaviBarLeavesTheSwitchAndShowAllAsTheyAre) {
  BarWorld w;
  w.shell.pos = {ebook::ScreenState{6}, 5, "unit", 3, 2, 4, 2, 3};
  w.refresh(6);
  // The row for state 6 does not touch this button's state, so it is enabled here; otherwise the
  // check below could not show that switching off the bar spares it.
  w.bar->naviBar_showAll->setState("enabled");
  w.bar->audioPlayer->setVisible(true);
  w.bar->disableNaviBar();
  for (const auto& f : kFields) {
    if (f == "naviBar_wbcb" || f == "naviBar_showAll") continue;
    EXPECT_EQ(w.button(f)->state(), "disabled") << f;
  }
  EXPECT_EQ(w.bar->naviBar_wbcb->state(), "enabled");
  EXPECT_EQ(w.bar->naviBar_showAll->state(), "enabled");
  EXPECT_FALSE(w.bar->audioPlayer->visible());
}

TEST(HandleNaviBar, BuiltBarMatchesTheTableAndItsDrawOrder) {
  BarWorld w;
  EXPECT_EQ(w.bar->x(), 0);
  EXPECT_EQ(w.bar->y(), 652);
  // Children are listed from back to front, so the background must come first or it would cover
  // the buttons.
  std::vector<std::string> drawn;
  for (int i = 0; i < w.bar->numChildren(); ++i) drawn.push_back(w.bar->getChildAt(i)->name());
  const std::vector<std::string> expected{"naviBar_BG",       "naviBar_home",    "naviBar_back",     "naviBar_prev",
                                          "naviBar_next",     "naviBar_prevInt", "naviBar_nextInt",  "naviBar_reload",
                                          "naviBar_check",    "naviBar_showText", "naviBar_grammar", "naviBar_wordlist",
                                          "naviBar_video",    "audioPlayer"};
  EXPECT_EQ(drawn, expected);
  // The switch and show all belong to the bar but are not its children, which is why the list
  // above has 12 of the 14 buttons.
  EXPECT_EQ(w.bar->naviBar_wbcb->parent(), nullptr);
  EXPECT_EQ(w.bar->naviBar_showAll->parent(), nullptr);
  for (const auto& spec : ebook::NaviBar::buttonTable()) {
    auto b = w.button(spec.field);
    EXPECT_EQ(b->x(), spec.x) << spec.field;
    EXPECT_EQ(b->state(), "disabled") << spec.field;
    EXPECT_EQ(b->clipVisible(), spec.clipShown) << spec.field;
    EXPECT_EQ(b->toolTipText(), spec.toolTip) << spec.field;
    // Enabled, disabled and pressed use frames 0 to 2, so fewer than three could not show them.
    EXPECT_GE(b->button->numFrames(), 3) << spec.field;
  }
  EXPECT_EQ(w.bar->audioPlayer->x(), 824);
  EXPECT_FALSE(w.bar->audioPlayer->visible());
}

}  // namespace
