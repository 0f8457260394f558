// The flash cards window of the book menu on the demo book: opening on the first card
// with the list hidden, the list toggle, stepping, the scroll rule, the card sound, the
// card video through the navigation bar, and leaving.
#include <gtest/gtest.h>

#include "Constants.hpp"
#include "WordToolsWorld.hpp"
#include "components/FlashCardsAtlas.hpp"
#include "components/MyVideoPlayer.hpp"
#include "engine/audio/Sound.hpp"

using namespace ebook;
using wordtools_test::World;

namespace {

// The length is tested first because the subtraction is unsigned and would wrap for a tail longer
// than the text.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A load that ended without a picture does not count, so a wait on this runs out instead of
// passing.
bool pictureShown(FlashCardsWindow& w) { return !w.assets()->isLoading() && w.assets()->picture() != nullptr; }

}  // namespace

TEST(FlashCardsWindow, OpensOnTheFirstCardWithTheListAndCaptionHidden) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  EXPECT_TRUE(w.traces().contains("--FLASH CARD CLICKED--"));
  EXPECT_TRUE(w.traces().contains("Flashcards screen entered."));
  EXPECT_EQ(w.home().state, Constants::BOOK);
  // Counted from a fresh list, so the test follows the carried cards when their number changes.
  const int cards = static_cast<int>(FlashCardsData().data().size());
  ASSERT_EQ(fc->containerWords, cards);
  // Needs the carried ids to run from 1 without gaps: items[0] has id 1, items[1] id 2.
  for (int i = 0; i < cards; ++i) EXPECT_EQ(fc->items[i]->id(), i + 1);
  EXPECT_EQ(fc->counterText()->text(), "1/" + std::to_string(cards));
  EXPECT_FALSE(fc->prevBtn()->enabled());
  EXPECT_FALSE(fc->prevBtn()->useHandCursor());
  EXPECT_TRUE(fc->nextBtn()->enabled());
  EXPECT_FALSE(fc->listShown());
  EXPECT_FALSE(fc->containerHide()->visible());
  EXPECT_FALSE(fc->textField()->visible());
  // The latch is the reverse of the list: pressed while the list is hidden, released while it is
  // shown.
  EXPECT_TRUE(fc->showHide()->pressed());
  ASSERT_EQ(fc->currectScrollBtn(), fc->rows()[0].get());
  EXPECT_EQ(fc->rows()[0]->labelField()->format().color, FlashCardsWindow::CURRENT_COLOUR);
  EXPECT_EQ(fc->rows()[1]->labelField()->format().color, 0u);
  EXPECT_EQ(fc->rows()[0]->labelField()->text(), "1. " + fc->items[0]->text());
  EXPECT_TRUE(fc->soundButton()->visible());
  EXPECT_EQ(fc->videoButton()->visible(), fc->items[0]->hasVideo());
  // The picture arrives some frames after the window opens, so its size and place can be read only
  // after this wait.
  ASSERT_TRUE(w.waitFor([&] { return pictureShown(*fc); }));
  EXPECT_DOUBLE_EQ(fc->image()->width(), FlashCardsAtlas::IMAGE_WIDTH);
  EXPECT_DOUBLE_EQ(fc->image()->height(), FlashCardsAtlas::IMAGE_HEIGHT);
  EXPECT_DOUBLE_EQ(fc->image()->x(), FlashCardsAtlas::IMAGE_CENTRE_X);
  w.app.screenshot("wordtools-flashcards-open.png");

  // Show: the list and the caption; hide: the empty pane instead.
  w.tap(*fc->showHide());
  EXPECT_TRUE(fc->listShown());
  EXPECT_TRUE(fc->textField()->visible());
  EXPECT_EQ(fc->textField()->text(), std::to_string(fc->items[0]->num()) + ". " + fc->items[0]->text());
  EXPECT_FALSE(fc->containerHide()->visible());
  EXPECT_FALSE(fc->showHide()->pressed());
  w.app.advance(100);
  w.app.screenshot("wordtools-flashcards-list.png");
  w.tap(*fc->showHide());
  EXPECT_FALSE(fc->listShown());
  EXPECT_FALSE(fc->textField()->visible());
  EXPECT_TRUE(fc->containerHide()->visible());
  EXPECT_TRUE(fc->showHide()->pressed());
  // Toggling the list leaves the current card as it was.
  EXPECT_EQ(fc->counterText()->text(), "1/" + std::to_string(cards));
}

