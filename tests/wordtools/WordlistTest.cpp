// The word list of a page on the demo book: the page's lesson in the order of its
// numbers, the rows' recordings, texts and pictures, the show and hide buttons, the
// close button and the navigation bar's toggle.
#include <gtest/gtest.h>

#include "Constants.hpp"
#include "WordToolsWorld.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordlistAssets.hpp"
#include "engine/audio/Sound.hpp"
#include "toolbar/ToolbarMain.hpp"

using namespace ebook;
using wordtools_test::World;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

engine::TexturePtr frameTexture(const char* name) { return Wordlist::frameAtlas->getTexture(name); }

}  // namespace

TEST(Wordlist, AUnitPageListsItsLessonInNumberOrderAndEnablesTheButton) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->name(), "components.Wordlist.Wordlist");
  EXPECT_EQ(list->y(), -85);
  EXPECT_EQ(Wordlist::unitType, "unit");
  EXPECT_EQ(w.bar().naviBar_wordlist->state(), "enabled");

  // Lesson key "unit1": the rows follow "num", not the sorted order of the word data.
  std::vector<WordSearchItemPtr> lesson;
  for (const auto& r : WordSearchData::array())
    if (r->unit() == "unit1") lesson.push_back(r);
  ASSERT_EQ(list->rows().size(), lesson.size());
  ASSERT_GE(lesson.size(), 3u);
  EXPECT_NE(lesson.front()->num(), 1);  // sorted by definition, the first is not number 1
  for (std::size_t i = 0; i < list->rows().size(); ++i) {
    const auto& row = *list->rows()[i];
    EXPECT_EQ(row.number(), static_cast<int>(i) + 1);
    EXPECT_TRUE(row.englishShown());
    EXPECT_FALSE(row.greekShown());
    EXPECT_EQ(row.numberButton()->upState(), frameTexture("button_active"));
    EXPECT_EQ(row.number2Button()->upState(), frameTexture("button_inactive"));
    EXPECT_EQ(row.englishText()->format().color, WordlistItem::SHOWN_COLOUR);
  }
  EXPECT_EQ(list->rows()[0]->englishText()->text(), "Hello!");
  EXPECT_EQ(list->pane()->viewWidth() + MyScrollPane::BAR_WIDTH, 630);
  EXPECT_EQ(list->pane()->boxHeight(), 450);
  EXPECT_EQ(list->rows()[1]->y(), list->rows()[0]->height() + 20);

  // The bar's button opens it: shown, "pressed", state 9.
  w.tapBar("naviBar_wordlist");
  EXPECT_TRUE(list->visible());
  EXPECT_EQ(w.bar().naviBar_wordlist->state(), "pressed");
  EXPECT_EQ(w.home().state, Constants::WORDLIST);
  w.app.advance(200);
  w.app.screenshot("wordtools-wordlist-open.png");
  w.tapBar("naviBar_wordlist");
  EXPECT_FALSE(list->visible());
  EXPECT_EQ(w.home().state, Constants::OBJECT);
}

TEST(Wordlist, RowsPlayTheirRecordingsAndGlowUntilTheyEnd) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  w.tapBar("naviBar_wordlist");
  auto& row = *list->rows()[1];  // "boy"
  w.tap(*row.soundButton());
  ASSERT_TRUE(row.channel());
  EXPECT_TRUE(row.channel()->isPlaying());
  EXPECT_TRUE(endsWith(row.channel()->sound()->name(), "assets/wordlist/audio/unit/1/boy.mp3"));
  EXPECT_TRUE(row.soundGlows(1));
  auto first = row.channel();

  // A second press plays it again beside the first; the first to end takes the glow.
  w.app.advance(200);
  w.tap(*row.soundButton());
  auto second = row.channel();
  ASSERT_NE(first, second);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  ASSERT_TRUE(w.waitFor([&] { return !first->isPlaying(); }));
  EXPECT_FALSE(row.soundGlows(1));
  EXPECT_TRUE(second->isPlaying());

  // The Greek half plays the spoken translation; it stops no other recording.
  w.tap(*row.sound2Button());
  EXPECT_TRUE(endsWith(row.channel()->sound()->name(), "assets/wordlist/audio/unit/1/boy_gr.mp3"));
  EXPECT_TRUE(second->isPlaying());
  EXPECT_TRUE(row.soundGlows(2));
  ASSERT_TRUE(w.waitFor([&] { return !row.soundGlows(2); }));
}

