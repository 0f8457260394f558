// Units 2 to 6: their cases as the pages list them, the facts each case gives (flash-card
// ids, colouring regions and palettes, drag-and-drop sources and answers, audio buttons,
// matching answers, circle marks, follow-the-order areas and arrows, karaoke lines and
// windows, stories and their scroll stops, listen-and-point nouns, video lessons,
// games), the demo folders of the kinds that read theirs, and a few of them played on
// the running book.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "demo/DemoDirectives.hpp"
#include "components/BravoBase.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/CircleObject.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/FlashcardSelection.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/KaraokeImageExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/KaraokeTextList.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "exercises/match/MatchingStartObject.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace page_testing;
using json = nlohmann::json;

namespace {

// Precondition: a table for n is registered, since the looked-up pointer is dereferenced at once.
// The tests here pass 2 to 6.
const PageTable& unit(int n) { return *PageTables::find("Unit", n); }

// Indexed directly by unit number, with entry 0 as a filler so that unit 2 reads "In class". These
// are the first top-bar lines expected of a unit's cases.
const char* kTitles[] = {"", "Hello", "In class", "Colours and shapes", "Toys", "Family and friends", "Animals"};

// One case as its unit lists it: part, object, kinds, second top-bar line ("" for
// "Lesson <part>").
struct Listed {
  int part, obj;
  // Kinds stand in item order, so {DP, AB} means that the drag-and-drop is item 0 and the audio
  // buttons item 1, which is how later tests fetch them.
  std::vector<std::string> kinds;
  std::string slot = "";
};

// Expands the short listing into full expected cases and hands them, with the spare positions, to
// the shared table check. For unit 2, {1, 3, {FC}, "Flashcards"} becomes part 1, object 3 with the
// bar lines "In class" and "Flashcards", while {1, 1, {P}} gets "In class" and "Lesson 1".
void expectUnit(int n, const std::vector<Listed>& listed, const std::vector<std::pair<int, int>>& spare) {
  std::vector<ExpectedCase> cases;
  for (const auto& l : listed) {
    std::string slot = l.slot.empty() ? "Lesson " + std::to_string(l.part) : l.slot;
    cases.push_back({l.part, l.obj, l.kinds, std::make_pair(std::string(kTitles[n]), slot)});
  }
  expectCases(unit(n), cases, spare);
}

// Both ends are included: objects(2, 4, 5) gives {2, 4} and {2, 5}. A from greater than to gives
// an empty list.
std::vector<std::pair<int, int>> objects(int part, int from, int to) {
  std::vector<std::pair<int, int>> out;
  for (int o = from; o <= to; ++o) out.push_back({part, o});
  return out;
}
// Joins the lists in the order given and keeps duplicates, so a position named twice would stay
// visible to the check that receives it.
std::vector<std::pair<int, int>> all(std::initializer_list<std::vector<std::pair<int, int>>> lists) {
  std::vector<std::pair<int, int>> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

// Both ends are included: ids(1, 4) is 1, 2, 3, 4.
std::vector<int> ids(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}
// Keeps the order of its parts, which matters because the flash-card test compares whole
// sequences. Ranges can be mixed with ids ordered by hand: cat({ids(6, 7), {39}}) gives 6, 7, 39.
std::vector<int> cat(std::initializer_list<std::vector<int>> lists) {
  std::vector<int> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

// The strings must match the tables letter for letter: they are compared as text with the item
// kinds and, in the unit 5 walk, with the exercise names the running book reports.
const std::string P = "PointExercise", KI = "KaraokeImageExercise", FC = "FlashcardsExercise", D = "DisplayExercise",
                  K = "KaraokeExercise", DP = "DragAndDropPicturesExercise", AB = "AudioButtonExercise",
                  C = "ColorClickExercise", CI = "CircleExercise", M = "MatchingExercise", F = "FollowExercise";
// The pane comes before the karaoke, which names that pane by its id. The story test relies on
// this order when it reads them as items 0 and 1.
const std::vector<std::string> kStory{"MyScrollPane", "KaraokeScrollExercise"};

// A notification is a list of hints, each hint a list with its name first and optional numbers
// after it, as in the pointing pages' ["audioPlayer", 435, 263]. Hence the double brackets for a
// single hint.
const json kAudioPlayer = json::parse(R"([["audioPlayer"]])");
const json kGrammarVideo = json::parse(R"([["grammarVideo"]])");

// Counts the feedback sounds the page's exercises ask for, and plays them as the book does.
struct HeardSounds : ExerciseSounds {
  // Running totals that nothing resets, so a test makes its own HeardSounds and compares
  // cumulative counts.
  int correct = 0, wrong = 0;
  // The request is counted before it is passed on, so the total does not depend on how the
  // playback goes.
  void playCorrectSound() override {
    ++correct;
    Tools::playCorrectSound();
  }
  void playWrongSound() override {
    ++wrong;
    Tools::playWrongSound();
  }
};

}  // namespace

// Pins each unit's catalogue twice over: the positions that build a page, with their kinds and bar
// lines, and the spare positions that are accepted but build nothing. A case added to a table has
// to be added here and in the totals of the next test.
TEST(Units2to6Tables, TheCasesEachUnitLists) {
  // Unit 2 has no spare positions, so a number beyond its cases is an unknown one. Its parts give
  // 3 + 4 + 4 + 3 + 2 + 2 + 1 + 3 = 22 cases.
  expectUnit(2,
             {{1, 1, {P}}, {1, 2, {KI}}, {1, 3, {FC}, "Flashcards"},
              {2, 1, {P}}, {2, 2, {KI}}, {2, 3, {D}}, {2, 4, {FC}, "Flashcards"},
              {3, 1, {P}}, {3, 2, {D}}, {3, 3, {K}}, {3, 4, {FC}, "Flashcards"},
              {4, 1, {D}}, {4, 2, {DP}}, {4, 3, {D}},
              {5, 1, {D}}, {5, 2, {KI}}, {6, 1, {D}}, {6, 2, {KI}}, {7, 1, kStory},
              {8, 1, {C}, "Revision"}, {8, 2, {FC}, "Flashcards"}, {8, 3, {"Puzzle"}, "Game"}},
             {});
  // Spare positions fill parts 2 to 8 up to object 5, but part 1 has none. Object 4 of part 1 is
  // therefore an unknown position here, while in unit 4 it is a spare one.
  expectUnit(3,
             {{1, 1, {P}}, {1, 2, {KI}}, {1, 3, {FC}, "Flashcards"},
              {2, 1, {D}}, {2, 2, {D}}, {2, 3, {FC}, "Flashcards"},
              {3, 1, {D}}, {3, 2, {DP}}, {3, 3, {K}}, {3, 4, {FC}, "Flashcards"},
              {4, 1, {D}}, {4, 2, {CI}}, {4, 3, {D}},
              {5, 1, {D}}, {5, 2, {KI}}, {6, 1, {D}}, {6, 2, {KI}}, {7, 1, kStory},
              {8, 1, {C}, "Revision"}, {8, 2, {FC}, "Flashcards"}, {8, 3, {"MemoryCards"}, "Game"}},
             all({objects(2, 4, 5), objects(3, 5, 5), objects(4, 4, 5), objects(5, 3, 5), objects(6, 3, 5),
                  objects(7, 2, 5), objects(8, 4, 5)}));
  expectUnit(4,
             {{1, 1, {P}}, {1, 2, {KI}}, {1, 3, {FC}, "Flashcards"},
              {2, 1, {P}}, {2, 2, {D}}, {2, 3, {FC}, "Flashcards"},
              {3, 1, {P}}, {3, 2, {M}}, {3, 3, {K}}, {3, 4, {FC}, "Flashcards"},
              {4, 1, {DP, AB}}, {4, 2, {KI}}, {4, 3, {D}},
              {5, 1, {D}}, {5, 2, {KI}}, {6, 1, {D}}, {6, 2, {KI}}, {7, 1, kStory},
              {8, 1, {C}, "Revision"}, {8, 2, {FC}, "Flashcards"}, {8, 3, {"ChoosingGame"}, "Game"}},
             all({objects(1, 4, 5), objects(2, 4, 5), objects(3, 5, 5), objects(4, 4, 5), objects(5, 3, 5),
                  objects(6, 3, 5), objects(7, 2, 5), objects(8, 4, 5)}));
  // Part 5 holds the video lesson and picture karaoke pair twice, which leaves object 5 as its one
  // spare position.
  expectUnit(5,
             {{1, 1, {P}}, {1, 2, {KI}}, {1, 3, {FC}, "Flashcards"},
              {2, 1, {F}}, {2, 2, {P}}, {2, 3, {D}}, {2, 4, {FC}, "Flashcards"},
              {3, 1, {DP, AB}}, {3, 2, {K}}, {3, 3, {D}}, {3, 4, {FC}, "Flashcards"},
              {4, 1, {D}}, {4, 2, {CI}},
              {5, 1, {D}}, {5, 2, {KI}}, {5, 3, {D}}, {5, 4, {KI}}, {6, 1, {D}}, {6, 2, {KI}}, {7, 1, kStory},
              {8, 1, {F}, "Revision"}, {8, 2, {FC}, "Flashcards"}, {8, 3, {"SnakesAndLadders"}, "Game"}},
             all({objects(1, 4, 5), objects(2, 5, 5), objects(3, 5, 5), objects(4, 3, 5), objects(5, 5, 5),
                  objects(6, 3, 5), objects(7, 2, 5), objects(8, 4, 5)}));
  // Part 1 is the one part whose spare positions run to object 6. The test of silent positions
  // uses this boundary: object 6 is spare, object 7 is unknown.
  expectUnit(6,
             {{1, 1, {P}}, {1, 2, {KI}}, {1, 3, {FC}, "Flashcards"},
              {2, 1, {P}}, {2, 2, {DP, AB}}, {2, 3, {D}}, {2, 4, {FC}, "Flashcards"},
              {3, 1, {P}}, {3, 2, {D}}, {3, 3, {K}}, {3, 4, {FC}, "Flashcards"},
              {4, 1, {D}}, {4, 2, {C}},
              {5, 1, {D}}, {5, 2, {KI}}, {6, 1, {D}}, {6, 2, {KI}}, {6, 3, {D}}, {6, 4, {KI}}, {7, 1, kStory},
              {8, 1, {F}, "Revision"}, {8, 2, {FC}, "Flashcards"}, {8, 3, {"Puzzle"}, "Game"}},
             all({objects(1, 4, 6), objects(2, 5, 5), objects(3, 5, 5), objects(4, 3, 5), objects(5, 3, 5),
                  objects(6, 5, 5), objects(7, 2, 5), objects(8, 4, 5)}));
}

// Compares two independent sources, the object counts of the part screens and the page tables. The
// loop shows that every offered object has a case; the totals then catch cases or spares added or
// lost elsewhere.
TEST(Units2to6Tables, TheCaseCountsAreThoseOfThePartScreens) {
  // 110 cases and 71 spare cases in all; every object a part screen offers is a case.
  int cases = 0, spare = 0;
  for (int n = 2; n <= 6; ++n) {
    cases += static_cast<int>(unit(n).objects.size());
    spare += static_cast<int>(unit(n).spareCases.size());
    for (int part = 1; part <= 8; ++part) {
      // objsNo is a count, so the objects checked are 1 to offered. A part offering none would
      // skip the inner loop and be covered by the totals alone.
      const int offered = PartContainerParams::getParameters("unit", n, part).objsNo();
      for (int o = 1; o <= offered; ++o) {
        EXPECT_TRUE(unit(n).find(part, o)) << "unit " << n << " part " << part << " object " << o;
        // A position cannot be offered and spare at once: a spare one opens an empty page, which
        // the pupil would then reach from the part screen.
        EXPECT_FALSE(unit(n).isSpare(part, o));
      }
    }
  }
  // By unit: 22 + 21 + 21 + 23 + 23.
  EXPECT_EQ(cases, 110);
  // Unit 2 has none; units 3 to 6 have 17 + 19 + 17 + 18.
  EXPECT_EQ(spare, 71);
}

TEST(Units2to6Tables, FlashCardsShowTheirIdsInOrderWithOneSoundEach) {
  // Picture 57 stands before 56, so this is a spelled-out list and not a range. After the seven
  // ids 11 to 17 it puts picture 57 at card 10, which the book test for unit 3 opens.
  const auto shapes = std::vector<int>{54, 55, 57, 56, 58};
  // Each row is unit, part, object and the picture ids in card order. A revision set can reach
  // back to an earlier unit: unit 4's joins the twelve cards of unit 3 to its own ten, 22 in all.
  const std::vector<std::tuple<int, int, int, std::vector<int>>> sets{
      {2, 1, 3, ids(1, 10)},
      {2, 2, 4, ids(6, 10)},
      {2, 3, 4, cat({ids(6, 10), ids(39, 43)})},
      {2, 8, 2, cat({ids(6, 10), ids(39, 43)})},
      {3, 1, 3, ids(11, 17)},
      {3, 2, 3, ids(11, 17)},
      {3, 3, 4, cat({ids(11, 17), shapes})},
      {3, 8, 2, cat({ids(11, 17), shapes})},
      {4, 1, 3, ids(18, 22)},
      {4, 2, 3, ids(18, 22)},
      {4, 3, 4, cat({ids(18, 22), ids(44, 48)})},
      {4, 8, 2, cat({ids(11, 17), shapes, ids(18, 22), ids(44, 48)})},
      {5, 1, 3, ids(23, 28)},
      {5, 2, 4, cat({ids(23, 28), ids(1, 4)})},
      {5, 3, 4, ids(59, 62)},
      {5, 8, 2, cat({ids(23, 28), {62, 59, 60, 61}})},
      {6, 1, 3, ids(29, 33)},
      {6, 2, 4, ids(29, 33)},
      {6, 3, 4, ids(29, 38)},
      {6, 8, 2, ids(29, 38)},
  };
  for (const auto& [n, part, obj, want] : sets) {
    SCOPED_TRACE("unit " + std::to_string(n) + " part " + std::to_string(part) + " object " + std::to_string(obj));
    const ItemRecord& r = itemAt(unit(n), part, obj, 0);
    ASSERT_EQ(r.kind, FC);
    EXPECT_TRUE(r.args.is_null()) << "flash cards have no hint";
    EXPECT_EQ(setting(r, "rubrik")["exists"], false);
    EXPECT_EQ(setting(r, "background")["exists"], false);
    std::vector<int> got;
    int k = 0;
    for (const auto& card : setting(r, "addFlashcard")) {
      got.push_back(card["id"]);
      // A sound is named by the card's place in the set, counted from 1 and written as text, not
      // by the picture id. In unit 2 part 2 the first card is picture 6 with sound "1".
      EXPECT_EQ(card["sounds"], json::array({std::to_string(++k)}));
    }
    EXPECT_EQ(got, want);
  }
}

TEST(Units2to6Tables, EveryFlashCardPictureIsNamedTheSameWayEverywhere) {
  // The pictures are the whole book's: two sets naming one differently would draw two
  // different placeholders over one file.
  std::map<int, std::string> word;
  // Walks the tables of the whole book, not just units 2 to 6, because picture ids are shared
  // between them.
  for (const PageTable* t : PageTables::all())
    for (const auto& o : t->objects)
      for (const auto& item : o.items) {
        // The words live in the demo record, so a card set whose demo is not an object has nothing
        // to compare and is passed over before its keys are read.
        if (item.kind != FC || !item.demo.is_object()) continue;
        const json cards = setting(item, "addFlashcard");
        const json words = item.demo["words"];
        // Cards and words pair up by index, and the shorter of the two lists bounds the walk.
        for (std::size_t i = 0; i < cards.size() && i < words.size(); ++i) {
          // emplace keeps the first word seen for an id and hands back that entry on a repeat. If
          // one set calls picture 57 "rectangle" and a later one "oblong", the comparison fails at
          // the later set and names its position.
          auto [it, added] = word.emplace(cards[i]["id"].get<int>(), words[i].get<std::string>());
          EXPECT_EQ(it->second, words[i].get<std::string>())
              << t->stem << t->number << " part " << o.part << " object " << o.obj << ": card " << it->first;
        }
      }
  // Pins the two ids that stand out of numeric order in the sets. Had an id not occurred at all,
  // operator[] would insert an empty word and the comparison would fail.
  EXPECT_EQ(word[57], "rectangle");
  EXPECT_EQ(word[56], "triangle");
}

TEST(Units2to6Tables, ColouringRegionsTakeTheirSwatchesOnTheirPalettes) {
  // The order of a palette is part of the expectation, because regions name their swatches by
  // place, counted from 1. Swapping two colours would change what a region accepts without
  // touching its answer.
  const std::vector<std::uint32_t> standard{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0x8D4A97, 0x007ABA};
  // Differs from the standard row in places 7 and 8; the next row differs from the standard one in
  // place 7 alone.
  const std::vector<std::uint32_t> withBlack{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0xFF6600, 0x000000};
  const std::vector<std::uint32_t> withOrange{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0xFF6600, 0x007ABA};
  const std::vector<int> every{1, 2, 3, 4, 5, 6, 7, 8};
  // Describes a page of n regions that accept any of the eight swatches: each(11) is eleven copies
  // of 1 to 8.
  auto each = [&](int n) { return std::vector<std::vector<int>>(static_cast<std::size_t>(n), every); };
  struct Page {
    int unit, part, obj;
    std::vector<std::vector<int>> answers;
    std::vector<std::uint32_t> colours;
    json hint;
  };
  // In the strict rows the place in the list is the region: on unit 3 region 1 takes swatch 2 and
  // region 6 takes swatch 8, the 0x000000 of withBlack. Both strict rows use each of the eight
  // swatches once.
  const std::vector<Page> pages{
      {2, 8, 1, each(11), standard, nullptr},
      {3, 8, 1, {{2}, {4}, {1}, {3}, {6}, {8}, {7}, {5}}, withBlack, nullptr},
      {4, 8, 1, each(10), withOrange, nullptr},
      {6, 4, 2, {{4}, {2}, {3}, {8}, {6}, {1}, {7}, {5}}, withBlack, kAudioPlayer},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE("unit " + std::to_string(p.unit) + " part " + std::to_string(p.part));
    const ItemRecord& r = itemAt(unit(p.unit), p.part, p.obj, 0);
    ASSERT_EQ(r.kind, C);
    // A page without a hint has null arguments, not an empty list. Mapping that to a null value
    // lets it equal the nullptr of the row and avoids reading a key from null.
    EXPECT_EQ(r.args.is_null() ? json() : r.args["notification"], p.hint);
    EXPECT_TRUE(setting(r, "free").is_null()) << "a region takes only its own swatches";
    EXPECT_EQ(setting(r, "rubrik")["exists"], true);
    EXPECT_EQ(setting(r, "background")["exists"], true);
    std::vector<std::vector<int>> answers;
    int id = 0;
    for (const auto& region : setting(r, "addColorItem")) {
      // Ids must run from 1 without a gap in table order; otherwise the answers collected by place
      // would not belong to the regions the rows describe.
      EXPECT_EQ(region["id"], ++id);
      answers.push_back(region["answer"]);
    }
    EXPECT_EQ(answers, p.answers);
    const json palette = setting(r, "setColorPalette");
    std::vector<std::uint32_t> codes;
    // The palette setting is a list of arguments whose second entry holds the swatches.
    for (const auto& s : palette[1]) codes.push_back(s["code"]);
    EXPECT_EQ(codes, p.colours);
  }
}

TEST(Units2to6Tables, DragAndDropMatchingCircleAndFollowAsGiven) {
  // The picture drag-and-drops: copies of each source, the source each target takes.
  struct Drop {
    int unit, part, obj;
    // copies[i] is the number of copies of source i + 1, and answers[i] the source that target i +
    // 1 takes. In unit 4's row each source has five copies and target 1 takes source 4.
    std::vector<int> copies, answers;
    json hint;
    bool audioButtons;
  };
  const std::vector<Drop> drops{
      {2, 4, 2, {1, 1, 1}, {1, 2, 3}, nullptr, false},
      {3, 3, 2, {1, 1, 1}, {1, 2, 3}, kAudioPlayer, false},
      {4, 4, 1, {5, 5, 5, 5, 5}, {4, 5, 1, 3, 2}, nullptr, true},
      {5, 3, 1, {4, 4, 4, 4}, {1, 2, 3, 4}, nullptr, true},
      {6, 2, 2, {1, 1, 1, 1, 1}, {2, 3, 4, 1, 5}, nullptr, true},
  };
  for (const auto& d : drops) {
    SCOPED_TRACE("unit " + std::to_string(d.unit) + " part " + std::to_string(d.part));
    const ItemRecord& r = itemAt(unit(d.unit), d.part, d.obj, 0);
    EXPECT_EQ(r.args.is_null() ? json() : r.args["notification"], d.hint);
    EXPECT_EQ(setting(r, "helpOn"), json({false, false}));
    EXPECT_EQ(setting(r, "addClickBG"), true);
    EXPECT_EQ(setting(r, "setColors"), json({0x0000FF, 0x6DB31A, 0xE30013}));
    EXPECT_EQ(setting(r, "setDropMCsTimes"), json(d.copies));
    // One position per source, not per copy: unit 4 has 25 copies but five positions.
    EXPECT_EQ(setting(r, "setDropMCsXY").size(), d.copies.size());
    EXPECT_EQ(setting(r, "setAnswers"), json(d.answers));
    // Hit areas and check buttons belong to the targets, so their counts follow the answers and
    // not the sources.
    EXPECT_EQ(setting(r, "setHitMCsXY").size(), d.answers.size());
    EXPECT_EQ(setting(r, "setHitMCsCheckButtonsXY").size(), d.answers.size());
    EXPECT_EQ(setting(r, "showMCsExist"), false);
    // With no show pictures, their positions and percentages are still given, as empty arrays and
    // not as null.
    EXPECT_EQ(setting(r, "setShowMCsXY"), json::array());
    EXPECT_EQ(setting(r, "setShowMCsPercent"), json::array());
    // Item 1 exists just on the pages of kinds {DP, AB}. The flag keeps the single-item pages of
    // units 2 and 3 from being asked for it.
    if (d.audioButtons) {
      const ItemRecord& b = itemAt(unit(d.unit), d.part, d.obj, 1);
      EXPECT_EQ(setting(b, "setAudioButtonsXY").size(), d.answers.size());
      EXPECT_TRUE(b.args.is_null());
    }
  }

  // Unit 4's matching: two starts, five ends with a check button each.
  const ItemRecord& match = itemAt(unit(4), 3, 2, 0);
  EXPECT_EQ(match.args["notification"], kAudioPlayer);
  EXPECT_EQ(setting(match, "setStartsXY").size(), 2u);
  EXPECT_EQ(setting(match, "setEndsXY").size(), 5u);
  EXPECT_EQ(setting(match, "setEndsCheckButtonsXY").size(), 5u);
  // The outer place is the end, the inner list the starts it takes: ends 1, 3 and 5 belong to
  // start 1, ends 2 and 4 to start 2. The unit 4 book test makes exactly these joins.
  EXPECT_EQ(setting(match, "setAnswers"), json::parse("[[1], [2], [1], [2], [1]]"));
  EXPECT_EQ(setting(match, "addClickBG"), true);
  EXPECT_TRUE(setting(match, "setColorLines").is_null()) << "the lines keep the exercise's own colours";

  // The circling pages: which marks are to be found.
  struct Marks {
    int unit;
    std::vector<bool> answers;
    json hint;
  };
  // Unit 3 has four right marks among eight, objects 5 to 8; unit 5 has two among four, objects 3
  // and 4.
  for (const auto& m : {Marks{3, {false, false, false, false, true, true, true, true}, nullptr},
                        Marks{5, {false, false, true, true}, kAudioPlayer}}) {
    // Both circling pages sit at part 4, object 2, so a row needs no more than its unit.
    const ItemRecord& r = itemAt(unit(m.unit), 4, 2, 0);
    EXPECT_EQ(r.args.is_null() ? json() : r.args["notification"], m.hint) << m.unit;
    std::vector<bool> answers;
    int id = 0;
    for (const auto& o : setting(r, "addObject")) {
      EXPECT_EQ(o["id"], ++id);
      answers.push_back(o["answer"]);
    }
    EXPECT_EQ(answers, m.answers) << m.unit;
  }

  // The follow-the-order pictures: area 1 is a 2 by 2 start point on area 2.
  struct Follow {
    int unit, part, areas;
    json hint;
  };
  for (const auto& f : {Follow{5, 2, 7, kAudioPlayer}, Follow{5, 8, 11, kAudioPlayer}, Follow{6, 8, 6, nullptr}}) {
    SCOPED_TRACE("unit " + std::to_string(f.unit) + " part " + std::to_string(f.part));
    const ItemRecord& r = itemAt(unit(f.unit), f.part, 1, 0);
    EXPECT_EQ(r.args.is_null() ? json() : r.args["notification"], f.hint);
    const json xy = setting(r, "setClickMCsXY"), sizes = setting(r, "setClickMCsDimensions");
    ASSERT_EQ(xy.size(), static_cast<std::size_t>(f.areas));
    ASSERT_EQ(sizes.size(), xy.size());
    // There is one arrow for each area after the first, which counts as taken from the start: 7
    // areas have 6 arrows.
    EXPECT_EQ(setting(r, "setArrowMCsXY").size(), static_cast<std::size_t>(f.areas - 1));
    EXPECT_EQ(setting(r, "setArrowMCsPercent").size(), static_cast<std::size_t>(f.areas - 1));
    json order = json::array();
    for (int a = 1; a <= f.areas; ++a) order.push_back(a);
    EXPECT_EQ(setting(r, "setCorrectOrder"), order);
    EXPECT_EQ(setting(r, "firstClicked"), true);
    EXPECT_EQ(setting(r, "helpOn"), false);
    // With firstClicked set, area 1 needs no tap of its own, so a 2 by 2 area is enough for it.
    EXPECT_EQ(sizes[0], json({2, 2}));
    const double x = xy[0][0], y = xy[0][1], x2 = xy[1][0], y2 = xy[1][1];
    const double w2 = sizes[1][0], h2 = sizes[1][1];
    // Containment with touching edges allowed: x to x + 2 must fit within x2 to x2 + w2, and the
    // same holds for y.
    EXPECT_TRUE(x >= x2 && x + 2 <= x2 + w2 && y >= y2 && y + 2 <= y2 + h2) << "the start point lies on area 2";
    // Begins at index 2, which is area 3, because area 1 is meant to lie on area 2. Two areas
    // overlap when they cross in x and in y at once. The comparisons are strict, so a shared edge
    // passes: if area 2 spans 100 to 200 in x, an area starting at 200 is clear of it.
    for (std::size_t a = 2; a < xy.size(); ++a)
      EXPECT_FALSE(xy[a][0].get<double>() < x2 + w2 && xy[a][0].get<double>() + sizes[a][0].get<double>() > x2 &&
                   xy[a][1].get<double>() < y2 + h2 && xy[a][1].get<double>() + sizes[a][1].get<double>() > y2)
          << "area " << a + 1 << " overlaps area 2";
  }
}

TEST(Units2to6Tables, KaraokeTextsAndStoriesAsGiven) {
  // Built by a lambda called on the spot. Entry 5 is the alignment, the one field the stories
  // vary, and their check reads it by that index.
  const json after = [](const char* align) {
    return json::array({"CCW Precursive 4", 23, 0x0000FF, false, false, align, "center"});
  }("left");
  auto windowsPerLine = [](const ItemRecord& r) {
    std::vector<std::size_t> out;
    for (const auto& line : setting(r, "setKaraokeTimes")) out.push_back(line.size());
    return out;
  };
  // Counts the lines and checks on the way the format fields they all share. Fields are read by
  // argument place, 5 being the font and 9 the alignment, so a new argument in front of them would
  // shift these indexes. Given a map, it also tallies the alignments.
  auto linesOf = [](const ItemRecord& r, std::map<std::string, int>* aligns = nullptr) {
    std::size_t n = 0;
    for (const auto& t : setting(r, "setKaraokeTexts")) {
      ++n;
      EXPECT_EQ(t[5], "CCW Precursive 4");
      EXPECT_EQ(t[6], 23);
      EXPECT_EQ(t[7], 0x000000);
      EXPECT_EQ(t[8], false);
      if (aligns) ++(*aligns)[t[9].get<std::string>()];
    }
    return n;
  };
  // The karaoke texts: lines and how often each is heard.
  struct Text {
    int unit, obj;  // of part 3
    std::vector<std::size_t> windows;
  };
  // each(13, 1) describes thirteen lines heard once.
  auto each = [](std::size_t n, std::size_t w) { return std::vector<std::size_t>(n, w); };
  // Two of the texts repeat their lines. Unit 3's six lines have 4 + 2 + 2 + 4 + 4 + 4 = 20
  // windows, and unit 6's seven lines also come to 20.
  for (const auto& k : {Text{2, 3, each(13, 1)}, Text{3, 3, {4, 2, 2, 4, 4, 4}}, Text{4, 3, each(20, 1)},
                        Text{5, 2, each(12, 1)}, Text{6, 3, {3, 3, 2, 3, 3, 3, 3}}}) {
    SCOPED_TRACE("unit " + std::to_string(k.unit));
    const ItemRecord& r = itemAt(unit(k.unit), 3, k.obj, 0);
    ASSERT_EQ(r.kind, K);
    EXPECT_EQ(r.args["font"], "CCW Precursive 4");
    EXPECT_EQ(r.args["notification"], kAudioPlayer);
    EXPECT_EQ(setting(r, "rubrik")["exists"], true);
    EXPECT_EQ(setting(r, "background")["exists"], true);
    EXPECT_EQ(setting(r, "setAfterFormat"), after);
    std::map<std::string, int> aligns;
    EXPECT_EQ(linesOf(r, &aligns), k.windows.size());
    // The tally for "left" equals the number of lines, which leaves no line for another alignment.
    EXPECT_EQ(aligns["left"], static_cast<int>(k.windows.size()));
    EXPECT_EQ(windowsPerLine(r), k.windows);
  }

  // The stories: the pane first, over the content area, then the scrolling karaoke in it.
  struct Story {
    int unit;
    std::size_t lines;
    // The two counts add up to lines in every row, so a third alignment cannot slip in: unit 3 has
    // 6 + 2 = 8.
    int left, centred;
    std::string highlight;
    std::size_t stops;
  };
  for (const auto& st : {Story{2, 12, 12, 0, "left", 3}, Story{3, 8, 6, 2, "center", 2}, Story{4, 8, 7, 1, "left", 3},
                         Story{5, 6, 0, 6, "center", 2}, Story{6, 11, 0, 11, "center", 3}}) {
    SCOPED_TRACE("unit " + std::to_string(st.unit));
    const ItemRecord& pane = itemAt(unit(st.unit), 7, 1, 0);
    const ItemRecord& r = itemAt(unit(st.unit), 7, 1, 1);
    EXPECT_EQ(pane.args, json({{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}}));
    // The id ties the karaoke to the pane built just before it on the same page.
    EXPECT_EQ(r.args["pane"], pane.id);
    EXPECT_EQ(r.args["font"], "CCW Precursive 4");
    EXPECT_EQ(r.args["notification"], kAudioPlayer);
    EXPECT_EQ(setting(r, "rubrik")["exists"], true);
    EXPECT_EQ(setting(r, "background")["exists"], true);
    EXPECT_EQ(setting(r, "setAfterFormat")[5], st.highlight);
    std::map<std::string, int> aligns;
    EXPECT_EQ(linesOf(r, &aligns), st.lines);
    EXPECT_EQ(aligns["left"], st.left);
    // For a story without centred lines operator[] creates the entry at 0, which is the number
    // expected.
    EXPECT_EQ(aligns["center"], st.centred);
    EXPECT_EQ(windowsPerLine(r), each(st.lines, 1));
    // The rest position at the top holds the opening and the closing window, each other
    // position one window, in order, all between the lines' first and last.
    const json stops = setting(r, "setScrollTimes"), ys = setting(r, "setScrollYs");
    // These sizes are asserted, not merely expected, because the code below indexes both lists up
    // to st.stops.
    ASSERT_EQ(stops.size(), st.stops);
    ASSERT_EQ(ys.size(), st.stops);
    EXPECT_EQ(ys[0], 0);
    ASSERT_EQ(stops[0].size(), 2u);
    // Position 0 is out of time order, since its second window is the closing one. The chain
    // therefore starts from the end of its first window, and the closing window is compared only
    // after the loop.
    double last = stops[0][0][1];
    // Each lower position must begin strictly after the window before it ended and scroll strictly
    // further down. With two stops this runs once, with three it runs twice.
    for (std::size_t p = 1; p < st.stops; ++p) {
      ASSERT_EQ(stops[p].size(), 1u);
      EXPECT_GT(stops[p][0][0].get<double>(), last);
      EXPECT_GT(ys[p].get<double>(), ys[p - 1].get<double>());
      last = stops[p][0][1];
    }
    EXPECT_GT(stops[0][1][0].get<double>(), last) << "the closing window comes last";
  }
}

TEST(Units2to6Tables, PointNounsVideoLessonsAndGames) {
  const std::vector<std::tuple<int, int, int, std::string>> points{
      {2, 1, 1, "character"}, {2, 2, 1, "object"}, {2, 3, 1, "item"},   {3, 1, 1, "colours"},
      {4, 1, 1, "object"},    {4, 2, 1, "object"}, {4, 3, 1, "toys"},   {5, 1, 1, "character"},
      {5, 2, 2, "character"}, {6, 1, 1, "animal"}, {6, 2, 1, "animal"}, {6, 3, 1, "animal"},
  };
  // The noun is the one part of the instruction that changes between the pages; the line breaks
  // around it are part of the expected text.
  for (const auto& [n, part, obj, noun] : points) {
    const ItemRecord& r = itemAt(unit(n), part, obj, 0);
    EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer", 435, 263], ["pointExercise"]])"));
    EXPECT_EQ(r.args["text"], "\n\nUse the audio controls to listen.\n\n\n\nClick on the correct " + noun + " to point.")
        << n << " " << part;
    EXPECT_GE(r.demo["words"].size(), 3u);
  }

