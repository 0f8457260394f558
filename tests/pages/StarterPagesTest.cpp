// The starter pages played on the running book: writes checked by their buttons with
// the score box following, pictures placed by taps through the write that lies over
// them, a letter circle found to its end, the letters joined, the colours coloured, and
// the form's rules (part 1 whatever part was open, the top bar, objects without a case);
// the karaoke and audio texts lit by the bar's audio player, their taps, the greetings'
// scroll stops.
#include <gtest/gtest.h>

#include <set>

#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "components/MyScrollPane.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/TopBar.hpp"
#include "exercises/AudioTextExercise.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/CircleObject.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/drag/DragPictureObject.hpp"
#include "exercises/drag/DropPictureObject.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "exercises/match/MatchingStartObject.hpp"
#include "screens/HomeContainer.hpp"
#include "exercises_presentation/ListeningHelpers.hpp"
#include "support/BookPages.hpp"

using namespace ebook;

namespace {

std::string starter(int n) { return "UnitTypes.Starter.Starter" + std::to_string(n); }

template <class E>
std::shared_ptr<E> exerciseOf(const UnitTypeBase& page, std::size_t i = 0) {
  return i < page.exercisesArray.size() ? std::dynamic_pointer_cast<E>(page.exercisesArray[i]) : nullptr;
}

std::shared_ptr<ScoreBox> scoreBoxOf(const UnitTypeBase& page) {
  for (const auto& c : page.children())
    if (auto box = std::dynamic_pointer_cast<ScoreBox>(c)) return box;
  return nullptr;
}

void type(testing_support::BookPages& book, WriteTextField& input, const std::string& text) {
  input.setFocus();
  input.selectAll();
  input.insertText(text);
  book.advance(50);
}

// Types each sentence's answers and taps its check button.
void answer(testing_support::BookPages& book, WriteExercise& write, int sentence, const std::vector<std::string>& texts) {
  auto s = write.sentence(sentence);
  ASSERT_TRUE(s);
  for (std::size_t i = 0; i < texts.size(); ++i) type(book, *s->input(static_cast<int>(i) + 1), texts[i]);
  book.tap(*s->checkButton());
  book.advance(200);
}

// Places a copy of source `source` (from 0) on target `target` by two taps: one on the
// picture in the bank (the copy on top of its source), one at the target's centre,
// wherever the write's pictures lie.
void place(testing_support::BookPages& book, DragAndDropPicturesExercise& d, std::size_t source, std::size_t target) {
  book.tap(*d.sources()[source]);
  book.advance(100);
  book.tap(*d.targets()[target]);
  book.advance(300);
}

}  // namespace

TEST(StarterPages, Starter3WritesBAAndBAndCountsThree) {
  testing_support::BookPages book;
  auto page = book.open(starter(3), 1, 3);
  ASSERT_TRUE(page);
  auto write = exerciseOf<WriteExercise>(*page);
  ASSERT_TRUE(write);
  auto box = scoreBoxOf(*page);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text(), "0 / 3");
  EXPECT_EQ(write->totalNum(), 3);
  answer(book, *write, 1, {"B"});
  answer(book, *write, 2, {"a"});
  EXPECT_EQ(box->text(), "2 / 3");
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden) << "one sentence to go";
  answer(book, *write, 3, {"b"});
  EXPECT_EQ(box->text(), "3 / 3");
  EXPECT_EQ(write->correctNum(), 3);
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "every sentence right and checked";
  // A second tap on a checked sentence takes the check back and the count goes down.
  book.tap(*write->sentence(3)->checkButton());
  book.advance(200);
  EXPECT_EQ(box->text(), "2 / 3");
  book.close();
}

