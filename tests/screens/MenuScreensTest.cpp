// The book menu, section, unit and part screens on the virtual clock: when their
// buttons appear and start to react, what a tap opens, and that an unload in the middle
// of a sequence leaves nothing running.
#include <gtest/gtest.h>

#include "ScreenWorld.hpp"
#include "components/FlashCardsWindow.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/events/TouchEvent.hpp"

using namespace ebook;
using screen_tests::ScreenWorld;

namespace {

// Asks whether a touch listener is attached, not whether the button can be seen, so that the tests
// can tell appearing from reacting.
bool reacts(const engine::DisplayObjectPtr& b) { return b->hasEventListener(engine::TouchEvent::TOUCH); }

// Builds the book menu and returns the time of its build step.
double openBookAt(ScreenWorld& w) {
  // The number and the container are set on the home screen before it is added, and the clock is
  // read only once the menu reports itself built. Times in the tests are measured from there.
  w.home->bookNo = 1;
  w.home->bookContainer = BookContainer::create(1);
  w.home->addChild(w.home->bookContainer);
  w.waitFor([&] { return w.book()->isBuilt(); });
  return w.app.runtime().now();
}

// A failed assert leaves only this helper, not the test that called it. GoogleTest allows such an
// assert only in a function returning void, which openBookAt is not.
void activateBook(ScreenWorld& w) { ASSERT_TRUE(w.waitFor([&] { return w.book()->isActive(); })); }

}  // namespace

TEST(BookMenu, ButtonsAppearEvery150msAndReactOnlyOnceTheLastHasStarted) {
  ScreenWorld w;
  double t0 = openBookAt(w);
  EXPECT_EQ(w.home->state, Constants::BOOK);
  auto& book = *w.book();
  std::vector<engine::DisplayObjectPtr> buttons;
  for (auto& r : book.unitButtons()) buttons.push_back(r.image);
  // The extra buttons are made when the unit buttons' sequence has ended.
  std::vector<double> firstSeen(17, -1);
  double activeAt = -1;
  // 320 frames of 10 ms cover 3200 ms. The last button starts at 17 * 150 = 2550 ms, which leaves
  // 650 ms for it to reach full alpha before the final checks.
  for (int i = 0; i < 320; ++i) {
    w.app.frame(10);
    double t = w.app.runtime().now() - t0;
    // True only once: the first extra button having an image means they have been made, and adding
    // all five takes the size from 12 to 17. Without the size test they would be added again on
    // every later frame.
    if (buttons.size() == 12 && book.workButtons()[0].image)
      for (auto& r : book.workButtons()) buttons.push_back(r.image);
    for (std::size_t k = 0; k < buttons.size(); ++k)
      if (firstSeen[k] < 0 && buttons[k] && buttons[k]->alpha() > 0) firstSeen[k] = t;
    bool anyReacts = false;
    for (auto& b : buttons) anyReacts = anyReacts || (b && reacts(b));
    // Records the first frame in which even one button listens, so a single early listener is
    // enough to fail the check below.
    if (anyReacts && activeAt < 0) activeAt = t;
  }
  ASSERT_EQ(buttons.size(), 17u);
  // Bottom to top: background, the buttons in table order, the white cover.
  ASSERT_NE(book.getChildByName("book_BG"), nullptr);
  EXPECT_EQ(book.getChildIndex(book.getChildByName("book_BG").get()), 0);
  // The background holds index 0, so button k sits at k + 1 and the cover comes after the
  // seventeenth, at 18.
  for (int k = 0; k < 17; ++k) EXPECT_EQ(book.getChildIndex(buttons[k].get()), k + 1);
  EXPECT_EQ(book.getChildIndex(book.bgShape.get()), 18);
  EXPECT_FALSE(book.bgShape->visible());
  // A button starts at a multiple of 150 ms and shows an alpha above 0 about one frame later: 160
  // ms for the first, 2560 for the last. The tolerance of 11 lets it be one 10 ms frame off either
  // way.
  for (int k = 0; k < 17; ++k) EXPECT_NEAR(firstSeen[k], (k + 1) * 150 + 10, 11) << "button " << k + 1;
  // Nothing reacts before the last button has started to appear, everything from then.
  EXPECT_GE(activeAt, 17 * 150 - 1e-6);
  // The listeners come when the last fade starts, so they are there before that button has any
  // visible alpha.
  EXPECT_LT(activeAt, firstSeen[16]);
  for (auto& b : buttons) {
    EXPECT_TRUE(reacts(b)) << b->name();
    EXPECT_TRUE(b->useHandCursor()) << b->name();
    EXPECT_DOUBLE_EQ(b->alpha(), 1) << b->name();
  }
  EXPECT_EQ(engine::Timer::runningCount(), 0u);
}

