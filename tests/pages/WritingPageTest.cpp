// The writing pages: their three objects as the pages list them, the story's gaps and
// choice marks over the words its lines print, and plays on the running book: the model
// text scrolls, the story is solved by taps and the bar's check celebrates over both
// exercises, the free writing has nothing to check, part 2 builds nothing.
#include <gtest/gtest.h>

#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "components/MyScrollPane.hpp"
#include "components/Wordlist.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "exercises/choose/MultipleChoiceSentence.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "exercises/drag/DragObject.hpp"
#include "exercises/drag/DropObject.hpp"
#include "ShortPageChecks.hpp"
#include "TableExpect.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
// The lookup's result is dereferenced directly, so n must be a unit the tables hold; the tests
// here ask for 1 and 2.
const PageTable& writing(int n) { return *PageTables::find("Writing", n); }

// What the two units differ in; the rest of each table is expected to be alike. Slots and choices
// count from 1, so the tests subtract 1 before indexing. The answers and the worked slot together
// use each of the seven slots once: in unit 1 the gaps take 1, 2, 7, 3, 4 and 6, and 5 is the
// worked example.
struct Unit {
  int number;
  std::vector<int> answers;
  int workedSlot;
  // Both are x, y positions, of the first gap and of the button beside it.
  std::vector<double> firstGap, firstButton;
  // One number serves both sentences, as the right choice stands at the same place in each.
  int correctChoice;
  double modelHeight, rubrikX;
};
const std::vector<Unit> kUnits{{1, {1, 2, 7, 3, 4, 6}, 5, {418, 246.8}, {370.05, 250.4}, 2, 1300, 432},
                               {2, {6, 7, 3, 4, 2, 5}, 1, {478.2, 207.8}, {435.05, 211.8}, 1, 1357, 334}};

// Joins positions and sizes by index into x, y, width, height. The loop follows xy, so sizes must
// have at least as many entries.
std::vector<std::vector<double>> rects(const nlohmann::json& xy, const nlohmann::json& sizes) {
  std::vector<std::vector<double>> out;
  for (std::size_t i = 0; i < xy.size(); ++i) out.push_back({xy[i][0], xy[i][1], sizes[i][0], sizes[i][1]});
  return out;
}
}  // namespace