  // Video lessons hint at the video button and bring a captioned clip; the other display
  // pages hint at nothing; every picture karaoke at the audio player.
  const std::set<std::tuple<int, int, int>> lessons{{2, 5, 1}, {2, 6, 1}, {3, 5, 1}, {3, 6, 1}, {4, 5, 1}, {4, 6, 1},
                                                    {5, 5, 1}, {5, 5, 3}, {5, 6, 1}, {6, 5, 1}, {6, 6, 1}, {6, 6, 3}};
  // Sweeps every item of the five units, so a new display or picture karaoke page is checked
  // without being listed.
  for (int n = 2; n <= 6; ++n)
    for (const auto& o : unit(n).objects)
      for (const auto& item : o.items) {
        const std::string where = "unit " + std::to_string(n) + " " + describe(o);
        if (item.kind == D) {
          // Looked up by unit, part and object. A display page in the set must have both the hint
          // and the clip, one outside it neither, so a lesson added to a table fails here until it
          // is listed.
          const bool lesson = lessons.count({n, o.part, o.obj}) > 0;
          EXPECT_EQ(item.args.is_null() ? json() : item.args["notification"], lesson ? kGrammarVideo : json()) << where;
          EXPECT_EQ(item.demo.is_object() && item.demo.contains("video"), lesson) << where;
          EXPECT_EQ(setting(item, "rubrik")["exists"], true) << where;
          EXPECT_EQ(setting(item, "background")["exists"], true) << where;
        }
        if (item.kind == KI) {
          EXPECT_EQ(item.args["notification"], kAudioPlayer) << where;
          EXPECT_EQ(item.settings, json::object()) << where << ": the page sets nothing else";
        }
      }