TEST(StarterPages, Starter2TakesOnlyTheCapitalInTheCapitalBox) {
  testing_support::BookPages book;
  auto page = book.open(starter(2), 1, 3);
  ASSERT_TRUE(page);
  auto write = exerciseOf<WriteExercise>(*page);
  ASSERT_TRUE(write);
  auto s1 = write->sentence(1);
  answer(book, *write, 1, {"a"});
  EXPECT_EQ(s1->checkButton()->state(), "wrong");
  EXPECT_EQ(s1->input(1)->format().color, WriteSentence::WRONG_COLOR);
  EXPECT_EQ(scoreBoxOf(*page)->text(), "0 / 2");
  // Taking the check back, then the capital.
  book.tap(*s1->checkButton());
  book.advance(100);
  answer(book, *write, 1, {"A"});
  EXPECT_EQ(s1->checkButton()->state(), "correct");
  EXPECT_EQ(s1->input(1)->format().color, WriteSentence::CORRECT_COLOR);
  EXPECT_EQ(scoreBoxOf(*page)->text(), "1 / 2");
  // A box takes one character.
  type(book, *write->sentence(2)->input(1), "ab");
  EXPECT_EQ(write->sentence(2)->input(1)->currentAnswer(), "a");
  book.close();
}

TEST(StarterPages, AlphabetRowsCountASentenceOnlyWhenBothLettersAreRight) {
  testing_support::BookPages book;
  auto page = book.open(starter(7), 1, 2);
  ASSERT_TRUE(page);
  auto write = exerciseOf<WriteExercise>(*page);
  ASSERT_TRUE(write);
  answer(book, *write, 2, {"e", "g"});
  auto s2 = write->sentence(2);
  EXPECT_EQ(s2->input(1)->format().color, WriteSentence::CORRECT_COLOR);
  EXPECT_EQ(s2->input(2)->format().color, WriteSentence::WRONG_COLOR);
  EXPECT_EQ(scoreBoxOf(*page)->text(), "0 / 2") << "three boxes, two sentences";
  book.close();
}

TEST(StarterPages, Starter15CountsTheWordAlone) {
  testing_support::BookPages book;
  auto page = book.open(starter(15), 1, 3);
  ASSERT_TRUE(page);
  auto pictures = exerciseOf<DragAndDropPicturesExercise>(*page, 0);
  auto write = exerciseOf<WriteExercise>(*page, 1);
  ASSERT_TRUE(pictures && write);
  auto box = scoreBoxOf(*page);
  EXPECT_EQ(box->text(), "0 / 1");
  place(book, *pictures, 0, 0);
  ASSERT_TRUE(pictures->targets()[0]->occupied);
  book.tap(*pictures->dropBtns()[0]);
  book.advance(200);
  EXPECT_TRUE(pictures->targets()[0]->checked);
  EXPECT_EQ(box->text(), "0 / 1") << "checking the picture alone leaves the count";
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  answer(book, *write, 1, {"n"});
  EXPECT_EQ(box->text(), "1 / 1");
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "the picture and the word both right";
  book.close();
}