// Reads the tables alone and opens no book, so a wrong value shows here apart from any fault in
// building or playing the page.
TEST(WritingTables, TheThreeObjectsOfBothUnits) {
  for (const Unit& u : kUnits) {
    const PageTable& t = writing(u.number);
    SCOPED_TRACE("Writing" + std::to_string(u.number));
    // Each case gives part, object and its items. The two names with ">" are what the pane holds,
    // read below as content[0] and content[1], and not items beside it.
    expectCases(t, {{1, 1, {"MyScrollPane", ">Quad", ">DisplayExercise"}, std::nullopt},
                    {1, 2, {"DragAndDropExercise", "MultipleChoiceExercise", "ScoreBox"}, std::nullopt},
                    {1, 3, {"WriteExercise"}, std::nullopt}});
    EXPECT_EQ(t.loadingTrace, "Writing {unit}, loading exercise : {obj}/{objs}");
    EXPECT_EQ(t.objectDefaultTrace, "Writing {unit} Exercise Load Error !!!");
    EXPECT_EQ(t.defaultTraceFor(u.number, 2, 1), "") << "part 2 is silent";
    // Object 4 is one past the three that part 1 has, so the default message applies, with {unit}
    // replaced by the number.
    EXPECT_EQ(t.defaultTraceFor(u.number, 1, 4), "Writing " + std::to_string(u.number) + " Exercise Load Error !!!");
    EXPECT_TRUE(t.withWordlist);
    EXPECT_FALSE(t.find(1, 1)->videoHook || t.find(1, 2)->videoHook || t.find(1, 3)->videoHook);

    // The model text: a white page of the unit's height, the picture at the top left.
    const ItemRecord& pane = itemAt(t, 1, 1, 0);
    EXPECT_EQ(pane.args["verticalLayout"], false);
    EXPECT_EQ(pane.content[0].args["height"], u.modelHeight);
    EXPECT_EQ(pane.content[1].settings["rubrik"]["exists"], false);
    EXPECT_EQ(pane.content[1].settings["background"], nlohmann::json::parse(R"({"exists":true,"x":0,"y":0,"percent":1})"));

    // The story: seven slots in a row, six tiles of each but the worked example's.
    const ItemRecord& dnd = itemAt(t, 1, 2, 0);
    const ItemRecord& mc = itemAt(t, 1, 2, 1);
    EXPECT_EQ(setting(dnd, "setAnswers"), nlohmann::json(u.answers));
    nlohmann::json copies = nlohmann::json::array();
    // The list has one count for each slot, in slot order: unit 1 expects 6, 6, 6, 6, 0, 6, 6.
    for (int s = 1; s <= 7; ++s) copies.push_back(s == u.workedSlot ? 0 : 6);
    EXPECT_EQ(setting(dnd, "setDropMCsTimes"), copies);
    std::vector<double> bankX;
    for (const auto& p : setting(dnd, "setDropMCsXY")) {
      bankX.push_back(p[0]);
      EXPECT_EQ(p[1], 79.95);
    }
    EXPECT_EQ(bankX, (std::vector<double>{52, 187.8, 322.6, 457.4, 592.2, 727, 862.2}));
    // Stops the test on a wrong size, because the lines below index the first gap and then all
    // six.
    ASSERT_EQ(setting(dnd, "setHitMCsXY").size(), 6u);
    EXPECT_EQ(setting(dnd, "setHitMCsXY")[0].get<std::vector<double>>(), u.firstGap) << "where the page puts it";
    EXPECT_NEAR(setting(dnd, "setHitButtonsXY")[0][0].get<double>(), u.firstButton[0], 1e-9);
    EXPECT_NEAR(setting(dnd, "setHitButtonsXY")[0][1].get<double>(), u.firstButton[1], 1e-9);
    for (std::size_t g = 0; g < 6; ++g) {
      // For the first gap of unit 1 the distance is 418 - 370.05 = 47.95, and for unit 2 it is
      // 478.2 - 435.05 = 43.15, so the two units come close to both ends of the allowed range.
      const double gx = setting(dnd, "setHitMCsXY")[g][0], bx = setting(dnd, "setHitButtonsXY")[g][0];
      EXPECT_GE(gx - bx, 43) << "a gap's button stands 43 to 48 left of it";
      EXPECT_LE(gx - bx, 48);
      // Ties the solved text of a gap to the tile that fills it. In unit 1 the third gap has
      // answer 7, so its final text must equal the tile text at index 6.
      EXPECT_EQ(setting(dnd, "setFinalTexts")[g], setting(dnd, "setDropMCsTexts")[u.answers[g] - 1]);
    }
    EXPECT_EQ(setting(dnd, "setHitButtonsScale"), nlohmann::json::array({0.9, 0.9, 0.9, 0.9, 0.9, 0.9}));
    EXPECT_EQ(setting(dnd, "addClickBG"), true);
    EXPECT_EQ(setting(dnd, "setTextsFormat"), nlohmann::json::parse(R"(["VAG Rounded Std Light", 20, true])"));
    EXPECT_EQ(setting(dnd, "filterColor"), 0x0000FF);
    EXPECT_EQ(setting(dnd, "drBackground"), false);
    EXPECT_EQ(setting(mc, "setCorrectSentenceChoices"), nlohmann::json::array({u.correctChoice, u.correctChoice}));
    EXPECT_EQ(setting(mc, "setHelp"), nlohmann::json::parse("[false, 2, 1]"));
    EXPECT_EQ(setting(mc, "setChoicesColors"), nlohmann::json::parse("[[3, 3], [3, 3]]"));
    // The score box names both exercises, which is why the play below expects one total of 8 and
    // not two separate scores.
    EXPECT_EQ(itemAt(t, 1, 2, 2).args["exercises"], nlohmann::json::parse(R"(["mc", "dnd"])"));

    // What stands over the story's lines stands over what they print for it: each gap
    // over a blank, each choice mark over a bold word; three pairs, the first unmarked.
    const std::string where = "Writing" + std::to_string(u.number) + " story";
    expectTextsInsidePage(dnd, where);
    expectOver(rects(setting(dnd, "setHitMCsXY"), setting(dnd, "setHitMCsDimensions")), blanksOf(dnd), where);
    // Flattens sentence by choice into four rectangles: both choices of the first sentence, then
    // both of the second.
    std::vector<std::vector<double>> marks;
    for (int s = 0; s < 2; ++s)
      for (int c = 0; c < 2; ++c)
        marks.push_back({setting(mc, "setChoicesXY")[s][c][0], setting(mc, "setChoicesXY")[s][c][1],
                         setting(mc, "setChoicesDimensions")[s][c][0], setting(mc, "setChoicesDimensions")[s][c][1]});
    expectOver(marks, boldWordsOf(dnd), where);
    std::size_t pairs = 0;
    // Adds a bool for each bold word. A pair counts whether its slash is printed inside a longer
    // text or stands as a word alone. The result is one more than the two sentences that have
    // marks.
    for (const auto& w : boldWordsOf(dnd)) pairs += w.text.find(" / ") != std::string::npos || w.text == "/";
    EXPECT_EQ(pairs, 3u);
    EXPECT_EQ(setting(dnd, "customTexts").size(), u.number == 1 ? 10u : 9u) << "the story's lines and the worked example";

    // Free writing: one free box under the unit's heading and eleven ruled lines.
    const ItemRecord& write = itemAt(t, 1, 3, 0);
    // The cast writes the x as a whole number, giving "x":432 for unit 1. It would drop a
    // fraction, so rubrikX must stay whole.
    EXPECT_EQ(write.settings["rubrik"], nlohmann::json::parse("{\"x\":" + std::to_string(static_cast<int>(u.rubrikX)) +
                                                              ",\"y\":18,\"scale\":1}"));
    EXPECT_FALSE(write.settings.contains("background"));
    const auto& box = write.settings["addSentence"][0]["texts"][0];
    // No answer is listed, in keeping with the play below, where the exercise reports itself free
    // and the check button stays off.
    EXPECT_EQ(box["answers"], nlohmann::json::array());
    EXPECT_EQ(box["maxChars"], 834);
    EXPECT_EQ(box["wordWrap"], true);
    EXPECT_EQ(box["vAlign"], "top");
    // Twelve texts are the eleven lines and the heading. The heading comes last, at index 11, so
    // the size is asserted before it is read.
    ASSERT_EQ(write.settings["customTexts"].size(), 12u);
    EXPECT_EQ(write.settings["customTexts"][11]["text"], u.number == 1 ? "A story" : "One day");
  }
}

