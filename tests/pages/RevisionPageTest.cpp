// The review pages: units 1 to 5 with their listen-and-point scenes, card grids,
// circle areas and pictures as the pages give them, and review 6's seven scored text
// exercises; on the running book the grid of review 4 in its order, review 1's
// circling celebrating, review 6's score boxes and its letters.
#include <gtest/gtest.h>

#include "components/BravoBase.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/CircleObject.hpp"
#include "exercises/Flashcard.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "ShortPageChecks.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/TableHelpers.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
// The pointer from find is dereferenced at once, so n has to be a number the tables know. The
// tests here pass 1 to 6.
const PageTable& review(int n) { return *PageTables::find("Revision", n); }
std::string page(int n) { return "UnitTypes.Revision.Revision" + std::to_string(n); }

// Keeps the order in which the table lists the cards, since the same order decides the place and
// the sound of a card in the grid check.
std::vector<int> cardIds(const ItemRecord& r) {
  std::vector<int> out;
  for (const auto& c : setting(r, "addFlashcard")) out.push_back(c["id"]);
  return out;
}
}  // namespace

TEST(RevisionTables, ReviewsOneToFiveAsThePagesListThem) {
  const std::string point = "PointExercise", cards = "FlashcardsExercise", circle = "CircleExercise",
                    picture = "DisplayExercise";
  // The title and an empty second line expected in the top bar, or nothing for review 2. The
  // return type is spelled out because nullopt and a pair could not be deduced to one type.
  auto info = [](int n) -> std::optional<std::pair<std::string, std::string>> {
    if (n == 2) return std::nullopt;
    return std::pair<std::string, std::string>{"Review " + std::to_string(n), ""};
  };
  const std::string song = "KaraokeExercise";
  // An entry reads part, object, the kinds of its items in order, and the top bar's texts. Reviews
  // 1 and 2 have a circling exercise as object 3 where the later ones have a picture, and review 5
  // also opens with a picture.
  expectCases(review(1), {{1, 1, {point}, info(1)}, {1, 2, {cards}, info(1)}, {1, 3, {circle}, info(1)}, {1, 4, {song}, info(1)}});
  expectCases(review(2), {{1, 1, {point}, info(2)}, {1, 2, {cards}, info(2)}, {1, 3, {circle}, info(2)}, {1, 4, {song}, info(2)}});
  expectCases(review(3), {{1, 1, {point}, info(3)}, {1, 2, {cards}, info(3)}, {1, 3, {picture}, info(3)}, {1, 4, {song}, info(3)}});
  expectCases(review(4), {{1, 1, {point}, info(4)}, {1, 2, {cards}, info(4)}, {1, 3, {picture}, info(4)}, {1, 4, {song}, info(4)}});
  expectCases(review(5), {{1, 1, {picture}, info(5)}, {1, 2, {cards}, info(5)}, {1, 3, {picture}, info(5)}, {1, 4, {song}, info(5)}});

  // The alphabet song: the same in all five reviews, eight lines at x 357, 41 apart.
  const ItemRecord& abc = itemAt(review(1), 1, 4, 0);
  // Once the other four songs are known to equal that of review 1, the detailed checks below need
  // to look at that one only.
  for (int n = 2; n <= 5; ++n) {
    EXPECT_EQ(itemAt(review(n), 1, 4, 0).settings, abc.settings) << n;
    EXPECT_EQ(itemAt(review(n), 1, 4, 0).args, abc.args) << n;
  }
  EXPECT_EQ(abc.args, nlohmann::json::parse(R"({"font":"CCW Precursive 4","notification":[["audioPlayer"]],"text":""})"));
  EXPECT_EQ(abc.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":447,"y":18,"percent":1})"));
  EXPECT_EQ(abc.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":117,"y":97,"percent":1})"));
  EXPECT_EQ(setting(abc, "setAfterFormat"),
            nlohmann::json::parse(R"(["CCW Precursive 4", 23, 255, false, false, "left", "center"])"));
  const nlohmann::json lines = setting(abc, "setKaraokeTexts");
  ASSERT_EQ(lines.size(), 8u);
  // The y values follow 144 + 41 * i, from 144 for the first line to 144 + 287 = 431 for the
  // eighth. The widths follow no such rule and are listed one by one.
  const double ys[] = {144, 185, 226, 267, 308, 349, 390, 431}, widths[] = {330, 330, 154, 180, 275, 200, 342, 341};
  std::string letters;
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(lines[i][1], 357);
    EXPECT_EQ(lines[i][2], ys[i]);
    EXPECT_EQ(lines[i][3], widths[i]);
    EXPECT_EQ(lines[i][4], 41);
    // What follows the text, the position and the size is the line's format, the same for the
    // eight lines. It is gathered into an array of its own so that one comparison covers it.
    EXPECT_EQ(nlohmann::json(std::vector<nlohmann::json>(lines[i].begin() + 5, lines[i].end())),
              nlohmann::json::parse(R"(["CCW Precursive 4", 23, 0, false, "left", "center"])"));
    // A letter is collected only if it comes after the last one collected, so repeats and earlier
    // letters drop out: after "g", a second "g" or an "a" is passed over. A letter that came too
    // early would shut out those between, and the comparison with the full alphabet would fail.
    if (i < 6)
      for (char c : lines[i][0].get<std::string>())
        if (c >= 'a' && c <= 'z' && (letters.empty() || c > letters.back())) letters += c;
  }
  EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz") << "lines 1 to 6 sing the alphabet";
  EXPECT_EQ(setting(abc, "setKaraokeTimes"),
            nlohmann::json::parse("[[[19532, 21829], [57909, 59791]], [[21931, 23720], [59909, 61605]],"
                                  " [[24304, 26653], [61893, 63885]], [[26754, 28780], [63970, 65606]],"
                                  " [[29137, 33511], [65920, 69607]], [[33960, 38284], [69929, 73532]],"
                                  " [[38707, 43048], [73905, 78195]], [[43472, 48007], [78644, 83298]]]"));

  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(review(n).switchOnPart);
    // The arguments after the trace are unit, part, object and number of objects. The part, 1,
    // does not appear in the text; 2 and 4 become "2/4".
    EXPECT_EQ(PageTable::fill(review(n).loadingTrace, n, 1, 2, 4), "Revision " + std::to_string(n) + ", loading exercise : 2/4");
    EXPECT_EQ(review(n).defaultTraceFor(n, 1, 5), "Revision " + std::to_string(n) + " Exercise Load Error !!!");
  }
  // The listen-and-point instruction names a character, or in review 2 an object.
  for (int n : {1, 2, 3, 4}) {
    // Review 5 is left out of this loop because its object 1 is a picture and has no such
    // instruction.
    const ItemRecord& p = itemAt(review(n), 1, 1, 0);
    EXPECT_EQ(p.args["notification"], nlohmann::json::parse(R"([["audioPlayer", 435, 263], ["pointExercise"]])"));
    const std::string text = p.args["text"];
    EXPECT_EQ(text, tables::pointInstruction(n == 2 ? "object" : "character"));
    // With a start position of 0, rfind can match only at the very beginning, so this asks whether
    // the text starts with the sentence. What follows it is not looked at here.
    EXPECT_EQ(text.rfind("\n\nUse the audio controls to listen.\n", 0), 0u);
    EXPECT_TRUE(p.settings.empty()) << "everything from the folder's parameter file";
    // The list is indexed by n - 1: 5 words for review 1, 9 for review 2 and 10 for reviews 3 and
    // 4. The words sit in the record's demo part, not in its settings, which are empty.
    EXPECT_EQ(p.demo["words"].size(), std::vector<std::size_t>({5, 9, 10, 10})[static_cast<std::size_t>(n - 1)]);
  }

  // Ten cards on two rows of five, in the listed order, card k with the sound "k".
  const std::vector<std::vector<int>> ids{{6, 7, 8, 9, 10, 39, 40, 41, 42, 43},
                                          {18, 19, 20, 21, 22, 44, 45, 46, 47, 48},
                                          {29, 30, 31, 32, 33, 34, 35, 36, 37, 38},
                                          {66, 67, 68, 65, 63, 69, 70, 64, 71, 72},
                                          {92, 88, 91, 87, 90, 89, 86, 83, 84, 85}};
  for (int n = 1; n <= 5; ++n) {
    const ItemRecord& grid = itemAt(review(n), 1, 2, 0);
    EXPECT_EQ(cardIds(grid), ids[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(grid.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":424,"y":18,"percent":1})"));
    EXPECT_EQ(grid.settings["background"]["exists"], false);
    const double xs[] = {111, 313, 515, 717, 920};
    const nlohmann::json all = setting(grid, "addFlashcard");
    for (std::size_t k = 0; k < 10; ++k) {
      const auto& c = all[k];
      // The column is k % 5 and the row changes at k = 5. The seventh card, k = 6, therefore
      // stands at x 313 and y 412 and carries the sound "7".
      EXPECT_EQ(c["x"], xs[k % 5]);
      EXPECT_EQ(c["y"], k < 5 ? 148 : 412);
      EXPECT_EQ(c["scale"], 0.22);
      EXPECT_EQ(c["sounds"], nlohmann::json::array({std::to_string(k + 1)}));
    }
  }

  // Sixteen areas in two columns and four rows, a false and a true one in each cell;
  // the Part's telling areas where it puts them.
  for (int n : {1, 2}) {
    const ItemRecord& c = itemAt(review(n), 1, 3, 0);
    EXPECT_EQ(c.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":294,"y":114,"percent":1})"));
    EXPECT_EQ(c.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":462,"y":18,"percent":1})"));
    const nlohmann::json areas = setting(c, "addObject");
    ASSERT_EQ(areas.size(), 16u);
    // Counts the areas by column, row and answer, and starts at zero so that a cell without an
    // area shows up as well as a crowded one.
    int cells[2][4][2] = {};
    for (std::size_t i = 0; i < 16; ++i) {
      const auto& a = areas[i];
      EXPECT_EQ(a["id"], static_cast<int>(i) + 1);
      const bool answer = a["answer"];
      // The listed order matters beyond this test: the first eight areas are wrong and the last
      // eight right, and the circling test on the running book picks its areas by these indexes.
      EXPECT_EQ(answer, i >= 8);
      const double x = a["x"], y = a["y"], w = a["width"], h = a["height"];
      // The two bands of x are far apart, so an area belongs to one column or, if misplaced, to
      // neither. A misplaced one is reported and then counted with the left column.
      const bool left = x >= 348 && x <= 410, right = x >= 615 && x <= 682;
      EXPECT_TRUE(left || right) << "area " << i + 1;
      EXPECT_GE(y, 125);
      EXPECT_LE(y, 432);
      if (answer) {
        EXPECT_TRUE(w >= 45 && w <= 55 && h >= 45 && h <= 55) << "area " << i + 1;
      } else {
        EXPECT_TRUE(w >= 33 && w <= 40 && h >= 40 && h <= 57) << "area " << i + 1;
      }
      // A row is 80 high, counted from y 120: y 136 gives 16 / 80, row 0, and y 421 gives 301 /
      // 80, row 3. The expectations on y above do not stop the test, so min is needed to keep a y
      // of 440 or more from counting past the last row.
      ++cells[right ? 1 : 0][std::min(3, static_cast<int>((y - 120) / 80))][answer ? 1 : 0];
    }
    // Two columns, four rows and two answers make sixteen counters for sixteen areas, so a doubled
    // area also leaves another counter at 0.
    for (auto& column : cells)
      for (auto& cell : column) EXPECT_TRUE(cell[0] == 1 && cell[1] == 1) << "one of each in every cell";
    // Ids start at 1 and the list at 0, hence id - 1. The result is x, y, width and height; in
    // review 1 the wrong area 1 at 360, 138 and the right area 9 at 402, 136 share the upper left
    // cell.
    auto area = [&](int id) { return std::vector<double>{areas[id - 1]["x"], areas[id - 1]["y"], areas[id - 1]["width"],
                                                         areas[id - 1]["height"]}; };
    if (n == 1) {
      EXPECT_EQ(area(1), (std::vector<double>{360, 138, 33, 40}));
      EXPECT_EQ(area(5), (std::vector<double>{679, 130, 38, 52}));
      EXPECT_EQ(area(9), (std::vector<double>{402, 136, 45, 45}));
      EXPECT_EQ(area(16), (std::vector<double>{615, 421, 54, 54}));
    } else {
      EXPECT_EQ(area(1), (std::vector<double>{362, 125, 35, 57}));
      EXPECT_EQ(area(12), (std::vector<double>{351, 415, 55, 55}));
    }
  }
  // The pictures.
  auto placed = [](const ItemRecord& r, const char* which) {
    return std::vector<double>{r.settings[which]["x"], r.settings[which]["y"], r.settings[which]["percent"]};
  };
  EXPECT_EQ(placed(itemAt(review(3), 1, 3, 0), "rubrik"), (std::vector<double>{412, 18, 1}));
  EXPECT_EQ(placed(itemAt(review(3), 1, 3, 0), "background"), (std::vector<double>{284, 110, 1}));
  EXPECT_EQ(placed(itemAt(review(4), 1, 3, 0), "background"), (std::vector<double>{284, 110, 1}));
  EXPECT_EQ(placed(itemAt(review(5), 1, 1, 0), "rubrik"), (std::vector<double>{386, 18, 1}));
  EXPECT_EQ(placed(itemAt(review(5), 1, 1, 0), "background"), (std::vector<double>{225, 54, 1}));
  EXPECT_EQ(placed(itemAt(review(5), 1, 3, 0), "background"), (std::vector<double>{284, 190, 1}));
}