TEST(StarterPages, APictureWithItsWordCountsTwo) {
  testing_support::BookPages book;
  auto page = book.open(starter(9), 1, 3);
  ASSERT_TRUE(page);
  auto pictures = exerciseOf<DragAndDropPicturesExercise>(*page, 0);
  auto write = exerciseOf<WriteExercise>(*page, 1);
  ASSERT_TRUE(pictures && write);
  auto box = scoreBoxOf(*page);
  EXPECT_EQ(box->text(), "0 / 2");
  answer(book, *write, 1, {"h"});
  EXPECT_EQ(box->text(), "1 / 2");
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  place(book, *pictures, 0, 0);
  book.tap(*pictures->dropBtns()[0]);
  book.advance(200);
  EXPECT_EQ(box->text(), "2 / 2");
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(StarterPages, Starter26WithOnePictureOnBothTargetsReachesThreeOfFour) {
  testing_support::BookPages book;
  auto page = book.open(starter(26), 1, 4);
  ASSERT_TRUE(page);
  auto pictures = exerciseOf<DragAndDropPicturesExercise>(*page, 0);
  auto write = exerciseOf<WriteExercise>(*page, 1);
  ASSERT_TRUE(pictures && write);
  ASSERT_EQ(pictures->targets().size(), 2u);
  ASSERT_EQ(pictures->copies()[0].size(), 2u);
  auto box = scoreBoxOf(*page);
  EXPECT_EQ(box->text(), "0 / 4");
  // The yo-yo on both targets: its two copies.
  place(book, *pictures, 0, 0);
  place(book, *pictures, 0, 1);
  ASSERT_TRUE(pictures->targets()[0]->occupied && pictures->targets()[1]->occupied);
  for (auto& b : pictures->dropBtns()) {
    book.tap(*b);
    book.advance(200);
  }
  answer(book, *write, 1, {"y"});
  answer(book, *write, 2, {"z"});
  EXPECT_EQ(box->text(), "3 / 4");
  book.advance(3000);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden) << "a wrong picture is still on a target";

  // Take the check back, pick the copy up, drop it on the page, and place the zebra.
  book.tap(*pictures->dropBtns()[1]);
  book.advance(200);
  book.tap(*pictures->targets()[1]);
  book.advance(200);
  book.tapPage(950, 560);  // an empty spot: the catcher returns the copy
  book.advance(300);
  EXPECT_FALSE(pictures->targets()[1]->occupied);
  place(book, *pictures, 1, 1);
  book.tap(*pictures->dropBtns()[1]);
  book.advance(200);
  EXPECT_EQ(box->text(), "4 / 4");
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(StarterPages, EveryPictureWithItsWordTakesATapAtItsTargetsCentre) {
  // The write lies over the drag-and-drop; its background, rubric and static texts take
  // no touches, so the picture can be placed on every object of this kind.
  const std::vector<std::pair<int, int>> objects{{4, 3},  {5, 3},  {7, 3},  {9, 3},  {11, 3}, {15, 3}, {16, 3}, {17, 3},
                                                 {19, 3}, {21, 3}, {22, 3}, {23, 3}, {25, 3}, {26, 4}, {28, 3}};
  testing_support::BookPages book;
  for (auto [unit, obj] : objects) {
    SCOPED_TRACE("Starter" + std::to_string(unit) + " object " + std::to_string(obj));
    auto page = book.open(starter(unit), 1, obj);
    ASSERT_TRUE(page);
    auto pictures = exerciseOf<DragAndDropPicturesExercise>(*page, 0);
    ASSERT_TRUE(pictures);
    ASSERT_TRUE(exerciseOf<WriteExercise>(*page, 1)) << "the write above it";
    for (std::size_t t = 0; t < pictures->targets().size(); ++t) {
      place(book, *pictures, t % pictures->sources().size(), t);
      EXPECT_TRUE(pictures->targets()[t]->occupied) << "target " << t + 1;
      EXPECT_EQ(pictures->dropBtns()[t]->state(), "enabled");
      book.tap(*pictures->dropBtns()[t]);
      book.advance(200);
      EXPECT_TRUE(pictures->targets()[t]->checked) << "its check button takes taps too";
    }
    // Each target got its own picture: the checked targets count, but on unit 15,
    // whose score box counts the word alone.
    const auto total = pictures->targets().size() + exerciseOf<WriteExercise>(*page, 1)->sentences().size();
    const std::string want = unit == 15 ? "0 / 1" : std::to_string(pictures->targets().size()) + " / " + std::to_string(total);
    EXPECT_EQ(scoreBoxOf(*page)->text(), want);
    book.close();
  }
}

TEST(StarterPages, Starter27JoinsAsListedAndTwoStartsOnOneEndStayUnsolved) {
  testing_support::BookPages book;
  auto page = book.open(starter(27), 1, 3);
  ASSERT_TRUE(page);
  auto match = exerciseOf<MatchingExercise>(*page);
  ASSERT_TRUE(match);
  ASSERT_EQ(match->starts().size(), 15u);
  ASSERT_EQ(match->ends().size(), 15u);
  auto join = [&](std::size_t start, std::size_t end) {
    book.tap(*match->starts()[start]);
    book.advance(50);
    book.tap(*match->ends()[end]);
    book.advance(100);
  };
  // End 1 to starts 1 and 3: joined to one start too many.
  join(0, 0);
  join(2, 0);
  EXPECT_TRUE(match->ends()[0]->matched);
  EXPECT_FALSE(match->ends()[0]->solved);
  book.tap(*match->ends()[0]->checkBtn);
  book.advance(100);
  EXPECT_EQ(match->ends()[0]->checkBtn->state(), "wrong");
  // End 2 takes start 3 alone.
  join(2, 1);
  EXPECT_TRUE(match->ends()[1]->solved);
  auto box = scoreBoxOf(*page);
  EXPECT_EQ(box->text(), "0 / 15");
  // Back to the answers as listed: end 1 loses its lines on the catcher and takes start 1.
  book.tap(*match->ends()[0]->checkBtn);
  book.advance(100);
  book.tap(*match->ends()[0]);
  book.advance(50);
  book.tapPage(20, 560);
  book.advance(100);
  EXPECT_FALSE(match->ends()[0]->matched);
  const std::vector<int> answers{1, 3, 2, 5, 4, 7, 6, 9, 10, 11, 8, 13, 12, 15, 14};
  for (std::size_t e = 0; e < answers.size(); ++e) {
    if (e != 1) join(static_cast<std::size_t>(answers[e] - 1), e);
    EXPECT_TRUE(match->ends()[e]->solved) << "end " << e + 1;
    book.tap(*match->ends()[e]->checkBtn);
    book.advance(100);
  }
  EXPECT_EQ(box->text(), "15 / 15");
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(StarterPages, Starter29TakesTheNumeralTenAndTheWordInSmallLetters) {
  testing_support::BookPages book;
  auto page = book.open(starter(29), 1, 3);
  ASSERT_TRUE(page);
  auto write = exerciseOf<WriteExercise>(*page);
  ASSERT_TRUE(write);
  auto s5 = write->sentence(5);
  answer(book, *write, 5, {"10", "Ten"});
  EXPECT_TRUE(s5->input(1)->solved()) << "\"10\" fills the numeral box";
  EXPECT_FALSE(s5->input(2)->solved()) << "a capital is wrong";
  EXPECT_EQ(s5->checkButton()->state(), "wrong");
  EXPECT_EQ(scoreBoxOf(*page)->text(), "0 / 8");
  book.tap(*s5->checkButton());
  book.advance(100);
  answer(book, *write, 5, {"10", "ten"});
  EXPECT_EQ(s5->checkButton()->state(), "correct");
  EXPECT_EQ(scoreBoxOf(*page)->text(), "1 / 8");
  // A box takes up to eight characters.
  type(book, *write->sentence(1)->input(2), "onetwothree");
  EXPECT_EQ(write->sentence(1)->input(2)->currentAnswer(), "onetwoth");
  book.close();
}

TEST(StarterPages, ALetterCircleIsFoundToItsEnd) {
  testing_support::BookPages book;
  auto page = book.open(starter(16), 1, 2);
  ASSERT_TRUE(page);
  auto circle = exerciseOf<CircleExercise>(*page);
  ASSERT_TRUE(circle);
  ASSERT_EQ(circle->objects().size(), 10u);
  // A tap on the long row away from any o is wrong and shows nothing.
  book.tapPage(453 + 4, 209.5 + 18);
  book.advance(200);
  for (const auto& o : circle->objects()) EXPECT_FALSE(o->solved());
  // Each o inside the long area is right; a second tap on it does nothing more.
  for (std::size_t i = 4; i < circle->objects().size(); ++i) {
    book.tap(*circle->objects()[i]);
    book.advance(200);
    EXPECT_TRUE(circle->objects()[i]->solved()) << "area " << i + 1;
    EXPECT_EQ(circle->objects()[i]->alpha(), 1);
    if (i == 4) {
      book.tap(*circle->objects()[i]);
      book.advance(200);
      EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
    }
  }
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "the last o brings the celebration";
  for (const auto& o : circle->objects()) EXPECT_FALSE(o->isListening()) << "and no area reacts after it";
  book.close();
}

TEST(StarterPages, TheColouringTakesOnlyEachRegionsSwatch) {
  testing_support::BookPages book;
  auto page = book.open(starter(28), 1, 4);
  ASSERT_TRUE(page);
  auto colour = exerciseOf<ColorClickExercise>(*page);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->palette()->colors.size(), 6u);
  ASSERT_EQ(colour->colorObj().size(), 11u);
  const std::vector<int> swatches{2, 4, 2, 5, 6, 6, 4, 1, 3, 5, 4};
  auto tapRegion = [&](std::size_t i) {
    auto b = colour->colorObj()[i]->getBounds(nullptr);
    book.app().headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    book.advance(200);
  };
  // Region 1 takes blue (swatch 2), not red (swatch 5), which the legend's number 1 names.
  book.tap(*colour->palette()->colors[4]);
  book.advance(100);
  tapRegion(0);
  EXPECT_FALSE(colour->colorObj()[0]->solved);
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    book.tap(*colour->palette()->colors[static_cast<std::size_t>(swatches[i] - 1)]);
    book.advance(100);
    tapRegion(i);
    EXPECT_TRUE(colour->colorObj()[i]->solved) << "region " << i + 1;
  }
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(StarterPages, PagesOpenWithPartOneAndTheTopBarNamesTheUnit) {
  testing_support::BookPages book;
  // A unit page of part 4 first: a stale part number must not reach the starter pages.
  ASSERT_TRUE(book.open("UnitTypes.Unit.Unit1", 4, 2));
  const std::vector<std::tuple<int, int, std::string>> pages{
      {1, 3, "Hello!"}, {2, 1, "Aa"}, {14, 2, "Mm"}, {25, 3, "Xx"}, {26, 4, "Yy Zz"}, {27, 2, "Alphabet"}, {28, 3, "Colours"}, {29, 2, "Numbers"}};
  for (const auto& [unit, obj, details] : pages) {
    SCOPED_TRACE("Starter" + std::to_string(unit));
    book.traces().clear();
    auto page = book.open(starter(unit), 4, obj);
    ASSERT_TRUE(page);
    EXPECT_EQ(Main::homeContainer->partNo, 1);
    for (const auto& e : page->exercisesArray) {
      EXPECT_NE(e->objectFolder().find("/starter/" + std::to_string(unit) + "/part1/obj" + std::to_string(obj)),
                std::string::npos)
          << e->objectFolder();
      EXPECT_TRUE(e->isBuilt());
    }
    EXPECT_TRUE(book.traces().contains("Starter " + std::to_string(unit) + ", loading exercise : " + std::to_string(obj) + "/"));
    const auto& bar = *Main::topBar;
    EXPECT_EQ(bar.look().lesson, "Starter");
    EXPECT_TRUE(bar.look().unitTitle.empty());
    EXPECT_EQ(bar.unitDetails(), details);
    EXPECT_FALSE(bar.objInfo1Shown());
    EXPECT_FALSE(bar.objInfo2Shown());
  }
  book.close();
}

TEST(StarterPages, AnObjectWithoutACaseTracesTheLoadErrorAndShowsAnEmptyPage) {
  testing_support::BookPages book;
  for (auto [unit, obj] : {std::pair{1, 5}, {15, 4}, {26, 5}, {2, 4}, {29, 5}}) {
    book.traces().clear();
    auto page = book.open(starter(unit), 1, obj);
    ASSERT_TRUE(page);
    EXPECT_TRUE(book.traces().contains("Starter " + std::to_string(unit) + " Exercise Load Error !!!")) << unit;
    EXPECT_EQ(page->childrenEx, 0);
    EXPECT_TRUE(page->bravo) << "the form's init still runs";
    book.close();
  }
  auto page = book.open(starter(26), 1, 4);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->childrenEx, 2) << "unit 26 has a fourth object";
  book.close();
}

