#include <gtest/gtest.h>

#include <set>

#include "GameTestSupport.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/io/Xml.hpp"
#include "games/puzzle/Grid.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "games/puzzle/PuzzleParams.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;
using B = ExerciseNaviBar::Button;

namespace {
// The parts of this path agree with the position PuzzleScene gives the shell: book 1, "game", 1,
// part 1, object 2.
const char* kObj = "assets/books/book1/game/1/part1/obj2";

// Hands the document back by value, so the caller owns the tree. PuzzleParams and Grid are built
// from it or its nodes, and the tests keep it in a local for as long as they use them.
pugi::xml_document parse(const std::string& text) {
  pugi::xml_document doc;
  doc.load_string(text.c_str());
  return doc;
}

// Four pieces for a 2 by 2 grid at (600, 100); piece 1 is 30 points wider than its
// cell, so once placed it covers the left edge of cell 2; piece 2 has a transparent
// top-left corner.
const char* kLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<params>
  <Pieces>
    <Piece id="1" textureName="p1" name="p1" x="600" y="100"/>
    <Piece id="2" textureName="p2" name="p2" x="700" y="100"/>
    <Piece id="3" textureName="p3" name="p3" x="600" y="200"/>
    <Piece id="4" textureName="p4" name="p4" x="700" y="200"/>
  </Pieces>
  <Exercise x="10" y="20" selectedColor="0x0000FF" gridAlpha="0.5"/>
  <Background textureName="pz_bg" name="pz_bg" x="590" y="90" scale="1"/>
  <Rubrik textureName="pz_rubrik" x="0" y="0"/>
  <AudioOnOffButton x="20" y="500" scale="1" name="sound"/>
  <Grid>
    <GridRectangle id="1" name="a" x="600" y="100" width="100" height="100"/>
    <GridRectangle id="2" name="b" x="700" y="100" width="100" height="100"/>
    <GridRectangle id="3" name="c" x="600" y="200" width="100" height="100"/>
    <GridRectangle id="4" name="d" x="700" y="200" width="100" height="100"/>
  </Grid>
  <RandomPositions>
    <GridRectangle x="20" y="40"/><GridRectangle x="150" y="40"/><GridRectangle x="280" y="40"/>
    <GridRectangle x="20" y="200"/><GridRectangle x="150" y="200"/><GridRectangle x="280" y="200"/>
  </RandomPositions>
</params>
)";

// One puzzle in its own app, folder and page. Members are destroyed in reverse order, so the
// puzzle and page go before the fixture, the fakes and the app they were built on; keep app first
// when adding fields.
struct PuzzleScene {
  HeadlessApp app;
  GameServices fakes;
  GameFixture fixture{"puzzle"};
  std::shared_ptr<TestPage> page;
  std::shared_ptr<Puzzle> puzzle;

  // The flags take things out of a complete folder: atlasPicture false deletes the atlas's png
  // after it was written, song false leaves out the song file. The game itself is not created
  // here, so a test can still change the fakes before open().
  explicit PuzzleScene(const std::string& layout = kLayout, bool atlasPicture = true, bool song = true) {
    fixture.text(kObj, Puzzle::PARAMS_FILE, layout);
    fixture.atlas(kObj, Puzzle::atlasName(),
                  {{"p1", 130, 100, 0xE74C3CFF}, {"p2", 100, 100, 0x27AE60FF, true}, {"p3", 100, 100, 0x2980B9FF},
                   {"p4", 100, 100, 0xF1C40FFF}});
    if (!atlasPicture) fixture.remove(kObj, Puzzle::atlasName() + ".png");
    // The layout also names a picture pz_rubrik, which is not written. BuildsFromItsLayoutFile
    // depends on that: it counts no child for it and expects no "not found" trace.
    fixture.picture(kObj, {"pz_bg", 220, 220, 0xDDDDDDFF});
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    if (song) fixture.sound(kObj, "song", 1000);
    fakes.useFolder(fixture);
    fakes.shell.pos = {1, "game", 1, 1, 2};
    page = openPage(app);
  }
  // Seeding comes before creation because the start slots are drawn at random; the fixed default
  // gives the same draw on each run. The 100 ms are for loading, so pieces() and the other parts
  // can be read as soon as this returns.
  void open(std::uint32_t seed = 7) {
    Tools::seedRandom(seed);
    puzzle = Puzzle::create();
    page->add(puzzle);
    app.advance(100);
  }
  // Looks a piece up by id and not by child index, because selecting a piece moves it to the top
  // of the display list and placing it moves it to another parent.
  PuzzlePiecePtr piece(int id) const {
    for (auto& p : puzzle->pieces())
      if (p->id() == id) return p;
    // Callers dereference the result at once, so they may ask only for ids that the layout
    // defines.
    return nullptr;
  }
  // Cells carry their id as their name. The result is null when no child has that name or the
  // child is not a Quad; the pointer is borrowed and the display tree keeps ownership.
  engine::Quad* cell(int id) const { return dynamic_cast<engine::Quad*>(puzzle->getChildByName(std::to_string(id)).get()); }
  // Taps a stage point given in the game's own space.
  void tapGame(double x, double y) { tapLocal(app, *puzzle, x, y); }
};
}  // namespace

