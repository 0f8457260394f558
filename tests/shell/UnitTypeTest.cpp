#include <gtest/gtest.h>

#include <sstream>

#include "UnitType.hpp"
#include "screens/ExerciseLoader.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "support/HeadlessApp.hpp"

using ebook::ExerciseLoader;
using ebook::UnitKind;
using ebook::UnitType;

// Every key the book's files and tables use reads as its kind and writes back as the
// same key; only songs, games, posters and grammar videos are fixed types.
TEST(UnitType, EveryKeyReadsAsItsKindAndWritesBack) {
  const struct {
    const char* key;
    UnitKind kind;
    bool fixed;
  } table[] = {
      {"unit", UnitKind::UNIT, false},           {"work", UnitKind::WORK, false},
      {"hello", UnitKind::HELLO, false},         {"revision", UnitKind::REVISION, false},
      {"revisionWork", UnitKind::REVISION_WORK, false}, {"celebration", UnitKind::CELEBRATION, false},
      {"song", UnitKind::SONG, true},            {"grammarVideo", UnitKind::GRAMMAR_VIDEO, true},
      {"game", UnitKind::GAME, true},            {"poster", UnitKind::POSTER, true},
      {"dictionary", UnitKind::DICTIONARY, false}, {"starter", UnitKind::STARTER, false},
      {"Writing", UnitKind::WRITING, false},
  };
  for (const auto& c : table) {
    const UnitType read(c.key);
    EXPECT_EQ(read.kind(), c.kind) << c.key;
    EXPECT_EQ(read.text(), c.key);
    EXPECT_EQ(UnitType(c.kind).text(), c.key);
    EXPECT_EQ(read, UnitType(c.kind)) << c.key;
    EXPECT_EQ(read.isFixed(), c.fixed) << c.key;
    std::ostringstream written;
    written << read;
    EXPECT_EQ(written.str(), c.key) << "traces write the key";
  }
}

// A key the book does not list (a near miss in case, a new family, nothing at all) is
// an OTHER type that keeps what was asked for, so traces and folder names still say it.
TEST(UnitType, AnUnknownKeyKeepsItsText) {
  for (const char* key : {"Unit", "revisionwork", "writing", "comic", ""}) {
    const UnitType t(key);
    EXPECT_EQ(t.kind(), UnitKind::OTHER) << key;
    EXPECT_EQ(t.text(), key);
    EXPECT_FALSE(t.isFixed()) << key;
  }
  EXPECT_EQ(UnitType().kind(), UnitKind::OTHER) << "no unit open yet";
  EXPECT_FALSE(UnitType("comic") == UnitType("quiz")) << "two unknown keys stay apart";
  EXPECT_FALSE(UnitType("comic") == UnitType(UnitKind::UNIT));
}

// The class a unit opens: one class for each fixed type whatever the unit number, the
// unit's own for the others, and an unknown type's class named from its key.
TEST(UnitType, TheClassEachTypeOpens) {
  const struct {
    const char* key;
    int unitNo;
    const char* name;
  } table[] = {
      {"unit", 7, "UnitTypes.Unit.Unit7"},       {"work", 3, "UnitTypes.Work.Work3"},
      {"song", 7, "UnitTypes.Song.Song1"},       {"game", 4, "UnitTypes.Game.Game1"},
      {"poster", 3, "UnitTypes.Poster.Poster1"}, {"grammarVideo", 12, "UnitTypes.GrammarVideo.GrammarVideo1"},
      {"Writing", 2, "UnitTypes.Writing.Writing2"}, {"comic", 5, "UnitTypes.Comic.Comic5"},
  };
  for (const auto& c : table) EXPECT_EQ(ExerciseLoader::fullNameFor(c.key, c.unitNo), c.name) << c.key;
}

// The shell traces an unknown type by its key: the part screen's table has no row for
// it and says so, and the home container names it in its screen identifier.
TEST(UnitType, TheShellTracesAnUnknownTypeByItsKey) {
  testing_support::HeadlessApp app;
  const auto row = ebook::PartContainerParams::getParameters(UnitType("comic"), 1, 1);
  EXPECT_EQ(row.objsNo(), 0);
  EXPECT_TRUE(app.traces().contains("Parts Unit Type Parameters Error !!!"));
  auto h = std::make_shared<ebook::HomeContainer>();
  h->bookNo = 1;
  h->sectionNo = 5;
  h->unitType = UnitType("comic");
  h->unitNo = 2;
  h->state = ebook::ScreenState::UNIT;
  EXPECT_EQ(h->getScreenID(), "0|1|5|comic|2");
}