namespace {

std::set<int> lit(const KaraokeTextsExercise& k) { return presentation_testing::litLines(k.txtKaraokeArray()); }

// Opens a listening page and lets the hint to use the audio controls go.
std::shared_ptr<UnitTypeBase> openListening(testing_support::BookPages& book, int unit, int obj) {
  auto page = book.open(starter(unit), 1, obj);
  if (page) book.advance(5000);
  return page;
}

// Holds the page audio at a position: started, paused there (the texts and the scroll
// follow a paused position too) and one frame on.
void holdAt(testing_support::BookPages& book, double ms) {
  AudioPlayer& player = *book.bar().audioPlayer;
  if (player.state() != AudioPlayer::IS_PLAYING && player.state() != AudioPlayer::IS_PAUSED) {
    book.tap(*player.playButton());
    book.advance(50);
  }
  if (player.state() == AudioPlayer::IS_PLAYING) book.tap(*player.pauseButton());
  player.setAudioPosition(ms);
  book.advance(40);
}

// Plays the page audio on until its position has passed `ms`.
bool playUntil(testing_support::BookPages& book, double ms) {
  AudioPlayer& player = *book.bar().audioPlayer;
  for (int i = 0; i < 3000 && !(player.state() == AudioPlayer::IS_PLAYING && player.audioPosition() > ms); ++i)
    book.app().headless().frame(20);
  book.advance(20);
  return player.audioPosition() > ms;
}

}  // namespace