TEST(PuzzleParams, ReadsTheLayoutFileByName) {
  auto doc = parse(kLayout);
  PuzzleParams p(doc);
  EXPECT_EQ(p.x(), 10);
  EXPECT_EQ(p.y(), 20);
  EXPECT_EQ(p.selectedColor(), 0x0000FFu);
  EXPECT_DOUBLE_EQ(p.gridAlpha(), 0.5);
  ASSERT_TRUE(p.background());
  EXPECT_EQ(p.background()->textureName(), "pz_bg");
  EXPECT_EQ(p.background()->scale(), 1);
  EXPECT_EQ(p.audioOnOffButton().x(), 20);
  ASSERT_EQ(p.pieces().size(), 4u);
  EXPECT_EQ(p.pieces()[1].id(), 2);
  EXPECT_EQ(p.pieces()[1].name(), "p2");
  // Piece 2 has no scale attribute, while the background above gives scale="1" and reads as 1.
  EXPECT_FALSE(p.pieces()[1].scale()) << "an absent scale is not given";
  EXPECT_EQ(p.grid().numRectangles(), 4);
  EXPECT_EQ(p.grid().grid[3].id(), 4);
  EXPECT_EQ(p.grid().grid[3].name(), "d");
  EXPECT_EQ(p.randomPositions().numRectangles(), 6);
  // Index 4 is the fifth slot in file order, the second of the lower row: x runs 20, 150, 280, 20,
  // 150.
  EXPECT_DOUBLE_EQ(p.randomPositions().grid[4].x, 150);
  // Random slots carry no id attribute, and a missing id reads as 0.
  EXPECT_EQ(p.randomPositions().grid[4].id(), 0);

  // Left out: no colour (black), invisible cells, no pictures, no pieces.
  auto bare = parse(R"(<params><Exercise x="0" y="0"/><Piece id="9" x="1" y="2"/></params>)");
  PuzzleParams q(bare);
  EXPECT_EQ(q.selectedColor(), 0u);
  EXPECT_DOUBLE_EQ(q.gridAlpha(), 0);
  EXPECT_FALSE(q.background());
  EXPECT_FALSE(q.rubrik());
  EXPECT_TRUE(q.pieces().empty()) << "pieces are read inside Pieces only";
}

