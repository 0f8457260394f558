/*
 * Paints the flash cards window's art in code and collects it into one named atlas. Each entry
 * pairs a name and a pixel size with a painter that receives that size back as w and h, so shapes
 * are worked out from their own bounds. FlashCardsWindow looks the pictures up by these names, and
 * the backdrop is drawn from the layout constants that also place the controls.
 */
#include "components/FlashCardsAtlas.hpp"

namespace ebook {

namespace {
constexpr std::uint32_t kBlue = 0x018CC5;

// At the 56 pixel ROUND_SIZE the disc has radius 27 and the white ring radius 25.5, so the ring
// sits on the disc's rim. The caller's icon must be painted afterwards or the disc would cover it.
void roundButton(ArtPainter& p, int w, int h, std::uint32_t fill) {
  p.fillCircle(w / 2.0, h / 2.0, w / 2.0 - 1, fill);
  p.strokeCircle(w / 2.0, h / 2.0, w / 2.0 - 2.5, 3, 0xFFFFFF, 0.8);
}

void listButton(ArtPainter& p, int w, int h, const char* label, bool showing) {
  p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 12, showing ? 0xE3F2FB : kBlue);
  p.strokeRoundRect({1.5, 1.5, w - 3.0, h - 3.0}, 12, 2, showing ? 0x9CCBE6 : 0x0460A0);
  p.text(label, {10, 4, w - 20.0, h - 8.0}, "Arial", 20, showing ? 0x0460A0 : 0xFFFFFF, true);
}
}  // namespace

EmbeddedAtlas& FlashCardsAtlas::atlas() {
  // The local static is filled on the first call and shared by later ones, so callers get a
  // reference to the same atlas and the entries are added once.
  static EmbeddedAtlas a = [] {
    EmbeddedAtlas atlas;
    atlas.add("background", 1024, 582, [](ArtPainter& p, int w, int h) {
      p.fillRect({0, 0, double(w), double(h)}, 0xFFFFFF);
      p.strokeRoundRect({4, 4, w - 8.0, h - 8.0}, 18, 4, 0x9CCBE6);
      p.fillRoundRect({LIST_X - 6, LIST_Y - 6, LIST_WIDTH + 12, LIST_HEIGHT + 12}, 10, 0xF4F8FB);
      p.strokeRoundRect({LIST_X - 6, LIST_Y - 6, LIST_WIDTH + 12, LIST_HEIGHT + 12}, 10, 2, 0xC9D6E3);
      // The layout gives the picture's centre, while the rectangles need a top left corner: 742 -
      // 440 / 2 = 522 and 225 - 330 / 2 = 60. The frame then reaches 10 pixels further on each
      // side.
      const double ix = IMAGE_CENTRE_X - IMAGE_WIDTH / 2, iy = IMAGE_CENTRE_Y - IMAGE_HEIGHT / 2;
      p.fillRoundRect({ix - 10, iy - 10, IMAGE_WIDTH + 20, IMAGE_HEIGHT + 20}, 16, 0xF4F8FB);
      p.strokeRoundRect({ix - 10, iy - 10, IMAGE_WIDTH + 20, IMAGE_HEIGHT + 20}, 16, 3, 0x9CCBE6);
      p.text("Flash cards", {200, 18, 300, 44}, "Arial", 28, kBlue, true, engine::HAlign::Left);
    });
    const int lw = static_cast<int>(SHOW_HIDE_WIDTH), lh = static_cast<int>(SHOW_HIDE_HEIGHT);
    atlas.add("hide_show_hide", lw, lh, [](ArtPainter& p, int w, int h) { listButton(p, w, h, "Hide list", true); });
    atlas.add("hide_show_show", lw, lh, [](ArtPainter& p, int w, int h) { listButton(p, w, h, "Show list", false); });
    const int rs = static_cast<int>(ROUND_SIZE);
    atlas.add("prev", rs, rs, [](ArtPainter& p, int w, int h) {
      roundButton(p, w, h, 0x2E9E3E);
      p.arrowIcon({0, 0, double(w), double(h)}, -1, 0xFFFFFF);
    });
    atlas.add("next", rs, rs, [](ArtPainter& p, int w, int h) {
      roundButton(p, w, h, 0x2E9E3E);
      p.arrowIcon({0, 0, double(w), double(h)}, 1, 0xFFFFFF);
    });
    atlas.add("audio", rs, rs, [](ArtPainter& p, int w, int h) {
      roundButton(p, w, h, kBlue);
      p.speakerIcon({0, 0, double(w), double(h)}, 0xFFFFFF);
    });
    atlas.add("video", rs, rs, [](ArtPainter& p, int w, int h) {
      roundButton(p, w, h, 0xFF8A1F);
      p.playIcon({0, 0, double(w), double(h)}, 0xFFFFFF);
    });
    atlas.add("counter_bg", static_cast<int>(COUNTER_WIDTH), static_cast<int>(COUNTER_HEIGHT), [](ArtPainter& p, int w, int h) {
      // The corner radius is half the inner height, 44 / 2 - 1 = 21, which rounds the ends into a
      // pill.
      p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, h / 2.0 - 1, kBlue);
    });
    const int es = static_cast<int>(EXIT_SIZE);
    atlas.add("exit", es, es, [](ArtPainter& p, int w, int h) {
      p.fillCircle(w / 2.0, h / 2.0, w / 2.0 - 1, 0xE30013);
      p.strokeCircle(w / 2.0, h / 2.0, w / 2.0 - 2.5, 3, 0xFFFFFF);
      p.crossIcon({0, 0, double(w), double(h)}, 4, 0xFFFFFF);
    });
    // The two empty pictures have no painter; their sizes still matter, as they set the size of
    // the picture box and of the list rows.
    atlas.add("image_transparent", static_cast<int>(IMAGE_WIDTH), static_cast<int>(IMAGE_HEIGHT), nullptr);
    atlas.add("button_transparent", static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT), nullptr);
    return atlas;
  }();
  return a;
}

}  // namespace ebook
