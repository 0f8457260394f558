// The hello page: its two parts as the page lists them, the letters and names its
// boxes stand over, and on the running book the word list of the unit, the matching
// of part 2 played to its answers, the letters taking capitals too, the videos opening
// by themselves, and part 3 building nothing.
#include <gtest/gtest.h>

#include "components/BravoBase.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/Wordlist.hpp"
#include "components/MyScrollPane.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "exercises/match/MatchingStartObject.hpp"
#include "ShortPageChecks.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
// The pointer from find is dereferenced at once, so a table for Hello 1 has to be registered. The
// caller gets a reference into that table, not a copy, and the item records read below point into
// it as well.
const PageTable& hello() { return *PageTables::find("Hello", 1); }
const char* kPage = "UnitTypes.Hello.Hello1";
}  // namespace

TEST(HelloTable, TheObjectsOfBothParts) {
  const std::string write = "WriteExercise", display = "DisplayExercise", score = "ScoreBox";
  // Each row gives the part, the object and the item kinds in the order the case holds them. That
  // order matters further down, where itemAt picks an item by its place in the case: in part 1
  // object 1 the pane is item 0 and the story is item 1.
  expectCases(hello(), {{1, 1, {"MyScrollPane", "KaraokeScrollExercise"}, std::nullopt},
                        {1, 2, {write}, std::nullopt},
                        {1, 3, {"VideoExercise"}, std::nullopt},
                        {2, 1, {display}, std::nullopt},
                        {2, 2, {"MatchingExercise", score}, std::nullopt},
                        {2, 3, {write, score}, std::nullopt},
                        {2, 4, {write, score}, std::nullopt},
                        {2, 5, {write, score}, std::nullopt},
                        {2, 6, {"KaraokeExercise"}, std::nullopt},
                        {2, 7, {display}, std::nullopt},
                        {2, 8, {"VideoExercise"}, std::nullopt}});
  const PageTable& t = hello();
  EXPECT_TRUE(t.switchOnPart);
  EXPECT_TRUE(t.withWordlist);
  EXPECT_FALSE(t.videoHookTracesFrames);
  EXPECT_TRUE(t.find(1, 3)->videoHook && t.find(2, 8)->videoHook);
  // The numbers after the text are unit, part, object and object count, so 1, 2, 3, 8 ends in
  // "3/8"; the part has no place in this trace.
  EXPECT_EQ(PageTable::fill(t.loadingTrace, 1, 2, 3, 8), "Hello 1, loading exercise : 3/8");
  // Both positions lie one past the last case of their part: part 2 ends at object 8 and part 1 at
  // object 3. Part 3 differs, as a part listed as silent gives an empty trace whatever the object.
  EXPECT_EQ(t.defaultTraceFor(1, 2, 9), "Hello 1 Exercise Load Error !!!");
  EXPECT_EQ(t.defaultTraceFor(1, 1, 4), "Hello 1 Exercise Load Error !!!");
  EXPECT_EQ(t.defaultTraceFor(1, 3, 1), "") << "part 3 has no case and traces nothing";

  // The story: three texts in the pane, three scroll stops.
  const ItemRecord& story = itemAt(t, 1, 1, 1);
  // Comparing parsed JSON rather than text keeps the check independent of key order and spacing.
  EXPECT_EQ(story.args, nlohmann::json::parse(
                            R"({"font":"KG Fall For You","pane":"pane","notification":[["audioPlayer"]],"text":""})"));
  EXPECT_EQ(story.settings["rubrik"]["exists"], false);
  EXPECT_EQ(story.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":1.05,"y":0,"percent":1})"));
  EXPECT_EQ(setting(story, "setAfterFormat"),
            nlohmann::json::parse(R"(["KG Fall For You", 28, 255, false, false, "center", "center"])"));
  const nlohmann::json storyTexts = setting(story, "setKaraokeTexts");
  ASSERT_EQ(storyTexts.size(), 3u);
  // Entry 2 is the third text, as JSON indexes start at 0. Putting the four fields into a vector
  // of doubles compares them in one go, and a failure prints them together.
  EXPECT_EQ(std::vector<double>({storyTexts[2][1], storyTexts[2][2], storyTexts[2][3], storyTexts[2][4]}),
            (std::vector<double>{245.45, 1180.2, 228.5, 88.75}));
  // The outer list has one entry per text, in the order of setKaraokeTexts, and each entry is a
  // list of windows with start and end in milliseconds. A text may have several windows, hence the
  // extra level of brackets.
  EXPECT_EQ(setting(story, "setKaraokeTimes"), nlohmann::json::parse("[[[9080, 11388]], [[13152, 15417]], [[21122, 27131]]]"));
  // One list of windows per scroll stop, matched by index with setScrollYs. The first stop has two
  // windows, so the pane is at 0 from the start to 6489, moves to 260 and then 1170, and comes
  // back to 0 from 27284 on.
  EXPECT_EQ(setting(story, "setScrollTimes"),
            nlohmann::json::parse("[[[0, 6489], [27284, 31269]], [[6499, 15417]], [[15427, 27284]]]"));
  EXPECT_EQ(setting(story, "setScrollYs"), nlohmann::json::parse("[0, 260, 1170]"));
  // The greeting song: eight lines at x 92.55, the first with five windows.
  const ItemRecord& song = itemAt(t, 2, 6, 0);
  EXPECT_EQ(song.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":36.85,"y":9,"percent":1})"));
  const nlohmann::json songTexts = setting(song, "setKaraokeTexts");
  ASSERT_EQ(songTexts.size(), 8u);
  for (const auto& l : songTexts) {
    EXPECT_EQ(l[1], 92.55);
    EXPECT_EQ(l[4], 28.3);
    EXPECT_EQ(l[5], "VAG Rounded Std Light");
  }
  EXPECT_EQ(setting(song, "setKaraokeTimes")[0].size(), 5u);
  EXPECT_EQ(setting(song, "setKaraokeTimes")[7], nlohmann::json::parse("[[37672, 39866], [72234, 74127]]"));

  // The name of part 1: free, its button never shown.
  const ItemRecord& name = itemAt(t, 1, 2, 0);
  EXPECT_EQ(name.settings["background"], nlohmann::json::parse(R"({"x":309,"y":24,"scale":1})"));
  EXPECT_EQ(name.settings["rubrik"], nlohmann::json::parse(R"({"x":463,"y":18,"scale":1})"));
  const auto& nameBox = name.settings["addSentence"][0]["texts"][0];
  // With no answer listed there is nothing to compare the typed name with; the running page
  // reports this exercise as free.
  EXPECT_EQ(nameBox["answers"], nlohmann::json::array());
  EXPECT_EQ(nameBox["maxChars"], 20);
  EXPECT_EQ(std::vector<double>({nameBox["x"], nameBox["y"], nameBox["width"], nameBox["height"]}),
            (std::vector<double>{391, 533, 203, 29}));

  // The matching: five starts and ends where the page puts them, per end its start.
  const ItemRecord& match = itemAt(t, 2, 2, 0);
  // Read by end: entry 0 is the first end and takes start 1, entry 1 is the second end and takes
  // start 5. The numbers count from 1 although the list is indexed from 0, and startOf in the
  // played test repeats the same order.
  EXPECT_EQ(setting(match, "setAnswers"), nlohmann::json::parse("[[1], [5], [3], [2], [4]]"));
  EXPECT_EQ(setting(match, "setColorLines"), nlohmann::json::array({0x0072BC, 0x00FF00, 0xDC4C3C, 0x0072BC}));
  EXPECT_EQ(setting(match, "setStartsXY")[1], nlohmann::json::array({530.45, 264.2}));
  EXPECT_EQ(setting(match, "setEndsCheckButtonsXY")[4], nlohmann::json::array({786.3, 452.45}));
  EXPECT_EQ(setting(match, "setEndsCheckButtonsScale")[0], 0.9);
  EXPECT_EQ(setting(match, "addClickBG"), true);

  // The letters and names: boxes over their gap lines, the counts of texts and inputs.
  struct Form {
    int obj;
    std::size_t texts, sentences;
    int maxChars;
  };
  // Each row is object, texts, sentences and longest input. Objects 3 and 4 have boxes for a
  // single letter, while object 5 takes names of up to 8 characters.
  for (const Form& f : {Form{3, 27, 5, 1}, Form{4, 17, 7, 1}, Form{5, 6, 3, 8}}) {
    const ItemRecord& w = itemAt(t, 2, f.obj, 0);
    const std::string where = "Hello part 2 object " + std::to_string(f.obj);
    EXPECT_EQ(setting(w, "customTexts").size(), f.texts) << where;
    ASSERT_EQ(setting(w, "addSentence").size(), f.sentences) << where;
    for (const auto& s : setting(w, "addSentence")) {
      // The size is asserted before texts[0] is read, because indexing a const JSON array past its
      // end is undefined.
      ASSERT_EQ(s["texts"].size(), 1u);
      EXPECT_EQ(s["texts"][0]["maxChars"], f.maxChars);
      EXPECT_EQ(s["texts"][0]["case_sensitive"], false);
      EXPECT_EQ(s["texts"][0]["color"], 0xDD042B);
      EXPECT_EQ(s["texts"][0]["answers"].size(), 1u);
    }
    expectOver(boxesOf(w), blanksOf(w), where);
    expectTextsInsidePage(w, where);
  }
  EXPECT_EQ(itemAt(t, 2, 5, 0).args["notification"], nlohmann::json::parse(R"([["audioPlayer"]])"));
  // The alphabet: the 26 letters, six of them left out; the second is done.
  std::string letters;
  // The texts are joined in table order, so the string also fixes where the gaps stand. Its 21
  // printed letters and six "__" gaps add up to the 27 texts counted above for object 3.
  for (const auto& s : setting(itemAt(t, 2, 3, 0), "customTexts")) letters += s["text"].get<std::string>();
  EXPECT_EQ(letters, "a__bcde__ghijklm__opqr__t__vwx__z");
  std::vector<std::string> answers;
  for (const auto& s : setting(itemAt(t, 2, 3, 0), "addSentence")) answers.push_back(s["texts"][0]["answers"][0]);
  // Five answers for six gaps: the gap after "a" is followed by a printed "b" and has no box,
  // which leaves f, n, s, u and y.
  EXPECT_EQ(answers, (std::vector<std::string>{"f", "n", "s", "u", "y"}));
}