TEST(RevisionTables, ReviewSixSevenScoredObjects) {
  const PageTable& t = review(6);
  expectCases(t, {{1, 1, {"WriteExercise", "ScoreBox"}, std::nullopt},
                  {1, 2, {"MatchingExercise", "ScoreBox"}, std::nullopt},
                  {1, 3, {"DragAndDropExercise", "ScoreBox"}, std::nullopt},
                  {1, 4, {"WriteExercise", "ScoreBox"}, std::nullopt},
                  {1, 5, {"WriteExercise", "ScoreBox"}, std::nullopt},
                  {1, 6, {"WriteExercise", "ScoreBox"}, std::nullopt},
                  {1, 7, {"WriteExercise", "ScoreBox"}, std::nullopt}});
  EXPECT_EQ(t.defaultTraceFor(6, 1, 8), "Revision 6 Exercise Load Error !!!");
  const std::vector<std::size_t> texts{9, 10, 6, 8, 6, 7, 7};
  for (int o = 1; o <= 7; ++o) {
    const ItemRecord& e = itemAt(t, 1, o, 0);
    const std::string where = "Revision6 object " + std::to_string(o);
    EXPECT_EQ(setting(e, "customTexts").size(), texts[static_cast<std::size_t>(o - 1)]) << where;
    expectTextsInsidePage(e, where);
    // Five of the seven objects are writing exercises, and their boxes have to lie over the blanks
    // left in the static texts. Object 3 gets the same check further down with its gaps in place
    // of boxes.
    if (e.kind == "WriteExercise") {
      expectOver(boxesOf(e), blanksOf(e), where);
      for (const auto& s : e.settings["addSentence"])
        for (const auto& b : s["texts"]) EXPECT_EQ(b["case_sensitive"], false) << where;
    }
  }
  // Object 1: five words of 3, 4, 3, 3 and 3 one-letter boxes.
  std::vector<std::size_t> letters;
  for (const auto& s : itemAt(t, 1, 1, 0).settings["addSentence"]) {
    letters.push_back(s["texts"].size());
    for (const auto& b : s["texts"]) EXPECT_EQ(b["maxChars"], 1);
  }
  EXPECT_EQ(letters, (std::vector<std::size_t>{3, 4, 3, 3, 3}));
  // Object 2: four starts and ends, per end the starts 1, 4, 3, 2.
  const ItemRecord& match = itemAt(t, 1, 2, 0);
  EXPECT_EQ(setting(match, "setAnswers"), nlohmann::json::parse("[[1], [4], [3], [2]]"));
  // The quotient is 0.899993896484375, which a double holds exactly, so plain equality works. A
  // stored 0.9 would be a different value and fail.
  EXPECT_EQ(setting(match, "setEndsCheckButtonsScale")[0], 58982.0 / 65536.0);
  // Object 3: the bank's second word is the worked example; the gaps over their blanks.
  const ItemRecord& bank = itemAt(t, 1, 3, 0);
  // The number is how many copies of a word the bank offers. The second has 0, and the answers in
  // the next check accordingly name slots 1, 4, 3 and 5 but not 2.
  EXPECT_EQ(setting(bank, "setDropMCsTimes"), nlohmann::json::parse("[4, 0, 4, 4, 4]"));
  EXPECT_EQ(setting(bank, "setAnswers"), nlohmann::json::parse("[1, 4, 3, 5]"));
  std::vector<std::vector<double>> gaps;
  // The setting gives only the corner of a gap. The size, 86 by 40, is added here because
  // expectOver works on whole rectangles.
  for (const auto& g : setting(bank, "setHitMCsXY")) gaps.push_back({g[0], g[1], 86, 40});
  expectOver(gaps, blanksOf(bank), "Revision6 object 3");
  // Objects 4 to 7: their sentences, box widths and lengths.
  struct Form {
    int obj;
    std::vector<std::size_t> boxes;
    double width;
    int maxChars;
  };
  // One number for each sentence says how many boxes it has. The count of sentences, 8, 4, 5 and
  // 5, is also the total that the score box shows in the page test below, so a sentence with two
  // boxes scores once.
  for (const Form& f : {Form{4, {2, 1, 2, 1, 2, 1, 2, 1}, 121, 14}, Form{5, {1, 1, 1, 1}, 181, 16},
                        Form{6, {1, 1, 1, 2, 1}, 240, 23}, Form{7, {1, 2, 1, 1, 1}, 190, 13}}) {
    std::vector<std::size_t> boxes;
    for (const auto& s : itemAt(t, 1, f.obj, 0).settings["addSentence"]) {
      boxes.push_back(s["texts"].size());
      for (const auto& b : s["texts"]) {
        EXPECT_EQ(b["width"], f.width) << f.obj;
        EXPECT_EQ(b["maxChars"], f.maxChars) << f.obj;
        // size counts bytes, not characters. A typographic apostrophe is one character but three
        // bytes in UTF-8, so the extra 2 leaves room for one of them.
        for (const auto& a : b["answers"]) EXPECT_LE(a.get<std::string>().size(), static_cast<std::size_t>(f.maxChars + 2));
      }
    }
    EXPECT_EQ(boxes, f.boxes) << f.obj;
  }
}