  const ItemRecord& memory = itemAt(unit(3), 8, 3, 0);
  EXPECT_EQ(memory.args["words"].size(), 6u);
  EXPECT_EQ(memory.args["horizontalGap"], 60);
  EXPECT_EQ(memory.args["verticalGap"], 10);
  EXPECT_EQ(memory.args["left"], 265);
  EXPECT_EQ(memory.args["top"], 15);
  const ItemRecord& race = itemAt(unit(5), 8, 3, 0);
  EXPECT_EQ(race.args["words"].size(), 8u);
  // The first entry is spelled as std::pair so that the list's type can be deduced; the bare pairs
  // after it convert to that type.
  for (auto [n, kind] : {std::pair{2, "Puzzle"}, {4, "ChoosingGame"}, {6, "Puzzle"}}) {
    const ItemRecord& game = itemAt(unit(n), 8, 3, 0);
    EXPECT_EQ(game.kind, kind);
    EXPECT_TRUE(game.args.is_null()) << "built without arguments";
    EXPECT_EQ(game.settings, json::object());
  }
}

TEST(Units2to6Tables, TheDemoFoldersOfTheFolderKindsSpeakOfTheirUnit) {
  // Runs the demo declaration for one case and returns the files, sounds and pictures it
  // collected. The case must exist, because the result of find is dereferenced; a reported error
  // fails the test but still returns what was gathered.
  auto declared = [](int n, int part, int obj) {
    ExercisePosition at;
    at.unitType = "unit";
    at.unitNo = n;
    at.partNo = part;
    at.objNo = obj;
    AssetDeclarations out;
    std::vector<std::string> errors;
    declareDemoObject(unit(n), *unit(n).find(part, obj), at, out, &errors);
    EXPECT_TRUE(errors.empty());
    return out;
  };
  auto file = [](const AssetDeclarations& d, const std::string& name) {
    for (const auto& f : d.files)
      if (f.fileName == name) return f.contents;
    ADD_FAILURE() << "no " << name;
    // ADD_FAILURE does not stop the test, so an empty text is returned to let the other checks
    // run. It is a std::string because both returns of the lambda must deduce the same type.
    return std::string();
  };
  auto labels = [](const AssetDeclarations& d) {
    std::string all;
    // The bar after each label marks its end, so a search for "board 1|" cannot be met by "board
    // 16|".
    for (const auto& p : d.pictures) all += p.label + "|";
    return all;
  };

  // A picture karaoke of animals: its scene, its words' sounds and its page sound.
  const AssetDeclarations animals = declared(6, 1, 2);
  const std::string scene = file(animals, "obj_params.xml");
  for (const char* w : {"cat", "dog", "bird"}) EXPECT_NE(scene.find(std::string("[") + w + "]"), std::string::npos) << w;
  EXPECT_EQ(scene.find("sun"), std::string::npos);
  std::map<std::string, std::string> spoken;
  for (const auto& s : animals.sounds) spoken[s.name] = s.words;
  // Word sounds are numbered from 1 in the order of the page's words, so "bird", the third word,
  // is sound_3.
  EXPECT_EQ(spoken["sound_1"], "cat");
  EXPECT_EQ(spoken["sound_3"], "bird");

  // A team quiz of toys and puzzles of the classroom and the farm.
  const std::string quiz = file(declared(4, 8, 3), "cg_params.json");
  EXPECT_NE(quiz.find("Find the teddy."), std::string::npos);
  EXPECT_EQ(quiz.find("Find the cat."), std::string::npos);
  EXPECT_NE(labels(declared(2, 8, 3)).find("board 1|"), std::string::npos);
  EXPECT_NE(labels(declared(6, 8, 3)).find("duck 16|"), std::string::npos);
}