TEST(BookMenu, TapsDuringTheSequenceDoNothingAndADoubleTapOpensTheSectionOnce) {
  ScreenWorld w;
  openBookAt(w);
  auto& t = w.app.traces();
  w.app.advance(1000, 10);
  w.tapContent(292, 195);  // unit 1, already visible
  // Together with the first 1000 ms this passes 2550, when the buttons begin to react. A tap that
  // was merely held back would show up by now.
  w.app.advance(1600, 10);
  EXPECT_EQ(t.count("Clicked"), 0u);
  EXPECT_EQ(w.section(), nullptr);
  activateBook(w);
  // The app's own calls take screen positions, where the content begins 70 lower; tapContent adds
  // that itself. The two taps follow with no frame between them, so the first must already shut
  // out the second.
  w.app.press(292, 265 + 70);
  w.app.release(292, 265 + 70);
  w.app.press(292, 265 + 70);
  w.app.release(292, 265 + 70);
  EXPECT_EQ(t.count("Book, section 5 Clicked"), 1u);
  ASSERT_NE(w.section(), nullptr);
  EXPECT_EQ(w.section()->currentSection, 5);
  EXPECT_EQ(w.home->sectionNo, 5);
  // Not an exact match, because a unit's section goes on to open its unit by itself and the state
  // may then be a later one. This relies on deeper screens having higher state values.
  EXPECT_GE(w.home->state, Constants::SECTION);
}

TEST(BookMenu, HoverGrowsAButtonAndLeavingShrinksIt) {
  ScreenWorld w;
  openBookAt(w);
  activateBook(w);
  auto songs = w.book()->workButtons()[0].image;
  w.app.hover(300, 505 + 70);
  // No frame is run after the hover, so the scale must change at once and not through a tween.
  EXPECT_DOUBLE_EQ(songs->scaleX(), 1.05);
  w.app.hover(5, 5 + 70);
  EXPECT_DOUBLE_EQ(songs->scaleX(), 1);
}

TEST(BookMenu, FlashCardsOpenOnceAndTheTargetsWithoutSectionsAreSilent) {
  ScreenWorld w;
  openBookAt(w);
  activateBook(w);
  auto& t = w.app.traces();
  w.tapContent(512, 505);
  ASSERT_NE(w.book()->flashCards, nullptr);
  auto first = w.book()->flashCards;
  EXPECT_EQ(w.home->state, Constants::BOOK);
  w.book()->flashCards->setVisible(false);  // let the next tap reach the menu button
  w.app.advance(600, 10);
  w.tapContent(512, 505);
  EXPECT_EQ(t.count("--FLASH CARD CLICKED--"), 2u);
  // The second tap is traced like the first but must find the existing window and not build
  // another.
  EXPECT_EQ(w.book()->flashCards, first);
  first->unload();
  // Unloading the window also clears the menu's pointer to it, which the held copy in first makes
  // it possible to check.
  EXPECT_EQ(w.book()->flashCards, nullptr);
  EXPECT_TRUE(t.contains("FlashCards, unloaded."));
  EXPECT_EQ(t.count("Book, section"), 0u);

  // No button of this book links the word search (44) or the sibling program (51); a
  // button that did would open the window in state 11, or start nothing on this system.
  auto grammar = w.book()->workButtons()[2].image;
  // A tap goes by the button's name, so renaming is enough to send the same button at 724, 505 to
  // another target.
  grammar->setName("book_section_44");
  w.tapContent(724, 505);
  ASSERT_NE(w.book()->wordSearch, nullptr);
  EXPECT_EQ(w.home->state, Constants::BOOK_WORDSEARCH);
  EXPECT_TRUE(t.contains("--WORD SEARCH CLICKED--"));
  w.app.advance(100, 10);           // the window builds once its pictures have loaded
  w.app.tap(1024 - 42, 70 + 30);  // its exit picture
  EXPECT_EQ(w.book()->wordSearch, nullptr);
  EXPECT_EQ(w.home->state, Constants::BOOK);
  grammar->setName("book_section_51");
  w.app.advance(600, 10);
  // The tap must leave a trace and nothing else: no section is made and the state stays at the
  // book menu.
  w.tapContent(724, 505);
  EXPECT_TRUE(t.contains("Book, sibling application: none on this system"));
  EXPECT_EQ(w.section(), nullptr);
  EXPECT_EQ(w.home->state, Constants::BOOK);
  EXPECT_EQ(BookContainer::siblingProgram("LIN"), "");
  EXPECT_EQ(BookContainer::siblingProgram("WIN"), "Quillabo.app/Contents/Resources/Quillabo.exe");
  EXPECT_EQ(BookContainer::siblingProgram("MAC"), "Quillabo.app/Contents/MacOS/Quillabo");
}

