// The celebration and poster pages: the project pages' pane, the counting and the
// picture of the fourth celebration and the poster with its video, as the pages give
// them; on the running book a project page that registers nothing and scrolls with its
// video behind the bar, the counting celebrating when all four are right, and the
// poster's video opening only from the bar.
#include <gtest/gtest.h>

#include "components/BravoBase.hpp"
#include "components/MyScrollPane.hpp"
#include "components/MyVideoPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "ShortPageChecks.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
const PageTable& celebration(int n) { return *PageTables::find("Celebration", n); }

MyVideoPlayer* openPlayer() {
  auto layer = MyVideoPlayer::nativeLayer();
  if (!layer || layer->numChildren() == 0) return nullptr;
  auto* player = dynamic_cast<MyVideoPlayer*>(layer->getChildAt(-1).get());
  return player && player->isOpen() ? player : nullptr;
}

MyScrollPane* paneOf(const UnitTypeBase& page) {
  for (const auto& c : page.children())
    if (auto* p = dynamic_cast<MyScrollPane*>(c.get())) return p;
  return nullptr;
}
}  // namespace

TEST(CelebrationTables, ProjectPagesCountingAndPicture) {
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const PageTable& t = celebration(n);
    expectCases(t, {{1, 1, {"MyScrollPane", ">Quad", ">DisplayExercise"}, std::nullopt}});
    EXPECT_FALSE(t.switchOnPart);
    EXPECT_EQ(PageTable::fill(t.loadingTrace, n, 1, 1, 1), "Unit " + std::to_string(n) + ", loading exercise : 1/1");
    EXPECT_EQ(t.defaultTraceFor(n, 1, 2), "Unit " + std::to_string(n) + " Exercise Load Error !!!");
    const ItemRecord& pane = itemAt(t, 1, 1, 0);
    EXPECT_EQ(pane.args, nlohmann::json::parse(R"({"x":0,"y":0,"width":1024,"height":582,"verticalLayout":false})"));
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
  EXPECT_EQ(t.defaultTraceFor(4, 1, 3), "Unit 4 Exercise Load Error !!!");

  const PageTable& poster = *PageTables::find("Poster", 1);
  const ItemRecord& p1 = itemAt(poster, 1, 1, 0);
  EXPECT_EQ(p1.kind, "DisplayExercise");
  EXPECT_EQ(p1.args["notification"], nlohmann::json::parse(R"([["grammarVideo"]])"));
  EXPECT_EQ(p1.settings["rubrik"], nlohmann::json::parse(R"({"exists":true,"x":387,"y":2,"percent":1})"));
  EXPECT_EQ(p1.settings["background"], nlohmann::json::parse(R"({"exists":true,"x":174,"y":110,"percent":1})"));
  EXPECT_EQ(PageTable::fill(poster.loadingTrace, 1, 1, 1, 3), "Poster 1, loading exercise : 1/3");
  EXPECT_EQ(poster.defaultTraceFor(1, 1, 4), "Poster 1 Exercise Load Error !!!");
}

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
    app.press(500, 560);
    for (int i = 1; i <= 6; ++i) {
      app.move(500, 560 - 70 * i);
      book.advance(20);
    }
    app.release(500, 140);
    book.advance(800);
    EXPECT_GT(pane->scrollValue(), 100) << "the project scrolls by touch";
    ASSERT_TRUE(book.tapBar("naviBar_video"));
    book.advance(500);
    MyVideoPlayer* player = openPlayer();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->exitButton()) << "the page's exercise is no video: the player has its own exit";
    book.close();
  }
}

TEST(CelebrationPage, TheCountingCelebratesWhenAllFourAreRight) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Celebration.Celebration4", 1, 1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 4, loading exercise : 1/"));
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  ASSERT_EQ(write->sentences().size(), 4u);
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{0, 4}));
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
  last->input(1)->setText("");
  type(*last->input(1), "five");
  book.advance(100);
  book.tap(*last->checkButton());
  book.advance(300);
  EXPECT_EQ(book.report().scoreBoxes[0], (std::pair<int, int>{4, 4}));
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();

  book.traces().clear();
  page = book.open("UnitTypes.Celebration.Celebration4", 1, 3);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 4 Exercise Load Error !!!"));
  EXPECT_EQ(page->childrenEx, 0);
  book.close();
}

TEST(PosterPage, ThePictureKeepsItsVideoBehindTheBar) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Poster.Poster1", 1, 1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Poster 1, loading exercise : 1/3"));
  EXPECT_EQ(book.report().exercises, std::vector<std::string>{"DisplayExercise"});
  EXPECT_EQ(book.bar().naviBar_video->state(), "enabled");
  book.advance(2000);
  EXPECT_EQ(openPlayer(), nullptr) << "no video before the button";
  ASSERT_TRUE(book.tapBar("naviBar_video"));
  book.advance(500);
  MyVideoPlayer* player = openPlayer();
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->settings().hasCaption);
  book.close();
}
