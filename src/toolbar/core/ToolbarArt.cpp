/*
 * Draws the toolbar's pictures in code and serves them as textures. The work begins in create,
 * which has sheetItems list the pictures as named boxes with a drawing function and then has
 * drawSheet pack each list on one sheet, render it and name its regions in an atlas. Nothing is
 * painted while the lists are built, so the drawing functions carry copies of the values they
 * need. The bar's regions are kept for toolbarAtlas and toolbarNames, while the other sheet serves
 * picture. Its pixels are read back once in create, and cursorPixels cuts its cursors from that
 * copy.
 */
#include "toolbar/core/ToolbarArt.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <functional>
#include <map>

#include "engine/display/Canvas.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::toolbar {

namespace {

using engine::Canvas;
using engine::kPi;
using engine::DisplayObjectContainer;
using engine::Point;
using engine::Rect;

// Colours are 0xRRGGBB without an alpha byte. Where a shape is partly see-through, the opacity is
// a separate last argument, such as the 0.9 of the marker's stripe.
constexpr std::uint32_t kInk = 0x1F2A44;
// Shared by the bar's background and the restore_toolbar tab, so a change here keeps the two in
// the same colour.
constexpr std::uint32_t kBarBlue = 0x35507F;
constexpr std::uint32_t kFace = 0xFFFFFF;
constexpr std::uint32_t kEdge = 0x8CA3C9;

// One picture waiting to be drawn: its name in the atlas, its size in whole pixels and the
// function that paints it. The function gets a container whose origin is the box's top left
// corner, and it runs only in drawSheet, after sheetItems has returned, so it must not hold
// references to locals of sheetItems.
struct Item {
  std::string name;
  int w, h;
  std::function<void(DisplayObjectContainer&, double, double)> draw;
};

// Adds a fresh canvas as the last child of the container, so what is drawn on it lies over the
// children added before. Drawing functions rely on this order, for example to put a glyph over its
// key.
std::shared_ptr<Canvas> pen(DisplayObjectContainer& c) {
  auto k = Canvas::create();
  c.addChild(k);
  return k;
}

// Adds a text field over the given box, with the text centred vertically and, unless align says
// otherwise, horizontally. Passing a whole button as the box therefore centres its caption without
// measuring the text. Text is bold unless the caller turns it off.
void label(DisplayObjectContainer& c, const std::string& s, double x, double y, double w, double h, double size,
           std::uint32_t colour, bool bold = true, bool italic = false, const std::string& font = "Arial",
           engine::HAlign align = engine::HAlign::Center) {
  engine::TextFormat f;
  f.font = font;
  f.size = size;
  f.color = colour;
  f.bold = bold;
  f.italic = italic;
  f.hAlign = align;
  f.vAlign = engine::VAlign::Center;
  auto t = engine::TextField::create(w, h, s, f);
  t->setPosition(x, y);
  c.addChild(t);
}

// A white rounded key of the bar.
void key(DisplayObjectContainer& c, double w, double h) {
  // The rectangle is inset by 1 to leave room for the outline, because drawSheet clips whatever
  // crosses the item's box.
  auto k = pen(c);
  k->fillRoundRect({1, 1, w - 2, h - 2}, 6, kFace);
  k->strokeRoundRect({1, 1, w - 2, h - 2}, 6, 1.5, kEdge);
}

void arrowHead(Canvas& k, Point tip, Point from, double size, std::uint32_t colour) {
  double dx = tip.x - from.x, dy = tip.y - from.y, len = std::sqrt(dx * dx + dy * dy);
  // Equal points have no direction, and the divisions below would be by zero, so nothing is drawn.
  if (len == 0) return;
  dx /= len;
  dy /= len;
  Point base(tip.x - dx * size, tip.y - dy * size);
  k.fillPolygon({tip, {base.x - dy * size * 0.6, base.y + dx * size * 0.6}, {base.x + dy * size * 0.6, base.y - dx * size * 0.6}},
                colour);
}

// Returns n + 1 points along a circle, both ends included, for use as a polyline. Angles are in
// radians, and since y grows downwards a rising angle runs clockwise on screen. The range may also
// run backwards, as the undo glyph's does. n is a divisor and must be at least 1.
std::vector<Point> arc(Point c, double r, double from, double to, int n = 16) {
  std::vector<Point> p;
  for (int i = 0; i <= n; ++i) {
    double a = from + (to - from) * i / n;
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

// The glyph of each tool, drawn in a w by h box (the bar's keys are 36 by 36).
void toolGlyph(const std::string& tool, Canvas& k, DisplayObjectContainer& c, double w, double h) {
  // Shapes are placed by fixed pixel offsets from the centre, so a smaller box does not shrink
  // them; only the globe takes its radius from the box. To get a smaller glyph, scale its
  // container, as cursorPicture does. A tool name that matches no branch draws nothing.
  const double cx = w / 2, cy = h / 2;
  if (tool == "mouse") {
    k.fillPolygon({{cx - 6, cy - 11}, {cx - 6, cy + 8}, {cx + 7, cy + 3}}, kInk);
    k.drawPolyline({{cx - 1, cy + 2}, {cx + 4, cy + 11}}, 3.5, kInk);
  } else if (tool == "pencil") {
    k.drawPolyline({{cx - 7, cy + 7}, {cx + 8, cy - 8}}, 7, 0xE8A33A);
    k.fillPolygon({{cx - 11, cy + 11}, {cx - 9.5, cy + 4}, {cx - 4, cy + 9.5}}, kInk);
    k.drawPolyline({{cx + 6, cy - 10}, {cx + 10, cy - 6}}, 3, 0xE27D9B);
  } else if (tool == "marker") {
    k.drawPolyline({{cx - 12, cy + 10}, {cx + 12, cy + 10}}, 6, 0xF9ED41, 0.9);
    k.drawPolyline({{cx - 5, cy + 3}, {cx + 8, cy - 10}}, 9, 0x3C3C3C);
    k.fillPolygon({{cx - 10, cy + 8}, {cx - 9, cy + 1}, {cx - 3, cy + 7}}, 0xF9ED41);
  } else if (tool == "eraser") {
    k.drawPolyline({{cx - 7, cy + 6}, {cx + 6, cy - 7}}, 11, 0xF48FB1);
    // Painted after the pink body and with the same width, so it covers the lower left end of it.
    k.drawPolyline({{cx - 9, cy + 8}, {cx - 4, cy + 3}}, 11, 0xFFFFFF);
    k.drawPolyline({{cx - 12, cy + 12}, {cx + 10, cy + 12}}, 1.5, kInk);
  } else if (tool == "clear") {
    k.fillRect({cx - 9, cy - 11, 18, 22}, 0xFFFFFF);
    k.strokeRect({cx - 9, cy - 11, 18, 22}, 1.5, kInk);
    k.drawPolyline({{cx - 6, cy - 6}, {cx + 6, cy + 6}}, 3, 0xE30013);
    k.drawPolyline({{cx + 6, cy - 6}, {cx - 6, cy + 6}}, 3, 0xE30013);
  } else if (tool == "zoom") {
    k.strokeCircle({cx - 3, cy - 3}, 8, 3, kInk);
    k.drawPolyline({{cx + 3, cy + 3}, {cx + 10, cy + 10}}, 4.5, kInk);
    k.drawPolyline({{cx - 7, cy - 3}, {cx + 1, cy - 3}}, 2, kInk);
    k.drawPolyline({{cx - 3, cy - 7}, {cx - 3, cy + 1}}, 2, kInk);
  } else if (tool == "hide") {
    k.fillRect({cx - 11, cy - 8, 22, 16}, 0x0000FF);
    k.strokeRect({cx - 11, cy - 8, 22, 16}, 1.5, kInk);
  } else if (tool == "show") {
    k.fillRect({cx - 11, cy - 11, 22, 22}, 0x0000FF);
    k.fillCircle({cx, cy}, 6.5, 0xFFF6A8);
    k.strokeCircle({cx, cy}, 6.5, 1.5, kInk);
  } else if (tool == "undo" || tool == "redo") {
    bool undo = tool == "undo";
    // Both arcs pass over the top of the circle, undo from right to left and redo from left to
    // right. In a 36 by 36 box the centre is (18, 20), so undo ends at (10, 20) and redo at (26,
    // 20).
    auto p = arc({cx, cy + 2}, 8, undo ? -0.2 : kPi + 0.2, undo ? -kPi : 2 * kPi, 14);
    k.drawPolyline(p, 3, kInk);
    // The tip lies 5 below the end of the arc and the head is 6 long, so the head overlaps the
    // line by 1 and no gap shows between them.
    Point tip(undo ? cx - 8 : cx + 8, cy + 7);
    arrowHead(k, tip, {tip.x, tip.y - 4}, 6, kInk);
  } else if (tool == "text") {
    label(c, "T", 0, 0, w, h, 24, kInk, true, false, "Verdana");
  } else if (tool == "page") {
    k.fillPolygon({{cx - 9, cy - 12}, {cx + 4, cy - 12}, {cx + 9, cy - 7}, {cx + 9, cy + 12}, {cx - 9, cy + 12}}, 0xFFFFFF);
    k.drawPolyline({{cx - 9, cy - 12}, {cx + 4, cy - 12}, {cx + 9, cy - 7}, {cx + 9, cy + 12}, {cx - 9, cy + 12}, {cx - 9, cy - 12}},
                   1.5, kInk);
    for (int i = 0; i < 3; ++i) k.drawPolyline({{cx - 5, cy - 4 + i * 5.0}, {cx + 5, cy - 4 + i * 5.0}}, 1.5, 0xFF9A00);
  } else if (tool == "url" || tool == "globe") {
    // The 3 pixel margin keeps the outline within the box: a 36 by 36 box gives a radius of 15.
    double r = std::min(w, h) / 2 - 3;
    k.fillCircle({cx, cy}, r, 0x3AACE2);
    k.strokeCircle({cx, cy}, r, 1.5, kInk);
    k.drawPolyline({{cx - r, cy}, {cx + r, cy}}, 1.2, kInk);
    k.drawPolyline({{cx, cy - r}, {cx, cy + r}}, 1.2, kInk);
    // An upright ellipse as the globe's curved meridian, 0.45 of the radius to each side. The loop
    // runs to 24 inclusive, so the last point meets the first and the line closes.
    std::vector<Point> e;
    for (int i = 0; i <= 24; ++i) {
      double a = 2 * kPi * i / 24;
      e.push_back({cx + r * 0.45 * std::cos(a), cy + r * std::sin(a)});
    }
    k.drawPolyline(e, 1.2, kInk);
  } else if (tool == "save") {
    k.fillRoundRect({cx - 11, cy - 11, 22, 22}, 3, 0x325294);
    k.fillRect({cx - 6, cy - 11, 12, 7}, 0xDDE6F5);
    k.fillRect({cx - 7, cy + 2, 14, 8}, 0xFFFFFF);
  } else if (tool == "open") {
    k.fillPolygon({{cx - 12, cy - 8}, {cx - 4, cy - 8}, {cx - 2, cy - 5}, {cx + 11, cy - 5}, {cx + 11, cy + 10}, {cx - 12, cy + 10}},
                  0xF2B632);
    k.fillPolygon({{cx - 12, cy + 10}, {cx - 8, cy - 1}, {cx + 14, cy - 1}, {cx + 11, cy + 10}}, 0xF9D56E);
  } else if (tool == "print") {
    k.fillRect({cx - 6, cy - 12, 12, 8}, 0xFFFFFF);
    k.strokeRect({cx - 6, cy - 12, 12, 8}, 1.2, kInk);
    k.fillRoundRect({cx - 12, cy - 5, 24, 11}, 2, 0x5A5A5A);
    k.fillRect({cx - 7, cy + 2, 14, 10}, 0xFFFFFF);
    k.strokeRect({cx - 7, cy + 2, 14, 10}, 1.2, kInk);
  } else if (tool == "timer") {
    k.fillCircle({cx, cy + 1}, 11, 0xFFFFFF);
    k.strokeCircle({cx, cy + 1}, 11, 2, kInk);
    k.drawPolyline({{cx, cy + 1}, {cx, cy - 6}}, 2, kInk);
    k.drawPolyline({{cx, cy + 1}, {cx + 5, cy + 4}}, 2, 0xE30013);
    k.fillRect({cx - 3, cy - 14, 6, 3}, kInk);
  } else if (tool == "hide_tools") {
    k.fillPolygon({{cx - 9, cy - 4}, {cx + 9, cy - 4}, {cx, cy + 7}}, kInk);
    k.drawPolyline({{cx - 10, cy + 11}, {cx + 10, cy + 11}}, 2.5, kInk);
  } else if (tool == "zoomPan") {
    k.drawPolyline({{cx - 10, cy}, {cx + 10, cy}}, 2.5, kInk);
    k.drawPolyline({{cx, cy - 10}, {cx, cy + 10}}, 2.5, kInk);
    // Each entry holds a tip and the centre, so the four heads point outwards. A head's base is 7
    // from the centre while the strokes reach 10, which hides the strokes' ends under the heads.
    // The first entry names its type so that the others can be plain braces.
    for (auto [tx, ty, fx, fy] : {std::array<double, 4>{cx - 12, cy, cx, cy}, {cx + 12, cy, cx, cy}, {cx, cy - 12, cx, cy},
                                  {cx, cy + 12, cx, cy}})
      arrowHead(k, {tx, ty}, {fx, fy}, 5, kInk);
  }
}

// The cursors: the drawing tools act at their bottom left tip, the others at the top
// left corner, where a small pointer shows.
void cursorPicture(const std::string& name, DisplayObjectContainer& c, double w, double h) {
  // The coordinates below are fixed for a 32 by 32 picture and do not follow w and h, so another
  // cursor size needs new numbers here.
  auto k = pen(c);
  if (name == "pencil" || name == "marker" || name == "eraser") {
    std::uint32_t body = name == "pencil" ? 0xE8A33A : name == "marker" ? 0x3C3C3C : 0xF48FB1;
    double width = name == "pencil" ? 6 : name == "marker" ? 8 : 10;
    // The same line is drawn first in white and 2 wider, which leaves a rim of 1 on each side so
    // that the tool stands out on a dark page.
    k->drawPolyline({{7, 24}, {27, 4}}, width + 2, 0xFFFFFF);
    k->drawPolyline({{7, 24}, {27, 4}}, width, body);
    std::uint32_t tip = name == "marker" ? 0xF9ED41 : name == "eraser" ? 0xFFFFFF : kInk;
    // Drawn after the body so that the tip covers its lower end. Its outer corner (1, 30) is the
    // point the tool acts at.
    k->fillPolygon({{1, 30}, {3, 21}, {10, 28}}, tip);
    k->drawPolyline({{1, 30}, {3, 21}, {10, 28}, {1, 30}}, 1, kInk);
    // The drawing tools end here, since the pointer below would mark a second spot in the top left
    // corner.
    return;
  }
  // A small arrow at the hotspot, the tool's glyph beside it.
  k->fillPolygon({{1, 1}, {1, 13}, {9, 9}}, 0xFFFFFF);
  k->drawPolyline({{1, 1}, {1, 13}, {9, 9}, {1, 1}}, 1.2, kInk);
  auto g = std::make_shared<engine::Sprite>();
  // The offset of 8 plus the 24 pixel backing reaches exactly to 32, the edge of the cursor's box.
  // A larger value for either would be clipped.
  g->setPosition(8, 8);
  c.addChild(g);
  auto gk = pen(*g);
  gk->fillRoundRect({0, 0, 24, 24}, 4, 0xFFFFFF, 0.85);
  std::string glyph = name == "zoomPan" ? "zoomPan" : name;
  auto inner = std::make_shared<engine::Sprite>();
  // The glyph is laid out for a 36 by 36 key and shrunk here to the 24 by 24 backing. Passing 24
  // to toolGlyph instead would move its centre but keep most shapes at full size.
  inner->setScale(24.0 / 36.0);
  g->addChild(inner);
  auto ik = pen(*inner);
  toolGlyph(glyph, *ik, *inner, 36, 36);
  (void)w;
  (void)h;
}

// A picture button with a caption.
void captionButton(DisplayObjectContainer& c, double w, double h, const std::string& text, std::uint32_t fill) {
  auto k = pen(c);
  k->fillRoundRect({1, 1, w - 2, h - 2}, 8, fill);
  k->strokeRoundRect({1, 1, w - 2, h - 2}, 8, 2, 0x1F2A44);
  label(c, text, 0, 0, w, h, 20, 0xFFFFFF, true, false, "Verdana");
}

// Draws the panel, title band and border that the dialogs share. It fills nearly the whole box, so
// a dialog must call it before adding its own labels and fields. The band ends at y 58, and the
// dialogs start their content below that.
void windowBackground(DisplayObjectContainer& c, double w, double h, const std::string& title) {
  auto k = pen(c);
  k->fillRoundRect({2, 2, w - 4, h - 4}, 14, 0xFFFFFF);
  k->fillRoundRect({2, 2, w - 4, 56}, 14, 0xFF9A00);
  // Squares off the lower corners of the title band. They would curve from y 44 to 58, and this
  // strip covers 40 to 58, so only the upper corners stay round.
  k->fillRect({2, 40, w - 4, 18}, 0xFF9A00);
  k->strokeRoundRect({2, 2, w - 4, h - 4}, 14, 3, 0x035F9F);
  label(c, title, 0, 4, w, 52, 28, 0xFFFFFF, true, false, "Verdana");
}

// Appends the items of both sheets without drawing them. The order of the calls decides where each
// picture lands on its sheet and, for the bar, the order of the names from toolbarNames. The names
// are the keys for later lookups, so renaming one here breaks whoever asks for it.
void sheetItems(std::vector<Item>& bar, std::vector<Item>& pictures) {
  // As wide as the sheet itself, so it fills a row alone. No item may be wider than that, because
  // drawSheet would still place it and its right end would fall off the sheet.
  bar.push_back({"background", 1024, 50, [](DisplayObjectContainer& c, double w, double h) {
                   auto k = pen(c);
                   k->fillRect({0, 0, w, h}, kBarBlue);
                   k->fillRect({0, 0, w, 2}, 0x6F8FC7);
                 }});
  bar.push_back({"colour_and_weight_background", 1024, 50, [](DisplayObjectContainer& c, double w, double h) {
                   auto k = pen(c);
                   k->fillRect({0, 0, w, h}, 0xDDE6F5);
                   k->fillRect({0, 0, w, 2}, kEdge);
                 }});
  // Pairs the name in the atlas with the glyph name that toolGlyph tests for. The two can differ,
  // as with button_custom_page, which draws "page".
  const std::pair<const char*, const char*> keys[] = {
      {"button_mouse", "mouse"},   {"button_pencil", "pencil"},   {"button_marker", "marker"},
      {"button_eraser", "eraser"}, {"button_clear", "clear"},     {"button_zoom", "zoom"},
      {"button_hide", "hide"},     {"button_show", "show"},       {"button_undo", "undo"},
      {"button_redo", "redo"},     {"button_text", "text"},       {"button_custom_page", "page"},
      {"button_url", "url"},       {"button_save", "save"},       {"button_open", "open"},
      {"button_print", "print"},   {"button_timer", "timer"},     {"button_hide_tools", "hide_tools"},
  };
  for (auto [name, glyph] : keys) {
    // The lambda needs a copy of its own: it runs after this loop, and before C++20 a lambda
    // cannot capture a structured binding such as glyph.
    std::string g = glyph;
    bar.push_back({name, 36, 36, [g](DisplayObjectContainer& c, double w, double h) {
                     key(c, w, h);
                     auto k = pen(c);
                     toolGlyph(g, *k, c, w, h);
                   }});
  }
  for (int i = 0; i < 2; ++i)
    bar.push_back({"button_notes_" + std::to_string(i), 40, 40, [i](DisplayObjectContainer& c, double w, double h) {
                     auto k = pen(c);
                     // Picture 0 is a grey sheet, picture 1 a yellow one that also gets the red
                     // dot below.
                     std::uint32_t sheet = i == 0 ? 0xC9D3E6 : 0xFFF176;
                     k->fillPolygon({{8, 5}, {26, 5}, {33, 12}, {33, 35}, {8, 35}}, sheet);
                     k->drawPolyline({{8, 5}, {26, 5}, {33, 12}, {33, 35}, {8, 35}, {8, 5}}, 1.5, kInk);
                     // Writing 16.0 makes the sum a double. A sum of ints that includes the loop
                     // variable would be a narrowing conversion inside the braces and would not
                     // compile. The lines lie at y 16, 22 and 28.
                     for (int l = 0; l < 3; ++l) k->drawPolyline({{12, 16.0 + l * 6}, {29, 16.0 + l * 6}}, 1.5, 0x7A869E);
                     if (i == 1) k->fillCircle({31, 8}, 6, 0xE30013);
                     (void)w;
                     (void)h;
                   }});
  bar.push_back({"restore_toolbar", 80, 24, [](DisplayObjectContainer& c, double w, double h) {
                   auto k = pen(c);
                   // Made 8 taller than the box, so the lower round corners start at its bottom
                   // edge and are clipped away. The tab is round at the top and square at the
                   // bottom.
                   k->fillRoundRect({0, 0, w, h + 8}, 8, kBarBlue);
                   k->fillPolygon({{w / 2 - 10, h - 6}, {w / 2 + 10, h - 6}, {w / 2, 5}}, 0xFFFFFF);
                 }});
  const int nominal[] = {4, 8, 12, 16, 20};
  for (int i = 0; i < 5; ++i) {
    int n = nominal[i];
    // The name carries both the position from 1 and the nominal weight: weight_1_4, weight_2_8 and
    // so on up to weight_5_20.
    bar.push_back({"weight_" + std::to_string(i + 1) + "_" + std::to_string(n), 36, 36,
                   [n](DisplayObjectContainer& c, double w, double h) {
                     key(c, w, h);
                     // The dot is 1 wider than the nominal weight: 4 gives a radius of 2.5 and 20
                     // gives 10.5, which still fits inside the key.
                     pen(c)->fillCircle({w / 2, h / 2}, n / 2.0 + 0.5, kInk);
                   }});
  }
  const std::uint32_t palette[] = {0xFF0000, 0x23974F, 0x00FF00, 0x325294, 0x3AACE2, 0x8000FF,
                                   0xFF33CC, 0xF9ED41, 0xB25B40, 0xFF9900, 0xFFFFFF, 0x292929};
  for (int i = 0; i < 12; ++i) {
    // Six digits and the closing zero take 7 of the 8 bytes. The %06X pads with zeros, so 0x00FF00
    // gives "00FF00" and the item is named colour_3_00FF00. The palette and the count of 12 in the
    // loop must change together.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", palette[i]);
    std::uint32_t colour = palette[i];
    bar.push_back({"colour_" + std::to_string(i + 1) + "_" + hex, 36, 36, [colour](DisplayObjectContainer& c, double w, double h) {
                     auto k = pen(c);
                     k->fillRoundRect({3, 3, w - 6, h - 6}, 6, colour);
                     k->strokeRoundRect({3, 3, w - 6, h - 6}, 6, 1.5, 0x5A6A8A);
                   }});
  }
  // The same frame as the colour swatches with a red diagonal across it, which tells it apart from
  // the plain white swatch.
  bar.push_back({"transparent", 36, 36, [](DisplayObjectContainer& c, double w, double h) {
                   auto k = pen(c);
                   k->fillRoundRect({3, 3, w - 6, h - 6}, 6, 0xFFFFFF);
                   k->strokeRoundRect({3, 3, w - 6, h - 6}, 6, 1.5, 0x5A6A8A);
                   k->drawPolyline({{8, h - 8}, {w - 8, 8}}, 2.5, 0xE30013);
                 }});
  bar.push_back({"text_colour", 36, 36, [](DisplayObjectContainer& c, double w, double h) {
                   // The letter is raised by 3 to make room for the colour bar, which covers y 27
                   // to 32 of the 36.
                   label(c, "A", 0, -3, w, h, 22, kInk);
                   pen(c)->fillRect({8, h - 9, w - 16, 5}, 0xE30013);
                 }});
  bar.push_back({"text_background", 36, 36, [](DisplayObjectContainer& c, double w, double h) {
                   pen(c)->fillRoundRect({4, 4, w - 8, h - 8}, 4, 0x325294);
                   label(c, "A", 0, 0, w, h, 22, 0xFFFFFF);
                 }});
  bar.push_back({"text_attributes", 36, 36,
                 [](DisplayObjectContainer& c, double w, double h) { label(c, "Aa", 0, 0, w, h, 18, kInk); }});
  const std::pair<const char*, const char*> styles[] = {
      {"text_bold", "B"}, {"text_italic", "I"}, {"text_size_decrease", "A-"}, {"text_size_increase", "A+"}};
  for (auto [name, glyph] : styles) {
    std::string g = glyph, n = name;
    bar.push_back({name, 36, 36, [g, n](DisplayObjectContainer& c, double w, double h) {
                     key(c, w, h);
                     // "A-" and "A+" have two characters and take the smaller size to fit the key,
                     // while "B" and "I" get 22.
                     double size = g.size() > 1 ? 16 : 22;
                     label(c, g, 0, 0, w, h, size, kInk, true, n == "text_italic", "Verdana");
                   }});
  }

  // The other pictures.
  pictures.push_back({ToolbarArt::TOOLTIP, 100, 36, [](DisplayObjectContainer& c, double w, double h) {
                        // The bubble fills only the upper part of the picture. With a height of 36
                        // it is 26 tall and ends at y 27, and the 9 pixels below stay empty.
                        auto k = pen(c);
                        k->fillRoundRect({1, 1, w - 2, h * 2 / 3 + 2}, 6, 0xFFFBD6);
                        k->strokeRoundRect({1, 1, w - 2, h * 2 / 3 + 2}, 6, 1.2, 0x8A7A3A);
                      }});
  pictures.push_back({ToolbarArt::WINDOW_DELETE, 40, 40, [](DisplayObjectContainer& c, double w, double h) {
                        auto k = pen(c);
                        k->fillCircle({w / 2, h / 2}, 17, 0xE30013);
                        k->strokeCircle({w / 2, h / 2}, 17, 2, 0xFFFFFF);
                        // The ends of the cross are fixed and lie evenly around (20, 20), the
                        // centre of a 40 by 40 box. They have to be moved if the size changes.
                        k->drawPolyline({{13, 13}, {27, 27}}, 4, 0xFFFFFF);
                        k->drawPolyline({{27, 13}, {13, 27}}, 4, 0xFFFFFF);
                      }});
  pictures.push_back({ToolbarArt::WINDOW_EXIT, 40, 40, [](DisplayObjectContainer& c, double w, double h) {
                        auto k = pen(c);
                        k->fillRoundRect({3, 3, w - 6, h - 6}, 6, 0x035F9F);
                        k->strokeRoundRect({3, 3, w - 6, h - 6}, 6, 2, 0xFFFFFF);
                        k->drawPolyline({{13, 13}, {27, 27}}, 4, 0xFFFFFF);
                        k->drawPolyline({{27, 13}, {13, 27}}, 4, 0xFFFFFF);
                      }});
  pictures.push_back({ToolbarArt::CORNER_TOP, 130, 40, [](DisplayObjectContainer& c, double w, double h) {
                        auto k = pen(c);
                        // Starts 12 above the box, so the upper round corners are clipped and only
                        // the lower ones show. The next picture does the reverse and runs 12 past
                        // the bottom, which keeps only its upper corners round.
                        k->fillRoundRect({0, -12, w, h + 12}, 12, 0x035F9F);
                      }});
  pictures.push_back({ToolbarArt::CORNER_BOTTOM, 176, 44, [](DisplayObjectContainer& c, double w, double h) {
                        auto k = pen(c);
                        k->fillRoundRect({0, 0, w, h + 12}, 12, 0x035F9F);
                      }});
  // The number selects the sign drawn in the disc: 0 plus, 1 minus, 2 a triangle to the left, 3 a
  // triangle to the right.
  const std::pair<const char*, int> pageButtons[] = {
      {ToolbarArt::PAGE_ADD, 0}, {ToolbarArt::PAGE_REMOVE, 1}, {ToolbarArt::PAGE_PREVIOUS, 2}, {ToolbarArt::PAGE_NEXT, 3}};
  for (auto [name, kind] : pageButtons) {
    int kd = kind;
    pictures.push_back({name, 32, 32, [kd](DisplayObjectContainer& c, double w, double h) {
                          auto k = pen(c);
                          k->fillCircle({w / 2, h / 2}, 15, 0xFF9A00);
                          k->strokeCircle({w / 2, h / 2}, 15, 1.5, 0xFFFFFF);
                          double cx = w / 2, cy = h / 2;
                          // Add and remove share the horizontal bar, and add gets the vertical one
                          // on top of it.
                          if (kd == 0 || kd == 1) k->drawPolyline({{cx - 8, cy}, {cx + 8, cy}}, 4, 0xFFFFFF);
                          if (kd == 0) k->drawPolyline({{cx, cy - 8}, {cx, cy + 8}}, 4, 0xFFFFFF);
                          if (kd == 2) k->fillPolygon({{cx - 8, cy}, {cx + 5, cy - 8}, {cx + 5, cy + 8}}, 0xFFFFFF);
                          if (kd == 3) k->fillPolygon({{cx + 8, cy}, {cx - 5, cy + 8}, {cx - 5, cy - 8}}, 0xFFFFFF);
                        }});
  }
  pictures.push_back({ToolbarArt::GLOBE, 36, 36, [](DisplayObjectContainer& c, double w, double h) {
                        auto k = pen(c);
                        toolGlyph("globe", *k, c, w, h);
                      }});
  pictures.push_back({ToolbarArt::TIMER_FACE, 216, 113, [](DisplayObjectContainer& c, double /*w*/, double /*h*/) {
                        auto k = pen(c);
                        // Two equal panels, at x 20 to 98 and 118 to 196, with 20 pixels between
                        // them and at either side of the 216. The area below y 70 is left empty.
                        k->fillRoundRect({20, 4, 78, 66}, 8, 0xE8F5E9);
                        k->fillRoundRect({118, 4, 78, 66}, 8, 0xE8F5E9);
                      }});
  const std::pair<const char*, const char*> timerButtons[] = {
      {ToolbarArt::TIMER_START, "Start"}, {ToolbarArt::TIMER_PAUSE, "Pause"}, {ToolbarArt::TIMER_RESET, "Reset"}};
  for (auto [name, text] : timerButtons) {
    std::string t = text;
    pictures.push_back({name, 76, 36, [t](DisplayObjectContainer& c, double w, double h) {
                          auto k = pen(c);
                          k->fillRoundRect({1, 1, w - 2, h - 2}, 8, 0xFFFFFF);
                          k->strokeRoundRect({1, 1, w - 2, h - 2}, 8, 2, 0x1B5E20);
                          label(c, t, 0, 0, w, h, 18, 0x1B5E20, true, false, "Arial");
                        }});
  }
  // Index 0 is the up arrow and index 1 the down arrow, in the name as well as in the shape.
  for (int up = 0; up < 2; ++up)
    pictures.push_back({up == 0 ? ToolbarArt::TIMER_UP : ToolbarArt::TIMER_DOWN, 20, 32,
                        [up](DisplayObjectContainer& c, double w, double h) {
                          auto k = pen(c);
                          if (up == 0)
                            k->fillPolygon({{w / 2, 4}, {w - 2, h - 6}, {2, h - 6}}, 0xFFFFFF);
                          else
                            k->fillPolygon({{w / 2, h - 4}, {2, 6}, {w - 2, 6}}, 0xFFFFFF);
                        }});
  // A cursor has to be in this list for cursorPixels to find it, since both build the key from
  // CURSOR_PREFIX and the name. A new name also needs a branch in toolGlyph, or it shows only the
  // pointer and an empty backing.
  for (const char* cursor : {"pencil", "marker", "eraser", "zoom", "zoomPan", "hide", "show", "text", "url"}) {
    std::string n = cursor;
    pictures.push_back({std::string(ToolbarArt::CURSOR_PREFIX) + n, 32, 32,
                        [n](DisplayObjectContainer& c, double w, double h) { cursorPicture(n, c, w, h); }});
  }
  // The save and load windows and their questions; their texts are in the pictures.
  // A line under the name field is left free for the window's message.
  pictures.push_back({"bg_save", 520, 384, [](DisplayObjectContainer& c, double w, double h) {
                        // The background goes first, as it would cover the labels and fields
                        // otherwise. The fields are 460 wide, which leaves 30 on each side of the
                        // 520.
                        windowBackground(c, w, h, "Save your notes");
                        label(c, "Name:", 30, 70, 300, 30, 20, kInk, true, false, "Verdana", engine::HAlign::Left);
                        label(c, "Notes for this page:", 30, 162, 400, 30, 20, kInk, true, false, "Verdana",
                              engine::HAlign::Left);
                        auto k = pen(c);
                        k->fillRoundRect({30, 100, 460, 40}, 6, 0xF1F5FB);
                        k->strokeRoundRect({30, 100, 460, 40}, 6, 1.5, 0x8CA3C9);
                        k->fillRoundRect({30, 192, 460, 124}, 6, 0xF1F5FB);
                        k->strokeRoundRect({30, 192, 460, 124}, 6, 1.5, 0x8CA3C9);
                      }});
  // A line under the name field is left free for the window's message.
  pictures.push_back({"bg_load", 520, 384, [](DisplayObjectContainer& c, double w, double h) {
                        // Apart from the title, the layout matches bg_save, with the name field at
                        // y 100 to 140 and the notes box at 192 to 316.
                        windowBackground(c, w, h, "Open your notes");
                        label(c, "Name:", 30, 70, 300, 30, 20, kInk, true, false, "Verdana", engine::HAlign::Left);
                        label(c, "Notes for this page:", 30, 162, 400, 30, 20, kInk, true, false, "Verdana",
                              engine::HAlign::Left);
                        auto k = pen(c);
                        k->fillRoundRect({30, 100, 460, 40}, 6, 0xF1F5FB);
                        k->strokeRoundRect({30, 100, 460, 40}, 6, 1.5, 0x8CA3C9);
                        k->fillRoundRect({30, 192, 460, 124}, 6, 0xF1F5FB);
                        k->strokeRoundRect({30, 192, 460, 124}, 6, 1.5, 0x8CA3C9);
                      }});
  pictures.push_back({"bg_confirmSave", 460, 220, [](DisplayObjectContainer& c, double w, double h) {
                        windowBackground(c, w, h, "Save");
                        // The line break in the string sets the two rows. The label's box covers y
                        // 66 to 146 and leaves the lower 74 pixels of the window free.
                        label(c, "There are notes with this name.\nAdd these notes to them?", 20, 66, w - 40, 80, 20, kInk,
                              false, false, "Verdana");
                      }});
  pictures.push_back({"bg_confirmDelete", 460, 220, [](DisplayObjectContainer& c, double w, double h) {
                        windowBackground(c, w, h, "Delete");
                        label(c, "Delete these notes?\nThey will be gone for good.", 20, 66, w - 40, 80, 20, kInk, false,
                              false, "Verdana");
                      }});
  // The print dialog: the printers' list, the copies and a line for a message.
  pictures.push_back({"bg_print", 460, 360, [](DisplayObjectContainer& c, double w, double h) {
                        windowBackground(c, w, h, "Print");
                        label(c, "Printer:", 24, 62, 300, 30, 20, kInk, true, false, "Verdana", engine::HAlign::Left);
                        auto k = pen(c);
                        // The list's frame ends at y 220, so 140 pixels stay free below it. The
                        // copies row is a picture of its own and is not part of this background.
                        k->fillRoundRect({24, 94, 412, 126}, 6, 0xF1F5FB);
                        k->strokeRoundRect({24, 94, 412, 126}, 6, 1.5, 0x8CA3C9);
                      }});
  // The copies row, shown only when there is a printer to print on.
  pictures.push_back({"print_copies", 240, 36, [](DisplayObjectContainer& c, double w, double h) {
                        label(c, "Copies:", 0, 0, 120, h, 20, kInk, true, false, "Verdana", engine::HAlign::Left);
                        auto k = pen(c);
                        k->fillRoundRect({166, 0, 56, h}, 6, 0xF1F5FB);
                        k->strokeRoundRect({166, 0, 56, h}, 6, 1.5, 0x8CA3C9);
                      }});
  for (const char* sign : {"minus", "plus"}) {
    // Compared as a std::string because == between two char pointers would compare addresses, not
    // text.
    const bool plus = std::string(sign) == "plus";
    pictures.push_back({sign, 36, 36, [plus](DisplayObjectContainer& c, double w, double h) {
                          auto k = pen(c);
                          k->fillRoundRect({1, 1, w - 2, h - 2}, 8, 0x325294);
                          k->drawPolyline({{9, h / 2}, {w - 9, h / 2}}, 4, 0xFFFFFF);
                          if (plus) k->drawPolyline({{w / 2, 9}, {w / 2, h - 9}}, 4, 0xFFFFFF);
                        }});
  }
  // Name, caption and fill of each button. The name need not match the caption: "load" shows
  // "Open", and "cancel" and "cancel2" show the same word on different colours.
  const std::tuple<const char*, const char*, std::uint32_t> captions[] = {
      {"save", "Save", 0x23974F},     {"load", "Open", 0x23974F},       {"cancel", "Cancel", 0x7A869E},
      {"delete", "Delete", 0xE30013}, {"cancel2", "Cancel", 0x325294}, {"print", "Print", 0x23974F}};
  for (auto [name, text, fill] : captions) {
    std::string t = text;
    std::uint32_t f = fill;
    pictures.push_back(
        {name, 120, 44, [t, f](DisplayObjectContainer& c, double w, double h) { captionButton(c, w, h, t, f); }});
  }
  pictures.push_back({"delete_button", 30, 28, [](DisplayObjectContainer& c, double w, double h) {
                        auto k = pen(c);
                        k->fillRoundRect({1, 1, w - 2, h - 2}, 5, 0xE30013);
                        k->drawPolyline({{9, 8}, {21, 20}}, 3, 0xFFFFFF);
                        k->drawPolyline({{21, 8}, {9, 20}}, 3, 0xFFFFFF);
                      }});
}

// Packs the items in rows on a sheet 1024 wide and draws them.
engine::TextureAtlasPtr drawSheet(const std::vector<Item>& items, std::vector<std::pair<std::string, Rect>>& regions,
                                  std::vector<engine::RenderTexturePtr>& sheets) {
  // Items go from left to right in list order, without sorting by size. The gap leaves undrawn
  // pixels between neighbours, so that smoothed sampling at the edge of one region does not pick
  // up the next picture.
  const int width = 1024, gap = 2;
  int x = 0, y = 0, rowHeight = 0;
  auto sheet = std::make_shared<engine::Sprite>();
  // regions is refilled from nothing, whereas sheets is only added to, so one list can collect the
  // sheets of several calls.
  regions.clear();
  for (const Item& it : items) {
    // Starts a new row below the tallest item of the last one. On the bar's sheet the two
    // backgrounds take y 0 and 52, and the keys begin at 104. weight_5_20 would start at x 1002
    // and end at 1038, so it moves to x 0 and y 104 + 40 + 2 = 146, the 40 coming from the notes
    // buttons.
    if (x + it.w > width) {
      x = 0;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    auto holder = std::make_shared<engine::Sprite>();
    holder->setPosition(x, y);
    // Keeps a drawing inside its own box. Some pictures run past it on purpose to lose their round
    // corners, and without the clip they would paint over their neighbours.
    holder->setClipRect(Rect(0, 0, it.w, it.h));
    sheet->addChild(holder);
    it.draw(*holder, it.w, it.h);
    // Regions are only noted for now, because the texture they refer to cannot be made until the
    // last row has fixed the height.
    regions.push_back({it.name, Rect(x, y, it.w, it.h)});
    x += it.w + gap;
    rowHeight = std::max(rowHeight, it.h);
  }
  int height = y + rowHeight;
  // An empty list gives a height of 0, so the texture is made at least 1 pixel high.
  auto rt = engine::RenderTexture::create(width, std::max(height, 1));
  rt->clear();
  rt->draw(*sheet);
  // Drawn once: a copy comes back after the GPU lost the sheet.
  rt->keepCopy();
  // Hands the render texture to the caller's list, which keeps it alive, and its kept copy with
  // it, after this function returns.
  sheets.push_back(rt);
  auto atlas = engine::TextureAtlas::create(rt->texture());
  for (auto& [name, r] : regions) atlas->addRegion(name, r);
  // The display objects were needed only for the one draw above. From here on the pictures exist
  // as pixels of the texture.
  sheet->dispose();
  return atlas;
}

}  // namespace

// Builds a complete object, with both sheets drawn before it is returned. The bar's sheet comes
// first in _sheets and the pictures' sheet second.
std::shared_ptr<ToolbarArt> ToolbarArt::create() {
  std::shared_ptr<ToolbarArt> art(new ToolbarArt());
  std::vector<Item> bar, pictures;
  sheetItems(bar, pictures);
  art->_bar = drawSheet(bar, art->_barRegions, art->_sheets);
  // The regions of the pictures are dropped at the end, as the atlas already knows them by name.
  // The bar's are stored because toolbarAtlas and toolbarNames go through them again.
  std::vector<std::pair<std::string, Rect>> pictureRegions;
  art->_pictures = drawSheet(pictures, pictureRegions, art->_sheets);
  // Reads the whole sheet back once, so that later cursor requests need no further read from the
  // GPU. Without a texture or root, _picturePixels stays null and cursorPixels returns null.
  if (art->_pictures->texture() && art->_pictures->texture()->root())
    art->_picturePixels = art->_pictures->texture()->root()->readPixels();
  return art;
}

// Makes a new atlas on each call, over the texture already drawn, so nothing is rendered again.
// Regions a caller adds to the result do not appear in _bar.
engine::TextureAtlasPtr ToolbarArt::toolbarAtlas() const {
  auto atlas = engine::TextureAtlas::create(_bar->texture());
  for (auto& [name, r] : _barRegions) atlas->addRegion(name, r);
  return atlas;
}

// Looks only on the second sheet. The bar's pictures, such as button_save, have to be taken from
// toolbarAtlas.
engine::TexturePtr ToolbarArt::picture(const std::string& name) const { return _pictures->getTexture(name); }

// Returns the pixels of one cursor, taking the name without its prefix, for example "pencil". The
// result is null if the name has no picture or the sheet could not be read back.
std::shared_ptr<engine::PixelData> ToolbarArt::cursorPixels(const std::string& cursorName) const {
  auto t = _pictures->getTexture(CURSOR_PREFIX + cursorName);
  if (!t || !_picturePixels) return nullptr;
  const Rect& r = t->region();
  // drawSheet places items at whole pixels, so these casts drop no fraction and the cut matches
  // the drawn box exactly.
  return _picturePixels->cut(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                             static_cast<int>(r.height));
}

// The names come in the order in which sheetItems added them, from "background" to
// "text_size_increase".
std::vector<std::string> ToolbarArt::toolbarNames() const {
  std::vector<std::string> names;
  for (auto& [name, r] : _barRegions) names.push_back(name);
  return names;
}

}  // namespace ebook::toolbar
