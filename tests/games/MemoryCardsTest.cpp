/*
 * Plays the memory game on a fixture folder with tones of known length, stepping a simulated clock
 * to just before or just after the moments that matter. A turn blocks further touches; a second
 * card then leads either to a glowing, blinking pair and its word or to the wrong sound and a turn
 * back. The cards in hand, the touch lock, the pair counter and the glow colours are static
 * members of the game class, so they outlive a single game, and the tests read them through the
 * class and unload each game at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameTestSupport.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;
using B = ExerciseNaviBar::Button;

namespace {
const char* kObj = "assets/books/book1/game/1/part1/obj1";
const std::vector<std::string> kWords{"apple", "ant", "arm", "bag", "ball", "bed"};
// The first two set the length of the fixture's tones; the third is how long a card takes to turn.
// The steps in the tests are sums of these, so changing one shifts what is still running at each
// check.
constexpr double kWordMs = 400, kWrongMs = 300, kTurnMs = 600;

struct MemoryScene {
  // Declared first and therefore destroyed last, after the game, page and fixture that were used
  // with it.
  HeadlessApp app;
  GameServices fakes;
  GameFixture fixture{"memory"};
  std::shared_ptr<TestPage> page;
  std::shared_ptr<MemoryCards> game;

  explicit MemoryScene(const std::vector<std::string>& words = kWords) {
    // One back for all cards and two faces per word. The size of 80 by 100 is what the layout
    // checks calculate with.
    std::vector<Region> regions{{"card_back", 80, 100, 0x34495EFF}};
    for (const auto& w : words) {
      regions.push_back({w + "_picture", 80, 100, 0xE67E22FF});
      regions.push_back({w + "_word", 80, 100, 0x1ABC9CFF});
      fixture.sound(kObj, w, kWordMs);
    }
    fixture.atlas(kObj, MemoryCards::ATLAS, regions);
    fixture.picture(kObj, {"background", 1000, 560, 0xFDF5E6FF});
    fixture.sound(kObj, "song", 3000);
    fixture.sound(kObj, "wrong", kWrongMs);
    fixture.sound(kObj, "card_flip", 200);
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    fakes.useFolder(fixture);
    // Must name the same place as kObj, where the files were written.
    fakes.shell.pos = {1, "game", 1, 1, 1};
    page = openPage(app);
  }
  void open(const std::vector<std::string>& words = kWords, std::uint32_t seed = 3) {
    // Seeding before the game is made repeats the same deal and the same order of colours.
    Tools::seedRandom(seed);
    // The numbers after the words are the horizontal and vertical gap, then left and top. With 80
    // by 100 cards, columns are 140 apart and rows 110.
    game = MemoryCards::create(words, 60, 10, 265, 15);
    page->add(game);
    app.advance(100);
  }
  MemoryCard& card(const std::string& face) {
    for (auto& c : game->cards())
      if (c->faceName() == face) return *c;
    // Throws, so a mistyped face ends the test with its name instead of a null dereference.
    throw std::runtime_error("no card " + face);
  }
  void turn(const std::string& face) {
    tapObject(app, card(face));
    // Ends 50 ms after the turn, so a sound started by a second card is still playing on return.
    app.advance(kTurnMs + 50);
  }
};
}  // namespace

TEST(MemoryCards, SixWordsLieInThreeRowsOfFour) {
  MemoryScene s;
  s.open();
  auto& g = *s.game;
  EXPECT_EQ(s.fakes.bar.stateText(B::Wordlist), "disabled");
  EXPECT_EQ(s.fakes.bar.showAllInits, 1);
  EXPECT_EQ(MemoryCards::numCards, 12);
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.columns(), 4);
  ASSERT_EQ(g.cards().size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    // Card 5, for example, is in row 1, column 1, at x 265 + 140 = 405 and y 15 + 110 = 125.
    int r = static_cast<int>(i) / 4, c = static_cast<int>(i) % 4;
    EXPECT_DOUBLE_EQ(g.cards()[i]->x(), 265 + (80 + 60) * c);
    EXPECT_DOUBLE_EQ(g.cards()[i]->y(), 15 + (100 + 10) * r);
    EXPECT_DOUBLE_EQ(g.cards()[i]->pivotX(), 72);
    EXPECT_FALSE(g.cards()[i]->faceUp());
  }
  EXPECT_EQ(s.card("bag_word").kind(), "bag");
  EXPECT_EQ(s.card("bag_picture").kind(), "bag");
  // Background, the cards in order, the toggle at (60, 270).
  EXPECT_EQ(g.getChildAt(0)->name(), "background");
  EXPECT_DOUBLE_EQ(g.getChildAt(0)->x(), 12);
  EXPECT_EQ(g.getChildAt(1), g.cards()[0]);
  EXPECT_EQ(g.getChildAt(-1), g.audioButton());
  EXPECT_DOUBLE_EQ(g.audioButton()->x(), 60);
  EXPECT_DOUBLE_EQ(g.audioButton()->y(), 270);
  EXPECT_TRUE(MemoryCards::acceptClick);
  // The pair colours: the six of the game, in an order of their own.
  auto colours = MemoryCards::glows;
  // Sorted copies, because only the set of colours is fixed; their order is not.
  auto sorted = colours, expected = MemoryCards::pairColours();
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  EXPECT_FALSE(ExerciseCapabilities::showAll(&g));
  g.unload();
}

// Word counts that do not fill whole rows: every card gets a place of its own, and the
// rows reported are the rows the cards lie in.
TEST(MemoryCards, CardsThatDoNotFillWholeRowsGoIntoAFurtherRowThatIsReported) {
  struct Case {
    int words, rows, columns;
  };
  const std::vector<std::string> all{"apple", "ant", "arm", "bag", "ball", "bed", "cat", "cup", "dog"};
  // Two cards per word: 5 words make 10 cards, three full rows of 3 and one card in a fourth; 7
  // make 14 in four columns, so the fourth row is half full; 9 make 18 and need a fifth row. Six
  // words fill their rows exactly.
  for (const Case& c : {Case{5, 4, 3}, Case{7, 4, 4}, Case{9, 5, 4}, Case{6, 3, 4}}) {
    SCOPED_TRACE(c.words);
    const std::vector<std::string> words(all.begin(), all.begin() + c.words);
    MemoryScene s(words);
    s.open(words);
    auto& g = *s.game;
    EXPECT_EQ(g.columns(), c.columns);
    EXPECT_EQ(g.rows(), c.rows);
    // A set drops repeats, so its size equals the number of cards only when no two share a place.
    std::set<std::pair<double, double>> places;
    for (const auto& card : g.cards()) {
      places.insert({card->x(), card->y()});
      EXPECT_LE(card->y(), 15 + (100 + 10) * (g.rows() - 1)) << "within the reported rows";
    }
    EXPECT_EQ(places.size(), g.cards().size()) << "no two cards on one place";
    g.unload();
  }
}

TEST(MemoryCards, LoadsOnlyOnceOnTheStage) {
  MemoryScene s;
  auto game = MemoryCards::create(kWords);
  // Time passes while the game is on no stage; the untouched word list button shows that nothing
  // was set up meanwhile.
  s.app.advance(300);
  EXPECT_FALSE(game->isBuilt());
  EXPECT_EQ(s.fakes.bar.stateText(B::Wordlist), "");
  s.page->add(game);
  s.app.advance(100);
  EXPECT_TRUE(game->isBuilt());
  game->unload();
}

TEST(MemoryCards, APairStaysUpGlowsBlinksAndSpeaksItsWord) {
  MemoryScene s;
  s.open();
  auto& pic = s.card("ball_picture");
  auto& word = s.card("ball_word");
  tapObject(s.app, pic);
  EXPECT_FALSE(MemoryCards::acceptClick) << "no touch is taken while a card turns";
  // Halfway through the 600 ms turn, where the card is close to its narrowest.
  s.app.advance(300);
  EXPECT_LT(pic.scaleX(), 0.3) << "narrowing about its pivot line";
  tapObject(s.app, word);
  // 650 ms in all, so the first turn is over. Had the second tap been taken, the word card would
  // be turning or up.
  s.app.advance(350);
  EXPECT_TRUE(pic.faceUp());
  EXPECT_DOUBLE_EQ(pic.scaleX(), 1);
  EXPECT_FALSE(word.faceUp()) << "the touch during the turn was not taken";
  EXPECT_TRUE(MemoryCards::acceptClick);
  tapObject(s.app, pic);  // the first card again: nothing
  EXPECT_TRUE(MemoryCards::acceptClick);
  EXPECT_FALSE(MemoryCards::second_card);

  tapObject(s.app, word);
  // The turn ended about 20 ms ago, so the word of 400 ms has only just begun.
  s.app.advance(kTurnMs + 20);
  EXPECT_TRUE(word.faceUp());
  EXPECT_FALSE(pic.reacting());
  EXPECT_FALSE(word.reacting());
  EXPECT_EQ(glowColour(pic), MemoryCards::glows[0]);
  EXPECT_EQ(glowColour(word), MemoryCards::glows[0]);
  EXPECT_DOUBLE_EQ(glowBlur(word), 16);
  ASSERT_TRUE(word.soundChannel());
  EXPECT_TRUE(word.soundChannel()->isPlaying()) << "the word is spoken on the second card";
  EXPECT_EQ(MemoryCards::counter, 1);
  EXPECT_FALSE(MemoryCards::acceptClick);

  // Now about 360 ms after the pair, some 110 ms into the fade, so both cards must have dimmed
  // visibly.
  s.app.advance(340);  // the first blink: 250 ms after the pair, a fade of 0.2 s
  EXPECT_LT(pic.alpha(), 0.9);
  EXPECT_LT(word.alpha(), 0.9);
  s.app.advance(100);  // the word has ended; the blink goes on
  EXPECT_TRUE(MemoryCards::acceptClick);
  auto& other = s.card("apple_picture");
  // The lock is already open here, but the pair is still held in first_card and second_card, and
  // that alone makes the game refuse this card.
  tapObject(s.app, other);
  s.app.advance(kTurnMs);
  EXPECT_FALSE(other.faceUp()) << "ignored until the blink has released the pair";
  EXPECT_TRUE(MemoryCards::acceptClick);
  s.app.advance(500);
  EXPECT_FALSE(MemoryCards::first_card);
  EXPECT_DOUBLE_EQ(pic.alpha(), 1);
  EXPECT_DOUBLE_EQ(word.alpha(), 1);
  EXPECT_EQ(glowColour(pic), MemoryCards::glows[0]) << "the glow stays";
  s.turn("apple_picture");
  EXPECT_TRUE(other.faceUp());
  s.game->unload();
}

TEST(MemoryCards, CardsThatDoNotBelongTogetherTurnBackAfterTheWrongSound) {
  // Covers picture with word in both orders, and two cards of the same sort, whose words differ as
  // well.
  const std::pair<const char*, const char*> mismatches[] = {
      {"apple_picture", "arm_word"}, {"bed_word", "bag_picture"}, {"ant_picture", "ball_picture"}, {"bed_word", "ant_word"}};
  for (const auto& [a, b] : mismatches) {
    MemoryScene s;
    s.open();
    s.turn(a);
    tapObject(s.app, s.card(b));
    s.app.advance(kTurnMs + 20);
    EXPECT_TRUE(s.card(b).faceUp()) << a << " " << b;
    EXPECT_TRUE(s.card(b).soundChannel() && s.card(b).soundChannel()->isPlaying()) << "the wrong sound";
    EXPECT_FALSE(MemoryCards::acceptClick);
    // About 320 ms after the second turn ended, just past the 300 ms sound whose end turns the
    // cards back.
    s.app.advance(kWrongMs);
    EXPECT_FALSE(s.card(a).faceUp());
    EXPECT_FALSE(s.card(b).faceUp());
    EXPECT_DOUBLE_EQ(s.card(a).scaleX(), 1) << "face down at once";
    EXPECT_TRUE(MemoryCards::acceptClick);
    EXPECT_FALSE(MemoryCards::first_card);
    EXPECT_TRUE(s.card(a).reacting());
    EXPECT_EQ(glowColour(s.card(a)), -1);
    s.game->unload();
  }
}

// Each pair keeps its own colour; the celebration comes once, when the last word ends.
TEST(MemoryCards, TheLastPairsWordBringsTheCelebration) {
  MemoryScene s({"cat", "dog"});
  s.open({"cat", "dog"});
  EXPECT_EQ(s.game->rows(), 2);
  EXPECT_EQ(s.game->columns(), 2);
  s.turn("dog_word");
  s.turn("dog_picture");
  // Lets the first pair's word and blink finish; otherwise the next card would be ignored.
  s.app.advance(1200);
  s.turn("cat_picture");
  s.turn("cat_word");
  // Colours go by the order in which pairs are found, not by word: dog was first and takes
  // glows[0].
  EXPECT_EQ(glowColour(s.card("dog_word")), MemoryCards::glows[0]);
  EXPECT_EQ(glowColour(s.card("cat_word")), MemoryCards::glows[1]);
  EXPECT_EQ(s.fakes.shell.bravos, 0) << "not when the last pair is turned";
  // turn() already used about 50 ms of the last word, so these 400 ms carry it past its end.
  s.app.advance(kWordMs);
  EXPECT_EQ(s.fakes.shell.bravos, 1);
  // More time must not bring a second celebration.
  s.app.advance(3000);
  EXPECT_EQ(s.fakes.shell.bravos, 1);
  s.game->unload();
}

TEST(MemoryCards, ADoubleTapActsOnce) {
  MemoryScene s;
  s.open();
  auto& card = s.card("arm_word");
  engine::Point p = centreOf(card);
  s.app.tap(p.x, p.y);
  s.app.tap(p.x, p.y);  // tap count 2, during the turn
  s.app.advance(kTurnMs + 50);
  EXPECT_TRUE(card.faceUp());
  EXPECT_EQ(MemoryCards::first_card.get(), &card);
  EXPECT_FALSE(MemoryCards::second_card);
  s.game->unload();
}

TEST(MemoryCards, UnloadDuringTheBlinkStopsEverything) {
  MemoryScene s;
  s.open();
  s.turn("bed_picture");
  tapObject(s.app, s.card("bed_word"));
  // 300 ms after the turn: the blink has run since 250 ms and the word lasts until 400 ms, so both
  // are interrupted.
  s.app.advance(kTurnMs + 300);  // blinking, the word playing
  // Held here so that it can still be asked after the unload.
  auto song = s.game->song();
  // Unloads the page, not the game, so the page has to pass it on.
  s.page->unload();
  EXPECT_FALSE(song->isPlaying());
  EXPECT_FALSE(MemoryCards::first_card);
  EXPECT_FALSE(MemoryCards::second_card);
  s.app.traces().clear();
  s.app.advance(3000);
  // Sounds, timers and animations are counted for the whole program, so anything left running by
  // the game would show as more than zero.
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  EXPECT_EQ(engine::Timer::runningCount(), 0u);
  EXPECT_EQ(s.app.runtime().juggler().numObjects(), 0u);
  EXPECT_FALSE(MemoryCards::acceptClick);
  EXPECT_EQ(s.fakes.shell.bravos, 0);
  EXPECT_EQ(s.game->numChildren(), 0);
}
