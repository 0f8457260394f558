// The celebration and poster pages: the project pages' pane, the counting and the
// picture of the fourth celebration and the poster with its video, as the pages give
// them; on the running book a project page that registers nothing and scrolls with its
// video behind the bar, the counting celebrating when all four are right, and the
// poster's video opening only from the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "components/BravoBase.hpp"
#include "components/MyScrollPane.hpp"
#include "components/MyVideoPlayer.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/ClickShowObject.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "ShortPageChecks.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
// The result of the lookup is dereferenced without a check, so n has to be the number of a table
// that exists. The tests here pass 1 to 4.
const PageTable& celebration(int n) { return *PageTables::find("Celebration", n); }

// Gives the player on the native layer if it is open. A missing or empty layer, a child at index
// -1 of another type and a player that is not open all come back as null, so a test can assert "no
// video" and "video open" with the same call. The pointer does not own the player, so it is
// fetched again after each wait.
MyVideoPlayer* openPlayer() {
  auto layer = MyVideoPlayer::nativeLayer();
  if (!layer || layer->numChildren() == 0) return nullptr;
  auto* player = dynamic_cast<MyVideoPlayer*>(layer->getChildAt(-1).get());
  return player && player->isOpen() ? player : nullptr;
}

// Looks through the page's direct children only and gives the first scroll pane. A pane nested
// inside another child is not found and the result is null. The page keeps ownership.
MyScrollPane* paneOf(const UnitTypeBase& page) {
  for (const auto& c : page.children())
    if (auto* p = dynamic_cast<MyScrollPane*>(c.get())) return p;
  return nullptr;
}
}  // namespace

