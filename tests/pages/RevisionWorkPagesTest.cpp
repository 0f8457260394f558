// The activity book revision pages: six units of objects chosen by the object number,
// each scored object under one score box, the static texts in their roles and the
// standard settings of every kind; then a few of them played on the running book.
#include <gtest/gtest.h>

#include "TableExpect.hpp"
#include "TextTableExpect.hpp"
#include "components/BravoBase.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/WriteTextField.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/drag/DragAndDropCategoriesExercise.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/TextLines.hpp"

using namespace ebook;
using namespace page_testing;
using json = nlohmann::json;

namespace {
// The result of find is dereferenced without a test, so n must be a unit with a table; 1 to 6 are
// used here.
const PageTable& revision(int n) { return *PageTables::find("RevisionWork", n); }
// The part is fixed at 1. The item matters only where an object holds more than one exercise, as
// object 3 of unit 3 does with its word bank at 0 and its writing at 1.
const ItemRecord& at(int unit, int obj, std::size_t item = 0) { return itemAt(revision(unit), 1, obj, item); }

const std::string kWrite = "WriteExercise", kWords = "DragAndDropExercise", kCategories = "DragAndDropCategoriesExercise",
                  kChoose = "MultipleChoiceExercise", kMatch = "MatchingExercise", kScore = "ScoreBox";

std::vector<std::size_t> boxesPerSentence(const ItemRecord& r) {
  std::vector<std::size_t> out;
  for (const auto& s : setting(r, "addSentence")) out.push_back(s["texts"].size());
  return out;
}
std::vector<std::size_t> ones(std::size_t n) { return std::vector<std::size_t>(n, 1); }
// Counts the answers that contain the typographic apostrophe, not the signs themselves: an answer
// with two of them adds 1. Where a box accepts several answers, each one that has the sign is
// counted.
int apostrophes(const ItemRecord& r) {
  int n = 0;
  for (const auto& sentence : writingAnswers(r))
    for (const auto& a : sentence) n += a.find("\u2019") != std::string::npos;
  return n;
}
// The text is inserted into what the box already holds and does not replace it, so a caller who
// corrects a box empties it first.
void type(WriteTextField& input, const std::string& text) {
  input.setFocus();
  input.insertText(text);
}
}  // namespace

TEST(RevisionWorkTables, EveryUnitHasItsObjectsAndOneScoreBoxForEachScoredOne) {
  const std::vector<std::string> write{kWrite, kScore}, words{kWords, kScore}, choose{kChoose, kScore}, match{kMatch, kScore},
      sort{kCategories, kScore};
  // The colouring objects stand alone, without a score box, because a free colouring has nothing
  // to score.
  expectCases(revision(1), {{1, 1, {"ColorClickExercise"}, {}}, {1, 2, {"ColorClickExercise"}, {}}});
  // The third argument lists the spare positions. Object 7 of unit 2 has no items and yet must not
  // trace a load error, unlike object 8.
  expectCases(revision(2), {{1, 1, write, {}}, {1, 2, write, {}}, {1, 3, write, {}}, {1, 4, words, {}}, {1, 5, write, {}},
                            {1, 6, write, {}}},
              {{1, 7}});
  // Object 3 holds two exercises under one score box. The order is kept on the page: the word bank
  // is built first and the writing exercise after it.
  expectCases(revision(3), {{1, 1, words, {}}, {1, 2, choose, {}}, {1, 3, {kWords, kWrite, kScore}, {}}, {1, 4, match, {}},
                            {1, 5, write, {}}, {1, 6, write, {}}, {1, 7, words, {}}});
  expectCases(revision(4), {{1, 1, write, {}}, {1, 2, match, {}}, {1, 3, write, {}}, {1, 4, choose, {}}, {1, 5, words, {}},
                            {1, 6, write, {}}, {1, 7, write, {}}, {1, 8, words, {}}});
  expectCases(revision(5), {{1, 1, sort, {}}, {1, 2, write, {}}, {1, 3, write, {}}, {1, 4, choose, {}}, {1, 5, words, {}},
                            {1, 6, words, {}}, {1, 7, choose, {}}, {1, 8, choose, {}}, {1, 9, write, {}}, {1, 10, write, {}}});
  expectCases(revision(6), {{1, 1, sort, {}}, {1, 2, words, {}}, {1, 3, match, {}}, {1, 4, write, {}}, {1, 5, write, {}},
                            {1, 6, write, {}}, {1, 7, write, {}}, {1, 8, write, {}}});
  for (int n = 1; n <= 6; ++n) {
    const PageTable& t = revision(n);
    EXPECT_FALSE(t.switchOnPart);
    EXPECT_EQ(PageTable::fill(t.loadingTrace, n, 1, 3, 7), "Revision Work " + std::to_string(n) + ", loading exercise : 3/7");
    // Object 12 lies beyond the longest unit, which has ten objects, so the default trace is asked
    // for where no unit has a case.
    EXPECT_EQ(t.defaultTraceFor(n, 1, 12), "Revision Work " + std::to_string(n) + " Exercise Load Error !!!");
    EXPECT_FALSE(t.withWordlist);
    EXPECT_TRUE(t.withBravo);
  }
}

