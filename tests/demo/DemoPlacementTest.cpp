// Where the demo book's page pictures and their size labels stand against the items the
// tables place on the page, and the exit scene's question against the bars, read from
// what the generator declares.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Main.hpp"
#include "controls/exitScreen/ExitScreen.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "demo/DemoDirectives.hpp"
#include "demo/DemoPlacement.hpp"
#include "demo/NaviBarAssets.hpp"
#include "demo/PageAssets.hpp"
#include "engine/display/Image.hpp"
#include "exercises/ExerciseBase.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/records/ItemBuilder.hpp"

using namespace ebook;

namespace {
struct Declared {
  std::string where;
  std::string folder;
  const ObjectRecord* record = nullptr;
  std::vector<PlacedBox> boxes;
  AssetDeclarations out;
};

std::string whereOf(const TableCase& c) {
  return c.unitType + " " + std::to_string(c.unitNo) + " P" + std::to_string(c.partNo) + "/O" + std::to_string(c.objNo);
}

std::vector<Declared> everyCase() {
  std::vector<Declared> list;
  for (const TableCase& c : tableCases()) {
    const ExercisePosition at = c.position();
    Declared d;
    d.where = whereOf(c);
    d.folder = ExerciseBase::objectFolder(at);
    d.record = c.record;
    declareDemoObject(*c.table, *c.record, at, d.out);
    for (const auto& item : c.record->items) {
      auto more = placedBoxes(item);
      d.boxes.insert(d.boxes.end(), more.begin(), more.end());
    }
    list.push_back(std::move(d));
  }
  return list;
}

const std::vector<Declared>& cases() {
  static const std::vector<Declared> all = everyCase();
  return all;
}

bool overlaps(const PlacedBox& a, const PlacedBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const PlacedBox& b, const PlacedBox& frame) {
  const double e = 0.5;  // a picture's size is whole points
  return b.x >= frame.x - e && b.y >= frame.y - e && b.x + b.width <= frame.x + frame.width + e &&
         b.y + b.height <= frame.y + frame.height + e;
}

std::string describe(const PlacedBox& b) {
  return b.what + " (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.width) + " x " +
         std::to_string(b.height) + ")";
}
}  // namespace

// No item stands across any edge of its page picture: the picture is drawn as large as
// the items on it, reaching left of and above the corner its page puts it at where
// items reach onto it from there.
TEST(DemoPlacement, NoItemCrossesItsPagePictureFrame) {
  int onPictures = 0;
  std::set<std::string> reaching;
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.where);
    AssetDeclarations out = c.out;
    for (DeclaredPicture* p : pagePictures(out, 0, c.folder)) {
      const PlacedBox frame = pictureBox(*p);
      if (p->reachLeft > 0 || p->reachUp > 0) reaching.insert(c.where);
      for (const PlacedBox& b : c.boxes) {
        if (!overlaps(frame, b)) continue;
        ++onPictures;
        EXPECT_TRUE(inside(b, frame)) << describe(b) << " crosses " << describe(frame);
      }
    }
  }
  EXPECT_GT(onPictures, 500);
  // Only these pages put their picture right of or below items that reach onto it.
  EXPECT_EQ(reaching, (std::set<std::string>{"hello 1 P2/O2", "Writing 1 P1/O2", "Writing 2 P1/O2", "work 2 P1/O1",
                                             "work 2 P4/O2", "poster 1 P1/O2"}));
}