TEST(Wordlist, ShowAndHideButtonsPassOverEveryRowAndNumberButtonsToggleOneSide) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  w.tapBar("naviBar_wordlist");
  const auto& rows = list->rows();
  const int last = rows.back()->number();

  w.tap(*list->hideEnglishButton());
  for (const auto& r : rows) {
    EXPECT_FALSE(r->englishShown());
    EXPECT_EQ(r->numberButton()->upState(), frameTexture("button_inactive"));
    EXPECT_EQ(r->numberButton()->downState(), frameTexture("button_inactive"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextField>(r->numberButton()->label())->format().color,
              WordlistItem::HIDDEN_COLOUR);
  }
  EXPECT_EQ(list->hideEnglishButton()->upState(), frameTexture("hide_active"));
  EXPECT_EQ(list->showEnglishButton()->upState(), frameTexture("show_inactive"));
  EXPECT_EQ(list->currentItem, last);
  EXPECT_FALSE(list->showAll);

  // Every translation hidden (as at first), one number button shows its row's alone.
  w.tap(*rows[1]->number2Button());
  for (const auto& r : rows) EXPECT_EQ(r->greekShown(), r == rows[1]) << r->number();
  EXPECT_EQ(list->currentItem, 2);
  w.tap(*rows[1]->number2Button());
  EXPECT_FALSE(rows[1]->greekShown());

  w.tap(*list->showGreekButton());
  for (const auto& r : rows) EXPECT_TRUE(r->greekShown());
  w.tap(*list->showEnglishButton());
  for (const auto& r : rows) EXPECT_TRUE(r->englishShown());
  w.app.advance(100);
  w.app.screenshot("wordtools-wordlist-both-sides.png");
}

TEST(Wordlist, ThePictureButtonShowsTheWordsPictureUntilAnotherRowIsTouched) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  w.tapBar("naviBar_wordlist");
  const auto& rows = list->rows();
  auto view = Wordlist::imgExample;
  ASSERT_TRUE(view);
  const auto empty = frameTexture("transparent");
  EXPECT_EQ(view->texture(), empty);
  // The first row ("Hello!") has a picture; phrases have none and no picture button.
  for (const auto& r : rows) EXPECT_EQ(r->imageButton()->visible(), !r->data().image.empty());

  // Loaded, held and on show (an earlier picture's release shows the loader's own empty
  // picture meanwhile).
  auto pictureShown = [&] {
    return !WordSearchAssets::isLoading() && WordSearchAssets::heldCount() == 1 && view->texture() != empty;
  };
  auto& boy = *rows[1];
  w.tap(*boy.imageButton());
  EXPECT_TRUE(boy.imageGlows());
  ASSERT_TRUE(w.waitFor(pictureShown));
  EXPECT_DOUBLE_EQ(view->width(), WordlistAssets::VIEW_WIDTH);
  EXPECT_DOUBLE_EQ(view->height(), WordlistAssets::VIEW_HEIGHT);
  w.app.screenshot("wordtools-wordlist-picture.png");

  // Again: the view empties and the glow goes.
  w.tap(*boy.imageButton());
  EXPECT_FALSE(boy.imageGlows());
  EXPECT_EQ(view->texture(), empty);

  // Another row's control empties the view and takes the glow.
  w.tap(*boy.imageButton());
  ASSERT_TRUE(w.waitFor(pictureShown));
  w.tap(*rows[2]->numberButton());
  EXPECT_FALSE(boy.imageGlows());
  EXPECT_EQ(view->texture(), empty);

  // After a show/hide button the last row is current: its controls leave the picture.
  w.tap(*boy.imageButton());
  ASSERT_TRUE(w.waitFor(pictureShown));
  const auto shown = view->texture();
  w.tap(*list->hideGreekButton());
  w.tap(*rows.back()->numberButton());
  EXPECT_EQ(view->texture(), shown);
  EXPECT_TRUE(boy.imageGlows());
  w.tap(*rows[0]->sound2Button());
  EXPECT_EQ(view->texture(), empty);
  EXPECT_FALSE(boy.imageGlows());
}

