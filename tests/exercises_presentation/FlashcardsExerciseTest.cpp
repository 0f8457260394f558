#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PresentationFixture.hpp"
#include "engine/anim/Juggler.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Filter.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

// Four cards: one sound, two sounds, none, and one whose sound the folder lacks.
const std::vector<FlashcardRecord> kCards{
    {92, 184, 147, 0.36, {"1"}},
    {93, 404, 147, 0.36, {"2", "3"}},
    {94, 624, 147, 0.36, {}},
    {95, 844, 147, 0.36, {"9"}},
};

void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  for (const auto& c : kCards)
    d.picture({.folder = Flashcard::PICTURE_FOLDER, .name = std::to_string(c.id), .width = 400, .height = 300,
               .label = "card " + std::to_string(c.id), .look = "photo"});
  const char* words[] = {"apple", "ball", "cat"};
  for (int i = 1; i <= 3; ++i)
    d.sound({.folder = s.fixture.objectFolder(), .name = std::to_string(i), .minMs = 700, .words = words[i - 1]});
}

std::shared_ptr<FlashcardsExercise> cards() {
  auto ex = FlashcardsExercise::create();
  for (const auto& c : kCards) ex->addFlashcard(c);
  return ex;
}

std::vector<AudioTagButtonPtr> buttonsOnDisplay(const FlashcardSelection& sel) {
  std::vector<AudioTagButtonPtr> out;
  for (auto& b : sel.soundButtons())
    if (b->parent() == &sel) out.push_back(b);
  return out;
}

bool anyCardListens(const FlashcardsExercise& ex) {
  for (auto& c : ex.flashcards())
    if (c->isListening()) return true;
  return false;
}

}  // namespace

// A card turns twice on its way to the centre, the backdrop fades in, then the back
// button and the card's sound buttons appear; the sounds play one at a time with a
// glow; back sends the card home and the grid listens again.
TEST(FlashcardsExerciseScene, ACardTurnsPlaysAndGoesHome) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = cards();
  s.open({ex});

  ASSERT_EQ(ex->flashcards().size(), 4u);
  auto& card = ex->flashcards()[1];
  EXPECT_EQ(card->imageURL(), "assets/flashcards/images/93.png");
  EXPECT_DOUBLE_EQ(card->width(), 144);
  EXPECT_DOUBLE_EQ(card->height(), 108);
  EXPECT_DOUBLE_EQ(card->x(), 404);
  EXPECT_TRUE(anyCardListens(*ex));
  auto sel = ex->selection();
  EXPECT_FALSE(sel->visible());
  EXPECT_FALSE(ex->isCheckable());
  EXPECT_FALSE(ex->hasShowAll());
  EXPECT_FALSE(ExerciseCapabilities::showAll(ex.get()));
  EXPECT_TRUE(s.app.traces().contains("[object exercises.FlashcardsExercise] showAll error."));
  s.shot("flashcards-grid.png");

  s.tapOn(*card);
  EXPECT_FALSE(anyCardListens(*ex));
  EXPECT_EQ(ex->cardLayer()->getChildAt(-1).get(), card.get()) << "the card passes over the others";
  s.app.advance(250);
  EXPECT_GT(std::abs(card->rotation()), 0.01) << "turning on its way";
  EXPECT_GT(card->x(), 404);
  EXPECT_GT(card->scaleX(), 0.36);
  s.app.advance(800);
  EXPECT_EQ(card->parent(), sel.get());
  EXPECT_EQ(sel->getChildIndex(card.get()), 1) << "above the backdrop";
  EXPECT_TRUE(sel->visible());
  EXPECT_DOUBLE_EQ(card->scaleX(), 1);
  EXPECT_DOUBLE_EQ(card->x(), 512);
  EXPECT_DOUBLE_EQ(card->y(), 291);
  EXPECT_NEAR(std::remainder(card->rotation(), 2 * std::numbers::pi), 0, 1e-9);
  EXPECT_LT(sel->backdrop()->alpha(), 0.8);
  EXPECT_EQ(sel->backButton()->parent(), nullptr);
  s.app.advance(600);
  EXPECT_DOUBLE_EQ(sel->backdrop()->alpha(), 0.8);
  EXPECT_EQ(sel->backButton()->parent(), sel.get());
  EXPECT_DOUBLE_EQ(sel->backButton()->x(), 905);
  auto buttons = buttonsOnDisplay(*sel);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->buttonName(), "2");
  EXPECT_DOUBLE_EQ(buttons[0]->x(), 18);
  EXPECT_DOUBLE_EQ(buttons[0]->y(), 300);
  EXPECT_DOUBLE_EQ(buttons[1]->y(), 370);
  s.shot("flashcards-card-open.png");

  // One sound at a time: the second stops the first and takes the glow.
  s.tapOn(*buttons[0]);
  auto first = ex->soundChannel;
  ASSERT_TRUE(first);
  EXPECT_TRUE(buttons[0]->hasGlow());
  auto* glow = dynamic_cast<engine::GlowFilter*>(buttons[0]->button()->filter().get());
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color, 0xFF6600u);
  s.tapOn(*buttons[1]);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(buttons[0]->hasGlow());
  EXPECT_TRUE(buttons[1]->hasGlow());
  s.app.advance(ex->assets->getSound("3")->length() + 200);
  EXPECT_FALSE(buttons[1]->hasGlow()) << "the glow lasts as long as the sound";

  // Back while a sound plays: silence, no glow, the card flies home and the grid listens.
  s.tapOn(*buttons[0]);
  ASSERT_TRUE(ex->soundChannel->isPlaying());
  s.tapOn(*sel->backButton());
  EXPECT_FALSE(ex->soundChannel->isPlaying());
  EXPECT_FALSE(buttons[0]->hasGlow());
  EXPECT_FALSE(sel->visible());
  EXPECT_EQ(card->parent(), ex->cardLayer().get());
  EXPECT_EQ(ex->cardLayer()->getChildAt(-1).get(), card.get());
  for (auto& c : ex->flashcards()) EXPECT_TRUE(c->isListening());
  s.app.advance(1100);
  EXPECT_DOUBLE_EQ(card->x(), 404);
  EXPECT_DOUBLE_EQ(card->y(), 147);
  EXPECT_DOUBLE_EQ(card->width(), 144);

  // The next card has one sound: the pool's second button stays off the display.
  s.tapOn(*ex->flashcards()[0]);
  s.app.advance(1700);
  buttons = buttonsOnDisplay(*sel);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->buttonName(), "1");
  EXPECT_DOUBLE_EQ(buttons[0]->y(), 300);
  EXPECT_EQ(sel->soundButtons().size(), 2u);
  s.tapOn(*sel->backButton());
  s.app.advance(1100);

  // No sounds: only the back button.
  s.tapOn(*ex->flashcards()[2]);
  s.app.advance(1700);
  EXPECT_TRUE(buttonsOnDisplay(*sel).empty());
  EXPECT_EQ(sel->backButton()->parent(), sel.get());
  s.tapOn(*sel->backButton());
  s.app.advance(1100);

  // A sound the folder lacks: nothing plays, nothing glows.
  s.tapOn(*ex->flashcards()[3]);
  s.app.advance(1700);
  buttons = buttonsOnDisplay(*sel);
  ASSERT_EQ(buttons.size(), 1u);
  auto before = ex->soundChannel;
  s.tapOn(*buttons[0]);
  EXPECT_EQ(ex->soundChannel, before);
  EXPECT_FALSE(buttons[0]->hasGlow());
  s.page->unload();
}