TEST(RevisionWorkTables, StaticTextsByRole) {
  struct Texts {
    int unit, obj;
    std::size_t item;
    // Most rows give four numbers and leave the fifth at its default. The two that give it are the
    // sorting objects, 5/1 with 4 and 6/1 with 3, which is the number of their categories.
    TextRoles roles;
  };
  const Texts texts[] = {
      {2, 1, 0, {6, 0, 6, 1}},   {2, 2, 0, {8, 21, 8, 1}},  {2, 3, 0, {6, 14, 10, 1}}, {2, 4, 0, {5, 14, 9, 2}},
      {2, 5, 0, {4, 12, 12, 3}}, {2, 6, 0, {5, 20, 10, 2}}, {3, 1, 0, {15, 0, 15, 1}}, {3, 3, 0, {0, 0, 0, 1}},
      {3, 3, 1, {5, 10, 5, 1}},  {3, 4, 0, {12, 12, 0, 0}}, {3, 5, 0, {6, 12, 9, 2}},  {3, 6, 0, {6, 12, 12, 2}},
      {3, 7, 0, {5, 10, 5, 1}},  {4, 1, 0, {7, 0, 7, 1}},   {4, 2, 0, {4, 4, 0, 0}},   {4, 3, 0, {12, 6, 6, 1}},
      {4, 5, 0, {6, 12, 6, 1}},  {4, 6, 0, {5, 15, 10, 2}}, {4, 7, 0, {5, 11, 5, 1}},  {4, 8, 0, {5, 10, 10, 2}},
      {5, 1, 0, {0, 0, 16, 1, 4}}, {5, 2, 0, {12, 12, 0, 3}}, {5, 3, 0, {9, 9, 9, 1}}, {5, 5, 0, {0, 5, 0, 1}},
      {5, 6, 0, {0, 7, 0, 1}},   {5, 9, 0, {0, 8, 0, 1}},   {5, 10, 0, {0, 4, 0, 1}},  {6, 1, 0, {0, 0, 15, 1, 3}},
      {6, 2, 0, {7, 0, 7, 1}},   {6, 3, 0, {4, 4, 0, 0}},   {6, 4, 0, {0, 4, 0, 1}},   {6, 5, 0, {0, 4, 0, 1}},
      {6, 6, 0, {0, 3, 3, 1}},   {6, 7, 0, {0, 5, 0, 1}},   {6, 8, 0, {0, 6, 0, 1}}};
  for (const Texts& t : texts)
    EXPECT_EQ(rolesOf(at(t.unit, t.obj, t.item)), t.roles) << "RevisionWork" << t.unit << " object " << t.obj << " item " << t.item;
  // Choices stand in the picture: no static texts on a multiple-choice object.
  for (auto [unit, obj] : {std::pair{3, 2}, {4, 4}, {5, 4}, {5, 7}, {5, 8}})
    EXPECT_TRUE(setting(at(unit, obj), "customTexts").is_null()) << unit << "/" << obj;

  // Units 2 to 4 set numbers and examples in the Bold face; units 5 and 6 in the Light one.
  for (int unit = 2; unit <= 6; ++unit)
    for (const auto& o : revision(unit).objects)
      for (const auto& item : o.items) {
        const std::string face = unit <= 4 ? "VAG Rounded Std Bold" : "VAG Rounded Std Light";
        for (const auto& e : textsOf(item, "example")) {
          EXPECT_EQ(e["font"], face) << unit << "/" << o.obj;
          // The colours of the two groups of units differ only slightly, 0x00A4B7 against 0x00A4B8
          // here and 0xE73132 against 0xE73431 for the numbers, so neither can stand in for the
          // other in an exact comparison.
          EXPECT_EQ(e["color"], unit <= 4 ? 0x00A4B7 : 0x00A4B8);
          EXPECT_EQ(e["bold"], true);
        }
        for (const auto& n : textsOf(item, "number")) {
          EXPECT_EQ(n["font"], face) << unit << "/" << o.obj;
          EXPECT_EQ(n["color"], unit <= 4 ? 0xE73132 : 0xE73431);
          // The matching objects' labels of units 3 and 4 pass no bold flag.
          EXPECT_EQ(n["bold"], !(item.kind == kMatch && unit <= 4)) << unit << "/" << o.obj;
        }
        for (const auto& w : textsOf(item, "word")) EXPECT_EQ(w["font"], "VAG Rounded Std Light") << unit << "/" << o.obj;
        for (const auto& h : textsOf(item, "header")) {
          EXPECT_EQ(h["bold"], true);
          EXPECT_EQ(h["hAlign"], "center");
        }
        // An object without static texts yields null for this setting. Iterating over a null json
        // value runs zero times, so the multiple-choice objects pass through here without a
        // special case.
        for (const auto& t : setting(item, "customTexts")) EXPECT_EQ(t["size"], 20);
      }
  for (auto [unit, obj] : {std::pair{3, 6}, {3, 7}, {4, 6}, {4, 7}})
    for (const auto& n : textsOf(at(unit, obj), "number")) EXPECT_EQ(n["hAlign"], "center") << unit << "/" << obj;
}