TEST(PuzzleGrid, DefaultColoursAndColourLists) {
  // The table is indexed from 0, so entry 10 of the list is t[9] and entry 19 is t[18].
  const auto& t = Grid::defaultColours();
  EXPECT_EQ(t[0], 0xFF0000u);
  EXPECT_EQ(t[1], 0x00FF00u);
  EXPECT_EQ(t[2], 0x0000FFu);
  EXPECT_EQ(t[3], 0xFFFF00u);
  EXPECT_EQ(t[5], 0x00FFFFu);
  EXPECT_EQ(t[9], 0x777700u) << "entry 10";
  EXPECT_EQ(t[12], 0xBB0000u);
  EXPECT_EQ(t[18], 0x000000u) << "entry 19 is black";
  EXPECT_EQ(t[24], 0x003333u);

  // Five cells, of which only the first has a size; the other four must still get a quad, a name
  // and a colour.
  auto doc = parse(R"(<Grid><GridRectangle id="1" width="10" height="10"/><GridRectangle id="2"/>
                      <GridRectangle id="3"/><GridRectangle id="4"/><GridRectangle id="5"/></Grid>)");
  struct Case {
    std::vector<std::uint32_t> given;
    std::vector<std::uint32_t> used;
  };
  const Case cases[] = {
      {{1, 2}, {1, 2, 1, 2, 1}},                 // shorter: repeated from its start
      {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5}},  // longer: cut
      {{9, 8, 7, 6, 5}, {9, 8, 7, 6, 5}},
  };
  for (const auto& c : cases) {
    Grid grid(doc.child("Grid"));
    engine::Sprite holder;
    // addQuads takes the list by pointer and rewrites it to one colour per cell, so it works on a
    // copy and the case's own list stays as given. With {1, 2} and five cells the copy ends as {1,
    // 2, 1, 2, 1}.
    auto colours = c.given;
    grid.addQuads(holder, &colours, 0.25);
    EXPECT_EQ(colours, c.used);
    ASSERT_EQ(holder.numChildren(), 5);
    for (int i = 0; i < 5; ++i) {
      auto* q = dynamic_cast<engine::Quad*>(holder.getChildAt(i).get());
      EXPECT_EQ(q->color(), c.used[static_cast<std::size_t>(i)]);
      EXPECT_DOUBLE_EQ(q->alpha(), 0.25);
      // Children are added in file order, so child i carries id i + 1.
      EXPECT_EQ(q->name(), std::to_string(i + 1));
      EXPECT_FALSE(q->useHandCursor()) << "no handler, no hand cursor";
    }
  }
}

TEST(Puzzle, BuildsFromItsLayoutFile) {
  PuzzleScene s;
  s.open();
  auto& p = *s.puzzle;
  EXPECT_DOUBLE_EQ(p.x(), 10);
  EXPECT_DOUBLE_EQ(p.y(), 20);
  // Background, song toggle, four cells, the layer of placed pieces, four pieces.
  ASSERT_EQ(p.numChildren(), 11);
  auto* bg = dynamic_cast<engine::Image*>(p.getChildAt(0).get());
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->texture(), p.assets->getTexture("pz_bg"));
  EXPECT_DOUBLE_EQ(bg->x(), 590);
  EXPECT_EQ(p.getChildAt(1), p.audioButton());
  EXPECT_DOUBLE_EQ(p.audioButton()->x(), 20);
  EXPECT_DOUBLE_EQ(p.audioButton()->y(), 500);
  // The layout gives no colour list, so the cells take the first four default colours.
  const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  for (int i = 0; i < 4; ++i) {
    auto* cell = dynamic_cast<engine::Quad*>(p.getChildAt(2 + i).get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->name(), std::to_string(i + 1));
    EXPECT_EQ(cell->color(), colours[i]);
    EXPECT_DOUBLE_EQ(cell->alpha(), 0.5);
    EXPECT_TRUE(cell->useHandCursor());
  }
  EXPECT_EQ(p.getChildAt(6), p.completedPuzzleSprite());
  EXPECT_EQ(p.getChildAt(7), p.pieces()[0]);
  EXPECT_EQ(p.getChildAt(10), p.pieces()[3]);
  EXPECT_DOUBLE_EQ(p.pieces()[0]->width(), 130) << "natural size";
  // Each piece on its own start slot.
  std::set<std::pair<double, double>> places;
  for (auto& piece : p.pieces()) {
    places.insert({piece->x(), piece->y()});
    EXPECT_DOUBLE_EQ(piece->x(), piece->initX());
  }
  EXPECT_EQ(places.size(), 4u);
  EXPECT_TRUE(p.song() && p.song()->isPlaying());
  // The song plays quietly, at 0.15 of full volume.
  EXPECT_DOUBLE_EQ(p.song()->bgSoundChannel->volume(), 0.15);
  EXPECT_TRUE(p.hasShowAll());
  EXPECT_FALSE(p.isCheckable());
  EXPECT_EQ(s.fakes.bar.showAllInits, 1);
  EXPECT_FALSE(s.app.traces().contains("not found")) << "a rubric the folder lacks is no error";
  p.unload();
}

