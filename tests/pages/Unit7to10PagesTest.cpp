// Units 7 to 10 ("Clothes", "Face and body", "Food", "At the park"): their cases as the
// pages list them, the facts each case gives (flash-card ids, drag-and-drop pools and
// answers, colouring regions and palettes, follow-the-order start points, answer
// pictures, games), and a few of them played on the running book.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "components/BravoBase.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/KaraokeTextList.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/TableHelpers.hpp"

using namespace ebook;
using namespace page_testing;
using json = nlohmann::json;

namespace {

// The pointer from find is dereferenced unchecked, so n must name a unit that has a table. The
// tests below pass 7 to 10.
const PageTable& unit(int n) { return *PageTables::find("Unit", n); }

// Exercise kinds as the tables spell them. The case lists below use these names as the expected
// contents of a page, so a renamed kind is changed here once for all four units.
const std::string kPoint = "PointExercise", kKaraoke = "KaraokeImageExercise", kKaraoke2 = "KaraokeImageExercise2",
                  kCards = "FlashcardsExercise", kDisplay = "DisplayExercise", kDnd = "DragAndDropPicturesExercise",
                  kText = "KaraokeExercise", kButtons = "AudioButtonExercise";
// The order matters: the pane comes before the karaoke that scrolls it, and expectStory reads the
// pane from item 0 and the karaoke from item 1.
const std::vector<std::string> kStory{"MyScrollPane", "KaraokeScrollExercise"};

// The ids keep the order of the cards in the set, so comparing the result also checks the
// sequence. A set holding 50, 49, 51 does not match one holding 49, 50, 51.
std::vector<int> cardIds(const ItemRecord& r) {
  std::vector<int> out;
  for (const auto& c : setting(r, "addFlashcard")) out.push_back(c["id"]);
  return out;
}

// Every card k of a set has the one sound "k".
void expectNumberedSounds(const ItemRecord& r) {
  // Sounds are numbered by position, not by card id: in unit 7's set of ten, card 50 comes first
  // and must have the sound "1". The comparison is with a one-element list, so a card with a
  // second sound fails too.
  int k = 0;
  for (const auto& c : setting(r, "addFlashcard")) EXPECT_EQ(c["sounds"], json::array({std::to_string(++k)}));
}

// Both ends are included and the direction follows from the arguments: range(49, 53) gives 49, 50,
// 51, 52, 53 and range(92, 87) gives 92 down to 87, six values. Equal ends give one value, so the
// result is never empty.
std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int i = first; first <= last ? i <= last : i >= last; first <= last ? ++i : --i) out.push_back(i);
  return out;
}

// Element 1 of the palette setting is the list of swatches, and their codes come back in that
// order. The setting is kept in a named local so that palette[1] still refers to a living object
// while the loop runs.
std::vector<std::uint32_t> paletteCodes(const ItemRecord& r) {
  std::vector<std::uint32_t> out;
  const json palette = setting(r, "setColorPalette");
  for (const auto& s : palette[1]) out.push_back(s["code"]);
  return out;
}

// The bar's check button, checking or unchecking as its state is.
void tapCheck(testing_support::BookPages& book) {
  // The button toggles, so a caller that checks twice is back where it began. The advance gives
  // the book time to act on the tap before the caller reads marks or the celebration.
  book.tap(*book.bar().button("naviBar_check")->button);
  book.advance(300);
}

// Compared in order, so two swapped swatches fail. Units 7 and 9 share it. Regions name swatches
// from 1, which makes the last code here swatch 8, the one at index 7 of the palette on the page.
const std::vector<std::uint32_t> kOrangePalette{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613,
                                                0x804D03, 0xE88C96, 0xFF6600, 0x007ABA};

// The cases every unit shares: the listen-and-point instruction, the grammar-video hint.
void expectPointNoun(const PageTable& t, int part, int obj, const std::string& noun) {
  // Part and object count from 1 as in the case lists, while the item index counts from 0. The
  // text is compared whole, blank lines included; the noun is the one part that differs between
  // pages.
  const ItemRecord& r = itemAt(t, part, obj, 0);
  EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer", 435, 263], ["pointExercise"]])"));
  EXPECT_EQ(r.args["text"], "\n\nUse the audio controls to listen.\n\n\n\nClick on the correct " + noun + " to point.");
}

// Each pair is {part, object}. The first item of that case must be a display exercise whose single
// hint is the grammar video. For the demo book it is the presence of a clip that is checked, not
// which clip it is.
void expectVideoLessons(const PageTable& t, const std::vector<std::pair<int, int>>& where) {
  for (auto [part, obj] : where) {
    const ItemRecord& r = itemAt(t, part, obj, 0);
    EXPECT_EQ(r.kind, "DisplayExercise");
    EXPECT_EQ(r.args["notification"], json::parse(R"([["grammarVideo"]])")) << part << "/" << obj;
    EXPECT_TRUE(r.demo.contains("video")) << "the demo book gives the lesson its clip";
  }
}

// copies[s] says how many copies source s + 1 has, and answers[t] which source, counted from 1,
// target t + 1 takes. With copies {5, 5} and answers {1, 2, 1, 1, 2} there are two sources of five
// copies each and five targets; targets 1, 3 and 4 take source 1. A source may answer several
// targets or none.
void expectPictureDragAndDrop(const ItemRecord& r, const std::vector<int>& copies, const std::vector<int>& answers,
                              bool hinted) {
  EXPECT_EQ(r.kind, "DragAndDropPicturesExercise");
  EXPECT_EQ(setting(r, "setDropMCsTimes"), json(copies));
  // Positions are checked by number alone: one per source, then one per target and one check mark
  // per target. A table that gains a target without its mark fails here.
  EXPECT_EQ(setting(r, "setDropMCsXY").size(), copies.size());
  EXPECT_EQ(setting(r, "setHitMCsXY").size(), answers.size());
  EXPECT_EQ(setting(r, "setHitMCsCheckButtonsXY").size(), answers.size());
  EXPECT_EQ(setting(r, "setAnswers"), json(answers));
  EXPECT_EQ(setting(r, "helpOn"), json({false, false}));
  EXPECT_EQ(setting(r, "addClickBG"), true);
  EXPECT_EQ(setting(r, "setColors"), json({0x0000FF, 0x6DB31A, 0xE30013}));
  EXPECT_EQ(setting(r, "showMCsExist"), false);
  EXPECT_EQ(setting(r, "setShowMCsXY"), json::array());
  EXPECT_TRUE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  // With a hint, the audio player must be the whole list. Without one, both null arguments and
  // arguments that lack the key are accepted.
  if (hinted)
    EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer"]])"));
  else
    EXPECT_TRUE(r.args.is_null() || !r.args.contains("notification"));
}