TEST(RevisionWorkTables, WritingObjectsTheirSentencesBoxesAndAnswers) {
  struct Writing {
    int unit, obj;
    std::size_t item;
    // One entry for each sentence, giving its number of boxes. Whole words or phrases have one
    // box, spelled words one for each letter.
    std::vector<std::size_t> boxes;
    int maxChars;  // 0: several
    // Whether the item has a background setting at all. The word banks further down differ: there
    // the setting is present and its exists flag carries the answer.
    bool background;
    const char* face;
  };
  const char* bold = "VAG Rounded Std Bold";
  const char* light = "VAG Rounded Std Light";
  // The row for 3/3 takes item 1, the second exercise of that object; its first word has nine
  // boxes, which the page test fills one by one.
  const Writing writings[] = {
      {2, 1, 0, {5, 7, 6, 7, 4}, 1, true, bold}, {2, 2, 0, ones(7), 8, true, bold},   {2, 3, 0, ones(9), 18, false, bold},
      {2, 5, 0, ones(9), 15, false, bold},       {2, 6, 0, ones(8), 11, true, bold},  {3, 3, 1, {9, 8, 4, 3}, 1, true, bold},
      {3, 5, 0, ones(7), 15, false, bold},       {3, 6, 0, ones(10), 13, false, bold}, {4, 1, 0, ones(6), 10, true, bold},
      {4, 3, 0, {2, 3, 4, 6, 3}, 1, true, bold}, {4, 6, 0, ones(8), 15, true, bold},  {4, 7, 0, ones(4), 13, true, bold},
      {5, 2, 0, {3, 3, 3, 2, 2, 2, 3, 4, 4, 5, 5}, 1, false, light}, {5, 3, 0, ones(8), 15, false, light},
      {5, 9, 0, ones(7), 10, false, light},      {5, 10, 0, ones(3), 15, false, light}, {6, 4, 0, {2, 2, 2, 1, 1, 1}, 0, false, light},
      {6, 5, 0, ones(3), 25, false, light},      {6, 6, 0, ones(2), 40, false, light}, {6, 7, 0, {1, 1, 2, 1}, 25, false, light},
      {6, 8, 0, {1, 1, 1, 1, 2}, 0, true, light}};
  for (const Writing& w : writings) {
    SCOPED_TRACE("RevisionWork" + std::to_string(w.unit) + " object " + std::to_string(w.obj));
    const ItemRecord& r = at(w.unit, w.obj, w.item);
    ASSERT_EQ(r.kind, kWrite);
    EXPECT_EQ(boxesPerSentence(r), w.boxes);
    EXPECT_EQ(!setting(r, "background").is_null(), w.background);
    ASSERT_FALSE(setting(r, "rubrik").is_null());
    int id = 1;
    // Sentence ids have to run from 1 in the listed order, and box ids start again at 1 in each
    // sentence. A sentence inserted in the middle of the table therefore means renumbering those
    // after it.
    for (const auto& sentence : setting(r, "addSentence")) {
      EXPECT_EQ(sentence["id"], id++);
      EXPECT_EQ(sentence["button"]["scale"], 1);
      int box = 1;
      for (const auto& b : sentence["texts"]) {
        EXPECT_EQ(b["id"], box++);
        EXPECT_EQ(b["font"], w.face);
        EXPECT_EQ(b["color"], 0xDD042B);
        EXPECT_EQ(b["bold"], true);
        EXPECT_EQ(b["height"], 29);
        EXPECT_EQ(b["case_sensitive"], false);
        // The two keys have to be absent altogether; being present with a false or empty value
        // would fail too.
        EXPECT_FALSE(b.contains("wordWrap"));
        EXPECT_FALSE(b.contains("vAlign"));
        // Units 6/4 and 6/8 carry 0 because their boxes differ in length, and for them this check
        // is skipped. The lengths of 6/4 are checked further down.
        if (w.maxChars) EXPECT_EQ(b["maxChars"], w.maxChars);
        EXPECT_FALSE(b["answers"].empty()) << "no revision page has a free box";
        // In a letter box the first answer is a single byte, which rules out a stored accent or
        // typographic sign as well as a longer text.
        if (w.maxChars == 1) EXPECT_EQ(b["answers"][0].get<std::string>().size(), 1u);
      }
    }
  }
  // The second exercise of revision 3's object 3 draws its pictures at no size.
  EXPECT_EQ(setting(at(3, 3, 1), "background"), json({{"x", 552}, {"y", 100}, {"scale", 0}}));
  EXPECT_EQ(setting(at(3, 3, 1), "rubrik"), json({{"x", 460}, {"y", 18}, {"scale", 0}}));
  EXPECT_EQ(setting(at(2, 1), "rubrik"), json({{"x", 460}, {"y", 18}, {"scale", 1}}));

  // Alternatives: the combined form first, then each form alone.
  const auto haveGot = setting(at(2, 3), "addSentence");
  // The indexes count from 0, so these are the eighth and ninth sentences, the last two. Their
  // first answer must be the other two joined by " / ", in the order in which they follow it.
  for (int s : {7, 8}) {
    const auto answers = haveGot[s]["texts"][0]["answers"].get<std::vector<std::string>>();
    ASSERT_EQ(answers.size(), 3u) << s;
    EXPECT_EQ(answers[0], answers[1] + " / " + answers[2]);
  }
  for (int s = 0; s < 7; ++s) EXPECT_EQ(haveGot[s]["texts"][0]["answers"].size(), 1u);

  // Apostrophes are stored typographic.
  EXPECT_EQ(apostrophes(at(3, 5)), 4);
  EXPECT_EQ(apostrophes(at(3, 6)), 3);
  EXPECT_EQ(apostrophes(at(4, 6)), 4);
  EXPECT_EQ(apostrophes(at(5, 10)), 3);
  int six = 0;
  // Units 6/4 to 6/8 are summed, so an apostrophe may move from one object to another without
  // failing here. The loop after it rejects the straight sign in any stored answer of the unit.
  for (int obj = 4; obj <= 8; ++obj) six += apostrophes(at(6, obj));
  EXPECT_EQ(six, 5);
  for (const auto& o : revision(6).objects)
    for (const auto& s : writingAnswers(o.items[0]))
      for (const auto& a : s) EXPECT_EQ(a.find('\''), std::string::npos) << a;

  // Short answers left, the question's two boxes centred; the auxiliary takes 5 letters.
  const json did = setting(at(6, 4), "addSentence");
  // Sentences 1 to 3 have two boxes and sentences 4 to 6 have one, so s + 3 steps from a question
  // to the short answers: s = 0 looks at sentences 1 and 4.
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(did[s]["texts"][0]["maxChars"], 5);
    EXPECT_EQ(did[s]["texts"][1]["maxChars"], 10);
    EXPECT_EQ(did[s]["texts"][0]["align"], "center");
    EXPECT_EQ(did[s + 3]["texts"][0]["maxChars"], 15);
    EXPECT_EQ(did[s + 3]["texts"][0]["align"], "left");
  }
  for (const auto& s : setting(at(4, 1), "addSentence")) EXPECT_EQ(s["texts"][0]["align"], "left");
  for (const auto& s : setting(at(6, 6), "addSentence")) {
    EXPECT_EQ(s["texts"][0]["align"], "left");
    EXPECT_EQ(s["texts"][0]["answers"][0].get<std::string>().back(), '?') << "the whole question";
  }
  for (const auto& s : setting(at(5, 10), "addSentence")) EXPECT_EQ(s["texts"][0]["width"], 191);
  for (const auto& s : setting(at(5, 3), "addSentence")) {
    // The widths are not quite equal, so a range of 240 to 242 is accepted in place of one value.
    const double w = s["texts"][0]["width"];
    EXPECT_TRUE(w >= 240 && w <= 242) << w;
  }
  EXPECT_EQ(writingAnswers(at(5, 3)).back()[0], "one hundred");
}

