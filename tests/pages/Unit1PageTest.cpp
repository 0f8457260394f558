// Unit 1, "Hello": its cases as the page lists them, and a few of them played on the
// running book: the colouring of part 4 that completes and celebrates, the picture
// drag-and-drop of part 4 solved by taps and checked through the bar, and the memory
// game of part 8 played to its end.
#include <gtest/gtest.h>

#include "components/BravoBase.hpp"
#include "components/MyScrollPane.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "games/memoryCard/MemoryCard.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PageOpener.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
// The table for Unit 1 is looked up afresh on each call and dereferenced at once, so the entry
// ("Unit", 1) has to be registered before any test here runs.
const PageTable& unit1() { return *PageTables::find("Unit", 1); }
// Builds the expected pair of title lines for a case. The first is the same throughout the unit,
// so only the second varies: hello("Lesson 4") stands for "Hello" over "Lesson 4", which the
// colouring test reads back from the running book.
std::pair<std::string, std::string> hello(const std::string& slot) { return {"Hello", slot}; }
}  // namespace

TEST(Unit1Table, TheCasesTheUnitLists) {
  const std::string karaoke = "KaraokeImageExercise", display = "DisplayExercise", cards = "FlashcardsExercise";
  // Each row gives the part, the object within it, the component classes the case creates, and the
  // two title lines. Object numbers start again at 1 in each part, and the tests below open pages
  // by these same two numbers, so 4 and 2 lead to the colouring.
  expectCases(unit1(), {
                           {1, 1, {karaoke}, hello("Lesson 1")},
                           {1, 2, {"PointExercise"}, hello("Lesson 1")},
                           {1, 3, {cards}, hello("Flashcards")},
                           {2, 1, {"FollowExercise"}, hello("Lesson 2")},
                           {2, 2, {display}, hello("Lesson 2")},
                           {2, 3, {cards}, hello("Flashcards")},
                           {3, 1, {karaoke}, hello("Lesson 3")},
                           {3, 2, {"KaraokeExercise"}, hello("Lesson 3")},
                           {3, 3, {display}, hello("Lesson 3")},
                           {4, 1, {display}, hello("Lesson 4")},
                           {4, 2, {"ColorClickExercise"}, hello("Lesson 4")},
                           {4, 3, {"DragAndDropPicturesExercise"}, hello("Lesson 4")},
                           {5, 1, {display}, hello("Lesson 5")},
                           {5, 2, {karaoke}, hello("Lesson 5")},
                           {6, 1, {display}, hello("Lesson 6")},
                           {6, 2, {karaoke}, hello("Lesson 6")},
                           {7, 1, {"MyScrollPane", "KaraokeScrollExercise"}, hello("Lesson 7")},
                           {8, 1, {cards}, hello("Revision")},
                           {8, 2, {cards}, hello("Flashcards")},
                           {8, 3, {"MemoryCards"}, hello("Game")},
                       });
}