TEST(HelloPage, TheMatchingIsPlayedToItsAnswersWithTheUnitsWordList) {
  testing_support::BookPages book;
  auto page = book.open(kPage, 2, 2);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Hello 1, loading exercise : 2/8"));
  // The unit's word list, its button on.
  ASSERT_TRUE(page->wordlist);
  EXPECT_EQ(page->wordlist->pageUnitType(), UnitKind::HELLO);
  EXPECT_EQ(book.bar().naviBar_wordlist->state(), "enabled");

  // The cast gives null if the page built another kind of exercise, so the assertion after it
  // checks the kind as well as the presence.
  auto match = std::dynamic_pointer_cast<MatchingExercise>(page->exercise);
  ASSERT_TRUE(match);
  ASSERT_EQ(match->starts().size(), 5u);
  ASSERT_EQ(match->ends().size(), 5u);
  // The pair is points reached and points possible, one for each of the five ends.
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{0, 5}));
  // A wrong line first: start 1 to end 2, checked wrong, then taken back.
  book.tap(*match->starts()[0]);
  book.advance(100);
  // Index 1 is the second end, whose right start is 5, so a line from start 1 has to count as
  // wrong.
  book.tap(*match->ends()[1]);
  book.advance(100);
  book.tap(*match->ends()[1]->checkBtn);
  book.advance(200);
  EXPECT_FALSE(match->ends()[1]->solved);
  // The second tap on the same button takes the check back. This comes before the end is selected
  // and its line removed, and the line has to go because start 1 and end 2 are both played again
  // below.
  book.tap(*match->ends()[1]->checkBtn);
  book.advance(100);
  book.tap(*match->ends()[1]);  // select the end
  book.advance(100);
  book.tapPage(60, 560);        // the catcher takes its lines away
  book.advance(200);
  EXPECT_FALSE(match->ends()[1]->matched);
  // Then per end its one start: 1, 5, 3, 2, 4.
  const int startOf[] = {1, 5, 3, 2, 4};
  for (int e = 0; e < 5; ++e) {
    // startOf counts from 1 and starts() from 0, hence the minus one: for e = 1 the value 5 picks
    // starts()[4].
    book.tap(*match->starts()[static_cast<std::size_t>(startOf[e] - 1)]);
    book.advance(100);
    book.tap(*match->ends()[static_cast<std::size_t>(e)]);
    book.advance(100);
    // An end is solved as soon as its right line is drawn, before its check button is pressed. The
    // score is read after the second loop, once the five ends have been checked.
    EXPECT_TRUE(match->ends()[static_cast<std::size_t>(e)]->solved) << e;
  }
  for (int e = 0; e < 5; ++e) {
    book.tap(*match->ends()[static_cast<std::size_t>(e)]->checkBtn);
    book.advance(200);
  }
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{5, 5}));
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "the one exercise of the page celebrates";
  book.close();
}