TEST(RevisionWorkTables, WordBanksGapsAndTheirWorkedExamples) {
  struct Bank {
    int unit, obj;
    // How many copies of a word each slot offers. A slot is a place in the list and is numbered
    // from 1 wherever answers refer to it.
    std::vector<int> copies;
    std::size_t gaps;
    double width;
    double buttonScale;
    bool background;
    const char* face;
  };
  const char* bold = "VAG Rounded Std Bold";
  const char* light = "VAG Rounded Std Light";
  // Round brackets give a length and a fill value: fifteen slots of 14 copies, sixteen of 4 and
  // fifteen of 3. With curly brackets they would be lists of two numbers. The zeros set next mark
  // the examples: slots 1, 9 and 3.
  std::vector<int> fourteen(15, 14), sixteen(16, 4), fifteen(15, 3);
  fourteen[0] = 0;
  sixteen[8] = 0;
  fifteen[2] = 0;
  // Apart from the examples, a slot has as many copies as the object has gaps, so one word can be
  // tried in all of them at once. The sorting objects 5/1 and 6/1 are the exception, with 4 and 3
  // copies for 15 and 14 gaps.
  const Bank banks[] = {{2, 4, {7, 7, 7}, 7, 70, 0.9, false, bold},
                        {3, 1, fourteen, 14, 80, 0.899993896484375, true, bold},
                        {3, 3, {4, 4, 0, 4, 4}, 4, 40, 0.9, true, bold},
                        {3, 7, {4, 4, 4, 4, 0}, 4, 105, 0.899993896484375, true, bold},
                        {4, 5, {5, 5}, 5, 70, 0.9, false, bold},
                        {4, 8, {8, 8, 8, 8}, 8, 90, 0.9, false, bold},
                        {5, 1, sixteen, 15, 130, 0.9, true, light},
                        {5, 5, {4, 0, 4, 4}, 4, 122.75, 1, true, light},
                        {5, 6, {6, 6, 6, 6, 6, 6, 0}, 6, 83.4, 1, false, light},
                        {6, 1, fifteen, 14, 120, 0.9, true, light},
                        {6, 2, {6, 6, 6, 6, 6, 0, 6}, 6, 120, 0.9, true, light}};
  for (const Bank& b : banks) {
    SCOPED_TRACE("RevisionWork" + std::to_string(b.unit) + " object " + std::to_string(b.obj));
    const ItemRecord& r = at(b.unit, b.obj);
    EXPECT_EQ(setting(r, "setDropMCsTimes"), json(b.copies));
    EXPECT_EQ(setting(r, "setHitMCsXY").size(), b.gaps);
    // Only the first entry of the dimensions is compared, here and for the words on the next line;
    // gap and word have to be of the same size, with a height of 40.
    EXPECT_EQ(setting(r, "setHitMCsDimensions")[0], json({b.width, 40}));
    EXPECT_EQ(setting(r, "setDropMCsDimensions")[0], json({b.width, 40}));
    // 0.9 and 0.899993896484375 are both expected, in different banks. The comparison is exact, so
    // a table that rounds one to the other fails.
    for (const auto& s : setting(r, "setHitButtonsScale")) EXPECT_EQ(s, b.buttonScale);
    EXPECT_EQ(setting(r, "background")["exists"], b.background);
    EXPECT_EQ(setting(r, "rubrik")["exists"], true);
    EXPECT_EQ(setting(r, "setTextsColors"), json({0xDD042B, 0x20EE00, 0xDC4C3C, 0x666666, 0xDD042B}));
    EXPECT_EQ(setting(r, "setTextsFormat"), json({b.face, 20, true}));
    EXPECT_EQ(setting(r, "drBackground"), false);
    EXPECT_EQ(setting(r, "filterColor"), 255);
    EXPECT_EQ(setting(r, "addClickBG"), true);
    // A slot with no copies is the worked example's: its word stands as the example,
    // and no gap takes it.
    const auto words = setting(r, "setDropMCsTexts").get<std::vector<std::string>>();
    // These are fetched for every bank but looked at only when a slot without copies turns up.
    // Banks such as 2/4 or 4/5 have none and are not held to an example.
    const auto examples = textsOf(r, "example");
    for (std::size_t slot = 0; slot < b.copies.size(); ++slot) {
      if (b.copies[slot] != 0) continue;
      ASSERT_EQ(examples.size(), 1u);
      EXPECT_EQ(examples[0]["text"], words[slot]);
      const json answers = setting(r, "setAnswers");
      // An answer is a list of slots in the sorting objects and a single slot elsewhere, so both
      // shapes are handled. Slots count from 1 and the loop from 0: in 3/3 the empty slot is index
      // 2, and no gap may name 3.
      for (const auto& a : answers) {
        if (a.is_array())
          for (const auto& s : a) EXPECT_NE(s.get<int>(), static_cast<int>(slot) + 1);
        else
          EXPECT_NE(a.get<int>(), static_cast<int>(slot) + 1);
      }
    }
  }
  // Gaps that each take one slot, with their final texts.
  EXPECT_EQ(setting(at(3, 7), "setAnswers"), json({1, 2, 3, 4}));
  // Two words serve five gaps, so slots come up more than once. That is possible only because
  // either word has five copies.
  EXPECT_EQ(setting(at(4, 5), "setAnswers"), json({1, 2, 1, 2, 1}));
  EXPECT_EQ(setting(at(4, 8), "setFinalTexts"), json({"Does", "doesn\u2019t", "Do", "do", "Does", "does", "Do", "don\u2019t"}));
  EXPECT_EQ(setting(at(2, 4), "setFinalTexts")[3], "An");
  EXPECT_EQ(setting(at(3, 3), "setAnswers"), json({4, 5, 1, 2}));
  // Revision 3, object 1: every verb but the example's answers exactly one gap.
  auto verbs = setting(at(3, 1), "setAnswers").get<std::vector<int>>();
  // Sorting removes the order of the gaps, which makes the comparison say only that slots 2 to 15
  // are used once each. Slot 1 is the example's.
  std::sort(verbs.begin(), verbs.end());
  EXPECT_EQ(verbs, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Revision 5, object 5: the fourth slot answers two gaps, the first and third one each.
  EXPECT_EQ(setting(at(5, 5), "setAnswers"), json({4, 1, 3, 4}));
  // Slot 2 has no copies and slot 3 has four, and both carry the same word. The gap that needs
  // this word names slot 3, not the empty slot 2.
  const auto prepositions = setting(at(5, 5), "setDropMCsTexts").get<std::vector<std::string>>();
  EXPECT_EQ(prepositions[1], prepositions[2]) << "the example's word can still be placed from the third slot";
  auto pronouns = setting(at(5, 6), "setAnswers").get<std::vector<int>>();
  std::sort(pronouns.begin(), pronouns.end());
  EXPECT_EQ(pronouns, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Six gaps use six of the seven slots. Slot 6 is missing from the list because it is the one
  // without copies.
  auto rooms = setting(at(6, 2), "setAnswers").get<std::vector<int>>();
  std::sort(rooms.begin(), rooms.end());
  EXPECT_EQ(rooms, (std::vector<int>{1, 2, 3, 4, 5, 7}));

  // Categories: every gap of a category takes the same slots, its final drag texts
  // follow that list, show-all gives each word of a category once.
  struct Sorting {
    int unit, obj;
    std::vector<std::size_t> perCategory;
  };
  // Only the first element names its type; the element type of the list is deduced from it and the
  // second is converted. The category sizes add up to the gaps of the banks above: 3 + 4 + 4 + 4 =
  // 15 and 4 + 5 + 5 = 14.
  for (const Sorting& s : {Sorting{5, 1, {3, 4, 4, 4}}, {6, 1, {4, 5, 5}}}) {
    const ItemRecord& r = at(s.unit, s.obj);
    const auto words = setting(r, "setDropMCsTexts").get<std::vector<std::string>>();
    auto sorted = words;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(words, sorted) << "the bank is in alphabetical order";
    const json answers = setting(r, "setAnswers"), drags = setting(r, "setFinalDragTexts"), finals = setting(r, "setFinalTexts");
    // g runs on through all gaps and is not reset for a new category. In 5/1 the categories cover
    // the gaps 0 to 2, 3 to 6, 7 to 10 and 11 to 14, so the gaps of a category have to stand
    // together in the table.
    std::size_t g = 0;
    for (std::size_t c = 0; c < s.perCategory.size(); ++c) {
      std::set<std::string> shown;
      // The list of the category's first gap is the measure for the rest of the category.
      const json list = answers[g];
      for (std::size_t k = 0; k < s.perCategory[c]; ++k, ++g) {
        EXPECT_EQ(answers[g], list);
        json texts = json::array();
        // Slots count from 1 and words from 0, hence the - 1. The texts are collected in the order
        // of the slots, and the comparison that follows is sensitive to that order.
        for (const auto& slot : list) texts.push_back(words[slot.get<std::size_t>() - 1]);
        EXPECT_EQ(drags[g], texts);
        ASSERT_EQ(finals[g].size(), 1u);
        shown.insert(finals[g][0].get<std::string>());
      }
      // The set drops repeated words, so it reaches the number of gaps only if show-all puts a
      // different word into each gap of the category.
      EXPECT_EQ(shown.size(), s.perCategory[c]) << "category " << c + 1;
    }
    // Had the table more gaps than the categories add up to, the loops above would end early
    // without noticing; this count catches it.
    EXPECT_EQ(g, answers.size());
  }
}

TEST(RevisionWorkTables, ChoicesMatchingAndColouring) {
  struct Choosing {
    int unit, obj;
    std::vector<int> correct;
    double height;
  };
  for (const Choosing& c : {Choosing{3, 2, {1, 2, 1, 2, 1}, 27}, {4, 4, {1, 2, 1, 2, 1}, 32}, {5, 4, {1, 2, 1, 2, 1, 2}, 34},
                            {5, 7, {1, 2, 1, 2, 1}, 34}, {5, 8, {1, 2, 1, 2, 1, 2, 1}, 34}}) {
    SCOPED_TRACE("RevisionWork" + std::to_string(c.unit) + " object " + std::to_string(c.obj));
    const ItemRecord& r = at(c.unit, c.obj);
    EXPECT_EQ(setting(r, "setCorrectSentenceChoices"), json(c.correct));
    // The lists built here are as long as the list of correct choices, so a sentence without its
    // type or button scale fails as well.
    EXPECT_EQ(setting(r, "setSentencesType"), json(std::vector<std::string>(c.correct.size(), "rectangle")));
    EXPECT_EQ(setting(r, "setCheckButtonsScale"), json(std::vector<int>(c.correct.size(), 1)));
    EXPECT_EQ(setting(r, "setHelp"), json({false, 2, 1}));
    for (const auto& s : setting(r, "setChoicesColors")) EXPECT_EQ(s, json({3, 3}));
    const json xy = setting(r, "setChoicesXY"), sizes = setting(r, "setChoicesDimensions");
    for (std::size_t i = 0; i < xy.size(); ++i) {
      // The indexes are sentence, choice and coordinate. Only x is compared, so the two words of a
      // sentence need not stand at the same height.
      EXPECT_LT(xy[i][0][0].get<double>(), xy[i][1][0].get<double>()) << "choice 1 is the left word";
      for (const auto& d : sizes[i]) {
        EXPECT_EQ(d[1], c.height);
        // Widths are held to a range for units 3 and 5 only. Unit 4 is checked for its height and
        // nothing more.
        if (c.unit == 3) EXPECT_TRUE(d[0] >= 63 && d[0] <= 94) << d;
        if (c.unit == 5) EXPECT_TRUE(d[0] >= 44 && d[0] <= 93) << d;
      }
    }
    EXPECT_EQ(setting(r, "background")["exists"], true);
  }
  struct Matching {
    int unit, obj;
    std::vector<int> answers;
  };
  for (const Matching& m : {Matching{3, 4, {3, 1, 2, 5, 4}}, {4, 2, {3, 1, 2}}, {6, 3, {3, 1, 2}}}) {
    const ItemRecord& r = at(m.unit, m.obj);
    json answers = json::array();
    // The inner braces make an array of one number, so 3, 1, 2 becomes [[3], [1], [2]]: the first
    // end takes start 3. A plain number would not equal the table's lists.
    for (int a : m.answers) answers.push_back({a});
    EXPECT_EQ(setting(r, "setAnswers"), answers);
    auto starts = m.answers;
    std::sort(starts.begin(), starts.end());
    // Sorted, the starts must read 1, 2, 3 and so on, which holds only if no start is used twice
    // and none is left out. This checks the expectation written above, already found equal to the
    // table.
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i], static_cast<int>(i) + 1) << "one to one";
    EXPECT_EQ(setting(r, "setStartsXY").size(), m.answers.size());
    for (const auto& s : setting(r, "setEndsScale")) EXPECT_EQ(s, 0.75);
    for (const auto& s : setting(r, "setEndsCheckButtonsScale")) EXPECT_EQ(s, m.unit == 6 ? 0.9 : 0.899993896484375);
    EXPECT_EQ(setting(r, "addClickBG"), true);
  }
  // Free colouring: 9 regions of any colour and 7 of one on the first, 1 and 8 on the
  // second; the first's regions show only once coloured.
  auto lists = [](const ItemRecord& r) {
    int any = 0, one = 0;
    // A region that accepts eight colours counts as any, the rest as one. The conditional yields
    // the counter itself, so the += 1 lands on whichever was chosen.
    for (const auto& region : setting(r, "addColorItem")) (region["answer"].size() == 8 ? any : one) += 1;
    return std::pair{any, one};
  };
  EXPECT_EQ(lists(at(1, 1)), (std::pair{9, 7}));
  // One and eight make the nine regions that the colouring test on the running book expects to
  // find.
  EXPECT_EQ(lists(at(1, 2)), (std::pair{1, 8}));
  EXPECT_EQ(setting(at(1, 1), "initialObjAlpha"), 0);
  EXPECT_TRUE(setting(at(1, 2), "initialObjAlpha").is_null());
  for (int obj : {1, 2}) {
    EXPECT_EQ(setting(at(1, obj), "free"), true);
    EXPECT_EQ(setting(at(1, obj), "rubrik")["exists"], true);
    EXPECT_EQ(setting(at(1, obj), "background")["exists"], true);
  }
}

