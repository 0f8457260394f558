/*
 * Cuts one texture into nine regions and gives each an image, then scales and places these images
 * to fill a requested size. The constructor makes the pieces once; each change of width or height
 * runs the layout again, which works from the stored centre rectangle and texture size. Switching
 * scaleIfSmaller runs no layout, so it takes effect with the next one.
 */
#include "utilities/Scale9Image.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
// Stretches a piece to a size in the image's own points (a piece of no area stays put).
void sizePiece(engine::Image& img, double w, double h) {
  const engine::TexturePtr& t = img.texture();
  double tw = t ? t->width() : 0, th = t ? t->height() : 0;
  img.setScaleX(tw > 0 ? w / tw : 1);
  img.setScaleY(th > 0 ? h / th : 1);
}
}  // namespace

// The width and height start from _tw and _th, which works because those members are declared
// first. Without a texture all four are 0.
Scale9Image::Scale9Image(engine::TexturePtr texture, const engine::Rect& centre)
    : _centre(centre), _tw(texture ? texture->width() : 0), _th(texture ? texture->height() : 0), _width(_tw), _height(_th) {
  setName("Scale9Image");
  const double gx = centre.x, gy = centre.y, gw = centre.width, gh = centre.height;
  // A texture 100 wide with a centre at x 20 and 50 wide gives columns of 20, 50 and 30, starting
  // at 0, 20 and 70.
  const double L = gx, R = _tw - gx - gw, T = gy, B = _th - gy - gh;
  const double colX[3] = {0, gx, gx + gw}, colW[3] = {L, gw, R};
  const double rowY[3] = {0, gy, gy + gh}, rowH[3] = {T, gh, B};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      engine::TexturePtr region =
          texture ? engine::Texture::fromTexture(texture, engine::Rect(colX[col], rowY[row], colW[col], rowH[row])) : nullptr;
      auto img = engine::Image::create(region);
      // The middle column and row stand at the centre rectangle's origin for good.
      img->setPosition(col == 0 ? 0 : col == 1 ? gx : 0, row == 0 ? 0 : row == 1 ? gy : 0);
      _pieces[row * 3 + col] = img;
      addChild(img);
    }
  layout();
}

void Scale9Image::setWidth(double value) {
  if (value == _width) return;
  _width = value;
  layout();
}

void Scale9Image::setHeight(double value) {
  if (value == _height) return;
  _height = value;
  layout();
}

void Scale9Image::layout() {
  const double L = _centre.x, R = _tw - _centre.x - _centre.width;
  const double T = _centre.y, B = _th - _centre.y - _centre.height;
  // The requested size includes the image's own scale: a width of 200 at scale 2 is laid out as
  // 100. A scale of 0 is left out to avoid dividing by it.
  const double w = scaleX() != 0 ? _width / scaleX() : _width;
  const double h = scaleY() != 0 ? _height / scaleY() : _height;

  double leftW, midW, rightW, rightX;
  bool midColShown = w >= L + R;
  if (midColShown) {
    leftW = L;
    rightW = R;
    rightX = w - R;
    midW = w - L - R;
  } else if (_scaleIfSmaller) {
    // With borders of 20 and 30 and a width of 40, k is 0.8: the columns shrink to 16 and 24, and
    // the right one starts at 16.
    double k = (L + R) > 0 ? w / (L + R) : 0;
    leftW = L * k;
    rightW = R * k;
    rightX = w - R * k;
    midW = 0;
  } else {
    // Borders keep their full size here, so the pieces reach past a smaller requested width.
    leftW = L;
    rightW = R;
    rightX = L;
    midW = 0;
  }

  double topH, midH, bottomH, bottomY;
  bool midRowShown = h >= T + B;
  if (midRowShown) {
    topH = T;
    bottomH = B;
    bottomY = h - B;
    midH = h - T - B;
  } else if (_scaleIfSmaller) {
    double k = (T + B) > 0 ? h / (T + B) : 0;
    topH = T * k;
    bottomH = B * k;
    bottomY = h - B * k;
    midH = 0;
  } else {
    topH = T;
    bottomH = B;
    bottomY = T;
    midH = 0;
  }

  const double colW[3] = {leftW, midW, rightW};
  const double rowH[3] = {topH, midH, bottomH};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      auto& img = *_pieces[row * 3 + col];
      sizePiece(img, colW[col], rowH[row]);
      // Only the last column and row move; the other pieces keep the positions the constructor
      // gave them.
      if (col == 2) img.setX(rightX);
      if (row == 2) img.setY(bottomY);
    }
  _pieces[TopCentre]->setVisible(midColShown);
  _pieces[BottomCentre]->setVisible(midColShown);
  _pieces[CentreLeft]->setVisible(midRowShown);
  _pieces[CentreRight]->setVisible(midRowShown);
  _pieces[Centre]->setVisible(midColShown && midRowShown);
}

void Scale9Image::unload() {
  guarded("Scale9Image unload", [&] {
    for (auto& p : _pieces) Dispose::image(p, true);
    Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