// A follow-the-order picture that starts from a hidden point off the page.
void expectFollowFromStart(const ItemRecord& r, int areas) {
  // The number of areas includes the hidden start point, so a picture with 7 areas has six for the
  // reader to touch.
  EXPECT_EQ(r.kind, "FollowExercise");
  EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer"]])"));
  EXPECT_EQ(setting(r, "firstClicked"), true);
  EXPECT_EQ(setting(r, "helpOn"), false);
  const json xy = setting(r, "setClickMCsXY"), sizes = setting(r, "setClickMCsDimensions");
  // This has to stop the helper, since xy[0] is read below. An ASSERT in a helper returns from the
  // helper alone; the calling test goes on with its next line.
  ASSERT_EQ(xy.size(), static_cast<std::size_t>(areas));
  EXPECT_EQ(sizes[0], json({2, 2}));
  const double x = xy[0][0], y = xy[0][1];
  // The 2 is the side of the start point, checked just above. On the left, x = -2 passes because
  // the box ends at 0, while x = -1 would leave a strip showing. On the right and at the bottom
  // the box must begin at or past the 1024 by 582 area.
  EXPECT_TRUE(x + 2 <= 0 || y + 2 <= 0 || x >= 1024 || y >= 582) << "the start point lies outside the content area";
  // One arrow fewer than areas, because an arrow belongs to the step from one area to the next: 7
  // areas make 6 arrows.
  EXPECT_EQ(setting(r, "setArrowMCsXY").size(), static_cast<std::size_t>(areas - 1));
  EXPECT_EQ(setting(r, "setCorrectOrder"), json(range(1, areas)));
}

const std::string kPrecursive = "CCW Precursive 4";

// A karaoke text: its font and highlight, its lines black and not bold, and how many
// windows each line has.
void expectKaraokeText(const ItemRecord& r, const std::vector<int>& windowsPerLine, const std::string& align,
                       const std::string& font = kPrecursive) {
  // windowsPerLine has one entry per line of text, giving the number of time windows in which that
  // line is lit. Its length is therefore also the expected number of lines.
  EXPECT_EQ(r.kind, "KaraokeExercise");
  EXPECT_EQ(r.args["font"], font);
  EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer"]])"));
  EXPECT_TRUE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  // This is the format of a lit line. Its blue, 0x0000FF, is what the play of unit 9's number page
  // reads from a line during its window.
  EXPECT_EQ(setting(r, "setAfterFormat"), json({font, 23, 0x0000FF, false, false, align, "center"}));
  const json lines = setting(r, "setKaraokeTexts"), times = setting(r, "setKaraokeTimes");
  // Both sizes are asserted first because the loop indexes the lines, the times and windowsPerLine
  // with the same i.
  ASSERT_EQ(lines.size(), windowsPerLine.size());
  ASSERT_EQ(times.size(), windowsPerLine.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Line formats are checked here for the precursive pages alone. The number page passes Myriad
    // Pro and has two lines in a bold red of their own, so its test checks the formats line by
    // line. Entries 5 to 8 of a line are font, size, colour and bold.
    if (font == kPrecursive) {
      EXPECT_EQ(lines[i][5], font);
      EXPECT_EQ(lines[i][6], 23);
      EXPECT_EQ(lines[i][7], 0x000000);
      EXPECT_EQ(lines[i][8], false);
    }
    EXPECT_EQ(times[i].size(), static_cast<std::size_t>(windowsPerLine[i])) << "line " << i + 1;
    // A window is a start and an end, and the start must come strictly first; a window of no
    // length fails.
    for (const auto& w : times[i]) EXPECT_LT(w[0].get<double>(), w[1].get<double>());
  }
}

// A story: the pane over the content area first, then its scrolling karaoke, one window
// a line; the pane rests at 0 for the opening window (and the closing one when it
// comes back), and every line's window lies in one stop.
void expectStory(const ObjectRecord& o, std::size_t lineCount, std::size_t stops, bool backAtTheEnd,
                 const std::string& align) {
  // Asserted before the two items are taken by reference, as items[1] must exist.
  ASSERT_EQ(o.items.size(), 2u);
  const ItemRecord& pane = o.items[0];
  EXPECT_EQ(pane.args, json({{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}}));
  const ItemRecord& r = o.items[1];
  // The karaoke finds its pane by this id, so the two items of the case are tied together by it
  // and not by their order alone.
  EXPECT_EQ(r.args["pane"], pane.id);
  EXPECT_EQ(r.args["font"], kPrecursive);
  EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer"]])"));
  EXPECT_TRUE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(r, "setAfterFormat"), json({kPrecursive, 23, 0x0000FF, false, false, align, "center"}));
  // Stop k has a list of time windows in stopTimes[k] and a scroll position in ys[k]. The list
  // allows one stop to serve twice, as the top does when a story ends where it began.
  const json times = setting(r, "setKaraokeTimes"), stopTimes = setting(r, "setScrollTimes"), ys = setting(r, "setScrollYs");
  ASSERT_EQ(times.size(), lineCount);
  ASSERT_EQ(stopTimes.size(), stops);
  ASSERT_EQ(ys.size(), stops);
  EXPECT_EQ(ys[0], 0) << "the rest position";
  // Gives the stop with a window that contains the line's window, touching ends allowed, or -1 if
  // none does. A line lit from 10 to 12 lies in a stop window from 9 to 12 but not in one from 11
  // to 15. The search does not end at the first match, so where two stops fit, the later one
  // counts.
  auto stopOf = [&](const json& window) {
    int found = -1;
    for (std::size_t k = 0; k < stopTimes.size(); ++k)
      for (const auto& w : stopTimes[k])
        if (w[0] <= window[0] && window[1] <= w[1]) found = static_cast<int>(k);
    return found;
  };
  // Starts at the rest stop, where the opening line must lie as well.
  int previous = 0;
  for (std::size_t i = 0; i < lineCount; ++i) {
    ASSERT_EQ(times[i].size(), 1u) << "line " << i + 1;
    const int stop = stopOf(times[i][0]);
    // A line that lies in no stop ends the helper here, so the comparisons below never see -1.
    ASSERT_GE(stop, 0) << "line " << i + 1 << " lies in no stop";
    if (i == 0) EXPECT_EQ(stop, 0) << "the opening window rests at the top";
    // The last line is judged by backAtTheEnd and left out of the downward check, since a return
    // to the top would break it. The comparison works both ways: with false, a closing line that
    // lies in stop 0 fails.
    if (i + 1 == lineCount) {
      EXPECT_EQ(stop == 0, backAtTheEnd) << "the closing window";
    } else if (i > 0) {
      EXPECT_GE(stop, previous) << "the pane goes down the story";
    }
    previous = stop;
  }
  // Strictly growing positions are what let the loop above compare stop numbers instead of
  // positions: a higher stop number means further down the story.
  for (std::size_t k = 1; k < stops; ++k) EXPECT_GT(ys[k].get<double>(), ys[k - 1].get<double>());
  expectStoryLinesInView(r);
}