TEST(RevisionWorkTables, LinesPassFaceAndBoldMarkupThroughAndRefuseOtherTags) {
  using namespace tables::text;
  const std::string tick = "<font face='ITC Zapf Dingbats'>3</font>";
  struct Line {
    std::string markup;
    std::string text;     // the one static text it makes; empty: the line is refused
    std::size_t choices;  // choice places it makes
  };
  // In the third line the choice is taken out of the text, so the spaces before and after it end
  // up side by side, and its two words give two choice places. The font tag around "red" looks
  // similar but stays in the text and gives none.
  const Line lines[] = {
      {"Yes (" + tick + ")", "Yes (" + tick + ")", 0},
      {"Ask <b>?</b> now", "Ask <b>?</b> now", 0},
      {"<font color='#E73431'>red</font> <is|are> it", "<font color='#E73431'>red</font>  it", 2},
      {"one <i>two</i>", "", 0},
      {"one <u>two</u>", "", 0},
      {"one </p> two", "", 0},
      {"one <span class='x'>two</span>", "", 0},
  };
  for (const Line& l : lines) {
    Sheet::Style st;
    st.mode = Sheet::Mode::Inline;
    Sheet s(st);
    // The empty text marks a line that has to be refused. Nothing further is read from the sheet
    // then, and the next line starts with a new one.
    if (l.text.empty()) {
      EXPECT_THROW(s.line(0, 0, l.markup), std::invalid_argument) << l.markup;
      continue;
    }
    s.line(0, 0, l.markup);
    // This has to stop the test on failure because the next check reads the first text.
    ASSERT_GE(s.texts().size(), 1u) << l.markup;
    EXPECT_EQ(s.texts()[0]["text"], l.text) << l.markup;
    EXPECT_EQ(s.choices().size(), l.choices) << l.markup;
  }
  // The going-to object prints its signs in their faces and makes no choice places.
  std::vector<std::string> signs;
  for (const auto& t : setting(at(6, 7), "customTexts")) {
    const std::string text = t["text"];
    // A sign is recorded once for each static text that contains it, so the total of five counts
    // texts and not occurrences. Which sign appears how often is not checked.
    for (const char* sign : {"(<font face='ITC Zapf Dingbats'>3</font>)", "(<font face='ITC Zapf Dingbats'>7</font>)", "(<b>?</b>)"})
      if (text.find(sign) != std::string::npos) signs.push_back(sign);
  }
  EXPECT_EQ(signs.size(), 5u);
}

