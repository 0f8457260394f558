/*
 * Checks what the demo book declares against the table of game objects, row by row. A folder is
 * derived for each row, a song is required in it, and the row's kind then decides which further
 * files must be there. Parameter files are parsed, and the names found inside are looked up again
 * among the declared pictures and sounds, so a piece or answer without its asset fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "demo/DemoDeclarers.hpp"
#include "declarations/GameAssets.hpp"
#include "exercises/ExerciseBase.hpp"
#include "games/GameObjectTable.hpp"
#include "games/choosingGame/ChoosingGame.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "games/puzzle/PuzzleParams.hpp"

using namespace ebook;

namespace {
// The other position fields keep their defaults, so the look-ups hit only if the games are
// declared under that default position.
std::string folderOf(int obj) {
  ExercisePosition p;
  p.unitType = GameObjectTable::UNIT_TYPE;
  p.objNo = obj;
  return ExerciseBase::objectFolder(p);
}
// Points into d.files, so the result holds only while the declarations live unchanged; null when
// nothing matches.
const DeclaredFile* file(const AssetDeclarations& d, const std::string& folder, const std::string& name) {
  for (const auto& f : d.files)
    if (f.folder == folder && f.fileName == name) return &f;
  return nullptr;
}
bool hasSound(const AssetDeclarations& d, const std::string& folder, const std::string& name) {
  return std::any_of(d.sounds.begin(), d.sounds.end(), [&](const DeclaredSound& s) { return s.folder == folder && s.name == name; });
}
}  // namespace

// The demo book's game objects hold the files their games read.
TEST(GameAssets, TheDemoBookDeclaresEveryGameObjectsFiles) {
  AssetDeclarations d = collectDemoDeclarations();
  for (const auto& row : GameObjectTable::rows()) {
    std::string folder = folderOf(row.objNo);
    EXPECT_TRUE(hasSound(d, folder, "song")) << folder;
    switch (row.kind) {
      case GameObjectTable::Kind::Puzzle: {
        const DeclaredFile* f = file(d, folder, Puzzle::PARAMS_FILE);
        // An ASSERT leaves the whole test, so rows after a missing file are not looked at; the
        // EXPECT checks let the loop go on.
        ASSERT_TRUE(f) << folder;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(f->contents.c_str()));
        PuzzleParams p(doc);
        EXPECT_EQ(p.pieces().size(), 16u);
        EXPECT_EQ(p.grid().numRectangles(), 16);
        // Nine more random positions than the 16 pieces need.
        EXPECT_EQ(p.randomPositions().numRectangles(), 25);
        for (const auto& piece : p.pieces())
          EXPECT_TRUE(std::any_of(d.pictures.begin(), d.pictures.end(), [&](const DeclaredPicture& pic) {
            return pic.folder == folder && pic.atlas == Puzzle::atlasName() && pic.name == piece.textureName();
          })) << piece.textureName();
        break;
      }
      case GameObjectTable::Kind::ChoosingGame: {
        const DeclaredFile* f = file(d, folder, ChoosingGame::PARAMS_FILE);
        ASSERT_TRUE(f) << folder;
        auto doc = nlohmann::json::parse(f->contents);
        // On this non-const document a missing key yields a null value of size 0, so the count
        // fails instead of the look-up throwing.
        EXPECT_EQ(doc["teams"]["array"].size(), 2u);
        EXPECT_EQ(doc["answers"]["array"].size(), 4u);
        ASSERT_EQ(doc["questions"]["array"].size(), 8u);
        for (const auto& q : doc["questions"]["array"]) {
          ASSERT_EQ(q["answers"].size(), 4u);
          auto correct = q["correct"].get<std::string>();
          // The right answer must be one of the four offered, and its text doubles as the name of
          // a sound.
          EXPECT_NE(std::find(q["answers"].begin(), q["answers"].end(), correct), q["answers"].end());
          EXPECT_TRUE(hasSound(d, folder, correct));
        }
        break;
      }
      case GameObjectTable::Kind::MemoryCards:
      case GameObjectTable::Kind::SnakesAndLadders:
        // Both kinds only need their words spoken; they differ in the count, 6 words for the cards
        // and 8 for the board.
        EXPECT_EQ(row.words.size(), row.kind == GameObjectTable::Kind::MemoryCards ? 6u : 8u);
        for (const auto& w : row.words) EXPECT_TRUE(hasSound(d, folder, w)) << w;
        break;
    }
  }
  // The dice sounds lie outside the object folders, so they are checked once, after the loop.
  EXPECT_TRUE(hasSound(d, "assets/dice/sounds", "dice_6"));
}