TEST(HelloPage, TheLettersTakeCapitalsTooAndTheNameIsFree) {
  testing_support::BookPages book;
  auto page = book.open(kPage, 2, 3);
  ASSERT_TRUE(page);
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  // Sentences are indexed from 0 but input() is called with 1 for the first box. The three gaps
  // typed into expect f, n and s, so "F" tests the case rule, "n" the plain match and "x" a wrong
  // letter.
  type(*write->sentences()[0]->input(1), "F");
  type(*write->sentences()[1]->input(1), "n");
  type(*write->sentences()[2]->input(1), "x");
  book.advance(100);
  EXPECT_TRUE(write->sentences()[0]->isSolved()) << "a capital F is right";
  EXPECT_TRUE(write->sentences()[1]->isSolved());
  EXPECT_FALSE(write->sentences()[2]->isSolved());
  // The book is closed before another page is opened on it; page and write are then assigned anew,
  // so nothing below refers to the letters page.
  book.close();

  page = book.open(kPage, 1, 2);
  ASSERT_TRUE(page);
  write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  EXPECT_TRUE(write->isFree());
  // The case of part 1 object 2 lists a WriteExercise and no ScoreBox, so the report has to be
  // empty, without the box of the page opened before.
  EXPECT_TRUE(book.report().scoreBoxes.empty());
  type(*write->sentences()[0]->input(1), "Anna");
  book.advance(200);
  EXPECT_EQ(book.bar().naviBar_check->state(), "disabled");
  // The button may be missing altogether or exist without being on the stage; both count as not
  // shown, so the pointer is tested before stage() is called.
  const auto& button = write->sentences()[0]->checkButton();
  EXPECT_FALSE(button && button->stage()) << "no check button for a free name";
  book.close();
}