// --- On the running book ---

TEST(RevisionWorkPages, ObjectsWithoutACaseTraceAndTheEmptyObjectSaysNothing) {
  testing_support::BookPages book;
  // Each object is one past the last position its table knows. For unit 2 that is 8, since 7 is
  // the spare case opened at the end of this test.
  for (auto [unit, obj] : {std::pair{1, 3}, {2, 8}, {3, 8}, {4, 9}, {5, 11}, {6, 9}}) {
    book.traces().clear();
    auto page = book.open("UnitTypes.RevisionWork.RevisionWork" + std::to_string(unit), 1, obj);
    ASSERT_TRUE(page);
    // The expected text stops at the slash, so the number of objects in the unit is left open
    // here.
    EXPECT_TRUE(book.traces().contains("Revision Work " + std::to_string(unit) + ", loading exercise : " + std::to_string(obj) + "/"));
    EXPECT_TRUE(book.traces().contains("Revision Work " + std::to_string(unit) + " Exercise Load Error !!!")) << unit;
    EXPECT_EQ(page->childrenEx, 0);
    EXPECT_TRUE(book.report().scoreBoxes.empty());
    EXPECT_EQ(book.bar().naviBar_check->state(), "disabled");
    book.close();
  }
  // The loop has just written load errors for other pages. Without emptying the traces, the check
  // that none was written for the empty object would fail.
  book.traces().clear();
  auto empty = book.open("UnitTypes.RevisionWork.RevisionWork2", 1, 7);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->childrenEx, 0);
  EXPECT_FALSE(book.traces().contains("Exercise Load Error"));
  EXPECT_TRUE(book.report().scoreBoxes.empty());
  book.close();
}