// These buttons are the second item of a drag-and-drop case. They bring no rubric or background of
// their own, as the drag-and-drop before them has both, which expectPictureDragAndDrop checks.
void expectAudioButtons(const ItemRecord& r, std::size_t n) {
  EXPECT_EQ(r.kind, "AudioButtonExercise");
  EXPECT_TRUE(r.args.is_null());
  EXPECT_FALSE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_FALSE(setting(r, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(r, "setAudioButtonsXY").size(), n);
  EXPECT_EQ(setting(r, "setAudioButtonsPercent").size(), n);
}

}  // namespace

// ---------------------------------------------------------------------------- Unit 7

TEST(Unit7Table, TheCasesAndSpareCasesTheUnitLists) {
  // Pairs the unit's title with a lesson slot. On the running book these are the two top lines of
  // the report, as the plays below read them.
  auto clothes = [](const std::string& slot) { return std::make_pair(std::string("Clothes"), slot); };
  // A row holds part, object, the exercise kinds in page order and the titles. The second list
  // holds the spare cases as {part, object}: they open without an exercise, without titles and
  // without the load error, which an object past them traces.
  expectCases(unit(7),
              {
                  {1, 1, {kPoint}, clothes("Lesson 1")},
                  {1, 2, {kKaraoke}, clothes("Lesson 1")},
                  {1, 3, {kCards}, clothes("Flashcards")},
                  {2, 1, {kPoint}, clothes("Lesson 2")},
                  {2, 2, {kDisplay}, clothes("Lesson 2")},
                  {2, 3, {kCards}, clothes("Flashcards")},
                  {3, 1, {kPoint}, clothes("Lesson 3")},
                  {3, 2, {kKaraoke}, clothes("Lesson 3")},
                  {3, 3, {kDisplay}, clothes("Lesson 3")},
                  {3, 4, {kCards}, clothes("Flashcards")},
                  {4, 1, {kDisplay}, clothes("Lesson 4")},
                  {4, 2, {kDnd}, clothes("Lesson 4")},
                  {4, 3, {kText}, clothes("Lesson 4")},
                  {5, 1, {kDisplay}, clothes("Lesson 5")},
                  {5, 2, {kKaraoke}, clothes("Lesson 5")},
                  {6, 1, {kDisplay}, clothes("Lesson 6")},
                  {6, 2, {kKaraoke}, clothes("Lesson 6")},
                  {6, 3, {kDisplay}, clothes("Lesson 6")},
                  {6, 4, {kKaraoke}, clothes("Lesson 6")},
                  {7, 1, kStory, clothes("Lesson 7")},
                  {8, 1, {"ColorClickExercise"}, clothes("Revision")},
                  {8, 2, {kCards}, clothes("Flashcards")},
                  {8, 3, {"MemoryCards"}, clothes("Game")},
              },
              {{2, 4}, {2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}});
}

TEST(Unit7Table, CardsDragAndDropColouringAndGameAsGiven) {
  const PageTable& t = unit(7);
  // The order is the one in which the cards are shown, not a sorted one: 50 comes before 49, and
  // 82 before 79.
  const std::vector<int> ten{50, 49, 51, 52, 53, 81, 82, 79, 78, 80};
  // Keyed by {part, object}. The first two lessons share the first five cards, and lesson 3 and
  // the revision share all ten.
  const std::map<std::pair<int, int>, std::vector<int>> sets{
      {{1, 3}, range(49, 53)}, {{2, 3}, range(49, 53)}, {{3, 4}, ten}, {{8, 2}, ten}};
  for (const auto& [at, ids] : sets) {
    EXPECT_EQ(cardIds(itemAt(t, at.first, at.second, 0)), ids) << at.first << "/" << at.second;
    expectNumberedSounds(itemAt(t, at.first, at.second, 0));
    EXPECT_FALSE(setting(itemAt(t, at.first, at.second, 0), "rubrik")["exists"].get<bool>());
  }
  expectPointNoun(t, 1, 1, "clothes");
  expectPointNoun(t, 2, 1, "item");
  expectPointNoun(t, 3, 1, "item");
  expectVideoLessons(t, {{5, 1}, {6, 1}, {6, 3}});
  // One copy per source, and target k takes source k.
  expectPictureDragAndDrop(itemAt(t, 4, 2, 0), {1, 1, 1, 1}, {1, 2, 3, 4}, false);
  expectKaraokeText(itemAt(t, 4, 3, 0), {2, 1, 2, 1, 1, 2, 2, 1, 1}, "left");
  expectStory(*t.find(7, 1), 8, 2, true, "center");

  // Free colouring: eight regions that each list every swatch, the orange palette.
  const ItemRecord& colour = itemAt(t, 8, 1, 0);
  // The free setting goes with regions that list all eight swatches here. Unit 9 sets it too,
  // though its regions list one swatch each, so the answer lists alone do not show that a page is
  // free.
  EXPECT_EQ(setting(colour, "free"), true);
  ASSERT_EQ(setting(colour, "addColorItem").size(), 8u);
  for (const auto& region : setting(colour, "addColorItem")) EXPECT_EQ(region["answer"], json(range(1, 8)));
  EXPECT_EQ(paletteCodes(colour), kOrangePalette);
  EXPECT_TRUE(colour.args.is_null()) << "created without a hint";

  const ItemRecord& memory = itemAt(t, 8, 3, 0);
  EXPECT_EQ(memory.args["words"].size(), 6u);
  EXPECT_EQ(memory.args["horizontalGap"], 60);
  EXPECT_EQ(memory.args["verticalGap"], 10);
  EXPECT_EQ(memory.args["left"], 265);
  EXPECT_EQ(memory.args["top"], 15);
}