// A picture that reaches past its corner still stands where its page puts it: that
// corner, in page points, is the table's own place of the picture, and whatever was
// printed on the picture moved with its art.
TEST(DemoPlacement, APictureThatReachesFurtherKeepsItsPlaceAndItsPrintedWords) {
  int reaching = 0;
  for (const TableCase& c : tableCases()) {
    const ExercisePosition at = c.position();
    const std::string folder = ExerciseBase::objectFolder(at);
    // What the kinds and the demo's words declare, before any picture is fitted.
    AssetDeclarations plain;
    ItemBuilders::declareObject(*c.table, *c.record, at, plain, nullptr, &demoHooks());
    const Declared* fitted = nullptr;
    for (const auto& d : cases())
      if (d.folder == folder && d.where == whereOf(c)) fitted = &d;
    ASSERT_TRUE(fitted);
    for (const DeclaredPicture& p : fitted->out.pictures) {
      if (p.reachLeft == 0 && p.reachUp == 0) continue;
      SCOPED_TRACE(whereOf(c) + " " + p.name);
      ++reaching;
      const DeclaredPicture* before = nullptr;
      for (const auto& q : plain.pictures)
        if (q.folder == p.folder && q.name == p.name && q.atlas == p.atlas) before = &q;
      ASSERT_TRUE(before);
      const double k = p.placedScale;
      EXPECT_NEAR(p.placedX + p.reachLeft * k, before->placedX, 1e-9);
      EXPECT_NEAR(p.placedY + p.reachUp * k, before->placedY, 1e-9);
      EXPECT_GE(p.width, before->width + p.reachLeft);
      EXPECT_GE(p.height, before->height + p.reachUp);
      // A size label may follow the words it had.
      ASSERT_GE(p.texts.size(), before->texts.size());
      for (std::size_t i = 0; i < before->texts.size(); ++i) {
        EXPECT_EQ(p.texts[i].text, before->texts[i].text);
        EXPECT_EQ(p.texts[i].x, before->texts[i].x + p.reachLeft) << p.texts[i].text;
        EXPECT_EQ(p.texts[i].y, before->texts[i].y + p.reachUp) << p.texts[i].text;
      }
      ASSERT_EQ(p.outlines.size(), before->outlines.size());
      for (std::size_t i = 0; i < before->outlines.size(); ++i) {
        EXPECT_EQ(p.outlines[i][0], before->outlines[i][0] + p.reachLeft);
        EXPECT_EQ(p.outlines[i][1], before->outlines[i][1] + p.reachUp);
      }
    }
  }
  EXPECT_EQ(reaching, 6);
}

// The pages the items used to stick out of: each named item now lies on its picture.
TEST(DemoPlacement, ItemsThatStoodAcrossTheFrameLieOnThePicture) {
  const struct {
    const char* where;
    const char* item;
  } named[] = {
      {"unit 1 P4/O3", "source 3"},        {"unit 4 P4/O1", "source 1"},  {"unit 5 P3/O1", "source 1"},
      {"unit 4 P3/O2", "end 5"},           {"unit 4 P3/O2", "check button 5"},
      {"hello 1 P2/O3", "check button 5"}, {"work 9 P4/O1", "target 5"},
      // Items left of or above the corner their picture is put at.
      {"hello 1 P2/O2", "check button 1"}, {"hello 1 P2/O2", "check button 2"},
      {"Writing 1 P1/O2", "line 1"},       {"Writing 2 P1/O2", "line 1"},
      {"work 2 P1/O1", "answer button 1"}, {"work 2 P4/O2", "check button 1"},
      {"poster 1 P1/O2", "tap area 1"},
  };
  for (const auto& n : named) {
    SCOPED_TRACE(std::string(n.where) + ": " + n.item);
    const Declared* found = nullptr;
    for (const auto& c : cases())
      if (c.where == n.where) found = &c;
    ASSERT_TRUE(found);
    AssetDeclarations out = found->out;
    const auto pictures = pagePictures(out, 0, found->folder);
    ASSERT_FALSE(pictures.empty());
    bool on = false;
    for (const PlacedBox& b : found->boxes)
      if (b.what == n.item)
        for (const DeclaredPicture* p : pictures) on = on || inside(b, pictureBox(*p));
    EXPECT_TRUE(on);
  }
}

