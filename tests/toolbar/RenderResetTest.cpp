// What comes back after SDL reports that the GPU lost the render targets or the whole
// device: the toolbar's drawn-once art from its copy at once, the spotlight's cover
// drawn again at once, an exercise's static texts from their copy.
#include <SDL.h>

#include "ToolbarFixture.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ExerciseBase.hpp"
#include "utilities/Tools.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace toolbar_test {
namespace {

class RenderReset : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  // Fills a texture's root as a lost GPU texture may show (noise), then sends the event.
  static void lose(const engine::TexturePtr& texture) {
    auto root = texture->root();
    engine::PixelData junk;
    junk.width = root->width();
    junk.height = root->height();
    junk.rgba.assign(static_cast<std::size_t>(junk.width) * junk.height * 4, 0x5A);
    root->setPixels(junk);
  }
  static void reset(std::uint32_t type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_TRUE(engine::RenderTexture::handleEvent(e.type));
  }
};

TEST_F(RenderReset, TheToolbarArtAndTheSpotlightComeBackAtOnce) {
  const ToolbarArt& art = *facade().art();
  auto save = art.picture("save");
  ASSERT_TRUE(save && save->root());
  const auto before = save->root()->readPixels();
  bar().selectTool("Show");
  drag(300, 200, 500, 400);
  ASSERT_TRUE(layer().showToolActivated);
  auto cover = [&](double x, double y) { return pixel(*layer().renderTexture(), x, y - 70); };
  EXPECT_EQ(cover(100, 100).a, 255) << "the cover";
  EXPECT_EQ(cover(400, 300).a, 0) << "the spotlight's hole";
  for (std::uint32_t type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SCOPED_TRACE(type);
    lose(save);
    layer().renderTexture()->clear(0xFF0000, 1);
    reset(type);
    EXPECT_EQ(save->root()->readPixels()->rgba, before->rgba) << "the art from its copy";
    EXPECT_EQ(cover(100, 100).a, 255);
    EXPECT_EQ(cover(100, 100).b, 0xFF);
    EXPECT_EQ(cover(400, 300).a, 0);
  }
  app->screenshot("render-reset-spotlight.png");
}

TEST_F(RenderReset, AnExercisesStaticTextsComeBackFromTheirCopy) {
  // Any exercise that carries custom texts: they are drawn once into one texture.
  class Plain : public ebook::ExerciseBase {
   public:
    using ExerciseBase::initCustomTxts;
  };
  auto ex = std::make_shared<Plain>();
  ebook::Tools::addCustomText(*ex, "Look and say.", 20, 20, 300, 40);
  ex->initCustomTxts();
  ASSERT_TRUE(ex->customTextBitmapData);
  const auto before = ex->customTextBitmapData->readPixels();
  ASSERT_TRUE(std::any_of(before->rgba.begin(), before->rgba.end(), [](std::uint8_t v) { return v != 0; }));
  lose(ex->customTextBitmapData->texture());
  reset(SDL_RENDER_TARGETS_RESET);
  EXPECT_EQ(ex->customTextBitmapData->readPixels()->rgba, before->rgba);
  ex->unload();
}

TEST(RenderResetEvents, OtherEventsAreNotResets) {
  EXPECT_FALSE(engine::RenderTexture::handleEvent(SDL_MOUSEMOTION));
  EXPECT_FALSE(engine::RenderTexture::handleEvent(SDL_WINDOWEVENT));
}

}  // namespace
}  // namespace toolbar_test