// ---------------------------------------------------------------------------- Unit 8

TEST(Unit8Table, TheCasesAndSpareCasesTheUnitLists) {
  auto face = [](const std::string& slot) { return std::make_pair(std::string("Face and body"), slot); };
  // Case 3/2 holds two exercises, and their order counts: the drag-and-drop is item 0 and the
  // audio buttons are item 1, which is how the next test fetches them.
  expectCases(unit(8),
              {
                  {1, 1, {kPoint}, face("Lesson 1")},
                  {1, 2, {kKaraoke}, face("Lesson 1")},
                  {1, 3, {kCards}, face("Flashcards")},
                  {2, 1, {kPoint}, face("Lesson 2")},
                  {2, 2, {kDisplay}, face("Lesson 2")},
                  {2, 3, {kCards}, face("Flashcards")},
                  {3, 1, {kKaraoke}, face("Lesson 3")},
                  {3, 2, {kDnd, kButtons}, face("Lesson 3")},
                  {3, 3, {kDisplay}, face("Lesson 3")},
                  {3, 4, {kCards}, face("Flashcards")},
                  {4, 1, {kDisplay}, face("Lesson 4")},
                  {4, 2, {kKaraoke2}, face("Lesson 4")},
                  {4, 3, {kText}, face("Lesson 4")},
                  {4, 4, {kCards}, face("Flashcards")},
                  {5, 1, {kDisplay}, face("Lesson 5")},
                  {5, 2, {kKaraoke}, face("Lesson 5")},
                  {6, 1, {kDisplay}, face("Lesson 6")},
                  {6, 2, {kKaraoke}, face("Lesson 6")},
                  {6, 3, {kDisplay}, face("Lesson 6")},
                  {6, 4, {kKaraoke}, face("Lesson 6")},
                  {7, 1, kStory, face("Lesson 7")},
                  {8, 1, {"ShowAnswerPicturesExercise"}, face("Revision")},
                  {8, 2, {kCards}, face("Flashcards")},
                  {8, 3, {"SnakesAndLadders"}, face("Game")},
              },
              {{2, 4}, {2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}});
}

TEST(Unit8Table, CardsAnswerPicturesAndBoardRaceAsGiven) {
  const PageTable& t = unit(8);
  // The first four are the cards of the early lessons, 63 to 66, in another order, so this list
  // cannot be built from range(63, 66).
  const std::vector<int> ten{66, 65, 63, 64, 67, 68, 69, 70, 71, 72};
  for (auto [part, obj] : {std::pair{1, 3}, {2, 3}}) EXPECT_EQ(cardIds(itemAt(t, part, obj, 0)), range(63, 66));
  for (auto [part, obj] : {std::pair{3, 4}, {4, 4}, {8, 2}}) {
    EXPECT_EQ(cardIds(itemAt(t, part, obj, 0)), ten) << part << "/" << obj;
    expectNumberedSounds(itemAt(t, part, obj, 0));
  }
  expectPointNoun(t, 1, 1, "parts");
  expectPointNoun(t, 2, 1, "parts");
  expectVideoLessons(t, {{5, 1}, {6, 1}, {6, 3}});
  expectPictureDragAndDrop(itemAt(t, 3, 2, 0), {1, 1, 1, 1}, {1, 2, 3, 4}, false);
  expectAudioButtons(itemAt(t, 3, 2, 1), 4);
  // Eight lines with two windows each. The parentheses matter: braces would make a vector of the
  // two numbers 8 and 2, that is, two lines.
  expectKaraokeText(itemAt(t, 4, 3, 0), std::vector<int>(8, 2), "left");
  // Eleven lines over three stops, with the last line back at the top. The play of this story near
  // the end of the file relies on those numbers.
  expectStory(*t.find(7, 1), 11, 3, true, "center");

  // Three pictures, each with "Suggested answers" right of the visible content area.
  const ItemRecord& answers = itemAt(t, 8, 1, 0);
  EXPECT_EQ(setting(answers, "setAnswers"), json({"Suggested answers", "Suggested answers", "Suggested answers"}));
  EXPECT_EQ(setting(answers, "setTextsFormat"), json({"ITC Flora Std", 20, 0xDD042B, false}));
  // The content area is 1024 wide, so an x of 1024 or more puts the answer just past its right
  // edge.
  for (const auto& xy : setting(answers, "setAnswerMCsXY")) EXPECT_GE(xy[0].get<double>(), 1024);
  EXPECT_EQ(setting(answers, "setPicturesXY").size(), 3u);
  EXPECT_EQ(setting(answers, "setSolutionButtonMCsXY").size(), 3u);
  EXPECT_EQ(setting(answers, "helpOn"), false);
  EXPECT_TRUE(answers.args.is_null());

  EXPECT_EQ(itemAt(t, 8, 3, 0).args["words"].size(), 8u);
}

// ---------------------------------------------------------------------------- Unit 9