TEST(BookMenu, UnloadInTheMiddleOfTheSequenceLeavesNoTimerTweenOrCallback) {
  // Three stages of the sequence: just built, among the unit buttons with four started (the fourth
  // at 600 ms), and among the extra ones, since the thirteenth starts at 1950.
  for (double at : {0.0, 700.0, 2000.0}) {
    ScreenWorld w;
    openBookAt(w);
    w.app.advance(at, 10);
    auto& t = w.app.traces();
    // Cleared before the unload, so that whatever the log holds later was written after it.
    t.clear();
    w.book()->unload();
    // Timers must be gone as soon as unload returns, while the tweens are counted after one more
    // frame.
    EXPECT_EQ(engine::Timer::runningCount(), 0u) << at;
    w.app.frame(10);
    EXPECT_EQ(w.app.runtime().juggler().numObjects(), 0u) << at;
    // Longer than the whole sequence of 2550 ms, so any step still waiting would have run and left
    // its trace.
    w.app.advance(3000, 10);
    EXPECT_FALSE(t.contains("Current Screen ID")) << at;  // the menu's last step never ran
    EXPECT_EQ(w.book()->parent(), nullptr);
    w.book()->unload();  // twice is harmless
  }
}

TEST(SectionScreen, SongThreeOpensAtOnceAndAgainAfterBackWithAnotherSong) {
  ScreenWorld w;
  openBookAt(w);
  activateBook(w);
  w.tapContent(300, 505);  // songs
  ASSERT_NE(w.section(), nullptr);
  EXPECT_EQ(w.section()->className(), "Section24");
  ASSERT_TRUE(w.waitFor([&] { return w.section()->isActive(); }));
  EXPECT_EQ(w.section()->_sectionUnits.size(), 10u);
  w.app.advance(400, 10);
  w.app.screenshot("section-24-songs.png");
  w.tapContent(638, 200);  // song_3
  EXPECT_EQ(w.home->unitType, UnitKind::SONG);
  EXPECT_EQ(w.home->unitNo, 1);
  // All songs share unit 1; the one chosen travels as objOverride and becomes objNo once the page
  // is open.
  EXPECT_EQ(w.home->objOverride, 3);
  ASSERT_TRUE(w.waitFor([&] { return w.page() != nullptr; }));
  EXPECT_EQ(w.home->state, Constants::OBJECT);
  EXPECT_EQ(w.home->objNo, 3);
  EXPECT_EQ(w.home->objsNo, 10);
  EXPECT_EQ(w.home->partNo, 1);
  EXPECT_EQ(w.home->partsNo, 1);
  EXPECT_EQ(w.page()->name(), "UnitTypes.Song.Song1");
  // After the leading 0 come book 1, section 24, the type, then unit, part and object. Only the
  // last number changes with the song, as the 6 further down shows.
  EXPECT_EQ(w.home->currentScreenID, "0|1|24|song|1|1|3");
  // The part screen is only passed through on the way to the page, so its buttons must not have
  // faded in.
  for (auto& b : w.part()->exButtons()) EXPECT_DOUBLE_EQ(b.button->alpha(), 0);

  // Holds the first page past its removal, so that it can be unloaded a second time when another
  // song is open.
  auto song3 = w.part()->exerciseContainer;
  w.back();
  // One step back from the page returns to the song list, past the part and unit, and clears the
  // choice so that it cannot affect the next tap.
  EXPECT_EQ(w.home->state, Constants::SECTION);
  EXPECT_EQ(w.home->objOverride, 0);
  w.tapContent(516, 342);  // song_6
  EXPECT_EQ(w.home->objOverride, 6);
  // The page found may still be the earlier, unloaded one, so the wait asks for a live page as
  // well.
  ASSERT_TRUE(w.waitFor([&] { return w.page() != nullptr && !w.page()->unloaded(); }));
  EXPECT_EQ(w.home->objNo, 6);
  EXPECT_EQ(w.home->currentScreenID, "0|1|24|song|1|1|6");
  song3->unload();  // a second unload of the earlier page keeps the new choice
  EXPECT_EQ(w.home->objOverride, 6);
}