TEST(RevisionPage, ReviewFourShowsItsCardsInTheGridsOrder) {
  testing_support::BookPages book;
  auto p = book.open(page(4), 1, 2);
  ASSERT_TRUE(p);
  EXPECT_TRUE(book.traces().contains("Revision 4, loading exercise : 2/4"));
  auto cards = std::dynamic_pointer_cast<FlashcardsExercise>(p->exercise);
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->flashcards().size(), 10u);
  // Upper row left to right, then the lower row.
  std::vector<const Flashcard*> byPlace;
  // The pointers are borrowed from the exercise, which keeps the cards. They are used only before
  // the page is closed.
  for (const auto& c : cards->flashcards()) byPlace.push_back(c.get());
  // Orders by row first and by x only where two cards have exactly the same y. The ids read off
  // afterwards have to equal the fourth list of the table test.
  std::sort(byPlace.begin(), byPlace.end(), [](const Flashcard* a, const Flashcard* b) {
    return a->initY() != b->initY() ? a->initY() < b->initY() : a->initX() < b->initX();
  });
  std::vector<int> ids;
  for (const auto* c : byPlace) ids.push_back(c->pictureId());
  EXPECT_EQ(ids, (std::vector<int>{66, 67, 68, 65, 63, 69, 70, 64, 71, 72}));
  for (const auto* c : byPlace) EXPECT_TRUE(c->picture()) << "picture " << c->pictureId() << " loaded";
  auto r = book.report();
  EXPECT_EQ(r.topLine1, "Review 4");
  EXPECT_EQ(r.topLine2, "");
  EXPECT_EQ(r.childrenEx, 1);
  book.close();

  // Review 2 names no object in the top bar; an object past four is an empty page.
  p = book.open(page(2), 1, 2);
  ASSERT_TRUE(p);
  EXPECT_EQ(book.report().topLine1, "");
  book.close();
  // The traces are emptied so that the load error found below can only come from opening object 5.
  book.traces().clear();
  p = book.open(page(3), 1, 5);
  ASSERT_TRUE(p);
  EXPECT_TRUE(book.traces().contains("Revision 3 Exercise Load Error !!!"));
  EXPECT_EQ(p->childrenEx, 0);
  EXPECT_TRUE(p->bravo);
  book.close();
}