// Works on the page tables alone: no book is opened, so a failure here points at the recorded data
// and not at how a page behaves when it runs. The page tests further down rely on several of these
// numbers, such as the scroll stops and the count of sentences.
TEST(CelebrationTables, ProjectPagesCountingAndPicture) {
  // Both pages go through the same expectations. Only the number in the trace texts changes with
  // n, and SCOPED_TRACE adds n to a failure message to tell the two apart.
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const PageTable& t = celebration(n);
    expectCases(t, {{1, 1, {"MyScrollPane", ">Quad", ">DisplayExercise"}, std::nullopt}});
    EXPECT_FALSE(t.switchOnPart);
    EXPECT_EQ(PageTable::fill(t.loadingTrace, n, 1, 1, 1), "Unit " + std::to_string(n) + ", loading exercise : 1/1");
    // Object 2 is not in the table, which holds only part 1, object 1, so the request falls to the
    // default trace.
    EXPECT_EQ(t.defaultTraceFor(n, 1, 2), "Unit " + std::to_string(n) + " Exercise Load Error !!!");
    const ItemRecord& pane = itemAt(t, 1, 1, 0);
    EXPECT_EQ(pane.args, nlohmann::json::parse(R"({"x":0,"y":0,"width":1024,"height":582,"verticalLayout":false})"));
    // The content is 1319 high in a pane of 582, which leaves 1319 - 582 = 737 to scroll. The
    // touch test on the running page depends on this surplus.
    EXPECT_EQ(pane.content[0].args["height"], 1319);
    EXPECT_EQ(pane.content[0].args["width"], 1024);
    const ItemRecord& project = pane.content[1];
    EXPECT_EQ(project.args["notification"], nlohmann::json::parse(R"([["grammarVideo"]])"));
    EXPECT_EQ(project.args["text"], "");
    EXPECT_EQ(project.settings["rubrik"]["exists"], false);
    EXPECT_EQ(project.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":0,"y":0,"percent":1})"));
    EXPECT_EQ(project.demo["video"], nlohmann::json::array()) << "the project's film has no captions";
  }
  // The two project pages differ only in their folders.
  EXPECT_EQ(kindsOf(*celebration(1).find(1, 1)), kindsOf(*celebration(2).find(1, 1)));
  EXPECT_EQ(itemAt(celebration(1), 1, 1, 0).content[1].settings, itemAt(celebration(2), 1, 1, 0).content[1].settings);

  // The play: the pane first, then the scrolling karaoke with fifteen lines and four stops.
  expectCases(celebration(3), {{1, 1, {"MyScrollPane", "KaraokeScrollExercise"}, std::nullopt}});
  // The pane is item 0 and the exercise item 1. The order matters, since the exercise refers to
  // the pane by name in its "pane" argument.
  const ItemRecord& play = itemAt(celebration(3), 1, 1, 1);
  EXPECT_EQ(itemAt(celebration(3), 1, 1, 0).args, nlohmann::json::parse(R"({"x":0,"y":0,"width":1024,"height":582})"));
  EXPECT_EQ(play.args, nlohmann::json::parse(
                           R"({"font":"CCW Precursive 4","pane":"pane","notification":[["audioPlayer"]],"text":""})"));
  EXPECT_EQ(play.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":121,"y":56,"percent":1})"));
  EXPECT_EQ(play.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":121,"y":1065,"percent":1})"));
  EXPECT_EQ(setting(play, "setAfterFormat"),
            nlohmann::json::parse(R"(["CCW Precursive 4", 23, 255, false, false, "center", "center"])"));
  const nlohmann::json lines = setting(play, "setKaraokeTexts"), windows = setting(play, "setKaraokeTimes");
  ASSERT_EQ(lines.size(), 15u);
  ASSERT_EQ(windows.size(), 15u);
  // Each row is x, y, width and height of one line's text box, in the order of the lines.
  const std::vector<std::vector<double>> playBoxes{
      {175, 66, 338, 115},  {155, 523, 338, 40},  {573, 69, 338, 75},   {554, 497, 338, 75}, {155, 587, 338, 75},
      {230, 677, 338, 75},  {155, 1012, 338, 40}, {570, 587, 338, 75},  {500, 981, 338, 75}, {165, 1077, 338, 75},
      {149, 1497, 338, 75}, {555, 1078, 338, 75}, {504, 1525, 418, 40}, {306, 1734, 191, 111}, {559, 1982, 284, 75}};
  // The number of text rows expected in each line, counted below as line breaks plus one: a text
  // with two breaks has 3 rows.
  const std::vector<std::size_t> rows{3, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 1, 3, 2};
  for (std::size_t i = 0; i < 15; ++i) {
    // Entry 0 of a line is its text, and entries 1 to 4 are the box.
    EXPECT_EQ(std::vector<double>({lines[i][1], lines[i][2], lines[i][3], lines[i][4]}), playBoxes[i]) << i + 1;
    const std::string text = lines[i][0];
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, rows[i]) << i + 1;
    EXPECT_EQ(windows[i].size(), 1u);
  }
  EXPECT_EQ(windows[0], nlohmann::json::parse("[[316, 10359]]"));
  EXPECT_EQ(windows[14], nlohmann::json::parse("[[119634, 122454]]"));
  // Each inner pair is the start and end of one stop in milliseconds, with a small gap before the
  // next: the first ends at 36891 and the second starts at 36900. The page test places the sound
  // at 36895 to land in that gap.
  EXPECT_EQ(setting(play, "setScrollTimes"),
            nlohmann::json::parse("[[[0, 36891]], [[36900, 76492]], [[76500, 111124]], [[111130, 127090]]]"));
  // Paired by index with the four stops above: during the second, 36900 to 76492, the pane belongs
  // at 555.
  EXPECT_EQ(setting(play, "setScrollYs"), nlohmann::json::parse("[0, 555, 1050, 1570]"));

  const PageTable& t = celebration(4);
  expectCases(t, {{1, 1, {"WriteExercise", "ScoreBox"}, std::nullopt}, {1, 2, {"DisplayExercise"}, std::nullopt}});
  const ItemRecord& count = itemAt(t, 1, 1, 0);
  EXPECT_EQ(count.settings["rubrik"], nlohmann::json::parse(R"({"x":376,"y":18,"scale":1})"));
  EXPECT_EQ(count.settings["background"], nlohmann::json::parse(R"({"x":20,"y":50,"scale":1})"));
  const nlohmann::json sentences = setting(count, "addSentence");
  ASSERT_EQ(sentences.size(), 4u);
  const std::vector<std::vector<double>> boxes{{726, 387, 85, 32}, {726, 427, 85, 30}, {726, 467, 84, 29}, {726, 507, 84, 29}};
  const double buttonY[] = {381, 423, 463, 503};
  for (std::size_t s = 0; s < 4; ++s) {
    // Ids count from 1 while the array counts from 0, so sentence 0 carries id 1.
    EXPECT_EQ(sentences[s]["id"], static_cast<int>(s) + 1);
    EXPECT_EQ(sentences[s]["button"], nlohmann::json({{"x", 562}, {"y", buttonY[s]}, {"scale", 1}}));
    const auto& b = sentences[s]["texts"][0];
    EXPECT_EQ(std::vector<double>({b["x"], b["y"], b["width"], b["height"]}), boxes[s]);
    EXPECT_EQ(b["font"], "VAG Rounded Std Bold");
    EXPECT_EQ(b["color"], 0xE73132);
    EXPECT_EQ(b["maxChars"], 8);
    EXPECT_EQ(b["answers"].size(), 1u);
  }
  EXPECT_EQ(setting(count, "customTexts").size(), 20u);
  expectOver(boxesOf(count), blanksOf(count), "Celebration4 counting");
  expectTextsInsidePage(count, "Celebration4 counting");
  const ItemRecord& picture = itemAt(t, 1, 2, 0);
  EXPECT_EQ(picture.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":388.5,"y":18,"percent":1})"));
  EXPECT_EQ(picture.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":165.55,"y":61,"percent":1})"));
  // The table has objects 1 and 2 only, so object 3 gives the error text. The page test opens the
  // same object and expects this trace.
  EXPECT_EQ(t.defaultTraceFor(4, 1, 3), "Unit 4 Exercise Load Error !!!");

  const PageTable& poster = *PageTables::find("Poster", 1);
  expectCases(poster, {{1, 1, {"DisplayExercise"}, std::nullopt},
                       {1, 2, {"ClickShowExercise", "AudioButtonExercise"}, std::nullopt},
                       {1, 3, {"ClickShowExercise", "AudioButtonExercise"}, std::nullopt}});
  // Row 0 holds the words of object 2 and row 1 those of object 3, hence the index obj - 2 below.
  // The order within a row is the order of the items.
  const std::vector<std::vector<std::string>> words{
      {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"},
      {"red", "blue", "yellow", "green", "orange", "pink", "purple", "brown", "black", "white"}};
  for (int obj : {2, 3}) {
    SCOPED_TRACE(obj);
    const ItemRecord& show = itemAt(poster, 1, obj, 0);
    const ItemRecord& buttons = itemAt(poster, 1, obj, 1);
    EXPECT_EQ(show.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":387,"y":2,"scale":1})"));
    EXPECT_EQ(show.settings["background"]["x"], obj == 2 ? 145 : 64);
    EXPECT_EQ(show.settings["background"]["y"], obj == 2 ? 96 : 118);
    EXPECT_EQ(show.settings["setHelp"], false);
    const nlohmann::json items = setting(show, "addItem");
    ASSERT_EQ(items.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
      const auto& text = items[i]["text"];
      EXPECT_EQ(items[i]["click"]["id"], static_cast<int>(i) + 1);
      EXPECT_EQ(text["id"], static_cast<int>(i) + 1);
      EXPECT_EQ(text["text"], words[static_cast<std::size_t>(obj - 2)][i]);
      EXPECT_EQ(text["font"], "CCW Precursive 4");
      EXPECT_EQ(text["size"], 23);
      EXPECT_EQ(text["height"], 39.6);
      EXPECT_EQ(text["hAlign"], "center");
      EXPECT_EQ(text["vAlign"], "center");
      if (obj == 3) {
        EXPECT_EQ(items[i]["click"]["width"], 78);
        EXPECT_EQ(items[i]["click"]["height"], 162);
      }
    }
    // Turns the four JSON numbers into doubles, so that the comparison does not depend on whether
    // the table wrote them as integers or as fractions.
    auto rect = [](const nlohmann::json& c) {
      return std::vector<double>{c["x"], c["y"], c["width"], c["height"]};
    };
    if (obj == 2) {
      EXPECT_EQ(rect(items[0]["click"]), (std::vector<double>{152, 94, 50, 119}));
      EXPECT_EQ(std::vector<double>({items[0]["text"]["x"], items[0]["text"]["y"], items[0]["text"]["width"]}),
                (std::vector<double>{153, 237, 81.05}));
    } else {
      EXPECT_EQ(rect(items[0]["click"]), (std::vector<double>{171, 119, 78, 162}));
      EXPECT_EQ(std::vector<double>({items[0]["text"]["x"], items[0]["text"]["y"]}), (std::vector<double>{228, 166}));
    }
    const nlohmann::json xy = setting(buttons, "setAudioButtonsXY");
    ASSERT_EQ(xy.size(), 10u);
    EXPECT_EQ(setting(buttons, "setAudioButtonsPercent"), nlohmann::json(std::vector<double>(10, 1.0)));
    EXPECT_EQ(buttons.settings["rubrik"]["exists"], false);
    EXPECT_EQ(buttons.settings["background"]["exists"], false);
    if (obj == 2) {
      EXPECT_EQ(xy[0], nlohmann::json::array({93, 229.05}));
      EXPECT_EQ(xy[9], nlohmann::json::array({705, 473.05}));
    } else {
      // The set drops repeated heights and sorts the rest, so ten buttons reduce to three rows at
      // 145, 273 and 421. How many buttons stand in each row is not checked.
      std::set<double> ys;
      for (const auto& p : xy) ys.insert(p[1].get<double>());
      EXPECT_EQ(ys, (std::set<double>{145, 273, 421}));
    }
  }
  const ItemRecord& p1 = itemAt(poster, 1, 1, 0);
  EXPECT_EQ(p1.kind, "DisplayExercise");
  EXPECT_EQ(p1.args["notification"], nlohmann::json::parse(R"([["grammarVideo"]])"));
  EXPECT_EQ(p1.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":387,"y":2,"percent":1})"));
  EXPECT_EQ(p1.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":174,"y":110,"percent":1})"));
  EXPECT_EQ(PageTable::fill(poster.loadingTrace, 1, 1, 1, 3), "Poster 1, loading exercise : 1/3");
  // The poster has three objects, so 4 is the first number past the end.
  EXPECT_EQ(poster.defaultTraceFor(1, 1, 4), "Poster 1 Exercise Load Error !!!");
}