TEST(Unit1Table, FlashCardsColouringDragAndDropAndGameAsGiven) {
  // The ids come back in the order the cards are listed, so comparing them with {1, 2, 3, 4} fails
  // on a swapped card as well as on a missing one.
  auto ids = [](const ItemRecord& r) {
    std::vector<int> out;
    const nlohmann::json cards = setting(r, "addFlashcard");
    for (const auto& c : cards) out.push_back(c["id"]);
    return out;
  };
  auto sounds = [](const ItemRecord& r) {
    std::vector<std::vector<std::string>> out;
    const nlohmann::json cards = setting(r, "addFlashcard");
    for (const auto& c : cards) out.push_back(c["sounds"]);
    return out;
  };
  // One sound list per card, each holding a single name equal to the card's id written as text.
  const std::vector<std::vector<std::string>> four{{"1"}, {"2"}, {"3"}, {"4"}};
  // The first element spells out std::pair so that the list's type can be deduced; the bare braces
  // after it are converted to that type.
  for (auto [part, obj] : {std::pair{1, 3}, {8, 1}, {8, 2}}) {
    EXPECT_EQ(ids(itemAt(unit1(), part, obj, 0)), (std::vector<int>{1, 2, 3, 4})) << part << "/" << obj;
    EXPECT_EQ(sounds(itemAt(unit1(), part, obj, 0)), four);
  }
  EXPECT_EQ(ids(itemAt(unit1(), 2, 3, 0)), (std::vector<int>{1, 2, 3}));

  // The follow-the-path: five areas, four arrows, in order, the first one given.
  const ItemRecord& follow = itemAt(unit1(), 2, 1, 0);
  EXPECT_EQ(setting(follow, "setClickMCsXY").size(), 5u);
  EXPECT_EQ(setting(follow, "setArrowMCsXY").size(), 4u);
  EXPECT_EQ(setting(follow, "setCorrectOrder"), nlohmann::json({1, 2, 3, 4, 5}));
  EXPECT_EQ(setting(follow, "firstClicked"), true);
  EXPECT_EQ(setting(follow, "helpOn"), false);

  // One region that takes every swatch, a palette of the eight colours, not free.
  const ItemRecord& colour = itemAt(unit1(), 4, 2, 0);
  // This one is an assertion, not an expectation, because the next two lines index element 0 and
  // must not run on an empty list.
  ASSERT_EQ(setting(colour, "addColorItem").size(), 1u);
  EXPECT_EQ(setting(colour, "addColorItem")[0]["id"], 1);
  EXPECT_EQ(setting(colour, "addColorItem")[0]["answer"], nlohmann::json({1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<std::uint32_t> codes;
  // The setting is held in a named local because the loop below walks only its element 1, a
  // reference into this object that needs its owner alive for the whole loop.
  const nlohmann::json palette = setting(colour, "setColorPalette");
  for (const auto& s : palette[1]) codes.push_back(s["code"]);
  // Order matters as well as content: the played test below picks a swatch by position, and its
  // index 5 is the sixth code here, 0xE88C96.
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0x8D4A97,
                                               0x007ABA}));
  EXPECT_TRUE(setting(colour, "free").is_null());

  const ItemRecord& dnd = itemAt(unit1(), 4, 3, 0);
  // Three targets taking one drop each, with the answers in plain order, is why the played test
  // can put copy k on target k and expect all three to be correct.
  EXPECT_EQ(setting(dnd, "setDropMCsTimes"), nlohmann::json({1, 1, 1}));
  EXPECT_EQ(setting(dnd, "setAnswers"), nlohmann::json({1, 2, 3}));
  EXPECT_EQ(setting(dnd, "helpOn"), nlohmann::json({false, false}));
  EXPECT_EQ(setting(dnd, "showMCsExist"), false);
  EXPECT_EQ(setting(dnd, "addClickBG"), true);

  const ItemRecord& memory = itemAt(unit1(), 8, 3, 0);
  // Six words make the twelve cards counted in the played game, since each word has one card with
  // its picture and one with its text.
  EXPECT_EQ(memory.args["words"].size(), 6u);
  EXPECT_EQ(memory.args["left"], 265);
  EXPECT_EQ(memory.args["top"], 15);

  // The two video lessons hint at the video button.
  for (int part : {5, 6})
    EXPECT_EQ(itemAt(unit1(), part, 1, 0).args["notification"], nlohmann::json::parse(R"([["grammarVideo"]])"));
}

TEST(Unit1Page, AnObjectWithoutACaseTracesTheLoadErrorAndShowsAnEmptyPage) {
  testing_support::BookPages book;
  // Both pairs fall just past the listed cases: part 1 ends at object 3, and the last part is 8.
  for (auto [part, obj] : {std::pair{1, 4}, {9, 1}}) {
    // Emptied on each round, so that the second pair cannot pass on the message left by the first.
    book.traces().clear();
    auto page = book.open("UnitTypes.Unit.Unit1", part, obj);
    ASSERT_TRUE(page);
    EXPECT_TRUE(book.traces().contains("Unit 1 Exercise Load Error !!!")) << part << "/" << obj;
    EXPECT_EQ(page->childrenEx, 0);
    EXPECT_TRUE(page->bravo);
    auto r = book.report();
    EXPECT_EQ(r.topLine1, "");
    EXPECT_EQ(r.topLine2, "");
    book.close();
  }
}