TEST(RevisionPage, TheAlphabetSongLightsItsLinesStrictlyInsideTheirWindows) {
  testing_support::BookPages book;
  auto p = book.open(page(3), 1, 4);
  ASSERT_TRUE(p);
  auto song = std::dynamic_pointer_cast<KaraokeExercise>(p->exercise);
  ASSERT_TRUE(song);
  EXPECT_EQ(book.report().topLine1, "Review 3");
  AudioPlayer& player = *book.bar().audioPlayer;
  // The song has to last beyond the end of its last window, 83298, for the positions set below to
  // exist in it.
  EXPECT_GT(player.sound()->length(), 83298);
  book.advance(5000);
  book.tap(*player.playButton());
  book.advance(100);
  book.tap(*player.pauseButton());
  book.advance(100);
  auto litLines = [&](double ms) {
    player.setAudioPosition(ms);
    // The position alone does not recolour anything that can be read yet; the lines are looked at
    // after the clock has moved on.
    book.advance(100);
    std::vector<std::size_t> out;
    const auto fields = song->txtKaraokeArray().fields();
    // A line counts as lit when its colour is 0x0000FF, the 255 given in setAfterFormat; its own
    // colour in the table is 0. The result counts lines from 1.
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i]->format().color == 0x0000FF) out.push_back(i + 1);
    return out;
  };
  EXPECT_EQ(litLines(20000), std::vector<std::size_t>{1});
  EXPECT_EQ(litLines(21829), std::vector<std::size_t>{}) << "a window's end leaves its line unlit";
  EXPECT_EQ(litLines(21900), std::vector<std::size_t>{});
  EXPECT_EQ(litLines(66000), std::vector<std::size_t>{5}) << "the second time through";
  EXPECT_EQ(litLines(80000), std::vector<std::size_t>{8});
  book.close();
}