// The display exercise is among the page's children but is not counted as an exercise: childrenEx
// is 0, page->exercise is empty and the check button stays disabled. Each page is closed at the
// end of its round, before the next one is opened in the same book.
TEST(CelebrationPage, AProjectPageRegistersNothingScrollsAndKeepsItsVideoForTheBar) {
  testing_support::BookPages book;
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    auto page = book.open("UnitTypes.Celebration.Celebration" + std::to_string(n), 1, 1);
    ASSERT_TRUE(page);
    auto r = book.report();
    EXPECT_EQ(r.childrenEx, 0);
    EXPECT_FALSE(page->exercise);
    EXPECT_EQ(r.children, (std::vector<std::string>{"MyScrollPane", "DisplayExercise"}));
    EXPECT_EQ(book.bar().naviBar_check->state(), "disabled");
    EXPECT_EQ(book.bar().naviBar_video->state(), "enabled") << "the folder's video is behind the bar";
    EXPECT_EQ(openPlayer(), nullptr) << "and waits for the button";
    MyScrollPane* pane = paneOf(*page);
    ASSERT_TRUE(pane);
    book.advance(5000);  // the hint at the video button has gone
    auto& app = book.app().headless();
    // A drag upwards from y 560, inside the 582 high pane, in six moves of 70: 490, 420, 350, 280,
    // 210 and 140. A frame step of 20 ms follows each move, and the release happens at the last
    // point reached.
    app.press(500, 560);
    for (int i = 1; i <= 6; ++i) {
      app.move(500, 560 - 70 * i);
      book.advance(20);
    }
    app.release(500, 140);
    book.advance(800);
    // The finger travelled 420, so the limit of 100 leaves wide room and does not fix the exact
    // distance the pane goes.
    EXPECT_GT(pane->scrollValue(), 100) << "the project scrolls by touch";
    ASSERT_TRUE(book.tapBar("naviBar_video"));
    book.advance(500);
    MyVideoPlayer* player = openPlayer();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->exitButton()) << "the page's exercise is no video: the player has its own exit";
    book.close();
  }
}

