/*
 * Builds clip animations from short XML descriptions and checks how their clips play. An atlas of
 * named regions and the parsed text go into `create`, which returns the animation or fills in an
 * error. The first test moves the app's clock by hand and compares frame numbers with textures;
 * the second expects a null result and a telling error.
 */
#include <gtest/gtest.h>

#include "engine/display/ClipAnimation.hpp"
#include "engine/events/Event.hpp"
#include "support/HeadlessApp.hpp"

namespace {

// The regions stand 32 apart and are 30 wide, so the seventh ends at 6 * 32 + 30 = 222, well
// within the 512 wide texture.
engine::TextureAtlasPtr sceneAtlas() {
  auto atlas = engine::TextureAtlas::create(engine::Texture::fromColor(512, 64, 0xFF808080));
  const char* names[] = {"eyes_1", "eyes_2", "eyes_3", "eyes_left1", "bye_1", "bye_2", "back"};
  double x = 0;
  for (const char* n : names) {
    atlas->addRegion(n, {x, 0, 30, 20});
    x += 32;
  }
  return atlas;
}

pugi::xml_document parse(const char* text) {
  pugi::xml_document doc;
  doc.load_string(text);
  return doc;
}

TEST(ClipAnimation, ChildClipsFromTheDescription) {
  testing_support::HeadlessApp app;
  auto atlas = sceneAtlas();
  auto doc = parse(R"(<clipAnimation name="demo" fps="10">
      <clip name="bg" frames="back"/>
      <clip name="eyes" frames="eyes_" order="1,2,1,3" loop="true" playing="true" x="5" y="6"/>
      <clip name="bye" frames="bye_" fps="5" loop="false" visible="false"/>
    </clipAnimation>)");
  std::string error;
  auto anim = engine::ClipAnimation::create(doc.document_element(), engine::ClipAnimationTextures::fromAtlas(*atlas), error);
  ASSERT_TRUE(anim) << error;
  ASSERT_EQ(anim->numChildren(), 3);
  EXPECT_EQ(anim->getChildAt(0)->name(), "bg");
  auto eyes = anim->getChildClip("eyes");
  auto bye = anim->getChildClip("bye");
  ASSERT_TRUE(eyes && bye);
  // eyes_left1 is no frame of eyes_.
  EXPECT_EQ(eyes->totalFrames(), 4);
  EXPECT_EQ(eyes->x(), 5);
  EXPECT_TRUE(eyes->isPlaying());
  EXPECT_FALSE(bye->isPlaying());
  EXPECT_FALSE(bye->visible());
  EXPECT_EQ(eyes->currentFrame(), 1);
  EXPECT_EQ(eyes->texture(), atlas->getTexture("eyes_1"));

  // Driven by the animation clock at each clip's own rate: 10 frames a second.
  app.advance(100, 50);
  EXPECT_EQ(eyes->currentFrame(), 2);
  EXPECT_EQ(eyes->texture(), atlas->getTexture("eyes_2"));
  // The order 1,2,1,3 makes four frames out of three textures, so frame 4 shows eyes_3. At 10 fps
  // a frame lasts 100 ms, and 200 ms lead from frame 2 to 4.
  app.advance(200, 50);
  EXPECT_EQ(eyes->currentFrame(), 4);
  EXPECT_EQ(eyes->texture(), atlas->getTexture("eyes_3"));
  app.advance(100, 50);
  EXPECT_EQ(eyes->currentFrame(), 1);  // round again

  int completes = 0;
  bye->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completes; });
  bye->gotoAndPlay(1);
  // Two frames at 5 fps take 400 ms, so this runs well past the end; without a loop the clip rests
  // on frame 2 and completes once.
  app.advance(1000, 50);
  EXPECT_EQ(bye->currentFrame(), 2);
  EXPECT_FALSE(bye->isPlaying());
  EXPECT_EQ(completes, 1);
  bye->gotoAndStop(1);
  app.advance(500, 50);
  EXPECT_EQ(bye->currentFrame(), 1);
  bye->gotoAndStop(9);  // clamped
  EXPECT_EQ(bye->currentFrame(), 2);

  const int frame = eyes->currentFrame();
  anim->dispose();
  // Three frames' worth of time: in a loop of four, a clip still running would show another frame.
  app.advance(300);
  EXPECT_EQ(eyes->currentFrame(), frame);  // disposed: the clock lets go of it
}

TEST(ClipAnimation, ABrokenDescriptionSaysWhy) {
  testing_support::HeadlessApp app;
  auto atlas = sceneAtlas();
  struct Case {
    const char* xml;
    const char* error;
  };
  // The prefix eyes_ yields three textures, so 4 is out of range; x, which is no number, is
  // reported in the same words.
  const Case cases[] = {
      {"<timeline/>", "not a clip animation"},
      {R"(<clipAnimation><clip name="a" frames="nothing_"/></clipAnimation>)", "no frames"},
      {R"(<clipAnimation><clip frames="eyes_"/></clipAnimation>)", "a name and frames"},
      {R"(<clipAnimation><clip name="a" frames="eyes_" order="1,4"/></clipAnimation>)", "not between 1 and 3"},
      {R"(<clipAnimation><clip name="a" frames="eyes_" order="1,x"/></clipAnimation>)", "not between 1 and 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    auto doc = parse(c.xml);
    std::string error;
    auto anim = engine::ClipAnimation::create(doc.document_element(), engine::ClipAnimationTextures::fromAtlas(*atlas), error);
    EXPECT_FALSE(anim);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