TEST(Puzzle, StartPlacesChangeFromGameToGame) {
  std::set<std::vector<double>> layouts;
  // Each seed gets a fresh scene, so nothing but the seed differs between the rounds.
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    PuzzleScene s;
    s.open(seed);
    std::vector<double> xy;
    for (auto& piece : s.puzzle->pieces()) {
      xy.push_back(piece->x());
      xy.push_back(piece->y());
    }
    layouts.insert(xy);
    s.puzzle->unload();
  }
  // Not all five need to differ, since two seeds may happen to draw the same arrangement; a game
  // that ignored the random numbers would leave just 1.
  EXPECT_GE(layouts.size(), 3u);
}

// Select, a wrong cell, the right cell; pieces placed 3, 1, 2, 4 stack 1, 2, 3, 4; the
// last one celebrates and disables show-all.
TEST(Puzzle, PiecesSnapIntoTheirCells) {
  PuzzleScene s;
  s.open();
  auto& p = *s.puzzle;
  auto p1 = s.piece(1), p2 = s.piece(2), p3 = s.piece(3), p4 = s.piece(4);

  // Until the atlas picture has been read no piece can be hit.
  EXPECT_TRUE(p.masksReady());
  // Taps are given in the game's space, so the layout's numbers apply without the game's own
  // offset of 10, 20. Cell 1 starts at 600, 100 and is 100 wide and high, which puts its centre at
  // 650, 150.
  s.tapGame(650, 150);  // a cell with nothing selected
  EXPECT_EQ(s.fakes.sounds.correct + s.fakes.sounds.wrong, 0);

  tapLocal(s.app, *p3, 50, 50);
  EXPECT_EQ(p.currPuzzlePiece(), p3);
  EXPECT_EQ(glowColour(*p3), 0x0000FF);
  EXPECT_DOUBLE_EQ(glowBlur(*p3), 15);
  EXPECT_EQ(p.getChildAt(-1), p3) << "the selected piece lies on top";

  // A wrong cell costs a sound and nothing else: the piece stays selected and glowing, so the next
  // tap can try another cell.
  s.tapGame(750, 150);  // cell 2
  EXPECT_EQ(s.fakes.sounds.wrong, 1);
  EXPECT_EQ(p.currPuzzlePiece(), p3);
  EXPECT_EQ(glowColour(*p3), 0x0000FF);

  // Selection, glow and parent change at the tap itself, before any time passes; only the position
  // needs the glide.
  s.tapGame(650, 250);  // cell 3
  EXPECT_EQ(s.fakes.sounds.correct, 1);
  EXPECT_FALSE(p.currPuzzlePiece());
  EXPECT_EQ(glowColour(*p3), -1);
  EXPECT_EQ(p3->parent(), p.completedPuzzleSprite().get());
  // 250 ms is enough for the glide to finish, after which the piece sits exactly on the corner of
  // its cell.
  s.app.advance(250);
  EXPECT_DOUBLE_EQ(p3->x(), 600);
  EXPECT_DOUBLE_EQ(p3->y(), 200);
  // A filled cell gives up its listener and with it the hand cursor, so it can no longer answer
  // with a right or wrong sound.
  EXPECT_FALSE(s.cell(3)->useHandCursor());
  EXPECT_FALSE(s.cell(3)->hasEventListener(engine::TouchEvent::TOUCH));

  tapLocal(s.app, *p1, 50, 50);
  s.tapGame(650, 150);
  s.app.advance(250);
  // Piece 1 now covers the left edge of cell 2: a touch there does nothing.
  tapLocal(s.app, *p2, 80, 80);
  EXPECT_EQ(p.currPuzzlePiece(), p2);
  // Placed piece 1 reaches from 600 to 730. 715 is inside cell 2 but under that piece, so neither
  // sound counter moves; 770 below is past the edge and reaches the cell.
  s.tapGame(715, 150);
  EXPECT_EQ(s.fakes.sounds.correct, 2);
  EXPECT_EQ(s.fakes.sounds.wrong, 1);
  EXPECT_EQ(p.currPuzzlePiece(), p2) << "the opaque edge of a placed piece takes the touch";
  s.tapGame(770, 150);
  EXPECT_EQ(s.fakes.sounds.correct, 3);
  s.app.advance(250);

  ASSERT_EQ(p.completedPuzzleSprite()->numChildren(), 3);
  EXPECT_EQ(p.completedPuzzleSprite()->getChildAt(0), p1);
  EXPECT_EQ(p.completedPuzzleSprite()->getChildAt(1), p2);
  EXPECT_EQ(p.completedPuzzleSprite()->getChildAt(2), p3);
  EXPECT_EQ(s.fakes.shell.bravos, 0);
  EXPECT_FALSE(p.isSolved());

  tapLocal(s.app, *p4, 50, 50);
  s.tapGame(750, 250);
  // No time is advanced after the last drop: the game counts as solved and celebrates at the tap,
  // not when the glide ends.
  EXPECT_TRUE(p.isSolved());
  EXPECT_EQ(s.fakes.shell.bravos, 1);
  EXPECT_EQ(s.fakes.bar.stateText(B::ShowAll), "disabled");
  // A placed piece never reacts again.
  tapLocal(s.app, *p4, 50, 50);
  EXPECT_FALSE(p.currPuzzlePiece());
  p.unload();
}