TEST(StarterPages, TheHelloNamesLightWhileTheAudioSaysThemAndAtRestATapPlaysOne) {
  testing_support::BookPages book;
  auto page = openListening(book, 1, 2);
  ASSERT_TRUE(page);
  auto names = exerciseOf<KaraokeExercise>(*page);
  ASSERT_TRUE(names);
  ASSERT_EQ(names->txtKaraokeArray().size(), 3u);
  AudioPlayer& player = *book.bar().audioPlayer;
  book.tap(*player.playButton());
  ASSERT_TRUE(playUntil(book, 6000));  // inside the first name's window
  EXPECT_EQ(lit(*names), std::set<int>{0});
  ASSERT_TRUE(playUntil(book, 8500));  // between two windows
  EXPECT_EQ(lit(*names), std::set<int>{});
  ASSERT_TRUE(playUntil(book, 9600));
  EXPECT_EQ(lit(*names), std::set<int>{1});
  book.tap(*player.stopButton());
  book.advance(100);
  EXPECT_EQ(lit(*names), std::set<int>{});
  // At rest the third child's line plays its own sound and is lit while it plays.
  book.tap(*names->txtKaraokeArray().field(2));
  book.advance(100);
  EXPECT_EQ(presentation_testing::playingSound(*names), "karaoke_sound_2");
  EXPECT_EQ(lit(*names), std::set<int>{2});
  book.close();
}