// The rows of sound buttons by the card's number of sounds.
TEST(FlashcardsExerciseScene, SoundButtonRows) {
  const std::vector<std::vector<double>> rows{
      {300}, {300, 370}, {300, 370, 440}, {230, 300, 370, 440}, {160, 230, 300, 370, 440},
      {160, 230, 300, 370, 440, 490}};
  for (std::size_t n = 1; n <= rows.size(); ++n)
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_DOUBLE_EQ(FlashcardSelection::soundButtonY(i, n), rows[n - 1][i]) << n << " sounds, button " << i + 1;
}

// Leaving the page while a card flies and a sound plays stops everything: no tween,
// no sound, no callback afterwards.
TEST(FlashcardsExerciseScene, UnloadMidFlight) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = cards();
  s.open({ex});
  auto card = ex->flashcards()[1];
  auto sel = ex->selection();
  s.tapOn(*card);
  s.app.advance(1700);
  s.tapOn(*buttonsOnDisplay(*sel)[0]);
  auto channel = ex->soundChannel;
  ASSERT_TRUE(channel && channel->isPlaying());
  s.tapOn(*sel->backButton());
  s.app.advance(300);  // flying home
  ASSERT_TRUE(s.app.runtime().juggler().containsTweens(card.get()));
  s.page->unload();
  EXPECT_FALSE(s.app.runtime().juggler().containsTweens(card.get()));
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(card->parent(), nullptr);
  double x = card->x();
  s.app.advance(2000);
  EXPECT_DOUBLE_EQ(card->x(), x);
  EXPECT_TRUE(ex->isUnloaded());
  EXPECT_EQ(ex->numChildren(), 0);
}

// The exercise waits for the stage before it loads: the page adds its cards first.
TEST(FlashcardsExerciseScene, LoadsOnceOnTheStage) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = cards();
  s.app.advance(200);
  EXPECT_FALSE(ex->isBuilt()) << "not on the stage yet";
  s.open({ex});
  EXPECT_TRUE(ex->isBuilt());
  EXPECT_EQ(ex->cardLayer()->numChildren(), 4);
  s.page->unload();
}
