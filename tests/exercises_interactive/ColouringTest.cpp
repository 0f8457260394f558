#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "engine/display/Filter.hpp"
#include "exercises/colour/ColorClickExercise.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
using K = ColorClickExercise;
const std::uint32_t kRed = 0xE03030, kBlue = 0x3050E0, kYellow = 0xF0D020, kGreen = 0x30A040;

struct ColourOptions {
  int regions = 4;
  bool free = false;
  bool song = true;
  double initialAlpha = 1;
  bool colouredSprite = false;
  std::vector<std::vector<int>> groups;
  std::vector<std::vector<int>> answers;  // per region; default {region's own swatch}
};

// A picture of round regions in rows (region 2 lies over part of region 1) and a
// palette of four swatches.
struct ColourScene : Scene {
  std::shared_ptr<K> ex;

  explicit ColourScene(ColourOptions o = {}) : Scene("colouring") {
    writeAtlas(folder, K::FOLDER, K::ATLAS,
               {{"palette_item_fill", 40, 40, 0xFFFFFFFF}, {"palette_item_border", 40, 40, 0x333333FF, "ring"}});
    std::vector<Region> regions;
    for (int r = 0; r < o.regions; ++r)
      regions.push_back({"color_item_" + std::to_string(r), 100, 100, 0xDDDDDDFF, "disc"});
    writeAtlas(folder, objectFolder(), K::OBJECT_ATLAS, regions);
    folder.picture(objectFolder(), "color_BG", 900, 520, 0xFAFAFAFF);
    if (o.song) {
      folder.sound(objectFolder(), "song", 400);
      folder.picture(objectFolder(), "audio_on", 50, 50, 0x30A040FF);
      folder.picture(objectFolder(), "audio_off", 50, 50, 0xA0A0A0FF);
    }

    ex = K::create();
    ex->setBackgroundExists(true);
    ex->setBackgroundX(60);
    ex->setBackgroundY(30);
    ex->setBackgroundPercent(1);
    for (int r = 0; r < o.regions; ++r) {
      std::vector<int> answer = r < static_cast<int>(o.answers.size()) ? o.answers[r] : std::vector<int>{r % 4 + 1};
      // Five to a row; region 2 lies over part of region 1.
      ex->addColorItem({r + 1, 120.0 + (r % 5) * 110 - (r % 5 == 1 ? 50 : 0), 80.0 + (r / 5) * 140, 1, answer});
    }
    ex->setColorPalette({780, 80, 80, 300}, {{5, 20, 20, kRed, 40, 40},
                                            {3, 20, 90, kBlue, 40, 40},
                                            {9, 20, 160, kYellow, 40, 40},
                                            {1, 20, 230, kGreen, 40, 40}});
    ex->setFree(o.free);
    ex->setInitialObjAlpha(o.initialAlpha);
    ex->setUseColoredSprite(o.colouredSprite);
    if (!o.groups.empty()) ex->setColorGroups(o.groups);
    page->add(ex);
    app.advance(300);
  }
  ColorPaletteItem& swatch(int n) { return *ex->palette()->colors[n - 1]; }
  ColorObject& region(int id) { return *ex->colorObj()[id - 1]; }
  void pick(int n) { tapCentre(swatch(n)); }
  void touch(int id) { tapCentre(region(id)); }
};
}  // namespace

TEST(Colouring, BuildsPaletteRegionsAndAnswerLayer) {
  ColourScene s;
  ASSERT_EQ(s.ex->palette()->colors.size(), 4u);
  // The ids the page gives play no part: a swatch's number is its place.
  EXPECT_EQ(s.swatch(1).id, 1);
  EXPECT_EQ(s.swatch(3).id, 3);
  EXPECT_EQ(s.swatch(3).code, kYellow);
  EXPECT_EQ(s.ex->colorObj().size(), 4u);
  EXPECT_EQ(s.region(2).name(), "color_item_1");
  EXPECT_EQ(s.region(2).x(), 180);
  EXPECT_TRUE(s.ex->masksReady());
  EXPECT_FALSE(s.ex->isCheckable());
  EXPECT_TRUE(s.ex->hasShowAll());
  // The answer layer: one hidden copy per region, tinted with its answer's swatch, on top.
  ASSERT_EQ(s.ex->solution().size(), 4u);
  EXPECT_EQ(s.ex->solution()[1]->color(), kBlue);
  EXPECT_FALSE(s.ex->solution()[1]->visible());
  EXPECT_EQ(s.ex->getChildAt(-1), s.ex->solution().back());
  EXPECT_EQ(s.ex->getChildAt(0)->name(), "color_BG");
}