// The celebration comes when the puzzle is the only exercise on the page, or when it is forced;
// with two exercises and no force the puzzle is solved without it.
TEST(Puzzle, CelebratesAloneOrWhenForced) {
  struct Case {
    int exercises;
    bool force;
    int bravos;
  };
  for (const Case c : {Case{1, false, 1}, Case{2, false, 0}, Case{2, true, 1}}) {
    PuzzleScene s;
    // Set before open(), so the count is already in place when the game is created.
    s.fakes.shell.exerciseCount = c.exercises;
    s.open();
    s.puzzle->setForceBravo(c.force);
    const double cx[] = {650, 750, 650, 750}, cy[] = {150, 150, 250, 250};
    for (int id = 1; id <= 4; ++id) {
      tapLocal(s.app, *s.piece(id), 90, 90);
      // The 40 to the right gives 690 and 790. For cell 2 that is well past 730, where placed
      // piece 1 ends.
      s.tapGame(cx[id - 1] + 40, cy[id - 1]);
      s.app.advance(250);
    }
    EXPECT_TRUE(s.puzzle->isSolved());
    EXPECT_EQ(s.fakes.shell.bravos, c.bravos) << c.exercises << " exercises, forced " << c.force;
    // Show-all is disabled exactly when the celebration is shown; a solved puzzle among several
    // exercises leaves it alone.
    EXPECT_EQ(s.fakes.bar.stateText(B::ShowAll) == "disabled", c.bravos == 1);
    s.puzzle->unload();
  }
}

// Two pieces on one start place: the transparent corner of the upper one lets the
// touch through to the lower one.
TEST(Puzzle, ATransparentCornerSelectsThePieceBeneath) {
  std::string layout = kLayout;
  // These strings must match kLayout to the last space: if find() fails, erase() throws on the
  // position npos.
  for (const char* piece : {"    <Piece id=\"3\" textureName=\"p3\" name=\"p3\" x=\"600\" y=\"200\"/>\n",
                            "    <Piece id=\"4\" textureName=\"p4\" name=\"p4\" x=\"700\" y=\"200\"/>\n"})
    layout.erase(layout.find(piece), std::string(piece).size());
  auto from = layout.find("<RandomPositions>"), to = layout.find("</RandomPositions>");
  // The replaced range ends just before the closing tag, which stays and closes the new element.
  // With both slots at 40, 40 the outcome does not depend on the seed.
  layout.replace(from, to - from, "<RandomPositions><GridRectangle x=\"40\" y=\"40\"/><GridRectangle x=\"40\" y=\"40\"/>");
  PuzzleScene s(layout);
  s.open();
  ASSERT_EQ(s.puzzle->pieces().size(), 2u);
  auto p1 = s.piece(1), p2 = s.piece(2);
  ASSERT_EQ(s.puzzle->getChildAt(-1), p2) << "the later piece lies above";
  // Both pieces start at the same point, so 10, 10 in piece 2 is also 10, 10 in piece 1, where the
  // picture is opaque.
  tapLocal(s.app, *p2, 10, 10);  // its clear corner, over piece 1
  EXPECT_EQ(s.puzzle->currPuzzlePiece(), p1);
  EXPECT_EQ(s.puzzle->getChildAt(-1), p1) << "and it comes up";
  s.puzzle->unload();
}