// The test does not wait for two minutes of sound: it pauses the player and sets the position by
// hand, then reads the pane and the line colours.
TEST(CelebrationPage, ThePlayScrollsWithTheAudioAndLightsItsLinesInTheirWindows) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Celebration.Celebration3", 1, 1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 3, loading exercise : 1/1"));
  auto play = std::dynamic_pointer_cast<KaraokeScrollExercise>(page->exercise);
  ASSERT_TRUE(play && play->scrollPane());
  EXPECT_EQ(page->childrenEx, 1);
  AudioPlayer& player = *book.bar().audioPlayer;
  // 127090 is the end of the last scroll stop, the latest time in the table. The last text window
  // ends earlier, at 122454.
  EXPECT_GT(player.sound()->length(), 127090) << "the page sound holds every window";
  book.advance(5000);  // the hint has gone
  // Played briefly and then paused, so that the position stays where the test puts it. With the
  // sound running, the 1300 ms wait in the helper below would carry 36895 out of its 9 ms gap and
  // into the next stop.
  book.tap(*player.playButton());
  book.advance(100);
  book.tap(*player.pauseButton());
  book.advance(100);
  ASSERT_EQ(player.state(), "isPaused");
  MyScrollPane& pane = *play->scrollPane();
  // Sets the sound to ms, lets the pane finish its glide and returns where it came to rest. The
  // text lines are read after the same call, so they too reflect the new position.
  auto at = [&](double ms) {
    player.setAudioPosition(ms);
    book.advance(1300);  // the glide takes a second
    return pane.scrollValue();
  };
  auto lit = [&](std::size_t line) { return play->txtKaraokeArray().fields()[line]->format().color == 0x0000FF; };
  EXPECT_NEAR(at(30000), 0, 1);
  // 36895 lies after the end of the first stop (36891) and before the start of the second (36900),
  // so the pane keeps the 0 of the first.
  EXPECT_NEAR(at(36895), 0, 1) << "between two stops the pane stays";
  EXPECT_NEAR(at(36901), 555, 1);
  EXPECT_NEAR(at(76495), 555, 1);
  EXPECT_NEAR(at(90000), 1050, 1);
  EXPECT_NEAR(at(115000), 1570, 1);
  EXPECT_NEAR(at(127500), 1570, 1) << "after the last stop too";
  // A line lights strictly inside its window, and nothing between two windows.
  at(5000);
  EXPECT_TRUE(lit(0));
  // Exactly the end of the first window, 316 to 10359. The end itself no longer counts as inside,
  // while 5000 did.
  at(10359);
  EXPECT_FALSE(lit(0));
  at(11000);
  for (std::size_t i = 0; i < 15; ++i) EXPECT_FALSE(lit(i)) << i + 1;
  book.close();
}

