#include <gtest/gtest.h>

#include "NaviBarTestSupport.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/Image.hpp"

using navibar_test::BarWorld;

namespace {

// The bar as a user sees it on the book menu, a section screen and a page with its
// sound playing. The pictures land in the test output folder.
TEST(NaviBarScreenshot, BookMenuSectionAndPage) {
  BarWorld w;
  w.shell.pos = {ebook::ScreenState{2}, 0, "", 0, 0, 0, 0, 0};
  w.refresh(2);
  std::string path = w.app.screenshot("navibar_book_menu.png");
  EXPECT_FALSE(path.empty());
  for (const char* field : {"naviBar_home", "naviBar_back", "naviBar_prev", "naviBar_next"}) {
    EXPECT_TRUE(w.button(field)->clipVisible()) << field;
    EXPECT_EQ(w.button(field)->currentFrame(), 1) << field;
  }
  EXPECT_FALSE(w.bar->naviBar_check->clipVisible());

  w.shell.pos = {ebook::ScreenState{3}, 4, "unit", 0, 0, 0, 0, 0};
  w.refresh(3);
  w.app.screenshot("navibar_section.png");

  w.shell.openChainFor(6);
  w.shell.pos = {ebook::ScreenState{6}, 5, "unit", 4, 2, 4, 2, 5};
  w.refresh(6);
  w.bar->naviBar_showText->setState("enabled");
  w.bar->naviBar_video->setState("enabled");
  w.bar->audioPlayer->enableAudio(navibar_test::makeTone(8000));
  w.bar->audioPlayer->playTouched();
  w.app.advance(3000);
  w.app.screenshot("navibar_page.png");
  EXPECT_EQ(w.bar->audioPlayer->state(), "isPlaying");
  EXPECT_GT(w.bar->audioPlayer->seekHandle()->x(), 0);
}

}  // namespace