TEST(SectionScreen, AUnitSectionOpensItsUnitAtOnceAndButtonsAreSilentAndOnce) {
  ScreenWorld w;
  openBookAt(w);
  activateBook(w);
  w.tapContent(515, 195);  // unit 2
  ASSERT_NE(w.section(), nullptr);
  EXPECT_EQ(w.section()->className(), "Section3");
  EXPECT_EQ(w.home->state, Constants::SECTION);
  ASSERT_TRUE(w.waitFor([&] { return w.unit() != nullptr; }));
  EXPECT_EQ(w.home->unitType, UnitKind::UNIT);
  EXPECT_EQ(w.home->unitNo, 2);
  EXPECT_EQ(w.home->state, Constants::UNIT);
  EXPECT_TRUE(w.section()->_sectionUnits[0].image == nullptr);  // no button drawn

  // This section drew no button to return to, so back from the unit goes straight to the book
  // menu, unlike the song list above.
  w.back();  // to the book menu
  EXPECT_EQ(w.home->state, Constants::BOOK);
  w.tapContent(515, 405);  // reviews
  ASSERT_TRUE(w.waitFor([&] { return w.section()->isActive(); }));
  // Leaves only the lines of the double tap that follows, which must count as one click.
  w.app.traces().clear();
  w.app.press(512, 185 + 70);
  w.app.release(512, 185 + 70);
  w.app.press(512, 185 + 70);
  w.app.release(512, 185 + 70);
  EXPECT_EQ(w.app.traces().count("Section No : 23, revision 2 Clicked"), 1u);
  EXPECT_EQ(w.home->unitType, UnitKind::REVISION);
  EXPECT_EQ(w.home->unitNo, 2);
}

TEST(UnitScreen, EightPartsFadeInAndTouchesActOnlyAfterTheSequence) {
  ScreenWorld w;
  openBookAt(w);
  activateBook(w);
  // Opens the section directly and spares the tap. Section numbers run one ahead of units here: 3
  // is unit 2 and 4 is unit 3.
  w.book()->loadSection(4);  // unit 3
  ASSERT_TRUE(w.waitFor([&] { return w.unit() && w.unit()->isBuilt(); }));
  double t0 = w.app.runtime().now();
  auto& unit = *w.unit();
  ASSERT_EQ(unit.partButtons().size(), 8u);
  EXPECT_FALSE(unit.bgShape->visible());
  EXPECT_DOUBLE_EQ(unit.partButtons()[0].image->scaleX(), 0.37);
  w.tapContent(160, 195);  // during the sequence: nothing
  EXPECT_EQ(w.part(), nullptr);
  ASSERT_TRUE(w.waitFor([&] { return unit.isActive(); }));
  // Eight buttons at 150 ms each make 1200 ms, give or take one frame, counted from when the unit
  // was built.
  EXPECT_NEAR(w.app.runtime().now() - t0, 8 * 150, 11);
  w.app.hover(395, 195 + 70);
  // Hover multiplies the button's resting scale and does not set a fixed one: 0.37 * 1.05 =
  // 0.3885.
  EXPECT_NEAR(unit.partButtons()[1].image->scaleX(), 0.37 * 1.05, 1e-9);
  w.tapContent(395, 195);  // part 2
  ASSERT_NE(w.part(), nullptr);
  EXPECT_EQ(w.home->partNo, 2);
  EXPECT_EQ(w.home->partsNo, 8);
  EXPECT_EQ(w.home->state, Constants::PARTS);
  EXPECT_NEAR(unit.partButtons()[1].image->scaleX(), 0.37 * 1.05, 1e-9);  // kept while the part is open
  w.back();
  EXPECT_EQ(w.home->state, Constants::UNIT);
  EXPECT_DOUBLE_EQ(unit.partButtons()[1].image->scaleX(), 0.37);
}