TEST(Wordlist, TheCloseButtonHandsTheBarAndThePageBack) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  // Let the check button take part, so its listening can be seen.
  w.bar().naviBar_check->setState("enabled");
  w.tapBar("naviBar_wordlist");
  ASSERT_EQ(w.home().state, Constants::WORDLIST);
  EXPECT_FALSE(w.bar().naviBar_check->handlerAttached());
  EXPECT_TRUE(w.bar().audioPlayer->deactivatedBtns());
  auto* layer = testing_support::findByName(&w.app.root(), ToolbarMain::PAGE_LAYER);
  ASSERT_TRUE(layer);
  layer->setVisible(false);

  // Its state is kept while hidden: a hidden translation stays hidden.
  w.tap(*list->rows()[0]->number2Button());
  ASSERT_TRUE(list->rows()[0]->greekShown());

  w.tap(*list->closeButton());
  EXPECT_FALSE(list->visible());
  EXPECT_EQ(w.bar().naviBar_wordlist->state(), "enabled");
  EXPECT_TRUE(w.bar().naviBar_check->handlerAttached());
  EXPECT_FALSE(w.bar().audioPlayer->deactivatedBtns());
  EXPECT_TRUE(layer->visible());
  EXPECT_EQ(w.home().state, Constants::OBJECT);

  w.tapBar("naviBar_wordlist");
  EXPECT_TRUE(list->visible());
  EXPECT_TRUE(list->rows()[0]->greekShown());
}

TEST(Wordlist, TheUnitTypeDecidesWhatItListsAndWhereItsRecordingsAre) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  // On a page of another type the button is disabled and the list stays empty.
  w.home().unitType = "song";
  auto song = w.addWordlist();
  ASSERT_TRUE(song);
  EXPECT_TRUE(song->rows().empty());
  EXPECT_EQ(song->numChildren(), 0);
  EXPECT_EQ(w.bar().naviBar_wordlist->state(), "disabled");
  song->unload();

  // The hello page lists "hello1" and plays from the hello folder.
  w.home().unitType = "hello";
  auto hello = w.addWordlist();
  ASSERT_TRUE(hello);
  EXPECT_EQ(w.bar().naviBar_wordlist->state(), "enabled");
  std::size_t helloWords = 0;
  for (const auto& r : WordSearchData::array()) helloWords += r->unit() == "hello1";
  EXPECT_EQ(helloWords, 11u) << "the hello unit's words";
  EXPECT_EQ(hello->rows().size(), helloWords);
  EXPECT_EQ(hello->recordingPath("hello"), "assets/wordlist/audio/hello/1/hello.mp3");
  w.bar().naviBar_wordlist->setState("enabled");
  w.tapBar("naviBar_wordlist");
  w.tap(*hello->rows()[0]->soundButton());
  ASSERT_TRUE(hello->rows()[0]->channel());
  EXPECT_TRUE(hello->rows()[0]->channel()->isPlaying());

  // An activity book page of unit n lists "unit" + n from the unit folder.
  w.home().unitType = "work";
  w.home().unitNo = 4;
  auto work = w.addWordlist();
  ASSERT_TRUE(work);
  EXPECT_EQ(Wordlist::unitType, "unit");
  ASSERT_FALSE(work->rows().empty());
  EXPECT_EQ(work->rows()[0]->data().word, "pen");
  EXPECT_EQ(work->recordingPath("pen"), "assets/wordlist/audio/unit/4/pen.mp3");
  EXPECT_EQ(WordSearchAssets::picturePath("pen", "work", "4"), "assets/wordlist/images/unit/4/pen.jpg");
  EXPECT_EQ(WordSearchAssets::picturePath("pen", "revisionWork", "2"), "assets/wordlist/images/revision/2/pen.jpg");
}

TEST(Wordlist, UnloadReleasesItOnceAndThePageUnloadsItAgainHarmlessly) {
  World w;
  ASSERT_TRUE(w.openUnitPage());
  auto list = w.addWordlist();
  ASSERT_TRUE(list);
  w.tapBar("naviBar_wordlist");
  auto row = list->rows()[1];
  w.tap(*row->soundButton());
  auto channel = row->channel();
  w.tap(*row->imageButton());
  w.traces().clear();
  list->unload();
  EXPECT_TRUE(list->isDisposed());
  EXPECT_EQ(list->parent(), nullptr);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_TRUE(row->isDisposed());
  EXPECT_EQ(Wordlist::imgExample, nullptr);
  EXPECT_EQ(Wordlist::frameAtlas, nullptr);
  EXPECT_EQ(WordSearchAssets::heldCount(), 0u);
  list->unload();
  w.tapBar("naviBar_back");
  EXPECT_EQ(w.home().state, Constants::PARTS);
  for (const auto& l : w.traces().lines()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}