TEST(FlashCardsWindow, PreviousAndNextStepThroughTheCardsToBothEnds) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  const int cards = fc->containerWords;
  w.tap(*fc->prevBtn());  // disabled: nothing
  EXPECT_EQ(fc->currentPosition(), 1);
  // Starts on card 1, so one tap fewer than there are cards reaches the end: 12 cards take 11
  // taps.
  for (int i = 1; i < cards; ++i) w.tap(*fc->nextBtn());
  EXPECT_EQ(fc->currentPosition(), cards);
  EXPECT_EQ(fc->counterText()->text(), std::to_string(cards) + "/" + std::to_string(cards));
  EXPECT_FALSE(fc->nextBtn()->enabled());
  EXPECT_TRUE(fc->prevBtn()->enabled());
  // A tap on the disabled button must not step past the last card.
  w.tap(*fc->nextBtn());
  EXPECT_EQ(fc->currentPosition(), cards);
  w.tap(*fc->prevBtn());
  EXPECT_EQ(fc->currentPosition(), cards - 1);
  EXPECT_TRUE(fc->nextBtn()->enabled());
  // A card keeps its own number for its caption, whatever its place.
  const auto& last = *fc->items.back();
  // If the last card's number equalled its place, the caption check below could not tell which of
  // the two is used.
  EXPECT_NE(last.num(), cards);
  EXPECT_EQ(fc->rows().back()->labelField()->text(), std::to_string(last.num()) + ". " + last.text());
  EXPECT_TRUE(w.traces().contains(last.info()));
}

TEST(FlashCardsWindow, TheListScrollsToKeepTheCurrentCardInSight) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  w.tap(*fc->showHide());
  const auto& rows = fc->rows();
  auto& pane = *fc->container();
  // activate counts from 1 while rows count from 0, so card 12 is rows[11] and card 7 is rows[6].
  fc->activate(12);  // below the view: card 7 becomes the top row
  w.app.advance(250);
  EXPECT_GT(pane.scrollValue(), rows[6]->y() * 0.6);  // eased out: well on its way at half time
  EXPECT_LT(pane.scrollValue(), rows[6]->y());
  // 550 ms in all, past the end of the scroll, so the exact position can be compared.
  w.app.advance(300);
  EXPECT_DOUBLE_EQ(pane.scrollValue(), rows[6]->y());

  // A tap on the current row, now in sight, reloads its picture and leaves the list.
  ASSERT_TRUE(w.waitFor([&] { return pictureShown(*fc); }));
  // The tap goes to the row's place on the stage, so it works only after the scroll has brought
  // the row into view. The wait before it ends the first load, so the loading seen below comes
  // from this tap.
  w.tap(*rows[11]);
  EXPECT_EQ(fc->currentPosition(), 12);
  EXPECT_TRUE(fc->assets()->isLoading());
  // Longer than a whole scroll, so a list that had started to move would show it.
  w.app.advance(600);
  EXPECT_DOUBLE_EQ(pane.scrollValue(), rows[6]->y());
  ASSERT_TRUE(w.waitFor([&] { return pictureShown(*fc); }));

  // Card 3, from anywhere: back to the top.
  fc->activate(3);
  w.app.advance(600);
  EXPECT_DOUBLE_EQ(pane.scrollValue(), 0);
  EXPECT_EQ(fc->currectScrollBtn(), rows[2].get());
  // The row that was current goes back to black.
  EXPECT_EQ(rows[11]->labelField()->format().color, 0u);
}

TEST(FlashCardsWindow, TheSoundButtonPlaysTheCardSoundFromItsStart) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  w.tap(*fc->soundButton());
  // The shared pointer keeps the channel readable after the window has replaced it.
  auto first = fc->soundChannel();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(endsWith(first->sound()->name(), FlashCardsWindow::soundPath(fc->items[0]->sound())));
  w.app.advance(300);
  // Plays well past the 50 ms allowed further down, so a second tap that merely carried on would
  // be caught.
  EXPECT_GT(first->position(), 200);
  w.tap(*fc->soundButton());
  EXPECT_FALSE(first->isPlaying());
  auto second = fc->soundChannel();
  EXPECT_TRUE(second->isPlaying());
  EXPECT_LT(second->position(), 50);
  // Another card stops it.
  w.tap(*fc->nextBtn());
  EXPECT_FALSE(second->isPlaying());
  EXPECT_EQ(fc->soundChannel(), nullptr);
}

TEST(FlashCardsWindow, TheVideoButtonOpensTheCardsVideoThroughTheBar) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  int withVideo = 0;
  while (withVideo < fc->containerWords && !fc->items[withVideo]->hasVideo()) ++withVideo;
  // Without this an index equal to the card count would read past the end of items.
  ASSERT_LT(withVideo, fc->containerWords);
  fc->activate(withVideo + 1);
  ASSERT_TRUE(fc->videoButton()->visible());
  // Started only so that opening the video has a sound to stop.
  w.tap(*fc->soundButton());
  auto sound = fc->soundChannel();
  w.tap(*fc->videoButton());
  EXPECT_FALSE(sound->isPlaying());
  // The cast gives null for any other kind of object, and the next check ends the test before it
  // is used.
  auto player = std::dynamic_pointer_cast<MyVideoPlayer>(MyVideoPlayer::nativeLayer()->getChildAt(-1));
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->isOpen());
  EXPECT_TRUE(endsWith(player->settings().file, *fc->items[withVideo]->video() + ".flv"));
  EXPECT_TRUE(player->settings().hasSkin);
  EXPECT_TRUE(player->settings().addExitButton);
  EXPECT_FALSE(player->settings().hasCaption);
  EXPECT_EQ(w.bar().naviBar_video->state(), "disabled");  // the bar's own video button stays as it was
  EXPECT_EQ(w.home().state, Constants::BOOK);
  w.app.advance(200);
  w.app.screenshot("wordtools-flashcards-video.png");
  player->unload();
  // Closing the video returns to the same window on the same card.
  EXPECT_EQ(fc->currentPosition(), withVideo + 1);
  EXPECT_EQ(w.book()->flashCards.get(), fc);

  // A card without a video hides the button.
  int without = 0;
  while (without < fc->containerWords && fc->items[without]->hasVideo()) ++without;
  // The data test holds that not every card has a video, so the loop stops on a real card.
  fc->activate(without + 1);
  EXPECT_FALSE(fc->videoButton()->visible());
}