TEST(Unit1Page, TheColouringCompletesAtTheFirstColourAndCelebrates) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit1", 4, 2);
  ASSERT_TRUE(page);
  // The trace gives the object's place among those of its part: object 2 of the three listed for
  // part 4.
  EXPECT_TRUE(book.traces().contains("Unit 1, loading exercise : 2/3"));
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->palette()->colors.size(), 8u);
  ASSERT_EQ(colour->colorObj().size(), 1u);
  auto r = book.report();
  EXPECT_EQ(r.topLine1, "Hello");
  EXPECT_EQ(r.topLine2, "Lesson 4");

  // Any swatch would do, because the region's answer list holds all eight ids. The colour has to
  // be picked before the region is tapped.
  book.tap(*colour->palette()->colors[5]);  // pink
  book.advance(100);
  ColorObject& region = *colour->colorObj()[0];
  auto b = region.getBounds(nullptr);
  // The tap goes to the middle of the region's bounds: with x 100 and width 40 it would land at
  // 120.
  book.app().headless().tap(b.x + b.width / 2, b.y + b.height / 2);
  book.advance(200);
  EXPECT_TRUE(region.solved);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting) << "the one exercise of the page celebrates itself";
  // The celebration passes through Waiting before Shown, so the phase is checked once soon after
  // the tap and again 2.5 seconds later.
  book.advance(2500);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Shown);
  book.close();
}

TEST(Unit1Page, ThePictureDragAndDropIsSolvedByTapsAndTheBarCelebrates) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit1", 4, 3);
  ASSERT_TRUE(page);
  auto dnd = std::dynamic_pointer_cast<DragAndDropPicturesExercise>(page->exercise);
  ASSERT_TRUE(dnd);
  ASSERT_EQ(dnd->targets().size(), 3u);
  ASSERT_EQ(dnd->copies().size(), 3u);
  // Copy k of source k onto target k.
  for (std::size_t k = 0; k < 3; ++k) {
    // A tap on the copy picks it up and a tap on the target puts it down. Index 0 takes the first
    // copy of source k, which is enough as each target takes one drop.
    book.tap(*dnd->copies()[k][0]);
    book.advance(100);
    book.tap(*dnd->targets()[k]);
    book.advance(300);
    EXPECT_TRUE(dnd->targets()[k]->occupied) << k;
  }
  // The placed pieces are counted before the bar's check button is pressed; the correct ones are
  // read after it.
  EXPECT_EQ(dnd->activeNum(), 3);
  ASSERT_TRUE(book.tapBar("naviBar_check"));
  book.advance(300);
  EXPECT_EQ(dnd->correctNum(), 3);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

TEST(Unit1Page, TheMemoryGameIsPlayedToItsEnd) {
  // Seeded before the page opens, so that random numbers drawn while the game is built repeat from
  // run to run. The test looks cards up by face and does not rely on where they lie.
  Tools::seedRandom(7);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit1", 8, 3);
  ASSERT_TRUE(page);
  auto game = std::dynamic_pointer_cast<MemoryCards>(page->exercise);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->cards().size(), 12u);
  // Throws when no card has the face, because a reference cannot be empty and gtest's ASSERT
  // macros need a function returning void. The exception fails the test.
  auto card = [&](const std::string& face) -> MemoryCard& {
    for (auto& c : game->cards())
      if (c->faceName() == face) return *c;
    throw std::runtime_error("no card " + face);
  };
  for (const auto& word : game->items()) {
    book.tap(card(word + "_picture"));
    book.advance(800);
    book.tap(card(word + "_word"));
    book.advance(2500);  // the turn, the pair's word
    EXPECT_TRUE(card(word + "_word").faceUp()) << word;
  }
  book.advance(1000);
  // Accepts any phase but Hidden, so the check does not hang on how far the celebration has got
  // after the waits.
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "the last pair's word brings the celebration";
  book.close();
}