// A size label stands where no item or printed line of the page covers it, or is left
// out; the stories' pictures, read from their top, are among them.
TEST(DemoPlacement, SizeLabelsStandClearOfEveryItem) {
  int labelled = 0, stories = 0, tapAreas = 0;
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.where);
    AssetDeclarations out = c.out;
    for (DeclaredPicture* p : pagePictures(out, 0, c.folder)) {
      const PlacedBox frame = pictureBox(*p);
      const double k = p->placedScale > 0 ? p->placedScale : 1;
      if (p->texts.empty()) {
        // The painter's own label along the bottom: only on a picture nothing lies on.
        for (const PlacedBox& b : c.boxes) EXPECT_FALSE(overlaps(frame, b)) << describe(b);
        continue;
      }
      for (const DeclaredText& t : p->texts) {
        if (t.text != sizeLabelOf(*p)) continue;
        ++labelled;
        stories += p->height > 1200;
        const PlacedBox label{"label", p->placedX + t.x * k, p->placedY + t.y * k, t.width * k, t.height * k};
        for (const PlacedBox& b : c.boxes) EXPECT_FALSE(overlaps(label, b)) << describe(b) << " covers the size label";
      }
      for (const PlacedBox& b : c.boxes) tapAreas += overlaps(frame, b) && b.what.rfind("tap area", 0) == 0;
    }
  }
  // The picture dictionary's outlined tap areas among them.
  EXPECT_GT(tapAreas, 200);
  EXPECT_GT(labelled, 50);
  EXPECT_GT(stories, 0);
}

// The games' pictures keep their size labels off the cards, cells, start places and
// squares the games lay on them: in a free band, or left out.
TEST(DemoPlacement, GamesSizeLabelsStandClearOfTheirCardsTilesAndSquares) {
  std::map<std::string, int> games;
  for (const auto& c : cases()) {
    for (const auto& item : c.record->items) {
      AssetDeclarations out = c.out;
      const GameLayout game = fitGamePictures(item, 0, c.folder, out);
      if (!game.picture) continue;
      SCOPED_TRACE(c.where + " " + item.kind);
      ++games[item.kind];
      EXPECT_FALSE(game.boxes.empty());
      const DeclaredPicture& p = *game.picture;
      const PlacedBox frame = pictureBox(p);
      if (p.texts.empty()) {
        for (const PlacedBox& b : game.boxes) EXPECT_FALSE(overlaps(frame, b)) << "the painter's label under " << describe(b);
        continue;
      }
      for (const DeclaredText& t : p.texts) {
        if (t.text != sizeLabelOf(p)) continue;
        const PlacedBox label{"label", p.placedX + t.x * p.placedScale, p.placedY + t.y * p.placedScale,
                              t.width * p.placedScale, t.height * p.placedScale};
        for (const PlacedBox& b : game.boxes) EXPECT_FALSE(overlaps(label, b)) << describe(b) << " covers the size label";
      }
    }
  }
  EXPECT_GE(games["MemoryCards"], 3);
  EXPECT_GE(games["Puzzle"], 3);
  EXPECT_GE(games["SnakesAndLadders"], 1);
}

