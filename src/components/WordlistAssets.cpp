/*
 * Collects the overlay's pictures in one atlas, each given by a name, a size and, except for the
 * empty one, a function that paints it. Wordlist and WordlistItem fetch them by these names, so a
 * name changed here must change there too.
 */
#include "components/WordlistAssets.hpp"

namespace ebook {

namespace {
constexpr std::uint32_t kBlue = 0x0460A0;
constexpr std::uint32_t kOrange = 0xFF6600;

// Active is green with a white label, inactive is grey; only the colours differ, so swapping the
// two looks never shifts the button.
void toggle(ArtPainter& p, int w, int h, const char* label, bool active) {
  p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 9, active ? 0x2E9E3E : 0xE6E9ED);
  p.strokeRoundRect({1.5, 1.5, w - 3.0, h - 3.0}, 9, 2, active ? 0x1F7A2C : 0xB8BEC6);
  p.text(label, {4, 2, w - 8.0, h - 4.0}, "Arial", 16, active ? 0xFFFFFF : 0x7A828C, true);
}

// The radius comes from the width alone, so the picture should be square. At 36 points it is 17,
// leaving one point free all round.
void roundButton(ArtPainter& p, int w, int h, std::uint32_t fill) {
  p.fillCircle(w / 2.0, h / 2.0, w / 2.0 - 1, fill);
}
}  // namespace

EmbeddedAtlas& WordlistAssets::atlas() {
  // Built on the first call and kept until the program ends; later calls return the same atlas.
  static EmbeddedAtlas a = [] {
    EmbeddedAtlas atlas;
    const int fw = static_cast<int>(FRAME_WIDTH), fh = static_cast<int>(FRAME_HEIGHT);
    atlas.add("background", fw, fh, [](ArtPainter& p, int w, int h) {
      p.fillRoundRect({0, 0, double(w), double(h)}, 26, 0xFFFFFF);
      p.strokeRoundRect({3, 3, w - 6.0, h - 6.0}, 24, 6, kBlue);
      // The picture's corner, behind the view.
      p.fillRoundRect({VIEW_X - FRAME_X - 6, VIEW_Y - FRAME_Y - 6, VIEW_WIDTH + 12, VIEW_HEIGHT + 12}, 14, 0xEEF3F8);
      // The same rectangle as the fill above. Taking off the frame's origin turns overlay points
      // into picture points: 710 - 37 - 6 gives x 667, and the 6 point margin surrounds the view
      // on each side.
      p.strokeRoundRect({VIEW_X - FRAME_X - 6, VIEW_Y - FRAME_Y - 6, VIEW_WIDTH + 12, VIEW_HEIGHT + 12}, 14, 2, 0xC9D6E3);
      // The captions of the two columns, beside their show and hide buttons.
      const double capY = TOGGLE_Y - FRAME_Y;
      // The caption is 92 wide, ending 8 points before the show button, which starts 100 from the
      // column's edge.
      p.text("English", {PANE_X - FRAME_X, capY, TOGGLE_OFFSET - 8, TOGGLE_HEIGHT}, "Arial", 18, kBlue, true,
             engine::HAlign::Left);
      p.text("Ελληνικά", {PANE_X - FRAME_X + ROW_SOUND2_X, capY, TOGGLE_OFFSET - 8, TOGGLE_HEIGHT}, "Arial", 18, kBlue,
             true, engine::HAlign::Left);
      // Runs from x 24 to 653 at y 54, 10 points above the pane and stopping 20 short of the view.
      p.line(PANE_X - FRAME_X, PANE_Y - FRAME_Y - 10, VIEW_X - FRAME_X - 20, PANE_Y - FRAME_Y - 10, 2, 0xC9D6E3);
    });
    const int tw = static_cast<int>(TOGGLE_WIDTH), th = static_cast<int>(TOGGLE_HEIGHT);
    atlas.add("show_active", tw, th, [](ArtPainter& p, int w, int h) { toggle(p, w, h, "Show", true); });
    atlas.add("show_inactive", tw, th, [](ArtPainter& p, int w, int h) { toggle(p, w, h, "Show", false); });
    atlas.add("hide_active", tw, th, [](ArtPainter& p, int w, int h) { toggle(p, w, h, "Hide", true); });
    atlas.add("hide_inactive", tw, th, [](ArtPainter& p, int w, int h) { toggle(p, w, h, "Hide", false); });
    const int cs = static_cast<int>(CLOSE_SIZE), bs = static_cast<int>(BUTTON_SIZE);
    atlas.add("close", cs, cs, [](ArtPainter& p, int w, int h) {
      roundButton(p, w, h, 0xE30013);
      p.strokeCircle(w / 2.0, h / 2.0, w / 2.0 - 2.5, 3, 0xFFFFFF);
      p.crossIcon({0, 0, double(w), double(h)}, 4, 0xFFFFFF);
    });
    // Has no painter; whoever shows it stretches it to the size needed.
    atlas.add("transparent", 4, 4, nullptr);
    atlas.add("audio", bs, bs, [](ArtPainter& p, int w, int h) {
      roundButton(p, w, h, 0x018CC5);
      p.speakerIcon({0, 0, double(w), double(h)}, 0xFFFFFF);
    });
    atlas.add("show_image", bs, bs, [](ArtPainter& p, int w, int h) {
      p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 8, kOrange);
      p.pictureIcon({0, 0, double(w), double(h)}, 0xFFFFFF);
    });
    // Blue marks a number whose text is shown and orange, in the next picture, one whose text is
    // hidden; WordlistItem::setSide picks between them.
    atlas.add("button_active", bs, bs, [](ArtPainter& p, int w, int h) {
      p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 8, 0xD7ECFA);
      p.strokeRoundRect({2, 2, w - 4.0, h - 4.0}, 7, 2, kBlue);
    });
    atlas.add("button_inactive", bs, bs, [](ArtPainter& p, int w, int h) {
      p.fillRoundRect({1, 1, w - 2.0, h - 2.0}, 8, 0xFFE6D5);
      p.strokeRoundRect({2, 2, w - 4.0, h - 4.0}, 7, 2, kOrange);
    });
    return atlas;
  }();
  return a;
}

}  // namespace ebook
