/*
 * Releases objects through Dispose and checks what is let go: parent links, children, listeners
 * and textures. Each test creates a HeadlessApp first, which supplies the stage and captures the
 * traces. Where traces are checked, they are cleared just before the release, so lines from the
 * setup do not count. The later tests turn on ownership: which textures go with the object that
 * shows them and which stay usable for another holder.
 */
#include <gtest/gtest.h>

#include "components/MyButton.hpp"
#include "engine/display/Quad.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ExerciseBase.hpp"
#include "support/HeadlessApp.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

using ebook::Dispose;

namespace {

// Dispose holds this only as a display object, so a count of 1 shows that it found the exercise's
// kind and called the overridden unload. The call to the base class keeps the real release in
// place.
class CountingExercise : public ebook::ExerciseBase {
 public:
  void unload() override {
    ++unloads;
    ExerciseBase::unload();
  }
  int unloads = 0;
};

}  // namespace

TEST(Dispose, NothingGivenNothingDone) {
  testing_support::HeadlessApp app;
  app.traces().clear();
  Dispose::displayObj(nullptr);
  Dispose::sprite(nullptr);
  Dispose::frameClip(nullptr);
  Dispose::image(nullptr);
  Dispose::assets(nullptr);
  Dispose::atlas(nullptr);
  Dispose::texture(nullptr);
  Dispose::button(nullptr);
  Dispose::myButton(nullptr);
  Dispose::bitmap(nullptr);
  std::shared_ptr<engine::PixelData> none;
  Dispose::bitmapData(none);
  Dispose::scroll(nullptr);
  Dispose::dispose(nullptr);
  EXPECT_TRUE(app.traces().lines().empty());
}

TEST(Dispose, SpriteReleasesEachChildByItsKind) {
  testing_support::HeadlessApp app;
  auto parent = std::make_shared<engine::Sprite>();
  auto s = std::make_shared<engine::Sprite>();
  s->setName("box");
  // The parent is needed for the check that the release also detaches the sprite; without one,
  // parent() would be null from the start.
  parent->addChild(s);
  auto tex = engine::Texture::fromColor(8, 8, 0xFFFF0000);
  auto img = engine::Image::create(tex);
  auto ex = std::make_shared<CountingExercise>();
  auto inner = std::make_shared<engine::Sprite>();
  auto deep = engine::Quad::create(4, 4);
  inner->addChild(deep);
  auto mb = std::make_shared<ebook::MyButton>(engine::Texture::fromColor(4, 4, 0xFF336699));
  auto text = engine::TextField::create(10, 10, "a");
  // The five pointers have different types, so the vector's element type is spelled out to convert
  // them all to the common base.
  for (engine::DisplayObjectPtr c : std::vector<engine::DisplayObjectPtr>{img, ex, inner, mb, text}) s->addChild(c);
  s->addEventListener("custom", [](engine::Event&) {});

  app.traces().clear();
  Dispose::sprite(s);
  EXPECT_EQ(s->parent(), nullptr);
  EXPECT_TRUE(s->isDisposed());
  EXPECT_EQ(s->numChildren(), 0);
  EXPECT_EQ(s->numListeners(), 0u);
  EXPECT_EQ(ex->unloads, 1);  // an exercise goes through its own unload
  EXPECT_TRUE(tex->isDisposed());
  // The quad is a grandchild, so it is disposed only if the release goes down into inner as well.
  EXPECT_TRUE(deep->isDisposed());
  EXPECT_TRUE(mb->isDisposed());
  EXPECT_TRUE(text->isDisposed());
  EXPECT_TRUE(app.traces().contains("Dispose, Sprite: box, Children : 5"));
  // One line for each direct child; the quad inside inner adds none under the name "box".
  EXPECT_EQ(app.traces().count("Dispose, Sprite: box, Child : "), 5u);
  EXPECT_FALSE(app.traces().contains("error"));
}

TEST(Dispose, ReleasingTwiceOrWhatAnotherOwnerShowsIsHarmless) {
  testing_support::HeadlessApp app;
  auto atlasTexture = engine::Texture::fromColor(20, 10, 0xFF0000FF);
  auto atlas = engine::TextureAtlas::create(atlasTexture);
  atlas->addRegion("a", engine::Rect(0, 0, 10, 10));
  atlas->addRegion("b", engine::Rect(10, 0, 10, 10));
  // This image shares the atlas picture with the one released below, so it tells whether releasing
  // "a", the atlas and the texture takes the pixels away from "b".
  auto shownElsewhere = engine::Image::create(atlas->getTexture("b"));
  app.stage().addChild(shownElsewhere);
  auto mine = engine::Image::create(atlas->getTexture("a"));
  app.stage().addChild(mine);

  app.traces().clear();
  Dispose::image(mine);
  Dispose::image(mine);
  Dispose::atlas(atlas);
  Dispose::atlas(atlas);
  Dispose::texture(atlasTexture);
  EXPECT_FALSE(app.traces().contains("error"));
  // The picture another owner shows still draws.
  shownElsewhere->setPosition(100, 100);
  // The region is 10 by 10 and placed at (100, 100), so (105, 105) lies inside it. The mask drops
  // the alpha byte, leaving 0x0000FF of 0xFF0000FF.
  EXPECT_EQ(app.backend().pixelAt(105, 105) & 0xFFFFFF, 0x0000FFu);
}

TEST(Dispose, ButtonsAndClipsLetGoOfTheirTextures) {
  testing_support::HeadlessApp app;
  auto up = engine::Texture::fromColor(10, 10, 0xFF111111);
  auto down = engine::Texture::fromColor(10, 10, 0xFF222222);
  auto button = engine::Button::create(up, down);
  app.stage().addChild(button);
  Dispose::dispose(button);
  EXPECT_TRUE(up->isDisposed());
  EXPECT_TRUE(down->isDisposed());
  EXPECT_EQ(button->parent(), nullptr);

  auto f0 = engine::Texture::fromColor(4, 4, 0xFF000000), f1 = engine::Texture::fromColor(4, 4, 0xFF000000);
  auto clip = engine::FrameClip::create({f0, f1});
  // With false the clip goes but its frame textures stay, so the second clip can be built from the
  // same two.
  Dispose::dispose(clip, false);
  EXPECT_FALSE(f0->isDisposed());
  auto clip2 = engine::FrameClip::create({f0, f1});
  // Which frame is current decides what unload disposes: with frame 1 showing, f1 goes and f0
  // stays.
  clip2->setCurrentFrame(1);
  ebook::Tools::unload(clip2);
  EXPECT_TRUE(f1->isDisposed());
  EXPECT_FALSE(f0->isDisposed());
}