TEST(Unit9Table, TheCasesSpareCasesAndTheTextsOnlyCase) {
  auto food = [](const std::string& slot) { return std::make_pair(std::string("Food"), slot); };
  // Case 4/3 has an empty list of exercises but does have titles. That sets it apart from the
  // spare cases in the second list, which have neither.
  expectCases(unit(9),
              {
                  {1, 1, {kPoint}, food("Lesson 1")},
                  {1, 2, {kKaraoke}, food("Lesson 1")},
                  {1, 3, {kCards}, food("Flashcards")},
                  {2, 1, {kPoint}, food("Lesson 2")},
                  {2, 2, {kDisplay}, food("Lesson 2")},
                  {2, 3, {kDisplay}, food("Lesson 2")},
                  {2, 4, {kCards}, food("Flashcards")},
                  {3, 1, {kDnd, kButtons}, food("Lesson 3")},
                  {3, 2, {kKaraoke2}, food("Lesson 3")},
                  {3, 3, {kDisplay}, food("Lesson 3")},
                  {3, 4, {kCards}, food("Flashcards")},
                  {4, 1, {kText}, food("Lesson 4")},
                  {4, 2, {kText}, food("Lesson 4")},
                  {4, 3, {}, food("Lesson 4")},
                  {5, 1, {kDisplay}, food("Lesson 5")},
                  {5, 2, {kKaraoke}, food("Lesson 5")},
                  {6, 1, {kDisplay}, food("Lesson 6")},
                  {6, 2, {kKaraoke}, food("Lesson 6")},
                  {6, 3, {kDisplay}, food("Lesson 6")},
                  {6, 4, {kKaraoke}, food("Lesson 6")},
                  {7, 1, kStory, food("Lesson 7")},
                  {8, 1, {"ColorClickExercise"}, food("Revision")},
                  {8, 2, {kCards}, food("Flashcards")},
                  {8, 3, {"ChoosingGame"}, food("Game")},
              },
              {{2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}});
}

TEST(Unit9Table, CardsAndTheColouringAsGiven) {
  const PageTable& t = unit(9);
  // Two runs of ids make the ten: 73 to 77, then 93 to 97. The earlier lessons show the first run
  // alone.
  std::vector<int> ten = range(73, 77);
  for (int id : range(93, 97)) ten.push_back(id);
  for (auto [part, obj] : {std::pair{1, 3}, {2, 4}}) EXPECT_EQ(cardIds(itemAt(t, part, obj, 0)), range(73, 77));
  for (auto [part, obj] : {std::pair{3, 4}, {8, 2}}) {
    EXPECT_EQ(cardIds(itemAt(t, part, obj, 0)), ten);
    expectNumberedSounds(itemAt(t, part, obj, 0));
  }
  expectPointNoun(t, 1, 1, "item");
  expectPointNoun(t, 2, 1, "face");
  expectVideoLessons(t, {{5, 1}, {6, 1}, {6, 3}});
  // Each source has a copy for each of the five targets although source 1 is the answer to three
  // and source 2 to two, so a reader can also put the same picture everywhere.
  expectPictureDragAndDrop(itemAt(t, 3, 1, 0), {5, 5}, {1, 2, 1, 1, 2}, false);
  expectAudioButtons(itemAt(t, 3, 1, 1), 5);
  // Thirteen lines: twelve lit twice and the last one once.
  std::vector<int> twiceThenOnce(12, 2);
  twiceThenOnce.push_back(1);
  expectKaraokeText(itemAt(t, 4, 2, 0), twiceThenOnce, "left");
  expectStory(*t.find(7, 1), 11, 2, true, "center");

  // The numbers 0 to 10 twice: Myriad Pro, the two end numbers bold and red; the first
  // row lit counting up, later the second counting down.
  const ItemRecord& numbers = itemAt(t, 4, 1, 0);
  // Passing Myriad Pro makes the helper leave out the line formats, which the loop below checks
  // instead. The highlight format is still checked, with Myriad Pro as its font.
  expectKaraokeText(numbers, std::vector<int>(22, 1), "center", "Myriad Pro");
  const json lines = setting(numbers, "setKaraokeTexts"), times = setting(numbers, "setKaraokeTimes");
  for (std::size_t i = 0; i < 22; ++i) {
    EXPECT_EQ(lines[i][0], std::to_string(i % 11)) << "line " << i + 1;
    const bool end = i == 0 || i == 21;
    EXPECT_EQ(lines[i][5], end ? "MyriadProBold" : "Myriad Pro") << "line " << i + 1;
    EXPECT_EQ(lines[i][6], 23);
    EXPECT_EQ(lines[i][7], end ? 0xDB0600 : 0x000000) << "line " << i + 1;
    EXPECT_EQ(lines[i][8], end) << "line " << i + 1;
  }
  // Within the second row a higher index must start earlier: with n = 1, index 12 starts before
  // index 11. Index 21, its 10, is thus the first of that row to light up.
  for (std::size_t n = 1; n <= 10; ++n) {
    EXPECT_GT(times[n][0][0].get<double>(), times[n - 1][0][0].get<double>()) << "the first row counts up";
    EXPECT_LT(times[11 + n][0][0].get<double>(), times[11 + n - 1][0][0].get<double>()) << "the second counts down";
  }
  // Index 21 starts earliest in the second row and index 10 last in the first, so this one
  // comparison puts the whole second row after the first.
  EXPECT_GT(times[21][0][0].get<double>(), times[10][0][1].get<double>()) << "the second row after the first";

  // Fifteen regions, each with the one swatch its part of the picture takes.
  const ItemRecord& colour = itemAt(t, 8, 1, 0);
  EXPECT_EQ(setting(colour, "free"), true);
  // Maps a region's id to its swatch, both counted from 1. Swatches 6 and 8 appear in no region,
  // and the play of this page uses 8 for that reason.
  const std::map<int, int> swatchOf{{1, 1},  {5, 1},  {10, 1}, {15, 1}, {9, 2},  {13, 2}, {14, 2}, {2, 3},
                                    {6, 3},  {11, 3}, {4, 4},  {8, 4},  {7, 5},  {12, 5}, {3, 7}};
  const json regions = setting(colour, "addColorItem");
  ASSERT_EQ(regions.size(), 15u);
  for (const auto& r : regions) {
    // Regions are looked up by id, so their order in the table does not matter. An id missing from
    // the map makes at() throw, which fails the test.
    const int id = r["id"];
    EXPECT_EQ(r["answer"], json({swatchOf.at(id)})) << "region " << id;
  }
  EXPECT_EQ(paletteCodes(colour), kOrangePalette);
}

// ---------------------------------------------------------------------------- Unit 10