// Strict mode: a region takes only its answers' colours, keeps its first colour, and
// the page celebrates when the last region is right.
TEST(Colouring, StrictModeColoursRightSwatchesOnly) {
  ColourScene s;
  s.touch(1);  // no swatch yet: nothing
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);
  s.app.traces().clear();
  s.pick(1);
  EXPECT_TRUE(s.app.traces().contains(s.ex->name() + ", Color Item : 1, Clicked"));
  EXPECT_NE(dynamic_cast<engine::GlowFilter*>(s.swatch(1).filter().get()), nullptr);
  s.pick(2);
  EXPECT_EQ(s.swatch(1).filter(), nullptr);
  EXPECT_EQ(s.ex->palette()->currColor, &s.swatch(2));

  s.touch(1);  // region 1 wants swatch 1
  EXPECT_EQ(s.services.sounds.wrong, 1);
  EXPECT_FALSE(s.region(1).occupied);
  s.touch(2);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_TRUE(s.region(2).occupied);
  EXPECT_TRUE(s.region(2).solved);
  EXPECT_EQ(s.region(2).color(), kBlue);
  s.pick(1);
  s.touch(2);  // coloured for good: no sound, no change
  EXPECT_EQ(s.region(2).color(), kBlue);
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 2);

  s.touch(1);
  s.pick(3);
  s.touch(3);
  EXPECT_EQ(s.services.shell.bravos, 0);
  s.pick(4);
  s.app.traces().clear();
  s.touch(4);
  EXPECT_TRUE(s.app.traces().contains(s.ex->name() + ", Check Completion : true"));
  EXPECT_EQ(s.services.shell.bravos, 1);
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::ShowAll), "disabled");
  s.app.screenshot("colouring-complete.png");
}

// Touches hit the opaque pixels only: a clear corner passes the touch to the region
// beneath; before the masks have arrived no region is hit at all.
TEST(Colouring, PixelMasksDecideTheHits) {
  ColourScene s;
  s.pick(1);
  // Region 2 lies on top of region 1; its clear corner lets the touch through to the
  // disc of region 1 beneath.
  engine::Rect two = s.region(2).getBounds(nullptr);
  s.app.tap(two.x + 8, two.y + 20);
  EXPECT_TRUE(s.region(1).occupied);
  EXPECT_FALSE(s.region(2).occupied);

  // Without its mask a region is never hit; with it, only where it is opaque.
  ColorObject& three = s.region(3);
  EXPECT_EQ(three.hitTest({50, 50}), &three);
  EXPECT_EQ(three.hitTest({3, 3}), nullptr);
  three.setBitmapData(nullptr);
  EXPECT_EQ(three.hitTest({50, 50}), nullptr);
  s.pick(3);
  s.touch(3);
  EXPECT_FALSE(three.occupied);
}

// Free mode, groups, the starting opacity, the coloured layer and the celebration rule
// on a page of two exercises.
TEST(Colouring, FreeModeGroupsAlphaAndColouredLayer) {
  ColourOptions o;
  o.regions = 10;
  o.free = true;
  o.song = false;
  o.initialAlpha = 0;
  o.colouredSprite = true;
  o.groups = {{1, 3, 8}, {2, 4, 6, 7, 9}, {5, 10}};
  ColourScene s(o);
  s.services.shell.exerciseCount = 2;
  EXPECT_EQ(s.region(1).alpha(), 0);
  s.pick(1);
  s.touch(1);  // invisible, still hit where it is opaque
  EXPECT_TRUE(s.region(1).occupied);
  EXPECT_EQ(s.region(1).alpha(), 1);
  EXPECT_EQ(s.region(1).parent(), s.ex->colouredSprite().get());
  EXPECT_LT(s.ex->getChildIndex(s.ex->colouredSprite().get()), s.ex->getChildIndex(&s.region(2)));

  s.pick(2);
  s.touch(3);  // region 1 of its group is red
  EXPECT_FALSE(s.region(3).occupied);
  EXPECT_EQ(s.services.sounds.wrong, 1);
  s.touch(2);  // another group: any colour in the free mode
  EXPECT_TRUE(s.region(2).occupied);
  s.pick(1);
  s.touch(3);
  EXPECT_TRUE(s.region(3).occupied);
  for (int id : {4, 6, 7, 9}) {
    s.pick(2);
    s.touch(id);
  }
  s.pick(3);
  for (int id : {5, 10, 8}) s.touch(id);
  EXPECT_FALSE(s.region(8).occupied) << "8 belongs with 1 and 3";
  s.pick(1);
  s.touch(8);
  for (int id = 1; id <= 10; ++id) EXPECT_TRUE(s.region(id).occupied) << id;
  EXPECT_EQ(s.services.shell.bravos, 0) << "the page holds two exercises";

  ColourOptions forced = o;
  forced.regions = 1;
  forced.groups = {};
  ColourScene f(forced);
  f.services.shell.exerciseCount = 2;
  f.ex->setForceBravo(true);
  f.pick(4);
  f.touch(1);
  EXPECT_EQ(f.services.shell.bravos, 1);
  f.app.screenshot("colouring-free.png");
}