TEST(StarterPages, TheHelloSongLightsEachLineInBothItsWindowsAndNoOtherLine) {
  testing_support::BookPages book;
  auto page = openListening(book, 1, 3);
  ASSERT_TRUE(page);
  auto song = exerciseOf<KaraokeExercise>(*page);
  ASSERT_TRUE(song);
  const auto& times = song->txtKaraokeArray().times();
  ASSERT_EQ(times.size(), 8u);
  for (std::size_t line = 0; line < times.size(); ++line) {
    ASSERT_EQ(times[line].size(), 2u);
    for (const auto& w : times[line]) {
      holdAt(book, (w[0] + w[1]) / 2);
      EXPECT_EQ(lit(*song), std::set<int>{static_cast<int>(line)}) << "line " << line + 1 << " at " << (w[0] + w[1]) / 2;
      holdAt(book, w[0]);
      EXPECT_EQ(lit(*song).count(static_cast<int>(line)), 0u) << "a window's own bound lights nothing";
    }
  }
  book.close();
}

TEST(StarterPages, TheHelloGreetingsScrollToTheirStopsWithThePageAudioAndBackAtRest) {
  testing_support::BookPages book;
  auto page = openListening(book, 1, 1);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->childrenEx, 1) << "the pane is not registered";
  auto greetings = exerciseOf<KaraokeScrollExercise>(*page);
  ASSERT_TRUE(greetings && greetings->scrollPane());
  MyScrollPane& pane = *greetings->scrollPane();
  EXPECT_GE(pane.maxVerticalScrollPosition(), 320) << "the picture is tall enough for the lower stop";
  AudioPlayer& player = *book.bar().audioPlayer;

  // Strictly inside a window only.
  for (auto [ms, on] : {std::pair{8226.0, false}, {8227.0, true}, {10499.0, true}, {10500.0, false}}) {
    holdAt(book, ms);
    EXPECT_EQ(lit(*greetings).count(0), on ? 1u : 0u) << ms;
  }
  EXPECT_FALSE(pane.isScrollable()) << "no scrolling by hand while the audio is paused";
  // Between the stops' windows the pane stays; inside the second stop's it goes down.
  holdAt(book, 17925);
  book.advance(1200);
  EXPECT_DOUBLE_EQ(pane.scrollValue(), 0);
  EXPECT_EQ(greetings->lastScrollTarget(), std::optional<double>(0)) << "still the first stop's";
  holdAt(book, 17935);
  book.advance(1200);
  EXPECT_NEAR(pane.scrollValue(), 320, 1);
  holdAt(book, 21000);
  EXPECT_EQ(lit(*greetings), std::set<int>{2}) << "the question, in view on the lower screen";
  EXPECT_NEAR(pane.scrollValue(), 320, 1);
  // Playing on past the second stop's end: back to the top.
  holdAt(book, 27000);
  book.tap(*player.playButton());
  ASSERT_TRUE(playUntil(book, 27400));
  book.advance(1200);
  EXPECT_NEAR(pane.scrollValue(), 0, 1);
  EXPECT_FALSE(greetings->atRest());
  // A stop: taps and scrolling by hand come back.
  holdAt(book, 20000);
  book.advance(1200);
  EXPECT_NEAR(pane.scrollValue(), 320, 1);
  book.tap(*player.stopButton());
  book.advance(1200);
  EXPECT_TRUE(greetings->atRest());
  EXPECT_TRUE(greetings->textsTappable());
  EXPECT_TRUE(pane.isScrollable());
  EXPECT_NEAR(pane.scrollValue(), 0, 1);
  book.close();
}