TEST(WritingPage, TheModelTextRegistersNothingAndScrolls) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Writing.Writing1", 1, 1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Writing 1, loading exercise : 1/3"));
  auto r = book.report();
  // The pane and the display exercise are both children of the page, yet neither counts as an
  // exercise to be scored.
  EXPECT_EQ(r.childrenEx, 0);
  EXPECT_EQ(r.children, (std::vector<std::string>{"MyScrollPane", "DisplayExercise"}));
  // A plain pointer into the page's children, good only while the page is open; the last use comes
  // before the book is closed.
  MyScrollPane* pane = nullptr;
  for (const auto& c : page->children())
    if (auto* p = dynamic_cast<MyScrollPane*>(c.get())) pane = p;
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->scrollValue(), 0);
  // A drag up the page scrolls the text.
  auto& app = book.app().headless();
  app.press(512, 550);
  // Six steps of 60 take the finger from y 550 to 190, where it is released, with 20 ms between
  // moves so that the drag spreads over 120 ms of book time.
  for (int i = 1; i <= 6; ++i) {
    app.move(512, 550 - 60 * i);
    book.advance(20);
  }
  app.release(512, 190);
  // Gives the pane time to settle. The bound of 100 is well under the 360 pixels of the drag, so
  // the test asks that the text moved and not exactly how far.
  book.advance(800);
  EXPECT_GT(pane->scrollValue(), 100);
  // A word list is built, and its button stays off: this unit type has no words.
  EXPECT_TRUE(page->wordlist);
  EXPECT_EQ(book.bar().naviBar_wordlist->state(), "disabled");
  EXPECT_EQ(book.bar().naviBar_check->state(), "disabled");
  book.close();
}