// The strict colouring: a wrong swatch plays the wrong sound and leaves the region as it
// was; each region's own swatch colours it; the eighth completes the page.
TEST(Units2to6Pages, Unit3RevisionColouringTakesOnlyEachRegionsOwnSwatch) {
  HeardSounds heard;
  // Puts heard in place as the sound service while scope lives. It is declared before the book, so
  // the book is destroyed first and does not outlast the service its exercises use.
  ExerciseBaseServices::Scoped scope(nullptr, nullptr, nullptr, &heard);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit3", 8, 1);
  ASSERT_TRUE(page);
  // The cast gives null for an exercise of another kind, so the assertion after it also checks
  // what the page built.
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->colorObj().size(), 8u);
  ASSERT_EQ(colour->palette()->colors.size(), 8u);
  EXPECT_EQ(colour->palette()->colors[7]->code, 0x000000u);
  auto r = book.report();
  EXPECT_EQ(r.topLine1, "Colours and shapes");
  EXPECT_EQ(r.topLine2, "Revision");

  // Region and swatch are counted from 1, as in the page's answers, and turned into indexes here.
  // The swatch is tapped first, because a region is coloured with the swatch chosen before it.
  auto paint = [&](int region, int swatch) {
    book.tap(*colour->palette()->colors[static_cast<std::size_t>(swatch - 1)]);
    book.advance(100);
    book.tap(*colour->colorObj()[static_cast<std::size_t>(region - 1)]);
    book.advance(200);
  };
  // Region 1 takes swatch 2 only.
  paint(1, 1);
  EXPECT_EQ(heard.wrong, 1);
  EXPECT_FALSE(colour->colorObj()[0]->solved);
  EXPECT_FALSE(colour->colorObj()[0]->occupied) << "a wrong swatch leaves the region uncoloured";
  // The same order as unit 3's row in the table test: region k takes own[k - 1], so region 6 takes
  // swatch 8.
  const int own[] = {2, 4, 1, 3, 6, 8, 7, 5};
  for (int k = 1; k <= 8; ++k) {
    paint(k, own[k - 1]);
    EXPECT_TRUE(colour->colorObj()[static_cast<std::size_t>(k - 1)]->solved) << k;
    // The overlay has to stay hidden up to the seventh region. The eighth is left to the check
    // after the loop.
    if (k < 8) {
      EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden) << k;
    }
  }
  EXPECT_EQ(heard.correct, 8);
  // Still the one from the first attempt: none of the eight right taps was judged wrong.
  EXPECT_EQ(heard.wrong, 1);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting) << "the one exercise of the page celebrates itself";
  book.close();
}