TEST(Puzzle, ShowAllMovesOnlyLoosePiecesAndHideAllBringsThemBack) {
  PuzzleScene s;
  s.open();
  auto& p = *s.puzzle;
  auto p1 = s.piece(1), p2 = s.piece(2);
  // Sets up one piece of each kind: 1 placed, 2 selected but loose, 3 and 4 untouched.
  tapLocal(s.app, *p1, 50, 50);
  s.tapGame(650, 150);
  s.app.advance(250);
  tapLocal(s.app, *p2, 80, 80);

  p.showAll();
  s.app.advance(250);
  for (int id = 2; id <= 4; ++id) {
    EXPECT_DOUBLE_EQ(s.piece(id)->x(), s.piece(id)->finalX());
    EXPECT_DOUBLE_EQ(s.piece(id)->y(), s.piece(id)->finalY());
  }
  EXPECT_DOUBLE_EQ(p1->x(), 600);
  // Show-all takes the glow off but keeps the selection, which is what lets the next tap still
  // place piece 2.
  EXPECT_EQ(glowColour(*p2), -1);
  EXPECT_EQ(p.currPuzzlePiece(), p2) << "still selected";
  // The game is not locked: cell 2 shows through piece 2's clear corner and takes it.
  s.tapGame(740, 110);
  EXPECT_TRUE(p2->placed());
  EXPECT_EQ(s.fakes.sounds.correct, 2);

  // Piece 2 was placed while everything was shown, so it now counts as placed and stays; just 3
  // and 4 go back to their start slots.
  p.hideAll();
  s.app.advance(250);
  for (int id = 3; id <= 4; ++id) {
    EXPECT_DOUBLE_EQ(s.piece(id)->x(), s.piece(id)->initX());
    EXPECT_DOUBLE_EQ(s.piece(id)->y(), s.piece(id)->initY());
  }
  EXPECT_DOUBLE_EQ(p2->x(), 700) << "placed pieces never move";
  EXPECT_DOUBLE_EQ(p1->x(), 600);

  // Hide-all gives the selected piece its glow back.
  tapLocal(s.app, *s.piece(3), 50, 50);
  p.showAll();
  // Checked without advancing the clock: the glow goes and returns with the call, not with the
  // glide.
  EXPECT_EQ(glowColour(*s.piece(3)), -1);
  p.hideAll();
  EXPECT_EQ(glowColour(*s.piece(3)), 0x0000FF);
  p.unload();
}

TEST(Puzzle, WithoutItsAtlasPictureNoPieceCanBeSelected) {
  // The first flag removes the atlas picture only; layout, background and song are still there, so
  // the game opens but has no pieces.
  PuzzleScene s(kLayout, false);
  s.open();
  EXPECT_TRUE(s.app.traces().contains("loadAtlasAsBitmap atlas not found"));
  EXPECT_FALSE(s.puzzle->masksReady());
  EXPECT_EQ(s.puzzle->pieces().size(), 0u) << "the atlas itself cannot load without its picture";
  s.puzzle->unload();
}

TEST(Puzzle, WithoutASongThereIsNoToggle) {
  // The toggle's two pictures are still in the folder; it is the missing song alone that leaves
  // the button out.
  PuzzleScene s(kLayout, true, false);
  s.open();
  EXPECT_FALSE(s.puzzle->audioButton());
  EXPECT_FALSE(s.puzzle->song());
  s.puzzle->unload();
}

// Leaving mid-game: the glide, the song and every callback stop with the game.
TEST(Puzzle, UnloadMidGameStopsEverything) {
  PuzzleScene s;
  s.open();
  auto p1 = s.piece(1);
  tapLocal(s.app, *p1, 50, 50);
  s.tapGame(650, 150);
  s.app.advance(50);  // mid-glide
  // Keeps a reference of its own, so the song can still be asked after the game has been unloaded.
  auto song = s.puzzle->song();
  // Goes through the page and not the puzzle, to show that the page passes the unload on to its
  // game.
  s.page->unload();
  EXPECT_TRUE(s.app.traces().contains("Unloading Puzzle"));
  EXPECT_FALSE(song->isPlaying());
  s.app.traces().clear();
  // The song lasts 1000 ms, so one still running would end within these 3000 ms and trace its
  // completion. The log was cleared first so that just later lines count.
  s.app.advance(3000);
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  // An empty juggler means the glide begun 50 ms before the unload is gone as well.
  EXPECT_EQ(s.app.runtime().juggler().numObjects(), 0u);
  EXPECT_FALSE(s.app.traces().contains("BackGround Sound Completed"));
  EXPECT_EQ(s.puzzle->numChildren(), 0);
}