// Three right answers and one wrong give 3 of 4 and no celebration. Correcting the fourth through
// its own check button brings 4 of 4 and starts it, so both ways of checking feed the same score.
TEST(CelebrationPage, TheCountingCelebratesWhenAllFourAreRight) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Celebration.Celebration4", 1, 1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 4, loading exercise : 1/"));
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  ASSERT_EQ(write->sentences().size(), 4u);
  // The pair is right answers first, then the total.
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{0, 4}));
  // One answer for each sentence in order. "fives" is the deliberate mistake, put right as "five"
  // later on.
  const char* answers[] = {"six", "Three", "four", "fives"};
  for (std::size_t s = 0; s < 4; ++s) type(*write->sentences()[s]->input(1), answers[s]);
  book.advance(100);
  ASSERT_TRUE(book.tapBar("naviBar_check"));
  book.advance(300);
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{3, 4}));
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  // The wrong one put right and checked by its own button.
  auto last = write->sentences()[3];
  book.tap(*last->checkButton());  // back to unchecked
  book.advance(100);
  // Emptied first so that the wrong word is gone before the right one is typed.
  last->input(1)->setText("");
  type(*last->input(1), "five");
  book.advance(100);
  book.tap(*last->checkButton());
  book.advance(300);
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{4, 4}));
  // Asks only that the celebration has left its hidden phase, so the check does not depend on how
  // far the animation has come after 300 ms.
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();

  // Cleared so that the error trace found below can only come from opening object 3. That object
  // is not in the table, yet a page is still created, with no exercise registered on it.
  book.traces().clear();
  page = book.open("UnitTypes.Celebration.Celebration4", 1, 3);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 4 Exercise Load Error !!!"));
  EXPECT_EQ(page->childrenEx, 0);
  book.close();
}