TEST(PartScreen, ButtonsFadeInReactAtOnceAndADoubleTapOpensThePageOnce) {
  ScreenWorld w;
  openBookAt(w);
  activateBook(w);
  w.book()->loadSection(3);  // unit 2
  ASSERT_TRUE(w.waitFor([&] { return w.unit() && w.unit()->isActive(); }));
  w.unit()->loadPart(3);  // four objects
  ASSERT_TRUE(w.waitFor([&] { return w.part()->isBuilt(); }));
  auto& part = *w.part();
  ASSERT_EQ(part.exButtons().size(), 4u);
  EXPECT_EQ(part.exButtons()[3].button->type(), "exButton2");
  // Names count from 1 and the list from 0, so index 2 is object 3, the one tapped below.
  EXPECT_EQ(part.exButtons()[2].button->name(), "part_obj_3");
  EXPECT_DOUBLE_EQ(part.exButtons()[0].button->scaleX(), 0.666);
  w.app.advance(200, 10);
  EXPECT_GT(part.exButtons()[0].button->alpha(), 0);
  EXPECT_DOUBLE_EQ(part.exButtons()[2].button->alpha(), 0);  // not yet appearing, but it takes touches
  w.app.traces().clear();
  // The third button is still fully transparent. Unlike the book and unit screens, this one takes
  // touches before its sequence ends, and the double tap must still load only one page.
  w.app.press(700, 450 + 70);
  w.app.release(700, 450 + 70);
  w.app.press(700, 450 + 70);
  w.app.release(700, 450 + 70);
  EXPECT_EQ(w.app.traces().count("Loading, Book : 1, Section : 3, Unit Type_No : unit_2, Part : 3, obj : 3"), 1u);
  ASSERT_NE(w.page(), nullptr);
  EXPECT_EQ(w.home->objNo, 3);
  EXPECT_EQ(w.home->objsNo, 4);
  EXPECT_EQ(w.home->state, Constants::OBJECT);
  EXPECT_EQ(w.page()->name(), "UnitTypes.Unit.Unit2");
}

TEST(Screens, UnloadingEachScreenMidSequenceLeavesNothingRunning) {
  // The screen is fetched through a function and not stored, because it may not exist until some
  // time after open has run.
  struct Case {
    const char* what;
    std::function<void(ScreenWorld&)> open;
    std::function<MenuScreen*(ScreenWorld&)> screen;
  };
  const std::vector<Case> cases{
      {"section", [](ScreenWorld& w) { w.book()->loadSection(24); },
       [](ScreenWorld& w) -> MenuScreen* { return w.section(); }},
      {"unit", [](ScreenWorld& w) { w.book()->loadSection(5); }, [](ScreenWorld& w) -> MenuScreen* { return w.unit(); }},
      {"part", [](ScreenWorld& w) {
         w.book()->loadSection(5);
         // The unit has to finish its own sequence first, so that what is cut off later belongs to
         // the part.
         w.waitFor([&] { return w.unit() && w.unit()->isActive(); });
         w.unit()->loadPart(1);
       },
       [](ScreenWorld& w) -> MenuScreen* { return w.part(); }},
  };
  for (auto& c : cases) {
    ScreenWorld w;
    openBookAt(w);
    activateBook(w);
    c.open(w);
    ASSERT_TRUE(w.waitFor([&] { return c.screen(w) && c.screen(w)->isBuilt(); })) << c.what;
    // Far enough for the first button to have started, and too early for the sequence to be over.
    w.app.advance(200, 10);
    // Only the book menu is unloaded; the screens opened from it have to stop along with it.
    w.book()->unload();
    EXPECT_EQ(engine::Timer::runningCount(), 0u) << c.what;
    w.app.frame(10);
    EXPECT_EQ(w.app.runtime().juggler().numObjects(), 0u) << c.what;
    // A second look after 2000 ms catches a callback that outlived the unload and started a new
    // timer.
    w.app.advance(2000, 10);
    EXPECT_EQ(engine::Timer::runningCount(), 0u) << c.what;
  }
}