// The one score box over two exercises: a letter placed through the writing exercise
// that lies above it, and a word written letter by letter, each add one.
TEST(RevisionWorkPages, OneScoreBoxCountsTheLettersAndTheWordsTogether) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.RevisionWork.RevisionWork3", 1, 3);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  auto letters = std::dynamic_pointer_cast<DragAndDropExercise>(page->exercisesArray[0]);
  auto words = std::dynamic_pointer_cast<WriteExercise>(page->exercisesArray[1]);
  ASSERT_TRUE(letters && words);
  EXPECT_EQ(page->exercise, page->exercisesArray[1]) << "the writing exercise is the page's last";
  book.advance(300);
  // The total joins both exercises: four gaps of the word bank and four words to write. The
  // spelled letters do not count singly.
  ASSERT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{0, 8}}));
  ASSERT_EQ(letters->chips().size(), 5u);
  EXPECT_TRUE(letters->chips()[2].empty()) << "the example's letter offers nothing";

  // Item 2 is the basketball, picture d.
  book.tap(*letters->chips()[3].back());
  book.advance(100);
  // The word tapped just before comes from slot 4, which the table gives as the answer of the
  // first gap. The tap on the gap then puts the chosen word there; without a choice made first
  // there would be nothing to place.
  book.tap(*letters->gaps()[0]);
  book.advance(200);
  ASSERT_TRUE(letters->gaps()[0]->occupied) << "the tap reached the gap through the writing exercise";
  // The gap has a check button of its own, so a single placed letter can be scored without
  // touching the rest of the object.
  book.tap(*letters->gapButtons()[0]);
  book.advance(300);
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{1, 8}}));

  // Item 2's word, letter by letter, one letter wrong and then right.
  auto basketball = words->sentence(1);
  ASSERT_EQ(basketball->answersNum(), 9);
  // Only the eighth letter is wrong, an "x" for an "l". Inputs count from 1 and the string from 0,
  // so input 8 receives wrong[7].
  const std::string wrong = "asketbaxl";
  for (int i = 1; i <= 9; ++i) type(*basketball->input(i), std::string(1, wrong[static_cast<std::size_t>(i - 1)]));
  book.advance(100);
  book.tap(*basketball->checkButton());
  book.advance(300);
  EXPECT_EQ(basketball->checkButton()->state(), ExerciseCheckButton::WRONG) << "one wrong letter makes the word wrong";
  // The word found wrong neither adds a point nor takes away the one earned with the letter.
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{1, 8}}));
  // The button stands at wrong and is tapped once more before the word is corrected. After the
  // correction a further tap checks it again.
  book.tap(*basketball->checkButton());
  book.advance(100);
  // The box still holds the "x" and has a length of 1, so it is emptied before the new letter is
  // inserted.
  basketball->input(8)->setText("");
  type(*basketball->input(8), "L");
  book.advance(100);
  book.tap(*basketball->checkButton());
  book.advance(300);
  EXPECT_EQ(basketball->checkButton()->state(), ExerciseCheckButton::CORRECT) << "letters compare in either case";
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{2, 8}}));
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(RevisionWorkPages, ACategoryWordIsRightInAnyGapOfItsCategory) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.RevisionWork.RevisionWork5", 1, 1);
  ASSERT_TRUE(page);
  auto sort = std::dynamic_pointer_cast<DragAndDropCategoriesExercise>(page->exercise);
  ASSERT_TRUE(sort);
  ASSERT_EQ(sort->gaps().size(), 15u);
  EXPECT_TRUE(sort->chips()[8].empty()) << "the ninth slot, the example's, offers no copy";
  // "coat" (slot 4) into both clothes gaps after the example, and into the first sea gap.
  for (std::size_t gap : {0u, 1u, 3u}) {
    // Slot 4 starts with four copies and three are used, so there is a copy left in each pass. A
    // bank with fewer copies would stop the test here and not at a later tap.
    ASSERT_FALSE(sort->chips()[3].empty());
    book.tap(*sort->chips()[3].back());
    book.advance(100);
    book.tap(*sort->gaps()[gap]);
    book.advance(200);
    ASSERT_TRUE(sort->gaps()[gap]->occupied) << gap;
  }
  // The bar's check judges the placed words together, so one tap covers the three gaps filled
  // above.
  ASSERT_TRUE(book.tapBar("naviBar_check"));
  book.advance(300);
  // The first category covers gaps 0 to 2, so the words in gaps 0 and 1 are right and the one in
  // gap 3, the first of the next category, is wrong. The wrong one still counts as checked, which
  // gives 2 of 3.
  EXPECT_EQ(sort->correctNum(), 2);
  EXPECT_EQ(sort->checkedNum(), 3);
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{2, 15}}));
  book.close();
}