TEST(StarterPages, AnAudioTextsAreaPlaysItsSoundAndLightsItsTextsUntilTheSoundEnds) {
  struct Tap {
    int unit, obj;
    std::size_t area;
    std::set<int> lit;
  };
  const std::vector<Tap> taps{
      {27, 4, 2, {2}},     // the third of four identical vowel lines only
      {27, 6, 1, {2, 3}},  // "a" and "dog"
      {29, 1, 9, {9}},     // "ten"
      {29, 4, 3, {4, 5}},  // the plural and its ending
      {29, 4, 2, {3}},     // the singular alone
  };
  testing_support::BookPages book;
  for (const auto& t : taps) {
    const std::string where = "Starter" + std::to_string(t.unit) + " object " + std::to_string(t.obj) + " area " +
                              std::to_string(t.area + 1);
    SCOPED_TRACE(where);
    auto page = openListening(book, t.unit, t.obj);
    ASSERT_TRUE(page);
    auto at = exerciseOf<AudioTextExercise>(*page);
    ASSERT_TRUE(at);
    ASSERT_TRUE(at->areasTappable());
    book.traces().clear();
    book.tap(*at->area(t.area));
    book.advance(100);
    EXPECT_TRUE(book.traces().contains("Audio Text Exercise, Button " + std::to_string(t.area + 1) + " pressed"));
    EXPECT_EQ(presentation_testing::playingSound(*at), "at_sound_" + std::to_string(t.area));
    EXPECT_EQ(lit(*at), t.lit);
    book.advance(6000);
    EXPECT_EQ(presentation_testing::playingSound(*at), "");
    EXPECT_EQ(lit(*at), std::set<int>{}) << "the sound has ended";
    book.close();
  }
}

TEST(StarterPages, TheReviewsListeningTextsFollowThePageAudio) {
  struct Held {
    int unit, obj;
    double ms;
    std::set<int> lit;
  };
  const std::vector<Held> held{
      {27, 4, 35800, {1}},     // the second line, second round
      {27, 6, 11000, {2, 3}},  // a row's article and word together
      {29, 1, 18900, {0}},
      {29, 1, 25870, {8, 9}},  // words 9 and 10 overlap
      {29, 1, 25890, {9}},
      {29, 4, 9000, {1, 2}},  // the plural with its ending
      {29, 4, 6000, {0}},
      {28, 1, 19000, {0}},
      {28, 1, 62500, {1, 2}},  // two lines of the song overlap
      {28, 1, 100000, {3}},
  };
  testing_support::BookPages book;
  for (const auto& h : held) {
    SCOPED_TRACE("Starter" + std::to_string(h.unit) + " object " + std::to_string(h.obj) + " at " + std::to_string(h.ms));
    auto page = openListening(book, h.unit, h.obj);
    ASSERT_TRUE(page);
    auto texts = exerciseOf<KaraokeTextsExercise>(*page);
    ASSERT_TRUE(texts);
    holdAt(book, h.ms);
    EXPECT_EQ(lit(*texts), h.lit);
    if (auto at = std::dynamic_pointer_cast<AudioTextExercise>(texts)) EXPECT_FALSE(at->areasTappable());
    book.close();
  }
}