// The answer layer shows one of each region's answers, the same at every show-all, and
// locks nothing.
TEST(Colouring, ShowAllLaysTheAnswersOverTheRegions) {
  ColourOptions o;
  o.song = false;
  o.answers = {{3, 4}, {1, 2, 3, 4}, {}, {9}};
  ColourScene s(o);
  std::uint32_t first = s.ex->solution()[0]->color();
  EXPECT_TRUE(first == kYellow || first == kGreen);
  EXPECT_EQ(s.ex->solution()[2]->color(), 0xFFFFFFu) << "no answer: the picture's own colours";
  EXPECT_EQ(s.ex->solution()[3]->color(), 0xFFFFFFu) << "an answer beyond the palette likewise";
  s.app.traces().clear();
  s.ex->showAll();
  EXPECT_TRUE(s.app.traces().contains(s.ex->name() + ", showAll called"));
  for (auto& copy : s.ex->solution()) EXPECT_TRUE(copy->visible());
  s.app.screenshot("colouring-show-all.png");
  s.pick(1);
  s.touch(2);  // through the answer copy
  EXPECT_TRUE(s.region(2).occupied);
  s.ex->hideAll();
  s.ex->showAll();
  EXPECT_EQ(s.ex->solution()[0]->color(), first);
  s.ex->hideAll();
  EXPECT_FALSE(s.ex->solution()[0]->visible());
}

// The background song loops at volume 0.15; the button stops and restarts it; leaving
// the page stops it.
TEST(Colouring, TheSongLoopsAndTheButtonTogglesIt) {
  ColourScene s;
  EXPECT_TRUE(s.app.traces().contains("BackGround Sound Found"));
  ASSERT_NE(s.ex->songButton(), nullptr);
  EXPECT_EQ(s.ex->songButton()->x(), 952);
  ASSERT_NE(s.ex->songChannel(), nullptr);
  EXPECT_DOUBLE_EQ(s.ex->songChannel()->volume(), 0.15);
  s.app.traces().clear();
  s.app.advance(900);
  EXPECT_GE(s.app.traces().count("BackGround Sound Completed"), 2u);
  EXPECT_TRUE(s.ex->songChannel()->isPlaying());

  s.tapCentre(*s.ex->songButton());
  EXPECT_FALSE(s.ex->songButton()->isAudioPlaying());
  EXPECT_FALSE(s.ex->songChannel()->isPlaying());
  s.app.traces().clear();
  s.app.advance(900);
  EXPECT_FALSE(s.app.traces().contains("BackGround Sound Completed"));

  // A touch that began on the button and ends elsewhere still toggles.
  engine::Rect b = s.ex->songButton()->getBounds(nullptr);
  s.app.press(b.x + 10, b.y + 10);
  s.app.release(b.x - 200, b.y - 200);
  EXPECT_TRUE(s.ex->songButton()->isAudioPlaying());
  EXPECT_TRUE(s.ex->songChannel()->isPlaying());
  EXPECT_DOUBLE_EQ(s.ex->songChannel()->volume(), 0.15);

  auto channel = s.ex->songChannel();
  std::size_t before = engine::DisplayObject::liveCount();
  s.page->unload();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_LT(engine::DisplayObject::liveCount(), before);
  EXPECT_FALSE(s.app.traces().contains("unload Error"));
}