TEST(HelloPage, TheSongAndTheStoryFollowThePageAudio) {
  testing_support::BookPages book;
  auto page = book.open(kPage, 2, 6);
  ASSERT_TRUE(page);
  auto song = std::dynamic_pointer_cast<KaraokeExercise>(page->exercise);
  ASSERT_TRUE(song);
  // The player belongs to the navigation bar and not to the page. The same reference is used again
  // after the first page is closed and the second opened, so the bar must keep this player across
  // pages.
  AudioPlayer& player = *book.bar().audioPlayer;
  EXPECT_GT(player.sound()->length(), 78234) << "the page sound holds every window";
  // Playing and pausing at once leaves the player started but standing still, so the positions set
  // below stay put while book.advance lets the page react.
  book.tap(*player.playButton());
  book.advance(100);
  book.tap(*player.pauseButton());
  book.advance(100);
  ASSERT_EQ(player.state(), "isPaused");
  auto lit = [&](std::size_t line) { return song->txtKaraokeArray().fields()[line]->format().color == 0x0000FF; };
  // Line 1 lights strictly inside its windows: not at the window's end.
  player.setAudioPosition(11000);
  book.advance(100);
  EXPECT_TRUE(lit(0));
  player.setAudioPosition(11442);
  book.advance(100);
  EXPECT_FALSE(lit(0));
  player.setAudioPosition(76000);
  book.advance(100);
  EXPECT_TRUE(lit(0)) << "its fifth window";
  EXPECT_FALSE(lit(7));
  book.close();

  page = book.open(kPage, 1, 1);
  ASSERT_TRUE(page);
  auto story = std::dynamic_pointer_cast<KaraokeScrollExercise>(page->exercise);
  ASSERT_TRUE(story && story->scrollPane());
  // The case has two items, the pane and the karaoke, yet the count is 1: the pane is not counted
  // as an exercise.
  EXPECT_EQ(page->childrenEx, 1);
  book.tap(*player.playButton());
  book.advance(100);
  book.tap(*player.pauseButton());
  book.advance(100);
  // Each pair is a position and the scroll value expected there. 7000 lies in the window 6499 to
  // 15417 and gives 260, 20000 lies in 15427 to 27284 and gives 1170, and 28000 falls in the
  // second window of the first stop, so the pane returns to 0.
  for (auto [ms, y] : {std::pair{7000.0, 260.0}, {20000.0, 1170.0}, {28000.0, 0.0}}) {
    player.setAudioPosition(ms);
    // The wait is longer than for the colours so that the pane can reach its stop before the value
    // is read, with a tolerance of 1.
    book.advance(1300);
    EXPECT_NEAR(story->scrollPane()->scrollValue(), y, 1) << ms;
  }
  book.close();
}