TEST(Unit10Table, TheCasesAndSpareCasesTheUnitLists) {
  auto park = [](const std::string& slot) { return std::make_pair(std::string("At the park"), slot); };
  // The cards of 3/4 carry "Lesson 3" where the other card cases of the unit say "Flashcards"; a
  // play below checks the same title on the page. The unit has three spare cases, so 5/4 already
  // traces the load error.
  expectCases(unit(10),
              {
                  {1, 1, {kPoint}, park("Lesson 1")},
                  {1, 2, {kKaraoke}, park("Lesson 1")},
                  {1, 3, {kCards}, park("Flashcards")},
                  {2, 1, {"FollowExercise"}, park("Lesson 2")},
                  {2, 2, {kKaraoke}, park("Lesson 2")},
                  {2, 3, {kDisplay}, park("Lesson 2")},
                  {2, 4, {kCards}, park("Flashcards")},
                  {3, 1, {kDnd}, park("Lesson 3")},
                  {3, 2, {kText}, park("Lesson 3")},
                  {3, 3, {kDisplay}, park("Lesson 3")},
                  {3, 4, {kCards}, park("Lesson 3")},
                  {4, 1, {kDisplay}, park("Lesson 4")},
                  {4, 2, {kDnd}, park("Lesson 4")},
                  {4, 3, {kDnd}, park("Lesson 4")},
                  {4, 4, {kCards}, park("Flashcards")},
                  {5, 1, {kDisplay}, park("Lesson 5")},
                  {5, 2, {kKaraoke}, park("Lesson 5")},
                  {6, 1, {kDisplay}, park("Lesson 6")},
                  {6, 2, {kKaraoke}, park("Lesson 6")},
                  {6, 3, {kDisplay}, park("Lesson 6")},
                  {6, 4, {kKaraoke}, park("Lesson 6")},
                  {7, 1, kStory, park("Lesson 7")},
                  {8, 1, {"FollowExercise"}, park("Revision")},
                  {8, 2, {kCards}, park("Flashcards")},
                  {8, 3, {"Puzzle"}, park("Game")},
              },
              {{5, 3}, {7, 2}, {7, 3}});
}

TEST(Unit10Table, CardsFollowPicturesAndDragAndDropsAsGiven) {
  const PageTable& t = unit(10);
  // These sets run downwards: six cards from 92 to 87, and ten from 92 to 83 that begin with the
  // same six.
  for (auto [part, obj] : {std::pair{1, 3}, {2, 4}}) EXPECT_EQ(cardIds(itemAt(t, part, obj, 0)), range(92, 87));
  for (auto [part, obj] : {std::pair{3, 4}, {8, 2}}) EXPECT_EQ(cardIds(itemAt(t, part, obj, 0)), range(92, 83));
  EXPECT_EQ(cardIds(itemAt(t, 4, 4, 0)), (std::vector<int>{58, 57, 56}));
  expectNumberedSounds(itemAt(t, 3, 4, 0));
  expectPointNoun(t, 1, 1, "item");
  expectVideoLessons(t, {{5, 1}, {6, 1}, {6, 3}});

  expectKaraokeText(itemAt(t, 3, 2, 0), std::vector<int>(24, 1), "left");
  // Unlike the stories of units 7 to 9, this one is aligned left and does not return to the top:
  // its closing line must lie in a lower stop.
  expectStory(*t.find(7, 1), 11, 3, false, "left");
  expectFollowFromStart(itemAt(t, 2, 1, 0), 7);
  expectFollowFromStart(itemAt(t, 8, 1, 0), 5);

  // Target 1 takes source 2, target 2 source 4, target 3 source 3 and target 4 source 1.
  expectPictureDragAndDrop(itemAt(t, 3, 1, 0), {1, 1, 1, 1}, {2, 4, 3, 1}, true);
  expectPictureDragAndDrop(itemAt(t, 4, 2, 0), {1, 1, 1}, {2, 3, 1}, true);
  // Five sources for three targets: sources 1 and 4 answer none of them. Three copies of each let
  // any source stand on all the targets at once.
  expectPictureDragAndDrop(itemAt(t, 4, 3, 0), {3, 3, 3, 3, 3}, {5, 3, 2}, false);
}

// ---------------------------------------------------------------------------- plays

TEST(LaterUnitPages, ATextsOnlyCaseNamesItsLessonAndTracesNothing) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit9", 4, 3);
  ASSERT_TRUE(page);
  // No exercise is registered, yet the page still has its celebration object, so code that asks
  // the page for it finds one here too.
  EXPECT_EQ(page->childrenEx, 0);
  EXPECT_TRUE(page->bravo);
  auto r = book.report();
  EXPECT_EQ(r.topLine1, "Food");
  EXPECT_EQ(r.topLine2, "Lesson 4");
  EXPECT_FALSE(book.traces().contains("Exercise Load Error")) << "a case of its own, not the default branch";
  book.close();
}

TEST(LaterUnitPages, SpareCasesAreSilentAndObjectsPastThemTraceTheLoadError) {
  testing_support::BookPages book;
  // traced says whether opening the case must leave the unit's load error among the traces.
  struct Case {
    int unit, part, obj;
    bool traced;
  };
  // For each unit one spare case and one beyond its list. Unit 8 has spares up to 7/5, so 7/6
  // traces the error; unit 7's part 1 has three cases and no spares, so 1/4 does; in unit 9 it is
  // a part past the last, 9/1.
  for (const Case& c : {Case{7, 2, 5, false}, Case{7, 1, 4, true}, Case{8, 7, 5, false}, Case{8, 7, 6, true},
                        Case{9, 2, 5, false}, Case{9, 9, 1, true}, Case{10, 7, 3, false}, Case{10, 5, 4, true}}) {
    // One book serves all the rows, so the traces are emptied first and each row is judged by its
    // own opening.
    book.traces().clear();
    auto page = book.open("UnitTypes.Unit.Unit" + std::to_string(c.unit), c.part, c.obj);
    // Opening gives a page even when the load error is traced; such a page has no exercises and
    // two empty title lines, just like a spare case.
    ASSERT_TRUE(page);
    const std::string error = "Unit " + std::to_string(c.unit) + " Exercise Load Error !!!";
    EXPECT_EQ(book.traces().contains(error), c.traced) << c.unit << " " << c.part << "/" << c.obj;
    EXPECT_EQ(page->childrenEx, 0);
    auto r = book.report();
    EXPECT_EQ(r.topLine1, "");
    EXPECT_EQ(r.topLine2, "");
    book.close();
  }
}

TEST(LaterUnitPages, TheThirdLessonsFlashCardsNameTheLesson) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit10", 3, 4);
  ASSERT_TRUE(page);
  auto r = book.report();
  EXPECT_EQ(r.topLine1, "At the park");
  EXPECT_EQ(r.topLine2, "Lesson 3");
  ASSERT_EQ(r.exercises, std::vector<std::string>{"FlashcardsExercise"});
  book.close();
}