TEST(RevisionWorkPages, AFreeColouringHasNoScoreAndCelebratesWithItsLastRegion) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.RevisionWork.RevisionWork1", 1, 2);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour);
  EXPECT_TRUE(book.report().scoreBoxes.empty());
  ASSERT_EQ(colour->colorObj().size(), 9u);
  // Tapped before any colour is picked, the region stays empty and remains available to the loop
  // below.
  book.tap(*colour->colorObj()[0]);
  book.advance(200);
  EXPECT_FALSE(colour->colorObj()[0]->occupied) << "no colour chosen yet";
  for (std::size_t r = 0; r < 9; ++r) {
    EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
    // r % 8 keeps the index between 0 and 7, so the ninth region takes the first colour again. The
    // phase is read before the tap, which shows it hidden with eight regions coloured.
    book.tap(*colour->palette()->colors[r % 8]);
    book.advance(100);
    book.tap(*colour->colorObj()[r]);
    book.advance(200);
    EXPECT_TRUE(colour->colorObj()[r]->occupied) << r;
  }
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(RevisionWorkPages, AQuestionPartScoresByItselfAndTypedApostrophesMatch) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.RevisionWork.RevisionWork6", 1, 4);
  ASSERT_TRUE(page);
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  book.advance(300);
  // Three questions and three short answers make six points, although the questions have two boxes
  // each.
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{0, 6}}));
  auto question = write->sentence(1);
  // Both words are typed in a case of the tester's choosing, since the table marks the boxes as
  // not case sensitive. One tap on the sentence's button then judges both boxes for a single
  // point.
  type(*question->input(1), "did");
  type(*question->input(2), "Watch");
  book.advance(100);
  book.tap(*question->checkButton());
  book.advance(300);
  EXPECT_EQ(question->checkButton()->state(), ExerciseCheckButton::CORRECT);
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{1, 6}}));
  auto answer = write->sentence(4);
  // The text is typed with the straight apostrophe, while the table of this unit stores only the
  // typographic one. With its 13 characters it fits the 15 that the box allows.
  type(*answer->input(1), "No, I didn't.");
  book.advance(100);
  book.tap(*answer->checkButton());
  book.advance(300);
  EXPECT_EQ(answer->checkButton()->state(), ExerciseCheckButton::CORRECT) << "the typed apostrophe becomes the stored one";
  EXPECT_EQ(book.report().scoreBoxes, (std::vector<std::pair<int, int>>{{2, 6}}));
  book.close();
}
