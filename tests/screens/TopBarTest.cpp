// The top bar: its texts per unit type and screen state, its elements, the logo and the
// link, and the exit button, which leaves a video page the way the back button does.
#include <gtest/gtest.h>

#include <functional>

#include "ScreenWorld.hpp"
#include "components/ExitToolTip.hpp"
#include "controls/TopBarTexts.hpp"
#include "controls/exitScreen/ExitScreen.hpp"
#include "engine/host/Host.hpp"
#include "exercises/ExerciseBase.hpp"

using namespace ebook;
using screen_tests::ScreenWorld;
using testing_support::TraceCapture;

namespace {

// Both lists are indexed by unit number minus one, so unit 3 has the title "3" and the details
// "Colours and shapes". The expected texts below depend on this order.
const std::vector<std::string> kTitles{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const std::vector<std::string> kDetails{"Hello",   "In class", "Colours and shapes", "Toys", "Family and friends",
                                        "Animals", "Clothes",  "Face and body",      "Food", "At the park"};

// Takes the state as a plain number so that the tables below stay short. The object number matters
// just to the types whose details depend on the opened object, such as song or poster.
TopBarPosition at(int state, const std::string& type, int unitNo, int objNo = 1) {
  return {ScreenState{state}, type, unitNo, objNo, kTitles, kDetails};
}

}  // namespace

// Each row gives a position and the texts the bar must show for it. An empty trace means that
// nothing may be traced, so an unexpected message fails the row too.
TEST(TopBarTexts, PerUnitTypeAndState) {
  struct Case {
    TopBarPosition pos;
    std::string lesson, number, details;
    bool logo;
    std::string trace;
  };
  // Several rows differ in one value to show what decides. Song object 3 gives "Unit 3" in state 6
  // but no details in states 5 and 7. A number out of range traces, and then revision, celebration
  // and dictionary fall back on the unit details: revision 6 shows kDetails[5], "Animals", and
  // celebration 4 shows kDetails[3], "Toys". Game and grammarVideo leave the details empty
  // instead.
  const std::vector<Case> cases{
      {at(4, "unit", 3), "Unit", "3", "Colours and shapes", false, ""},
      {at(6, "unit", 10, 2), "Unit", "10", "At the park", false, ""},
      {at(5, "work", 9), "Unit", "9", "Activity Book", false, ""},
      {at(4, "work", 10), "Unit", "10", "Activity Book", false, ""},
      {at(4, "revision", 3), "Review", "3", "", false, ""},
      {at(4, "revision", 6), "Review", "6", "Animals", false, "Review Number error!"},
      {at(4, "revisionWork", 4), "Starter Unit", "4", "Units 10 - 12 / Activity Book", false, ""},
      {at(4, "revisionWork", 1), "Starter Unit", "1", "Activity Book", false, ""},
      {at(5, "celebration", 2), "", "", "Science Project 2", false, ""},
      {at(5, "celebration", 4), "", "", "Toys", false, "Celebration Number error!"},
      {at(6, "song", 1, 3), "Songs", "", "Unit 3", false, ""},
      {at(5, "song", 1, 3), "Songs", "", "", false, ""},
      {at(7, "song", 1, 3), "Songs", "", "", false, ""},
      {at(6, "grammarVideo", 1, 11), "Videos", "", "", false, "Video Number error!"},
      {at(6, "grammarVideo", 1, 7), "Videos", "", "Unit 7", false, ""},
      {at(6, "game", 1, 12), "Games", "", "", false, "Game Number error!"},
      {at(6, "poster", 1, 2), "Posters", "", "Numbers", false, ""},
      {at(6, "poster", 1, 3), "Posters", "", "Colours", false, ""},
      {at(4, "poster", 1, 2), "Posters", "", "", false, ""},
      {at(4, "Writing", 2), "Writing", "", "One day", false, ""},
      {at(4, "dictionary", 8), "Dictionary", "", "My body", false, ""},
      {at(4, "dictionary", 9), "Dictionary", "", "Food", false, "Picture Dictionary Number error!"},
      {at(4, "starter", 1), "Starter", "", "Hello!", false, ""},
      {at(4, "starter", 2), "Starter", "", "Aa", false, ""},
      {at(4, "starter", 25), "Starter", "", "Xx", false, ""},
      {at(4, "starter", 26), "Starter", "", "Yy Zz", false, ""},
      {at(4, "starter", 28), "Starter", "", "Colours", false, ""},
      {at(6, "hello", 1), "", "", "Hello!", true, ""},
  };
  for (auto& c : cases) {
    TraceCapture traces;
    std::string where = c.pos.unitType.text() + " " + std::to_string(c.pos.unitNo) + " state " + std::to_string(number(c.pos.state));
    // Starting from a default look keeps the rows independent, since follow() carries some fields
    // over from the look it is given.
    TopBarLook look = TopBarTexts::follow({}, c.pos);
    EXPECT_EQ(look.lesson, c.lesson) << where;
    EXPECT_EQ(look.unitTitle, c.number) << where;
    EXPECT_EQ(look.unitDetails, c.details) << where;
    EXPECT_EQ(look.logo, c.logo) << where;
    // The fields count as shown even when their text is empty, as with the lesson of celebration;
    // hiding by empty text belongs to apply(), tested below.
    EXPECT_TRUE(look.url && look.lessonShown && look.unitTitleShown && look.unitDetailsShown) << where;
    if (c.trace.empty()) EXPECT_TRUE(traces.lines().empty()) << where;
    else EXPECT_TRUE(traces.contains(c.trace)) << where;
  }
}

TEST(TopBarTexts, MenusShowLogoAndLinkOnlyAndUnknownTypesKeepTheLesson) {
  // The starting look has all its texts filled in, so the menu states must actively clear the
  // title and details and not just leave them unset.
  TopBarLook unit3 = TopBarTexts::follow({}, at(4, "unit", 3));
  for (int state : {1, 2, 3, 10, 11}) {
    TopBarLook look = TopBarTexts::follow(unit3, at(state, "unit", 3));
    EXPECT_TRUE(look.logo && look.url) << state;
    EXPECT_FALSE(look.lessonShown || look.unitTitleShown || look.unitDetailsShown) << state;
    EXPECT_EQ(look.unitTitle, "") << state;
    EXPECT_EQ(look.unitDetails, "") << state;
  }
  // A section's record: logo and link, and its empty texts hide their fields.
  TopBarLook section = TopBarTexts::apply(unit3, TopBarParams{});
  EXPECT_TRUE(section.logo && section.url);
  EXPECT_FALSE(section.lessonShown || section.unitTitleShown || section.unitDetailsShown);
  EXPECT_EQ(section.lesson, "Unit");  // text left as it was

  TraceCapture traces;
  // An unknown type keeps the lesson of the look before it, here "Review", but takes title and
  // details from the unit number: unit 2 gives "2" and "In class". With no look before it the
  // lesson is the default "Lesson".
  TopBarLook review = TopBarTexts::follow({}, at(4, "revision", 2));
  TopBarLook other = TopBarTexts::follow(review, at(4, "comic", 2));
  EXPECT_EQ(other.lesson, "Review");
  EXPECT_EQ(other.unitTitle, "2");
  EXPECT_EQ(other.unitDetails, "In class");
  EXPECT_TRUE(traces.contains("TopBar Default"));
  EXPECT_EQ(TopBarTexts::follow({}, at(4, "comic", 1)).lesson, "Lesson");

  // One title for each of the 29 starter units, the first being the same text as the title of
  // hello.
  EXPECT_EQ(TopBarTexts::starterTitles().size(), 29u);
  EXPECT_EQ(TopBarTexts::starterTitles()[0], TopBarTexts::helloTitle());
}

TEST(TopBar, ElementsAndWhatTheScreensMakeItShow) {
  ScreenWorld w;
  auto& bar = *Main::topBar;
  ASSERT_TRUE(bar.isBuilt());
  // The checks below go through these pointers, so a missing element has to end the test here.
  ASSERT_TRUE(bar.logo && bar.URL && bar.exitButton && bar.exitToolTip);
  EXPECT_DOUBLE_EQ(bar.logo->x(), 102);
  EXPECT_DOUBLE_EQ(bar.logo->y(), 37);
  EXPECT_DOUBLE_EQ(bar.URL->x(), 510);
  // The button is placed by its right edge and its vertical middle, so these sums hold whatever
  // size its picture has.
  EXPECT_DOUBLE_EQ(bar.exitButton->x() + bar.exitButton->width(), 1014);
  EXPECT_DOUBLE_EQ(bar.exitButton->y() + bar.exitButton->height() / 2, 35);
  EXPECT_EQ(bar.exitButton->currentFrame(), 1);
  EXPECT_EQ(bar.exitToolTip->text(), "Exit");
  EXPECT_FALSE(bar.textLesson->visible());
  EXPECT_EQ(bar.textLesson->text(), "Lesson");

  w.openBook();
  w.waitFor([&] { return w.book()->isActive(); });
  w.book()->loadSection(4);
  // Loading a section changes the bar at once to logo and link; the unit's texts come later, when
  // the unit screen has been built. That is why the wait stands between the two groups of checks.
  EXPECT_TRUE(bar.look().logo);
  EXPECT_FALSE(bar.look().lessonShown);
  ASSERT_TRUE(w.waitFor([&] { return w.unit() && w.unit()->isBuilt(); }));
  EXPECT_TRUE(bar.textLesson->visible());
  EXPECT_EQ(bar.textLesson->text(), "Unit");
  // Section 4 of the book opens unit 3, so the number shown is not the section number.
  EXPECT_EQ(bar.unitTitle->text(), "3");
  EXPECT_EQ(bar.unitDetailsText->text(), "Colours and shapes");
  EXPECT_FALSE(bar.logo->visible());
  EXPECT_TRUE(bar.URL->visible());

  // A page names itself in the two object lines, which replace the details line.
  bar.setObjectDetailsTexts("Colours and shapes", "Lesson 2");
  EXPECT_TRUE(bar.objInfo1Text->visible());
  EXPECT_EQ(bar.objInfo2Text->text(), "Lesson 2");
  EXPECT_EQ(bar.unitDetailsText->text(), "");
  // Works the look out afresh from the current state, which drops the two object lines; a page
  // that wants them must set them again afterwards.
  bar.handleTopBar();
  EXPECT_FALSE(bar.objInfo1Text->visible());
  EXPECT_FALSE(bar.objInfo2Text->visible());
}

TEST(TopBar, LogoAndLinkOpenTheSiteOnEveryEndedTouch) {
  ScreenWorld w;
  auto& bar = *Main::topBar;
  auto& t = w.app.traces();
  w.app.tap(510, 34);
  w.app.tap(510, 34);  // a double tap opens it twice
  w.app.tap(102, 37);
  // The link and the logo write the same trace, so two taps on the link and one on the logo make
  // three, and each of them reaches the host.
  EXPECT_EQ(t.count("TopBar, Logo Clicked"), 3u);
  EXPECT_EQ(t.count("Host, open " + TopBar::publisherSite), 3u);
  w.app.hover(510, 34);
  EXPECT_DOUBLE_EQ(bar.URL->scaleX(), 1.05);
  w.app.hover(700, 300);
  EXPECT_DOUBLE_EQ(bar.URL->scaleX(), 1);
}

TEST(TopBar, TheLinkShrinksBackAfterAClickOnceThePointerLeavesItOrTheWindow) {
  ScreenWorld w;
  auto& link = *Main::topBar->URL;
  struct Leaving {
    const char* what;
    std::function<void()> leave;
  };
  // The three ways run one after another in the same world. Each must leave the link at scale 1,
  // or the next one would start from a link that is already enlarged.
  const Leaving ways[] = {
      {"the pointer moves off the link", [&] { w.app.hover(700, 300); }},
      {"the pointer moves onto the logo", [&] { w.app.hover(102, 37); }},
      {"the pointer leaves the window (or the window loses the focus)", [&] { w.app.leave(); }},
  };
  for (const Leaving& l : ways) {
    SCOPED_TRACE(l.what);
    w.app.hover(510, 34);
    w.app.press(510, 34);
    // Neither pressing nor releasing may end the hover; the scale follows the pointer, not the
    // button, and goes back when the pointer leaves.
    EXPECT_DOUBLE_EQ(link.scaleX(), 1.05);
    w.app.release(510, 34);
    EXPECT_DOUBLE_EQ(link.scaleX(), 1.05) << "the pointer still rests on it";
    l.leave();
    EXPECT_DOUBLE_EQ(link.scaleX(), 1);
  }
  // A click with no hover before it (a touch screen) ends the same way.
  w.app.tap(510, 34);
  w.app.hover(700, 300);
  EXPECT_DOUBLE_EQ(link.scaleX(), 1);
}

namespace {

// Has nothing of a video but the class name, which is enough for the exit button to treat the page
// as a video page without loading any video.
class StandInVideoExercise : public ExerciseBase {
 public:
  std::string className() const override { return "VideoExercise"; }
};

// Opens the first item of the songs (24) or of the grammar videos (25), or object 1 of
// unit 1 part 1, and marks the page's exercise a video exercise.
void openVideoPage(ScreenWorld& w, int section, ScreenState panelState) {
  w.openBook();
  w.waitFor([&] { return w.book()->isActive(); });
  w.book()->loadSection(section);
  if (section == 2) {
    // In a helper a failed ASSERT returns from the helper alone; the calling test goes on with
    // whatever has been opened so far.
    ASSERT_TRUE(w.waitFor([&] { return w.unit() && w.unit()->isActive(); }));
    w.unit()->loadPart(1);
    ASSERT_TRUE(w.waitFor([&] { return w.part() && w.part()->isBuilt(); }));
    // Set by hand because no exercise button is tapped on this path; loadExercise() takes no
    // arguments, so the choice of object has to be in the home container before the call.
    w.home->objNo = 1;
    w.home->objsNo = 3;
    w.part()->loadExercise();
  } else {
    ASSERT_TRUE(w.waitFor([&] { return w.section()->isActive(); }));
    w.section()->loadUnit(section == 24 ? "song" : "grammarVideo", 2);
  }
  ASSERT_TRUE(w.waitFor([&] { return w.page() != nullptr; }));
  auto video = std::make_shared<StandInVideoExercise>();
  w.page()->addChild(video);
  w.page()->exercise = video;
  // Comes last, once the page is open, so that the screens walk through their usual states first
  // and the panel state is what the exit button finds.
  w.home->state = panelState;
}

}  // namespace

TEST(TopBar, ExitOnAVideoPageUnwindsAsBackDoesWhateverPanelIsOpen) {
  struct Case {
    int section;
    ScreenState panelState;
    ScreenState expectedState;
    std::string expectedId;
  };
  // Song and grammarVideo unwind through part and unit to the section, while a page of a
  // coursebook unit goes back one level to its part. The expected id ends at the screen that stays
  // open, and the panel states must give the same result as OBJECT.
  const std::vector<Case> cases{
      {24, Constants::OBJECT, Constants::SECTION, "0|1|24"},
      {25, Constants::GRAMMAR_REFERENCE, Constants::SECTION, "0|1|25"},
      {2, Constants::SHOW_TEXT, Constants::PARTS, "0|1|2|unit|1|1"},
  };
  for (auto& c : cases) {
    ScreenWorld w;
    openVideoPage(w, c.section, c.panelState);
    // Holds the page by its shared pointer, so that it can still be asked whether it was unloaded
    // after the part has let go of it.
    auto page = w.part()->exerciseContainer;
    Main::topBar->exitTouched();
    EXPECT_TRUE(w.app.traces().contains("TopBar, Exit Button Clicked"));
    EXPECT_TRUE(page->unloaded()) << c.section;
    EXPECT_EQ(w.home->state, c.expectedState) << c.section;
    EXPECT_EQ(w.home->currentScreenID, c.expectedId) << c.section;
    ASSERT_EQ(Main::onTopSprite->numChildren(), 1);
    EXPECT_EQ(Main::onTopSprite->getChildAt(0)->className(), "ExitScreen");
    if (c.expectedState == Constants::SECTION) {
      // The section must survive: unwinding one level too far would also unload it, and the state
      // alone might not show that.
      EXPECT_TRUE(w.unit()->isUnloaded());
      EXPECT_FALSE(w.section()->isUnloaded());
    } else {
      EXPECT_FALSE(w.part()->isUnloaded());
    }
  }
}

TEST(TopBar, ExitElsewhereOnlyOpensTheExitScreenWhoseNoClosesIt) {
  ScreenWorld w;
  w.openBook();
  w.waitFor([&] { return w.book()->isActive(); });
  w.book()->loadSection(26);
  ASSERT_TRUE(w.waitFor([&] { return w.section()->isActive(); }));
  w.section()->loadUnit("game", 4);
  ASSERT_TRUE(w.waitFor([&] { return w.page() != nullptr; }));  // a game page: its exercise is no video
  // The button's right edge is at x 1014 and its middle at y 35, so this point is its centre
  // whatever its width.
  w.app.tap(1014 - Main::topBar->exitButton->width() / 2, 35);
  EXPECT_EQ(w.home->state, Constants::OBJECT);
  EXPECT_FALSE(w.page()->unloaded());
  ASSERT_EQ(Main::onTopSprite->numChildren(), 1);
  auto exit = std::dynamic_pointer_cast<ExitScreen>(Main::onTopSprite->getChildAt(0));
  ASSERT_NE(exit, nullptr);
  // The position of the No button is read from the exit screen's animation, so the screen has to
  // be loaded first.
  ASSERT_TRUE(w.waitFor([&] { return exit->isLoaded(); }));
  // The point lies over the game page, and the unchanged state shows that the touch did not reach
  // it.
  w.app.tap(200, 300);  // the screen takes every touch
  EXPECT_EQ(w.home->state, Constants::OBJECT);
  auto no = exit->animation()->clip(ExitAnimation::NO_BTN)->getBounds(nullptr);
  w.app.tap(no.x + no.width / 2, no.y + no.height / 2);
  EXPECT_EQ(Main::onTopSprite->numChildren(), 0);
  // No closes the overlay and nothing more: the host must not have been asked to end the program.
  EXPECT_FALSE(engine::Host::instance().exitRequested());
}
