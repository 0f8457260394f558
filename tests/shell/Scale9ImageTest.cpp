#include <gtest/gtest.h>

#include "support/HeadlessApp.hpp"
#include "utilities/Scale9Image.hpp"

using ebook::Scale9Image;
using P = Scale9Image::Piece;

namespace {

// Columns (x, width) and rows (y, height) as drawn, read from the pieces.
struct Layout {
  double leftW, midX, midW, rightX, rightW;
  double topH, midY, midH, bottomY, bottomH;
};

Layout read(const Scale9Image& s) {
  auto w = [&](P p) { return s.piece(p)->width(); };
  auto h = [&](P p) { return s.piece(p)->height(); };
  return {w(P::TopLeft),     s.piece(P::TopCentre)->x(),  w(P::TopCentre), s.piece(P::TopRight)->x(),   w(P::TopRight),
          h(P::TopLeft),     s.piece(P::CentreLeft)->y(), h(P::CentreLeft), s.piece(P::BottomLeft)->y(), h(P::BottomLeft)};
}

std::shared_ptr<Scale9Image> frame() {
  // 30 by 30 with the centre rectangle (12, 12, 2, 2): L = T = 12, R = B = 16.
  return Scale9Image::create(engine::Texture::fromColor(30, 30, 0xFF336699), engine::Rect(12, 12, 2, 2));
}

}  // namespace

TEST(Scale9Image, LayoutsForRequestedSizes) {
  testing_support::HeadlessApp app;
  struct Case {
    double w, h;
    bool scaleIfSmaller;
    Layout want;
    bool midColumn, midRow;
  };
  const Case table[] = {
      {30, 30, true, {12, 12, 2, 14, 16, 12, 12, 2, 14, 16}, true, true},     // the texture's own size
      {100, 50, true, {12, 12, 72, 84, 16, 12, 12, 22, 34, 16}, true, true},
      {28, 28, true, {12, 12, 0, 12, 16, 12, 12, 0, 12, 16}, true, true},     // exactly L + R
      {14, 50, true, {6, 12, 0, 6, 8, 12, 12, 22, 34, 16}, false, true},     // narrower, scaled
      {14, 50, false, {12, 12, 0, 12, 16, 12, 12, 22, 34, 16}, false, true},  // narrower, not scaled
      {100, 14, true, {12, 12, 72, 84, 16, 6, 12, 0, 6, 8}, true, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.scaleIfSmaller ? " scaled" : ""));
    auto s = frame();
    s->setScaleIfSmaller(c.scaleIfSmaller);
    s->setWidth(c.w);
    s->setHeight(c.h);
    Layout got = read(*s);
    EXPECT_DOUBLE_EQ(got.leftW, c.want.leftW);
    EXPECT_DOUBLE_EQ(got.midX, c.want.midX);
    if (c.midColumn) {
      EXPECT_DOUBLE_EQ(got.midW, c.want.midW);
    }
    EXPECT_DOUBLE_EQ(got.rightX, c.want.rightX);
    EXPECT_DOUBLE_EQ(got.rightW, c.want.rightW);
    EXPECT_DOUBLE_EQ(got.topH, c.want.topH);
    EXPECT_DOUBLE_EQ(got.midY, c.want.midY);
    if (c.midRow) {
      EXPECT_DOUBLE_EQ(got.midH, c.want.midH);
    }
    EXPECT_DOUBLE_EQ(got.bottomY, c.want.bottomY);
    EXPECT_DOUBLE_EQ(got.bottomH, c.want.bottomH);
    EXPECT_EQ(s->piece(P::TopCentre)->visible(), c.midColumn);
    EXPECT_EQ(s->piece(P::BottomCentre)->visible(), c.midColumn);
    EXPECT_EQ(s->piece(P::CentreLeft)->visible(), c.midRow);
    EXPECT_EQ(s->piece(P::CentreRight)->visible(), c.midRow);
    EXPECT_EQ(s->piece(P::Centre)->visible(), c.midColumn && c.midRow);
    // The getters give what was asked, not what is drawn.
    EXPECT_DOUBLE_EQ(s->width(), c.w);
    EXPECT_DOUBLE_EQ(s->height(), c.h);
  }
}

TEST(Scale9Image, RegionsCutTheTextureIntoNine) {
  testing_support::HeadlessApp app;
  auto s = frame();
  ASSERT_EQ(s->numChildren(), 9);
  const engine::Rect want[] = {{0, 0, 12, 12},  {12, 0, 2, 12},  {14, 0, 16, 12},  {0, 12, 12, 2},  {12, 12, 2, 2},
                               {14, 12, 16, 2}, {0, 14, 12, 16}, {12, 14, 2, 16}, {14, 14, 16, 16}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(s->getChildAt(i), s->piece(static_cast<P>(i)));
    EXPECT_EQ(s->piece(static_cast<P>(i))->texture()->region(), want[i]) << "piece " << i;
  }
}

TEST(Scale9Image, SettingTheCurrentSizeOrTheFlagAloneChangesNothing) {
  testing_support::HeadlessApp app;
  auto s = frame();
  s->setWidth(14);
  Layout before = read(*s);
  s->setScaleIfSmaller(false);
  Layout same = read(*s);
  EXPECT_DOUBLE_EQ(same.rightX, before.rightX);
  s->setWidth(14);  // the current value: no new layout
  EXPECT_DOUBLE_EQ(read(*s).rightX, before.rightX);
  s->setWidth(15);  // a new value lays out with the flag now off
  EXPECT_DOUBLE_EQ(read(*s).rightX, 12);
  s->unload();
  s->unload();
  EXPECT_TRUE(s->isDisposed());
}