TEST(Unit1Page, APageLeftBeforeItsExercisesLoadBuildsNothingAndHandsNothingOn) {
  testing_support::BookPages book;
  auto position = PageOpener::positionOf("UnitTypes.Unit.Unit1", 4, 2);
  ASSERT_TRUE(position);
  // The page is opened directly through PageOpener, with the book's clock passed in as the means
  // of letting time pass, so the test can look at the page before its exercises are built.
  auto page = PageOpener::open(*position, [&](double ms) { book.advance(ms); });
  ASSERT_TRUE(page);
  // This is a copy of the list, so the exercise can still be questioned after the book is closed.
  auto exercises = page->exercisesArray;
  ASSERT_EQ(exercises.size(), 1u);
  EXPECT_FALSE(exercises[0]->isBuilt()) << "the folder loads on a later frame";
  book.traces().clear();
  book.close();
  // A full second gives a load still pending from the closed page the chance to run, which is what
  // the next checks would catch.
  book.advance(1000);
  EXPECT_FALSE(exercises[0]->isBuilt());
  EXPECT_FALSE(book.traces().contains("Audio Found.")) << "nothing reaches the bar's audio player";
  EXPECT_EQ(book.bar().naviBar_showText->state(), "disabled");
}

namespace {
// Lines count from 0 here, so the song's second line is index 1.
std::uint32_t colourOf(const KaraokeTextsExercise& k, std::size_t line) {
  return k.txtKaraokeArray().field(line)->format().color;
}
}  // namespace

TEST(Unit1Page, TheHelloSongLightsEachLineInBothOfItsWindowsEvenWhilePaused) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit1", 3, 2);
  ASSERT_TRUE(page);
  auto song = std::dynamic_pointer_cast<KaraokeExercise>(page->exercise);
  ASSERT_TRUE(song);
  ASSERT_EQ(song->txtKaraokeArray().size(), 14u);
  AudioPlayer& player = *book.bar().audioPlayer;
  book.advance(5000);  // the hint banner goes
  book.tap(*player.playButton());
  // Line 2 ("How are you?") is sung second, 600 + 2100 ms in, and again in the second pass.
  const auto& windows = song->txtKaraokeArray().times()[1];
  ASSERT_EQ(windows.size(), 2u);
  // The first window's start plus 300 ms lands inside it: a start of 2700 ms puts the position at
  // 3000.
  book.advance(windows[0][0] + 300);
  EXPECT_EQ(colourOf(*song, 1), 0x0000FFu);
  // The line before has already gone back to black, so only the line being sung is expected in
  // blue.
  EXPECT_EQ(colourOf(*song, 0), 0x000000u);
  book.tap(*player.pauseButton());
  book.advance(2000);
  EXPECT_EQ(player.state(), "isPaused");
  EXPECT_EQ(colourOf(*song, 1), 0x0000FFu) << "the paused position still lies in the window";
  book.tap(*player.stopButton());
  book.advance(100);
  EXPECT_EQ(colourOf(*song, 1), 0x000000u);
  // At rest a tap on a line plays that line's own sound.
  book.traces().clear();
  book.tap(*song->txtKaraokeArray().field(3));
  book.advance(200);
  EXPECT_EQ(colourOf(*song, 3), 0x0000FFu);
  book.close();
}

TEST(Unit1Page, TheStoryScrollsToItsSecondStopWithTheAudioAndBackAtTheEnd) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit1", 7, 1);
  ASSERT_TRUE(page);
  // The case lists two classes, the pane and the karaoke, yet only the karaoke counts as an
  // exercise.
  EXPECT_EQ(page->childrenEx, 1) << "the pane is not registered";
  auto story = std::dynamic_pointer_cast<KaraokeScrollExercise>(page->exercise);
  ASSERT_TRUE(story && story->scrollPane());
  EXPECT_EQ(story->scrollYs(), (std::vector<double>{0, 400}));
  AudioPlayer& player = *book.bar().audioPlayer;
  book.advance(5000);
  book.tap(*player.playButton());
  book.advance(5000);
  // Exact equality holds here because the first stop is 0 and no glide has begun; after a glide
  // the checks allow a difference of 1.
  EXPECT_DOUBLE_EQ(story->scrollPane()->scrollValue(), 0);
  book.advance(7000);  // 12 s: the second stop's window, and the one-second glide
  EXPECT_NEAR(story->scrollPane()->scrollValue(), 400, 1);
  EXPECT_FALSE(story->atRest());
  book.advance(11000);  // 23 s: the closing line, back at the top
  EXPECT_NEAR(story->scrollPane()->scrollValue(), 0, 1);
  book.tap(*player.stopButton());
  book.advance(1200);
  EXPECT_TRUE(story->atRest());
  EXPECT_TRUE(story->textsTappable());
  book.close();
}