TEST(FlashCardsWindow, TheExitUnloadsItAndANewWindowStartsAtTheFirstCard) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  w.tap(*fc->showHide());
  w.tap(*fc->nextBtn());
  w.tap(*fc->soundButton());
  auto sound = fc->soundChannel();
  // The exit makes the book let go of the window, which could destroy it. This reference keeps it
  // alive for the checks on its disposed state and for the second unload.
  auto keep = std::static_pointer_cast<FlashCardsWindow>(fc->shared_from_this());
  w.tap(*fc->exitButton());
  EXPECT_TRUE(w.traces().contains("FlashCardsWindow, Exit Button Clicked"));
  EXPECT_TRUE(w.traces().contains("FlashCards, unloaded."));
  EXPECT_EQ(w.book()->flashCards, nullptr);
  EXPECT_TRUE(keep->isDisposed());
  EXPECT_FALSE(sound->isPlaying());
  // Cleared so that the line from the first unload cannot be taken for one from the second, which
  // must do nothing.
  w.traces().clear();
  keep->unload();
  EXPECT_FALSE(w.traces().contains("FlashCards, unloaded."));

  w.app.advance(100);
  auto* again = w.openFlashCards();
  ASSERT_TRUE(again);
  // The old window is still held by keep, so its address cannot be reused and the comparison is
  // meaningful.
  EXPECT_NE(again, keep.get());
  EXPECT_EQ(again->currentPosition(), 1);
  EXPECT_FALSE(again->listShown());
  // The book menu's own unload closes an open window.
  w.book()->unload();
  // The traces were cleared after the first window closed, so this line can only come from the
  // second.
  EXPECT_TRUE(w.traces().contains("FlashCards, unloaded."));
  for (const auto& l : w.traces().lines()) EXPECT_EQ(l.find("unload error"), std::string::npos) << l;
}

// Once the list takes over a touch, the row must drop its pressed look at that moment and not wait
// for the release. A row left in the wrong state could stay shrunk or keep asking for redraws,
// which the frame count at the end would show.
TEST(FlashCardsWindow, AListRowIsAtItsPressedScaleOnlyWhileItIsPressed) {
  World w;
  auto* fc = w.openFlashCards();
  ASSERT_TRUE(fc);
  w.tap(*fc->showHide());
  // A picture that arrived later would cause a redraw and spoil the count of drawn frames.
  ASSERT_TRUE(w.waitFor([&] { return pictureShown(*fc); }));
  auto& backend = w.app.headless().backend();
  // The pressed look shrinks the row's contents (its first child).
  auto rowScale = [](const FlashCardsScrollButton& row) { return row.getChildAt(0)->scaleX(); };
  struct Gesture {
    const char* what;
    double dy;  // how far the touch moves before it ends
  };
  for (const Gesture& g : {Gesture{"a tap that moves a little", -14}, Gesture{"a drag that scrolls the list", -90}}) {
    SCOPED_TRACE(g.what);
    const FlashCardsScrollButton& row = *fc->rows()[2];
    // Measured anew for each gesture, because the press needs the row's present place on the
    // stage.
    auto b = row.getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    w.app.headless().press(x, y);
    EXPECT_TRUE(row.isDown());
    EXPECT_DOUBLE_EQ(rowScale(row), 0.9);
    // Four equal steps, as a finger would move: for -14 they are -3.5, -7, -10.5 and -14.
    for (int i = 1; i <= 4; ++i) w.app.headless().move(x, y + g.dy * i / 4);
    EXPECT_FALSE(row.isDown()) << "the list took the touch, so the press is over";
    EXPECT_DOUBLE_EQ(rowScale(row), 1);
    w.app.headless().release(x, y + g.dy);
    EXPECT_FALSE(row.isDown());
    EXPECT_DOUBLE_EQ(rowScale(row), 1);
    // Once the list has come to rest, nothing is drawn any more.
    w.app.advance(2000);
    int drawn = 0;
    // Two seconds of frames at 60 a second, of which at most one may draw.
    for (int i = 0; i < 120; ++i) drawn += backend.frame(1000.0 / 60, true) ? 1 : 0;
    EXPECT_LE(drawn, 1);
    // Puts the list back at the top, so the second gesture starts from the same place as the
    // first.
    fc->container()->setScrollValue(0);
    w.app.advance(500);
  }
}