TEST(LaterUnitPages, TwoSourcesOfTheParkDragAndDropFitNoTarget) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit10", 4, 3);
  ASSERT_TRUE(page);
  // The cast checks the type as well: if the page held another kind of exercise the pointer would
  // be null and the assertion below would end the test.
  auto dnd = std::dynamic_pointer_cast<DragAndDropPicturesExercise>(page->exercise);
  ASSERT_TRUE(dnd);
  ASSERT_EQ(dnd->copies().size(), 5u);
  ASSERT_EQ(dnd->targets().size(), 3u);
  for (const auto& copies : dnd->copies()) EXPECT_EQ(copies.size(), 3u);
  // The copies of a source lie stacked on it: a tap takes the top one not yet placed.
  auto place = [&](std::size_t source, std::size_t target) {
    const auto& copies = dnd->copies()[source];
    // The last copy in the list is the top of the stack, hence the search from the back. Placed
    // copies are skipped, which lets the same source be used for two targets in one round.
    auto top = std::find_if(copies.rbegin(), copies.rend(), [](const auto& c) { return !c->placed; });
    ASSERT_NE(top, copies.rend());
    // Placing takes two taps, one to pick the copy up and one on the target, with time for each to
    // take effect.
    book.tap(**top);
    book.advance(100);
    book.tap(*dnd->targets()[target]);
    book.advance(300);
    ASSERT_TRUE((*top)->placed) << "source " << source + 1 << " on target " << target + 1;
  };

  // Sends every placed copy back: a tap on its target takes it, a tap on the empty
  // page returns it to its source.
  auto clear = [&] {
    // Expects all the targets to be filled, as they are after a round. The page point (1000, 570)
    // lies near the bottom right corner of the 1024 by 582 area, away from sources and targets.
    for (const auto& target : dnd->targets()) {
      book.tap(*target);
      book.advance(100);
      book.tapPage(1000, 570);
      book.advance(300);
      ASSERT_FALSE(target->occupied);
    }
  };
  // Sources 1 and 4 on every target, in two rounds: each is marked wrong.
  for (auto [a, b] : {std::pair<std::size_t, std::size_t>{0, 3}, {3, 0}}) {
    // Sources and targets count from 0 here. The first round puts sources 1, 4, 1 on targets 1, 2,
    // 3 and the second puts 4, 1, 4, so after both each of the two has been on each target.
    place(a, 0);
    place(b, 1);
    place(a, 2);
    // All three targets are filled before the check, so the score of 0 comes from wrong pictures
    // and not from empty places.
    EXPECT_EQ(dnd->activeNum(), 3);
    tapCheck(book);
    EXPECT_EQ(dnd->correctNum(), 0);
    EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
    tapCheck(book);  // unchecks
    clear();
  }

  // Targets 1 to 3 take sources 5, 3 and 2, whatever copy.
  place(4, 0);
  place(2, 1);
  place(1, 2);
  // The indexes 4, 2 and 1 are the answers {5, 3, 2} of the table, less one. This is the first
  // check with all three right, and the celebration that stayed hidden in the wrong rounds must
  // now start.
  tapCheck(book);
  EXPECT_EQ(dnd->correctNum(), 3);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

TEST(LaterUnitPages, TheFreeColouringTakesAnySwatchAndCelebratesWhenAllIsColoured) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit7", 8, 1);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->palette()->colors.size(), 8u);
  ASSERT_EQ(colour->colorObj().size(), 8u);
  book.traces().clear();
  for (std::size_t k = 0; k < 8; ++k) {
    // Region k takes swatch 8 - k: every region a different colour, every one right.
    book.tap(*colour->palette()->colors[7 - k]);
    book.advance(100);
    ColorObject& region = *colour->colorObj()[k];
    // The tap lands in the middle of the region's bounds, so each region must be touchable there.
    // The tap goes straight to the app at that point.
    auto b = region.getBounds(nullptr);
    book.app().headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    book.advance(200);
    EXPECT_TRUE(region.occupied) << "region " << k + 1;
    // Checked after each of the first seven regions; the eighth completes the picture. The check
    // button is not tapped in this test, so the celebration comes from the colouring alone.
    if (k < 7) EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden) << "not before every region has a colour";
  }
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting) << "the page's one exercise celebrates itself";
  book.close();
}

TEST(LaterUnitPages, TheFoodColouringIsFreeThoughEachRegionListsOneSwatch) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit9", 8, 1);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->colorObj().size(), 15u);
  // Swatch 8, which no region lists, colours every region.
  book.tap(*colour->palette()->colors[7]);
  // One tap on the swatch is enough for the whole loop: it stays chosen from region to region.
  book.advance(100);
  for (std::size_t k = 0; k < 15; ++k) {
    ColorObject& region = *colour->colorObj()[k];
    auto b = region.getBounds(nullptr);
    book.app().headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    book.advance(150);
    EXPECT_TRUE(region.occupied) << "region " << k + 1;
  }
  // Any phase but Hidden will do, as the point is that the celebration has started although no
  // region got its listed swatch.
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(LaterUnitPages, TheParkPathStartsTakenAndIsFollowedToItsEnd) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit10", 2, 1);
  ASSERT_TRUE(page);
  auto follow = std::dynamic_pointer_cast<FollowExercise>(page->exercise);
  ASSERT_TRUE(follow);
  // Seven items and six arrows, as in the table: the first item is the hidden start.
  ASSERT_EQ(follow->items().size(), 7u);
  ASSERT_EQ(follow->arrows().size(), 6u);
  EXPECT_TRUE(follow->items()[0].taken) << "the start point counts as touched";
  book.advance(5000);  // the hint goes
  // Areas are numbered from 1 and the start is already taken, so the next one due is area 2.
  EXPECT_EQ(follow->nextMC(), 2);
  // i counts from 0, so tapArea(1) touches area 2. The tap goes to the middle of the area, in page
  // coordinates.
  auto tapArea = [&](std::size_t i) {
    const auto& item = follow->items()[i];
    book.tapPage(item.x + item.width / 2, item.y + item.height / 2);
    book.advance(200);
  };
  book.traces().clear();
  // Index 3 is area 4 while area 2 is due. The tap must change nothing, so that the walk below can
  // still begin at area 2.
  tapArea(3);  // out of turn
  EXPECT_EQ(follow->arrowsShown(), 0);
  // Begins at 1 because the start needs no tap. Each right tap shows one more arrow: one after
  // area 2, all six after area 7.
  for (std::size_t i = 1; i < 7; ++i) {
    tapArea(i);
    EXPECT_EQ(follow->arrowsShown(), static_cast<int>(i)) << "area " << i + 1;
  }
  EXPECT_TRUE(follow->isSolved);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