TEST(RevisionPage, ReviewOnesCirclingCelebratesOnceTheEightAreFound) {
  testing_support::BookPages book;
  auto p = book.open(page(1), 1, 3);
  ASSERT_TRUE(p);
  auto circle = std::dynamic_pointer_cast<CircleExercise>(p->exercise);
  ASSERT_TRUE(circle);
  ASSERT_EQ(circle->objects().size(), 16u);
  // A wrong area changes nothing.
  book.tap(*circle->objects()[0]);
  book.advance(200);
  EXPECT_FALSE(circle->objects()[0]->solved());
  // Indexes 8 to 15 are the right areas, ids 9 to 16. The phase is read before the tap, so the
  // last pass still sees it hidden with seven areas found.
  for (std::size_t i = 8; i < 16; ++i) {
    EXPECT_EQ(p->bravo->phase(), BravoBase::Phase::Hidden) << "not before the last";
    book.tap(*circle->objects()[i]);
    book.advance(200);
    EXPECT_TRUE(circle->objects()[i]->solved()) << i + 1;
  }
  EXPECT_NE(p->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(RevisionPage, ReviewSixScoresEveryObjectAndItsWordsLetterByLetter) {
  testing_support::BookPages book;
  // The totals count what is scored in an object: five words, four ends, four gaps, then 8, 4, 5
  // and 5 sentences. Letters or single boxes are not counted.
  const std::vector<int> totals{5, 4, 4, 8, 4, 5, 5};
  for (int o = 1; o <= 7; ++o) {
    auto p = book.open(page(6), 1, o);
    ASSERT_TRUE(p);
    auto r = book.report();
    ASSERT_EQ(r.scoreBoxes.size(), 1u) << o;
    EXPECT_EQ(r.scoreBoxes[0], (std::pair<int, int>{0, totals[static_cast<std::size_t>(o - 1)]})) << o;
    // The record lists two items, but childrenEx is 1 because the score box does not count as an
    // exercise.
    EXPECT_EQ(r.childrenEx, 1);
    EXPECT_EQ(r.topLine1, "") << "review 6 names no object";
    if (o == 3) {
      auto bank = std::dynamic_pointer_cast<DragAndDropExercise>(p->exercise);
      ASSERT_TRUE(bank);
      EXPECT_TRUE(bank->chips()[1].empty()) << "the worked example's word has no tile";
    }
    if (o == 1) {
      // "d __ n __ __": a word counts only when all its letters are right, capitals too.
      auto write = std::dynamic_pointer_cast<WriteExercise>(p->exercise);
      ASSERT_TRUE(write);
      // Sentences are taken here by an index from 0, inputs by a number from 1. The word has three
      // boxes, and the capital "A" typed first has to pass for "a".
      auto dance = write->sentences()[0];
      type(*dance->input(1), "A");
      type(*dance->input(2), "c");
      book.advance(100);
      EXPECT_FALSE(dance->isSolved());
      type(*dance->input(3), "e");
      book.advance(100);
      // The word counts as solved from the typing alone, before its check button is touched. The
      // score is read only after the button has been tapped.
      EXPECT_TRUE(dance->isSolved());
      book.tap(*dance->checkButton());
      book.advance(200);
      EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{1, 5}));
    }
    book.close();
  }
  book.traces().clear();
  auto p = book.open(page(6), 1, 8);
  ASSERT_TRUE(p);
  EXPECT_TRUE(book.traces().contains("Revision 6 Exercise Load Error !!!"));
  EXPECT_EQ(p->childrenEx, 0);
  book.close();
}