TEST(WritingPage, TheStoryIsSolvedByTapsAndTheBarCelebratesOverBothExercises) {
  for (const Unit& u : kUnits) {
    SCOPED_TRACE("Writing" + std::to_string(u.number));
    // A new book for each unit, closed at the end of the round, so no score or solved gap carries
    // over.
    testing_support::BookPages book;
    auto page = book.open("UnitTypes.Writing.Writing" + std::to_string(u.number), 1, 2);
    ASSERT_TRUE(page);
    auto r = book.report();
    // The object lists three items but only two count as exercises; the score box is reported
    // apart.
    EXPECT_EQ(r.childrenEx, 2);
    ASSERT_EQ(r.scoreBoxes.size(), 1u);
    // The pair is points reached and points possible: 0 of 8 now, 8 of 8 after the check.
    EXPECT_EQ(r.scoreBoxes[0], (std::pair<int, int>{0, 8})) << "six gaps and two choices";
    // The array keeps the order of the object's list, so drag and drop is at 0 and multiple choice
    // at 1. If that order changed, the casts would give null and the assert below would stop the
    // test.
    auto dnd = std::dynamic_pointer_cast<DragAndDropExercise>(page->exercisesArray[0]);
    auto mc = std::dynamic_pointer_cast<MultipleChoiceExercise>(page->exercisesArray[1]);
    ASSERT_TRUE(dnd && mc);
    EXPECT_EQ(page->exercise, page->exercisesArray[1]) << "the multiple choice is the page's exercise";
    ASSERT_EQ(dnd->gaps().size(), 6u);
    EXPECT_TRUE(dnd->chips()[static_cast<std::size_t>(u.workedSlot - 1)].empty()) << "the worked example has no tile";

    for (std::size_t g = 0; g < 6; ++g) {
      const auto& tiles = dnd->chips()[static_cast<std::size_t>(u.answers[g] - 1)];
      DragObject* tile = nullptr;
      // A slot holds several copies of its tile, and only a visible one can be tapped. The loop
      // keeps the last visible one; a slot with none left fails the assert.
      for (const auto& c : tiles)
        if (c->visible()) tile = c.get();
      ASSERT_TRUE(tile) << g;
      // Placing takes two taps, first the tile and then its gap, with the clock moved on between
      // them.
      book.tap(*tile);
      book.advance(100);
      book.tap(*dnd->gaps()[g]);
      book.advance(200);
      EXPECT_TRUE(dnd->gaps()[g]->occupied) << g;
    }
    for (const auto& s : mc->sentences()) {
      book.tap(*s->choice[static_cast<std::size_t>(u.correctChoice - 1)]);
      book.advance(200);
    }
    // Has to come before the bar is tapped: at this point all eight answers are in place, and only
    // the check may start the celebration.
    EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Waiting) << "neither exercise celebrates by itself";
    ASSERT_TRUE(book.tapBar("naviBar_check"));
    book.advance(300);
    // Six from the gaps and two from the choices; the score box must show the same sum.
    EXPECT_EQ(dnd->correctNum() + mc->correctNum(), 8);
    EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{8, 8}));
    EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
    book.close();
  }
}

TEST(WritingPage, FreeWritingHasNothingToCheckAndPartTwoIsSilent) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Writing.Writing2", 1, 3);
  ASSERT_TRUE(page);
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  EXPECT_TRUE(write->isFree());
  EXPECT_TRUE(book.report().scoreBoxes.empty());
  ASSERT_EQ(write->sentences().size(), 1u);
  // Sentences are indexed from 0 but their inputs are numbered from 1, so input(1) is the single
  // box.
  type(*write->sentences()[0]->input(1), "One day I went to the zoo with my friends.");
  book.advance(200);
  EXPECT_EQ(book.bar().naviBar_check->state(), "disabled") << "a free story is not checked";
  EXPECT_EQ(write->sentences()[0]->input(1)->text(), "One day I went to the zoo with my friends.");
  book.close();

  // The searches below go through the whole log, so the lines from opening part 1 must be gone
  // first.
  book.traces().clear();
  page = book.open("UnitTypes.Writing.Writing2", 2, 1);
  ASSERT_TRUE(page);
  // The match ends at the slash and leaves the total open. The loading line is still written for
  // part 2, but no error line may follow it.
  EXPECT_TRUE(book.traces().contains("Writing 2, loading exercise : 1/"));
  EXPECT_FALSE(book.traces().contains("Exercise Load Error"));
  EXPECT_EQ(page->childrenEx, 0);
  EXPECT_TRUE(page->wordlist);
  book.close();
}
