/*
 * Checks the flash card list first on a small JSON text and then on the cards the program carries.
 * The first test fixes how odd fields are read and how cards are sorted. The second follows each
 * carried card to its picture, sound and video among the declared demo assets, so a card naming an
 * undeclared file fails here before a window opens it.
 */
#include <gtest/gtest.h>

#include <set>

#include "components/FlashCardsData.hpp"
#include "components/FlashCardsAssets.hpp"
#include "components/FlashCardsWindow.hpp"
#include "demo/DemoDeclarers.hpp"

using namespace ebook;

TEST(FlashCardsData, CardsAreOrderedByTheirIdsAsNumbersWithTheirOwnFields) {
  FlashCardsData data(R"({"flashcards": {"xmlns:xsi": "x", "item": [
      {"id": 23, "num": 3, "text": "Cc cat", "unit": 1, "audio": "c_cat", "image": "c_cat"},
      {"id": 6, "num": 1, "text": "Aa apple", "unit": 1, "audio": "a_apple", "image": "a_apple",
       "video": "assets/flashcards/videos/a"},
      {"id": 9.8, "num": 12, "text": "Max", "unit": 2.5, "image": 7},
      "not a card"]}})");
  const auto& cards = data.data();
  // Four items give three cards, because the bare string is skipped.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->id(), 6);
  EXPECT_EQ(cards[1]->id(), 9);  // whole numbers drop their fraction, and 9 sorts before 23
  EXPECT_EQ(cards[2]->id(), 23);

  EXPECT_EQ(cards[0]->video(), std::optional<std::string>("assets/flashcards/videos/a"));
  EXPECT_TRUE(cards[0]->hasVideo());
  EXPECT_EQ(cards[2]->video(), std::nullopt);
  EXPECT_FALSE(cards[2]->hasVideo());

  const auto& max = *cards[1];
  EXPECT_EQ(max.image(), "7");  // a number names the picture by its decimal text
  EXPECT_EQ(max.sound(), "");   // no sound: the window hides its sound button
  EXPECT_EQ(max.num(), 12);     // its own number, whatever its place
  EXPECT_EQ(max.unit(), "2.5");
  EXPECT_EQ(cards[0]->unit(), "1");
  EXPECT_EQ(cards[0]->info(),
            "Text:Aa apple, unit: 1, num: 1, id: 6, sound: a_apple, image: a_apple, video: assets/flashcards/videos/a");

  cards[1]->setId(2);
  EXPECT_EQ(cards[1]->id(), 2);
  EXPECT_TRUE(FlashCardsData("[]").data().empty());
}

TEST(FlashCardsData, TheCarriedCardsAndTheDemoBookFilesTheyName) {
  FlashCardsData data;
  const auto& cards = data.data();
  ASSERT_GE(cards.size(), 12u);  // more than a screen of rows
  std::set<int> ids;
  int videos = 0;
  const AssetDeclarations d = collectDemoDeclarations();
  std::set<std::string> files;
  // Builds the same relative paths the cards resolve to, so each lookup below is a plain
  // comparison of text.
  for (const auto& p : d.pictures) files.insert(p.folder + "/" + p.name + ".png");
  for (const auto& s : d.sounds) files.insert(s.folder + "/" + s.name + ".mp3");
  for (const auto& v : d.videos) files.insert(v.folder + "/" + v.fileName);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto& c = *cards[i];
    SCOPED_TRACE(c.info());
    // The insert reports false for an id already seen.
    EXPECT_TRUE(ids.insert(c.id()).second);
    if (i > 0) {
      EXPECT_LT(cards[i - 1]->id(), c.id());
    }
    EXPECT_FALSE(c.text().empty());
    EXPECT_TRUE(files.count(FlashCardsAssets::picturePath(c.image())));
    EXPECT_TRUE(files.count(FlashCardsWindow::soundPath(c.sound())));
    if (c.hasVideo()) {
      ++videos;
      // A rfind limited to position 0 tests for a prefix. The card's path has no extension, so it
      // is added for the lookup.
      EXPECT_EQ(c.video()->rfind("assets/flashcards/videos/", 0), 0u);
      EXPECT_TRUE(files.count(*c.video() + FlashCardsItem::VIDEO_EXTENSION));
    }
  }
  // The window tests look for a card with a video and for one without, so the carried list must
  // hold both kinds.
  EXPECT_GT(videos, 0);
  EXPECT_LT(videos, static_cast<int>(cards.size()));
}