TEST(Units2to6Pages, Unit2RevisionColouringCompletesOnlyAtTheEleventhRegion) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit2", 8, 1);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->colorObj().size(), 11u);
  for (std::size_t k = 0; k < 11; ++k) {
    // Eleven regions share eight swatches, so the choice wraps round: k = 8 gives index 0, and
    // regions 9 to 11 reuse swatches 1 to 3.
    book.tap(*colour->palette()->colors[k % 8]);
    book.advance(100);
    book.tap(*colour->colorObj()[k]);
    book.advance(200);
    EXPECT_TRUE(colour->colorObj()[k]->solved) << "any swatch colours region " << k + 1;
    // Stays hidden up to region 10 (k = 9) and changes to Waiting with region 11.
    EXPECT_EQ(page->bravo->phase(), k < 10 ? BravoBase::Phase::Hidden : BravoBase::Phase::Waiting) << k + 1;
  }
  // The overlay moves from Waiting to Shown by itself as time passes, without a further tap.
  book.advance(2500);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Shown);
  book.close();
}

// In the twelve-card set picture 57 comes before 56: card 10 is picture 57, and its
// sound button plays the object's sound "10".
TEST(Units2to6Pages, Unit3CardTenPlaysSoundTenOverPicture57) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit3", 3, 4);
  ASSERT_TRUE(page);
  auto cards = std::dynamic_pointer_cast<FlashcardsExercise>(page->exercise);
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->flashcards().size(), 12u);
  // Index 9 is card 10: seven cards for pictures 11 to 17, then 54, 55 and 57.
  auto card = cards->flashcards()[9];
  EXPECT_EQ(card->pictureId(), 57);
  EXPECT_EQ(cards->flashcards()[10]->pictureId(), 56);
  book.tap(*card);
  book.advance(2000);  // the flight to the centre, the backdrop
  // Compares the pointers, so the selected card must be the very one tapped and not another with
  // the same picture.
  ASSERT_EQ(cards->selection()->card(), card);
  ASSERT_EQ(cards->selection()->soundButtons().size(), 1u);
  auto& button = *cards->selection()->soundButtons()[0];
  EXPECT_EQ(button.buttonName(), "10");
  book.tap(*button.button());
  book.advance(100);
  // The glow serves as the sign that the sound is playing, which is why it is checked both during
  // the sound and after it.
  EXPECT_TRUE(button.hasGlow()) << "the object's sound 10 plays";
  book.advance(3000);
  EXPECT_FALSE(button.hasGlow()) << "and ends";
  book.close();
}