// The reader lays the games out as the games do: opened on the demo book, the memory
// game's background and cards and the puzzle's frame and pieces stand where the reader
// says.
TEST(DemoPlacement, TheGamesStandWhereTheReaderPutsThem) {
  testing_support::BookPages pages;
  auto rect = [](const engine::DisplayObject& o) {
    return std::to_string(std::lround(o.x())) + "," + std::to_string(std::lround(o.y())) + " " +
           std::to_string(std::lround(o.width())) + "x" + std::to_string(std::lround(o.height()));
  };
  auto rectOf = [](const PlacedBox& b) {
    return std::to_string(std::lround(b.x)) + "," + std::to_string(std::lround(b.y)) + " " +
           std::to_string(std::lround(b.width)) + "x" + std::to_string(std::lround(b.height));
  };
  for (const char* kind : {"MemoryCards", "Puzzle"}) {
    SCOPED_TRACE(kind);
    const Declared* found = nullptr;
    const ItemRecord* game = nullptr;
    for (const auto& c : cases())
      for (const auto& item : c.record->items)
        if (!found && item.kind == kind && c.where.rfind("game ", 0) == 0) found = &c, game = &item;
    ASSERT_TRUE(found);
    AssetDeclarations out = found->out;
    const GameLayout layout = fitGamePictures(*game, 0, found->folder, out);
    ASSERT_TRUE(layout.picture);
    std::set<std::string> boxes;
    for (const PlacedBox& b : layout.boxes) boxes.insert(rectOf(b));
    auto page = pages.open("UnitTypes.Game.Game1", 1, std::stoi(found->where.substr(found->where.rfind('O') + 1)));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->exercisesArray.size(), 1u);
    auto& shown = *page->exercisesArray[0];
    EXPECT_EQ(shown.x(), 0);
    EXPECT_EQ(shown.y(), 0);
    const engine::DisplayObject* picture = nullptr;
    // The puzzle leaves its frame picture unnamed: its one unnamed picture.
    for (std::size_t i = 0; i < shown.numChildren(); ++i) {
      const auto& child = shown.getChildAt(i);
      const bool unnamedPicture = child->name().empty() && dynamic_cast<const engine::Image*>(child.get());
      if (child->name() == layout.picture->name || (kind == std::string("Puzzle") && unnamedPicture))
        picture = child.get();
    }
    ASSERT_TRUE(picture) << [&] {
      std::string names;
      for (std::size_t i = 0; i < shown.numChildren(); ++i) names += shown.getChildAt(i)->name() + " ";
      return names;
    }();
    EXPECT_EQ(rect(*picture), rectOf(pictureBox(*layout.picture)));
    int placed = 0;
    std::vector<engine::DisplayObject*> items;
    if (auto* memory = dynamic_cast<MemoryCards*>(&shown))
      for (const auto& card : memory->cards()) items.push_back(card.get());
    if (auto* puzzle = dynamic_cast<Puzzle*>(&shown))
      for (const auto& piece : puzzle->pieces()) items.push_back(piece.get());
    for (const engine::DisplayObject* item : items) {
      EXPECT_EQ(boxes.count(rect(*item)), 1u) << rect(*item);
      ++placed;
    }
    EXPECT_GE(placed, 12);
    pages.close();
  }
}

// The exit scene asks its question at the top, above the bars at the foot of the screen
// and clear of every clip the scene shows.
TEST(DemoPlacement, TheExitQuestionStandsClearOfTheBarsAndTheClips) {
  AssetDeclarations out;
  declareNaviBarAssets(out);
  const DeclaredPicture* scene = nullptr;
  for (const auto& p : out.pictures)
    if (p.folder == ExitScreen::FOLDER && p.name == "exit_scene") scene = &p;
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->texts.size(), 1u);
  const DeclaredText& q = scene->texts[0];
  EXPECT_EQ(q.text, "Do you want to leave the book?");
  const PlacedBox question{"question", double(q.x), double(q.y), double(q.width), double(q.height)};
  EXPECT_LE(question.y + question.height, Main::TopBarHeight + 582) << "above the navigation bar and the toolbar";
  EXPECT_GE(question.x, 0);
  EXPECT_LE(question.x + question.width, 1024);
  // The clips' places from the scene's description, their sizes from their frames.
  std::string description;
  for (const auto& f : out.files)
    if (f.folder == ExitScreen::FOLDER && f.fileName == std::string(ExitScreen::DESCRIPTION) + ".xml")
      description = f.contents;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(description.c_str()));
  int clips = 0;
  for (auto clip : doc.child("clipAnimation").children("clip")) {
    const std::string frames = clip.attribute("frames").as_string();
    for (const auto& f : out.frameSets)
      if (f.folder == ExitScreen::FOLDER && f.prefix == frames) {
        ++clips;
        const PlacedBox box{clip.attribute("name").as_string(), clip.attribute("x").as_double(),
                            clip.attribute("y").as_double(), double(f.width), double(f.height)};
        EXPECT_FALSE(overlaps(question, box)) << describe(box);
      }
    for (const auto& p : out.pictures)
      if (p.folder == ExitScreen::FOLDER && p.name == frames && p.name != "exit_scene") {
        ++clips;
        const PlacedBox box{frames, clip.attribute("x").as_double(), clip.attribute("y").as_double(), double(p.width),
                            double(p.height)};
        EXPECT_FALSE(overlaps(question, box)) << describe(box);
      }
  }
  EXPECT_EQ(clips, 8) << "the children and the seven named clips";
}