TEST(HelloPage, TheVideosOpenByThemselvesAndPartThreeIsEmpty) {
  testing_support::BookPages book;
  for (auto [part, obj] : {std::pair{1, 3}, {2, 8}}) {
    // Traces gather over the life of the book. Without clearing them, the lines of the first video
    // would satisfy the check for the second.
    book.traces().clear();
    auto page = book.open(kPage, part, obj);
    ASSERT_TRUE(page);
    EXPECT_TRUE(book.traces().contains("VideoXML Loaded"));
    EXPECT_FALSE(book.traces().contains("EventListener"));
    auto layer = MyVideoPlayer::nativeLayer();
    ASSERT_TRUE(layer && layer->numChildren() > 0);
    EXPECT_TRUE(page->wordlist);
    book.close();
  }
  book.traces().clear();
  auto page = book.open(kPage, 3, 1);
  ASSERT_TRUE(page);
  // The text stops after the slash, so the object count of part 3 is left open. The loading line
  // is still traced for a silent part; what stays away is the load error.
  EXPECT_TRUE(book.traces().contains("Hello 1, loading exercise : 1/"));
  EXPECT_FALSE(book.traces().contains("Exercise Load Error"));
  EXPECT_EQ(page->childrenEx, 0);
  EXPECT_TRUE(page->wordlist) << "the word list and the celebration are there all the same";
  EXPECT_TRUE(page->bravo);
  book.close();
}