TEST(PosterPage, AnAreaRevealsItsWordOnceAndTheButtonsSpeakOnTheirOwn) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Poster.Poster1", 1, 2);
  ASSERT_TRUE(page);
  auto r = book.report();
  EXPECT_EQ(r.exercises, (std::vector<std::string>{"ClickShowExercise", "AudioButtonExercise"}));
  EXPECT_TRUE(r.scoreBoxes.empty());
  auto show = std::dynamic_pointer_cast<ClickShowExercise>(page->exercisesArray[0]);
  auto buttons = std::dynamic_pointer_cast<AudioButtonExercise>(page->exercisesArray[1]);
  ASSERT_TRUE(show && buttons);
  ASSERT_EQ(show->items().size(), 10u);
  ASSERT_EQ(buttons->buttonCount(), 10u);
  // With two exercises on the page, page->exercise refers to the second of them, the audio
  // buttons. Code that needs the areas has to go through exercisesArray[0].
  EXPECT_EQ(page->exercise, page->exercisesArray[1]);
  book.advance(5000);
  // Index 2 is the third item, whose word is "three".
  auto& three = *show->items()[2];
  EXPECT_FALSE(three.text()->visible());
  book.tap(*three.click());
  book.advance(200);
  EXPECT_TRUE(three.text()->visible());
  EXPECT_EQ(three.text()->text(), "three");
  // A second tap on the same area, to show that it does not work as a switch and hide the word
  // again.
  book.tap(*three.click());
  book.advance(200);
  EXPECT_TRUE(three.text()->visible()) << "revealed for good";
  // A sound button speaks without revealing anything.
  book.traces().clear();
  // button() counts from 0 and the trace from 1, so index 6 reports "Button 7". The word at the
  // same index, items()[6], has to stay hidden.
  book.tap(*buttons->button(6));
  book.advance(300);
  EXPECT_TRUE(book.traces().contains("Audio Button Exercise, Button 7 pressed"));
  EXPECT_FALSE(show->items()[6]->text()->visible());
  book.close();
}

TEST(PosterPage, ThePictureKeepsItsVideoBehindTheBar) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Poster.Poster1", 1, 1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Poster 1, loading exercise : 1/3"));
  EXPECT_EQ(book.report().exercises, std::vector<std::string>{"DisplayExercise"});
  EXPECT_EQ(book.bar().naviBar_video->state(), "enabled");
  // Gives a video that opened by itself time to appear, so that the null below means something.
  // The player is expected only after the tap on the bar's button.
  book.advance(2000);
  EXPECT_EQ(openPlayer(), nullptr) << "no video before the button";
  ASSERT_TRUE(book.tapBar("naviBar_video"));
  book.advance(500);
  MyVideoPlayer* player = openPlayer();
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->settings().hasCaption);
  book.close();
}