// Joining start 1 to end 2 makes end 2 wrong; the right joins make every end right and
// the bar's check celebrates.
TEST(Units2to6Pages, Unit4MatchingJudgesEachEndByItsOwnStart) {
  HeardSounds heard;
  ExerciseBaseServices::Scoped scope(nullptr, nullptr, nullptr, &heard);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit4", 3, 2);
  ASSERT_TRUE(page);
  auto match = std::dynamic_pointer_cast<MatchingExercise>(page->exercise);
  ASSERT_TRUE(match);
  ASSERT_EQ(match->starts().size(), 2u);
  ASSERT_EQ(match->ends().size(), 5u);
  // Takes indexes counted from 0, so join(0, 1) joins start 1 to end 2. The start is tapped first,
  // then the end.
  auto join = [&](std::size_t start, std::size_t end) {
    book.tap(*match->starts()[start]);
    book.advance(100);
    book.tap(*match->ends()[end]);
    book.advance(100);
  };
  book.advance(5000);  // the hint to listen fades
  join(0, 1);
  MatchingEndObject& end2 = *match->ends()[1];
  // matched says that the end is joined to some start, solved that it is the right one. A wrong
  // join sets the first without the second, and the check button is enabled all the same.
  EXPECT_TRUE(end2.matched);
  EXPECT_FALSE(end2.solved);
  ASSERT_EQ(end2.checkBtn->state(), "enabled");
  book.tap(*end2.checkBtn);
  book.advance(200);
  EXPECT_EQ(end2.checkBtn->state(), "wrong");
  EXPECT_EQ(heard.wrong, 1);
  // Unchecked and unjoined, then joined to start 2.
  book.tap(*end2.checkBtn);
  book.advance(100);
  // Tapping the joined end and then its start takes the join off, the reverse of the order in
  // which it was made. End 2 is then free for start 2.
  book.tap(end2);
  book.advance(100);
  book.tap(*match->starts()[0]);
  book.advance(100);
  EXPECT_FALSE(end2.matched);
  join(1, 1);
  EXPECT_TRUE(end2.solved);
  // A start stays usable after a join: start 1 serves ends 1, 3 and 5. End 2 is already right, so
  // these four joins complete the page.
  join(0, 0);
  join(0, 2);
  join(1, 3);
  join(0, 4);
  for (const auto& e : match->ends()) EXPECT_TRUE(e->solved) << e->i;
  ASSERT_TRUE(book.tapBar("naviBar_check"));
  book.advance(300);
  EXPECT_EQ(match->correctNum(), 5);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

TEST(Units2to6Pages, Unit3CirclingFindsTheFourShapes) {
  HeardSounds heard;
  ExerciseBaseServices::Scoped scope(nullptr, nullptr, nullptr, &heard);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit3", 4, 2);
  ASSERT_TRUE(page);
  auto circle = std::dynamic_pointer_cast<CircleExercise>(page->exercise);
  ASSERT_TRUE(circle);
  ASSERT_EQ(circle->objects().size(), 8u);
  // Object 1 is one of the four whose answer is false.
  book.tap(*circle->objects()[0]);
  book.advance(100);
  EXPECT_EQ(heard.wrong, 1);
  EXPECT_EQ(circle->objects()[0]->alpha(), 0) << "a wrong choice shows no mark";
  // Indexes 4 to 7 are objects 5 to 8, the marks that unit 3's table gives as right.
  for (std::size_t k = 4; k < 8; ++k) {
    book.tap(*circle->objects()[k]);
    book.advance(100);
    EXPECT_EQ(circle->objects()[k]->alpha(), 1) << k;
  }
  EXPECT_EQ(heard.correct, 4);
  EXPECT_TRUE(circle->isComplete());
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

// Area 1 is taken from the start: the pupil begins on area 2; each area in turn shows its
// arrow, an area out of turn plays the wrong sound.
TEST(Units2to6Pages, Unit6FollowBeginsOnTheSecondArea) {
  HeardSounds heard;
  ExerciseBaseServices::Scoped scope(nullptr, nullptr, nullptr, &heard);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit6", 8, 1);
  ASSERT_TRUE(page);
  auto follow = std::dynamic_pointer_cast<FollowExercise>(page->exercise);
  ASSERT_TRUE(follow);
  ASSERT_EQ(follow->items().size(), 6u);
  ASSERT_EQ(follow->arrows().size(), 5u);
  EXPECT_TRUE(follow->items()[0].taken);
  EXPECT_EQ(follow->nextMC(), 2);
  book.tap(*follow->items()[3].click);  // area 4, out of turn
  book.advance(100);
  EXPECT_EQ(heard.wrong, 1);
  EXPECT_EQ(follow->arrowsShown(), 0);
  // Begins at index 1 because area 1 is taken already. After the tap on index a there are a
  // arrows: area 2 (a = 1) shows arrow 1, stored at index 0.
  for (std::size_t a = 1; a < 6; ++a) {
    book.tap(*follow->items()[a].click);
    book.advance(100);
    EXPECT_EQ(follow->arrowsShown(), static_cast<int>(a));
    EXPECT_TRUE(follow->arrows()[a - 1].picture->visible()) << "arrow " << a;
  }
  // Five for six areas: area 1 was given from the start and earned no sound.
  EXPECT_EQ(heard.correct, 5);
  EXPECT_TRUE(follow->isSolved);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

// Unit 5's part 5 offers four objects, the video lesson and picture karaoke twice; the
// bar's next button walks them and stops at the fourth.
TEST(Units2to6Pages, Unit5Part5HasFourObjects) {
  EXPECT_EQ(PartContainerParams::getParameters("unit", 5, 5).objsNo(), 4);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit5", 5, 1);
  ASSERT_TRUE(page);
  const std::vector<std::string> kinds{D, KI, D, KI};
  for (int obj = 1; obj <= 4; ++obj) {
    auto r = book.report();
    EXPECT_EQ(book.home().objNo, obj);
    // The report is compared as a whole list, so a second exercise on the page would fail as well
    // as a wrong one.
    EXPECT_EQ(r.exercises, std::vector<std::string>{kinds[static_cast<std::size_t>(obj - 1)]}) << obj;
    EXPECT_EQ(r.topLine1, "Family and friends");
    EXPECT_EQ(r.topLine2, "Lesson 5");
    // Odd objects are the video lessons, objects 1 and 3.
    if (obj % 2 == 1) {
      EXPECT_EQ(book.bar().naviBar_video->state(), "enabled") << "the video lesson of object " << obj;
    }
    if (obj == 4) {
      // tapBar tells whether the press went through; at the last object it must not.
      EXPECT_FALSE(book.tapBar("naviBar_next")) << "the last object of the part";
      break;
    }
    ASSERT_TRUE(book.tapBar("naviBar_next")) << obj;
    // Lets the next page open before the following round reports on it.
    book.advance(1500);
  }
  book.close();
}

// Past the cases: spare cases build nothing and say nothing; other numbers trace the
// unit's load error; both leave an empty page with its celebration overlay.
TEST(Units2to6Pages, SpareCasesAreSilentAndOtherPositionsTraceTheLoadError) {
  struct Position {
    int unit, part, obj;
    // True for a listed spare position, false for one the unit does not know.
    bool spare;
  };
  // The rows probe both sides of the limits: in unit 3 part 2 object 4 is spare and object 6 is
  // unknown. Parts 0 and 9 lie outside the eight parts.
  const std::vector<Position> positions{
      {2, 1, 4, false}, {2, 9, 1, false}, {3, 1, 4, false}, {3, 2, 4, true}, {3, 7, 5, true},
      {3, 2, 6, false}, {4, 1, 5, true},  {4, 8, 6, false}, {5, 5, 5, true}, {5, 4, 3, true},
      {6, 1, 6, true},  {6, 1, 7, false}, {6, 6, 5, true},  {6, 0, 1, false},
  };
  testing_support::BookPages book;
  for (const auto& p : positions) {
    SCOPED_TRACE("unit " + std::to_string(p.unit) + " part " + std::to_string(p.part) + " object " +
                 std::to_string(p.obj));
    EXPECT_EQ(unit(p.unit).isSpare(p.part, p.obj), p.spare);
    // Traces gather over the life of the book, so they are cleared before each opening. Otherwise
    // the error of {2, 9, 1} would still be found at the spare {3, 2, 4}.
    book.traces().clear();
    auto page = book.open("UnitTypes.Unit.Unit" + std::to_string(p.unit), p.part, p.obj);
    ASSERT_TRUE(page);
    const std::string error = "Unit " + std::to_string(p.unit) + " Exercise Load Error !!!";
    // One expectation covers both kinds: the load error must appear for an unknown position and
    // must be absent for a spare one.
    EXPECT_EQ(book.traces().contains(error), !p.spare);
    EXPECT_EQ(page->childrenEx, 0);
    EXPECT_TRUE(page->exercisesArray.empty());
    EXPECT_TRUE(page->bravo);
    auto r = book.report();
    EXPECT_EQ(r.topLine1, "");
    EXPECT_EQ(r.topLine2, "");
    book.close();
  }
}

// The picture karaoke of the demo book lights the unit's own words.
TEST(Units2to6Pages, TheDemoPictureKaraokeAndPuzzleOpenWithTheUnitsWords) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit6", 1, 2);
  ASSERT_TRUE(page);
  auto karaoke = std::dynamic_pointer_cast<KaraokeImageExercise>(page->exercise);
  ASSERT_TRUE(karaoke && karaoke->params());
  // One object for each of the page's words, cat, dog and bird.
  EXPECT_EQ(karaoke->params()->karaokeObjects().size(), 3u);
  for (const auto& line : book.traces().lines()) EXPECT_FALSE(isErrorTrace(line)) << line;
  book.close();

  page = book.open("UnitTypes.Unit.Unit2", 8, 3);
  ASSERT_TRUE(page);
  auto puzzle = std::dynamic_pointer_cast<Puzzle>(page->exercise);
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->pieces().size(), 16u);
  book.close();
}

// The linked picture karaoke (the second form) takes a page's words the same way: three
// things and the first two together, each window inside the page sound.
TEST(Units2to6Tables, TheLinkedPictureKaraokeOfTheDemoBookTakesThePagesWords) {
  // The table is a copy and o is not inserted in it. The declaration takes its words from the
  // object passed in, while the position merely says where it would stand.
  PageTable t = unit(2);
  ObjectRecord o;
  ItemRecord linked;
  linked.kind = "KaraokeImageExercise2";
  linked.args = {{"notification", kAudioPlayer}, {"text", ""}};
  linked.demo = {{"words", {"pen", "book", "bag"}}};
  o.items = {linked};
  ExercisePosition at;
  at.unitType = "unit";
  at.unitNo = 2;
  at.partNo = 1;
  at.objNo = 2;
  AssetDeclarations out;
  std::vector<std::string> errors;
  declareDemoObject(t, o, at, out, &errors);
  EXPECT_TRUE(errors.empty());
  std::string xml;
  for (const auto& f : out.files)
    if (f.fileName == "obj_params.xml") xml = f.contents;
  for (const char* w : {"[pen]", "[book]", "[bag]", "[pen and book]"}) EXPECT_NE(xml.find(w), std::string::npos) << w;
  EXPECT_EQ(xml.find("friends"), std::string::npos);
  double pageMs = 0;
  std::string together;
  for (const auto& s : out.sounds) {
    // obj2 is the page sound, named after the object number set above. The longest minimum length
    // found under that name is kept as the limit for the windows.
    if (s.name == "obj2") pageMs = std::max(pageMs, s.minMs);
    // The three words take sound_1 to sound_3, so the pair is the fourth.
    if (s.name == "sound_4") together = s.words;
  }
  EXPECT_EQ(together, "pen and book");
  // Every window "from-to" strictly inside the page sound.
  for (std::size_t p = xml.find("times=\""); p != std::string::npos; p = xml.find("times=\"", p + 1)) {
    // The searched text is seven characters long, so p + 7 is where the first number starts. stod
    // stops at the dash, and the second number is read from just after it: times="500-1200" gives
    // 500 and 1200.
    const double from = std::stod(xml.substr(p + 7));
    const double to = std::stod(xml.substr(xml.find('-', p + 7) + 1));
    EXPECT_TRUE(0 < from && from < to && to < pageMs) << from << "-" << to << " in " << pageMs;
  }
}

// The drag-and-drop with audio buttons: the page counts two exercises, the bar's check
// covers the drag-and-drop alone, and the answers are 4, 5, 1, 3, 2.
TEST(Units2to6Pages, Unit4DragAndDropWithAudioButtonsIsCheckedAlone) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit4", 4, 1);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  auto buttons = std::dynamic_pointer_cast<AudioButtonExercise>(page->exercise);
  ASSERT_TRUE(buttons) << "the last exercise added is the audio buttons";
  // The exercises are kept in the order they were added, so the drag-and-drop is at index 0 while
  // page->exercise points to the last one.
  auto dnd = std::dynamic_pointer_cast<DragAndDropPicturesExercise>(page->exercisesArray[0]);
  ASSERT_TRUE(dnd);
  ASSERT_EQ(dnd->targets().size(), 5u);
  // copies is indexed by source and then by copy, so this counts the sources.
  ASSERT_EQ(dnd->copies().size(), 5u);
  ASSERT_EQ(buttons->buttonCount(), 5u);

  // A button plays its sound with its playing frame.
  book.tap(*buttons->button(2));
  book.advance(100);
  EXPECT_EQ(buttons->button(2)->currentFrame(), AudioButtonExercise::PLAYING);
  book.advance(2000);
  EXPECT_EQ(buttons->button(2)->currentFrame(), AudioButtonExercise::IDLE);

  const int answers[] = {4, 5, 1, 3, 2};
  // All three arguments are indexes counted from 0, whereas answers holds source numbers counted
  // from 1; hence the subtraction of 1 at the call.
  auto place = [&](std::size_t source, std::size_t copy, std::size_t target) {
    book.tap(*dnd->copies()[source][copy]);
    book.advance(100);
    book.tap(*dnd->targets()[target]);
    book.advance(300);
  };
  // Source 1 on target 1 (it takes source 4): the bar's check says wrong.
  place(0, 0, 0);
  // Targets 2 to 5 get their own sources 5, 1, 3 and 2. All five targets are then filled and four
  // are right, which the two counts below tell apart.
  for (std::size_t t = 1; t < 5; ++t) place(static_cast<std::size_t>(answers[t] - 1), 0, t);
  EXPECT_EQ(dnd->activeNum(), 5);
  ASSERT_TRUE(book.tapBar("naviBar_check"));
  book.advance(300);
  EXPECT_EQ(dnd->correctNum(), 4);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  // Unchecked (a second press); source 1 back home, a copy of source 4 in its place.
  auto check = book.bar().button("naviBar_check");
  ASSERT_TRUE(check);
  // After a check that found an error the button is left pressed. The next tap releases it, so
  // that the later tapBar starts a new check.
  EXPECT_EQ(check->state(), "pressed");
  book.tap(*check->button);
  book.advance(300);
  book.tap(*dnd->targets()[0]);
  book.advance(100);
  book.tap(*dnd->copies()[0][1]);
  book.advance(300);
  // Any copy of a source will do: the second copy of source 4 is as right on target 1 as the first
  // would be.
  place(3, 1, 0);
  ASSERT_TRUE(book.tapBar("naviBar_check"));
  book.advance(300);
  EXPECT_EQ(dnd->correctNum(), 5);
  EXPECT_EQ(dnd->totalNum(), 5) << "the audio buttons count nothing";
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  book.close();
}

