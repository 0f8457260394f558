/*
 * Takes declared placeholder pictures along the whole route: the generator writes them to a
 * folder, an asset manager loads that folder, and the loaded textures go on the stage. Pixels read
 * back then show that neighbouring frames differ and that a clip moves on with time. Generation
 * has to succeed before the load, which finds textures by their declared names.
 */
#include <gtest/gtest.h>

#include "DemoTestSupport.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

// The placeholders as the program shows them: a background, buttons of an atlas and a
// frame set stepping through its frames.
TEST(DemoScreenshot, PlaceholdersShowLabelledFromAGeneratedAtlas) {
  HeadlessApp app;
  // Clears what an earlier run left, so the pictures loaded below come from this run.
  auto dir = demo_test::freshFolder("screenshot");
  AssetDeclarations d;
  const std::string folder = "assets/books/book1/book_menu";
  d.picture({.folder = folder, .name = "book_menuBG", .width = 1024, .height = 582, .look = "background"});
  d.picture({.folder = folder, .name = "book_unit_1", .width = 180, .height = 70, .atlas = "book_menu",
             .label = "Unit 1", .look = "button"});
  d.picture({.folder = folder, .name = "book_flashcards", .width = 180, .height = 70, .atlas = "book_menu",
             .look = "button"});
  d.picture({.folder = folder, .name = "book_song", .width = 100, .height = 100, .atlas = "book_menu", .look = "icon"});
  d.picture({.folder = folder, .name = "book_poster", .width = 160, .height = 120, .atlas = "book_menu", .look = "photo"});
  d.frames({.folder = folder, .atlas = "book_menu", .prefix = "book_bravo_", .count = 4, .width = 120, .height = 90,
            .label = "bravo"});
  DemoAssetOptions options;
  options.outDir = dir.string();
  options.quiet = true;
  ASSERT_TRUE(DemoAssetGenerator::run(d, options).ok);

  // The declared folder is kept beneath outDir, hence dir / folder. The result is null if the load
  // has not reached 1 within 600 frames.
  auto assets = demo_test::loadFolder(app, dir / folder);
  ASSERT_TRUE(assets);
  auto& stage = app.stage();
  auto bg = engine::Image::create(assets->getTexture("book_menuBG"));
  bg->setY(70);
  stage.addChild(bg);
  double x = 40;
  for (const char* name : {"book_unit_1", "book_flashcards", "book_song", "book_poster"}) {
    auto img = engine::Image::create(assets->getTexture(name));
    ASSERT_TRUE(img->texture()) << name;
    img->setPosition(x, 110);
    stage.addChild(img);
    // With the widths declared above, the pictures start at 40, 250, 460 and 590.
    x += img->width() + 30;
  }
  auto frames = assets->getTextures("book_bravo_");
  ASSERT_EQ(frames.size(), 4u);
  // Every frame side by side, and one clip that steps through them.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    auto img = engine::Image::create(frames[i]);
    img->setPosition(40 + 140.0 * static_cast<double>(i), 300);
    stage.addChild(img);
  }
  auto clip = engine::FrameClip::create(frames, 4);
  clip->setPosition(700, 300);
  stage.addChild(clip);
  app.runtime().juggler().add(clip);

  // Frames differ visibly: the tint at the same spot changes from frame to frame.
  std::vector<unsigned> colours;
  // Each sample lies 10 in and 80 down, inside a 120 x 90 frame; the mask drops the top byte and
  // leaves the colour.
  for (std::size_t i = 0; i < frames.size(); ++i)
    colours.push_back(app.backend().pixelAt(40 + 140 * static_cast<int>(i) + 10, 300 + 80) & 0xFFFFFF);
  for (std::size_t i = 1; i < colours.size(); ++i) EXPECT_NE(colours[i], colours[i - 1]) << "frame " << i;
  unsigned before = app.backend().pixelAt(710, 380) & 0xFFFFFF;
  // At 4 frames a second a frame lasts 250 ms, so 300 ms ends in the second one, index 1.
  app.advance(300);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_NE(app.backend().pixelAt(710, 380) & 0xFFFFFF, before);

  std::string path = app.screenshot("demo-placeholders.png");
  EXPECT_FALSE(path.empty());
}