TEST(LaterUnitPages, TheEndNumbersTakeTheirOwnBoldRedAgainAfterTheirWindows) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit9", 4, 1);
  ASSERT_TRUE(page);
  auto karaoke = std::dynamic_pointer_cast<KaraokeExercise>(page->exercise);
  ASSERT_TRUE(karaoke);
  const KaraokeTextList& lines = karaoke->txtKaraokeArray();
  ASSERT_EQ(lines.size(), 22u);
  book.advance(5000);  // the hint goes
  // Reads the format the line has at this moment, so the same call gives another colour before,
  // during and after a window.
  auto colour = [&](std::size_t i) { return lines.field(i)->format().color; };
  auto bold = [&](std::size_t i) { return lines.field(i)->format().bold; };
  // Plays the page audio up to a position, in small steps.
  auto playTo = [&](double ms) {
    while (book.bar().audioPlayer->audioPosition() < ms) book.advance(50);
  };
  // Playback must be started before the first playTo, whose loop ends only once the audio position
  // has reached its target.
  book.bar().audioPlayer->playTouched();
  const auto& times = lines.times();
  // times is indexed by line, then window, then start or end. The 100 past the start is more than
  // one step of 50, so the line has had time to light up.
  playTo(times[0][0][0] + 100);
  EXPECT_EQ(colour(0), 0x0000FFu) << "lit";
  EXPECT_TRUE(bold(0)) << "a highlight changes only the colour";
  playTo(times[1][0][0] + 100);
  EXPECT_EQ(colour(0), 0xDB0600u) << "the first row's 0 after its window";
  EXPECT_TRUE(bold(0));
  EXPECT_EQ(colour(1), 0x0000FFu);
  playTo(times[2][0][0] + 100);
  EXPECT_EQ(colour(1), 0x000000u) << "the others black again";
  EXPECT_FALSE(bold(1));
  // The second row counts down from its 10.
  playTo(times[21][0][0] + 100);
  EXPECT_EQ(colour(21), 0x0000FFu);
  // Targets have to grow from call to call, since playTo returns at once for a position already
  // passed. Going 21, 20, 19 does this, because the second row is lit from its end.
  playTo(times[20][0][0] + 100);
  EXPECT_EQ(colour(21), 0xDB0600u) << "the second row's 10 after its window";
  EXPECT_TRUE(bold(21));
  EXPECT_EQ(colour(20), 0x0000FFu);
  playTo(times[19][0][0] + 100);
  EXPECT_EQ(colour(20), 0x000000u);
  book.close();
}

TEST(LaterUnitPages, AudioButtonsAfterADragAndDropLeaveTheCheckToIt) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit9", 3, 1);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  // page->exercise holds the exercise registered last, here the audio buttons, so the
  // drag-and-drop has to be fetched from exercisesArray by its place.
  EXPECT_TRUE(std::dynamic_pointer_cast<AudioButtonExercise>(page->exercise)) << "the last exercise registered";
  auto dnd = std::dynamic_pointer_cast<DragAndDropPicturesExercise>(page->exercisesArray[0]);
  ASSERT_TRUE(dnd);
  ASSERT_EQ(dnd->copies().size(), 2u);
  ASSERT_EQ(dnd->targets().size(), 5u);
  // Targets 1, 3 and 4 take source 1, targets 2 and 5 source 2.
  const std::vector<std::size_t> sources{0, 1, 0, 0, 1};
  // sources is the table's answer list {1, 2, 1, 1, 2} less one. Source 1 is needed three times,
  // and each pass takes its topmost copy that is not yet placed.
  for (std::size_t t = 0; t < 5; ++t) {
    const auto& copies = dnd->copies()[sources[t]];
    auto top = std::find_if(copies.rbegin(), copies.rend(), [](const auto& c) { return !c->placed; });
    ASSERT_NE(top, copies.rend());
    book.tap(**top);
    book.advance(100);
    book.tap(*dnd->targets()[t]);
    book.advance(300);
  }
  tapCheck(book);
  EXPECT_EQ(dnd->correctNum(), 5);
  // The audio buttons have nothing to be checked, so they must not hold the celebration back once
  // all five pictures are right.
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting) << "the one checkable exercise decides";
  book.close();
}

TEST(LaterUnitPages, TheStoryPaneFollowsTheRecordingDownAndBackToTheTop) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit8", 7, 1);
  ASSERT_TRUE(page);
  auto story = std::dynamic_pointer_cast<KaraokeScrollExercise>(page->exercise);
  ASSERT_TRUE(story && story->scrollPane());
  // One scroll position per stop, with the rest position at index 0.
  ASSERT_EQ(story->scrollYs().size(), 3u);
  book.advance(5000);  // the hint goes
  const auto& times = story->txtKaraokeArray().times();
  ASSERT_EQ(times.size(), 11u);
  // The extra 1200 after the position is reached lets the pane finish its glide, so each stop is
  // read with the pane at rest.
  auto playTo = [&](double ms) {
    while (book.bar().audioPlayer->audioPosition() < ms) book.advance(50);
    book.advance(1200);  // the pane's glide
  };
  book.bar().audioPlayer->playTouched();
  playTo(times[2][0][0]);
  EXPECT_EQ(story->lastScrollTarget(), story->scrollYs()[1]) << "the monster's face";
  playTo(times[7][0][0]);
  EXPECT_EQ(story->lastScrollTarget(), story->scrollYs()[2]) << "its arms and legs";
  playTo(times[10][0][0]);
  // The story ends in stop 0, whose position the table test requires to be 0, so the last target
  // is compared with that number.
  EXPECT_EQ(story->lastScrollTarget(), 0) << "back at the top for the end";
  book.close();
}