// The story of unit 5 while its page audio plays: the pane goes down for the middle
// window and back to the top for the closing one, the lines lit in turn.
TEST(Units2to6Pages, Unit5StoryScrollsWithThePageAudio) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit5", 7, 1);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->childrenEx, 1) << "the pane is not registered";
  auto story = std::dynamic_pointer_cast<KaraokeScrollExercise>(page->exercise);
  ASSERT_TRUE(story && story->scrollPane());
  auto r = book.report();
  EXPECT_EQ(r.children, std::vector<std::string>{"MyScrollPane"});
  EXPECT_EQ(r.topLine2, "Lesson 7");
  book.advance(5000);  // the hint to listen fades
  AudioPlayer& player = *book.bar().audioPlayer;
  book.tap(*player.playButton());
  // Runs frames of 20 until the player is playing at or past ms. It gives up after 2000 frames,
  // 40000 of book time, so a stalled player fails the test instead of hanging it.
  auto playUntil = [&](double ms) {
    for (int i = 0; i < 2000 && !(player.state() == "isPlaying" && player.audioPosition() >= ms); ++i)
      book.app().headless().frame(20);
    // The position is tested again because the loop can also end at its limit.
    return player.audioPosition() >= ms;
  };
  const json times = setting(itemAt(unit(5), 7, 1, 1), "setScrollTimes");
  // Both moments lie 300 past a window's start, so the scroll it asks for has been triggered.
  // times[1][0] is the one window of the second position, times[0][1] the closing window of the
  // top position.
  const double middle = times[1][0][0].get<double>() + 300, closing = times[0][1][0].get<double>() + 300;
  ASSERT_TRUE(playUntil(middle));
  book.advance(20);
  // The target is optional, being empty until a first scroll, so it is compared with a filled
  // optional.
  EXPECT_EQ(story->lastScrollTarget(), std::optional<double>(520));
  EXPECT_EQ(story->txtKaraokeArray().isLit(3), true) << "the first line of the second screen";
  ASSERT_TRUE(playUntil(closing));
  book.advance(20);
  EXPECT_EQ(story->lastScrollTarget(), std::optional<double>(0));
  book.close();
}
