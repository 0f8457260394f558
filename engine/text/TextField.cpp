/*
 * Holds a text with its format and box, and derives two caches from them on demand: a layout
 * measured in picture pixels and a texture rasterised from it. Setters that affect the layout go
 * through invalidate(), which drops both caches; glow and shadow drop the picture alone. render()
 * picks a pixel scale from the matrix, lets ensurePicture() build what is missing and draws the
 * texture scaled back to points. Metric queries lay out at the last used scale and divide the
 * pixel results by it.
 */
#include "engine/text/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/HtmlText.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {
namespace {
std::size_t gCached = 0;
std::size_t gRasters = 0;
constexpr double kMinAutoScaleSize = 4;
// Text may reach this far (points) past the box before it is cut, so that slanted and
// overhanging letters at the edge keep their ends.
constexpr double kEdgeMargin = 2;
}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _boxW(width), _boxH(height) {}

TextField::~TextField() { releasePicture(); }

std::size_t TextField::cachedCount() { return gCached; }
std::size_t TextField::rasterCount() { return gRasters; }

// Only a real texture was counted in gCached, so an empty result must not lower the count.
// Clearing _pictureEmpty as well lets ensurePicture() try again.
void TextField::releasePicture() {
  if (_picture) --gCached;
  _picture.reset();
  _pictureEmpty = false;
}

// _layoutScale is left as it was, so the next metric query lays out at the scale last drawn
// instead of going back to 1.
void TextField::invalidate() {
  _layout.reset();
  releasePicture();
  markChanged();
}

void TextField::setText(const std::string& t) {
  if (t == _text) return;
  _text = t;
  invalidate();
}
void TextField::setFormat(const TextFormat& f) {
  if (f == _format) return;
  _format = f;
  invalidate();
}
void TextField::setFont(const std::string& family) {
  if (family == _format.font) return;
  _format.font = family;
  invalidate();
}
void TextField::setFontSize(double size) {
  if (size == _format.size) return;
  _format.size = size;
  invalidate();
}
void TextField::setColor(std::uint32_t rgb) {
  if (rgb == _format.color) return;
  _format.color = rgb;
  invalidate();
}
void TextField::setBold(bool on) {
  if (on == _format.bold) return;
  _format.bold = on;
  invalidate();
}
void TextField::setItalic(bool on) {
  if (on == _format.italic) return;
  _format.italic = on;
  invalidate();
}
void TextField::setUnderline(bool on) {
  if (on == _format.underline) return;
  _format.underline = on;
  invalidate();
}
void TextField::setHAlign(HAlign a) {
  if (a == _format.hAlign) return;
  _format.hAlign = a;
  invalidate();
}
void TextField::setVAlign(VAlign a) {
  if (a == _format.vAlign) return;
  _format.vAlign = a;
  invalidate();
}
void TextField::setLeading(double points) {
  if (points == _format.leading) return;
  _format.leading = points;
  invalidate();
}
void TextField::setBoxSize(double w, double h) {
  if (w == _boxW && h == _boxH) return;
  _boxW = w;
  _boxH = h;
  invalidate();
}
void TextField::setWidth(double value) {
  // A width of 200 at scaleX 2 sets a box of 100 points. A mirrored field uses the absolute scale,
  // and a zero scale counts as 1 to avoid dividing by zero.
  double s = scaleX() != 0 ? std::abs(scaleX()) : 1;
  setBoxSize(value / s, _boxH);
}
void TextField::setHeight(double value) {
  double s = scaleY() != 0 ? std::abs(scaleY()) : 1;
  setBoxSize(_boxW, value / s);
}
void TextField::setWordWrap(bool on) {
  if (on == _wordWrap) return;
  _wordWrap = on;
  invalidate();
}
void TextField::setAutoScale(bool on) {
  if (on == _autoScale) return;
  _autoScale = on;
  invalidate();
}
void TextField::setAutoSize(AutoSize a) {
  if (a == _autoSize) return;
  _autoSize = a;
  invalidate();
}
void TextField::setIsHtml(bool on) {
  if (on == _html) return;
  _html = on;
  invalidate();
}
void TextField::setGlow(std::optional<TextGlow> g) {
  // Effects do not move any glyph, so the layout is kept and only the picture is made again.
  _glow = g;
  releasePicture();
  markChanged();
}
void TextField::setDropShadow(std::optional<TextShadow> s) {
  _shadow = s;
  releasePicture();
  markChanged();
}

double TextField::boxWidth() const {
  if (_autoSize == AutoSize::None) return _boxW;
  ensureLayout(_layoutScale);
  return _laidBoxW;
}

double TextField::boxHeight() const {
  if (_autoSize == AutoSize::None) return _boxH;
  ensureLayout(_layoutScale);
  return _laidBoxH;
}

Rect TextField::localBounds() const { return {0, 0, boxWidth(), boxHeight()}; }

std::optional<Rect> TextField::drawnBounds() const {
  // A field known to show nothing reports an empty rectangle, which differs from the nullopt given
  // while no picture has been made.
  if (_pictureEmpty) return Rect();
  if (!_picture || !(_pictureScale > 0)) return std::nullopt;
  Rect picture(_pictureX, _pictureY, _picture->width() / _pictureScale, _picture->height() / _pictureScale);
  return picture.united(localBounds());
}

void TextField::ensureLayout(double scale) const {
  auto& registry = FontRegistry::instance();
  // A layout is reusable only at the same scale and the same registry generation; a changed
  // generation forces the fonts to be resolved again.
  if (_layout && _layoutScale == scale && _layoutGeneration == registry.generation()) return;
  _layout = std::make_unique<TextLayout>();
  _layoutScale = scale;
  _layoutGeneration = registry.generation();

  TextStyle base;
  base.font = _format.font;
  base.size = _format.size;
  base.color = _format.color;
  base.bold = _format.bold;
  base.italic = _format.italic;
  base.underline = _format.underline;
  StyledText styled = _html ? HtmlText::parse(_text, base) : StyledText::plain(_text, base);

  bool growW = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both;
  bool growH = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both;
  TextLayout::Options o;
  o.scale = scale;
  o.leading = _format.leading;
  // A box that grows sideways has no fixed edge to wrap at, so word wrap is ignored then.
  o.wordWrap = _wordWrap && !growW;
  o.boxWidth = _boxW * scale;
  // An axis that auto-size grows counts as fitting. The half pixel absorbs rounding, and a word
  // cut between characters counts as not fitting, so the font shrinks further to keep words whole.
  auto fits = [&](const TextLayout& l) {
    return (growW || l.textWidth() <= _boxW * scale + 0.5) && (growH || l.textHeight() <= _boxH * scale + 0.5) &&
           !l.brokeWord();
  };
  _layout->build(styled, o);
  double factor = 1;
  if (_autoScale && _format.size > kMinAutoScaleSize && !fits(*_layout)) {
    // The largest size, in whole-point steps down from the set one, that fits; the
    // smallest step when none does.
    int steps = static_cast<int>(std::floor(_format.size - kMinAutoScaleSize));
    // Binary search for the fewest points to take off, assuming that sizes below a fitting one fit
    // too. Size 12 gives 8 steps: it tries 8 points first, then 10 if that fits, then 9 if 10 does
    // not. best starts at the last step, which stands when nothing fits.
    int lo = 1, hi = steps, best = steps;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      o.sizeFactor = (_format.size - mid) / _format.size;
      _layout->build(styled, o);
      if (fits(*_layout)) {
        best = mid;
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
    factor = (_format.size - best) / _format.size;
    // The last size tried need not be the best one, so the layout is rebuilt unless it already
    // holds that size. Both factors come from the same expression, so comparing them exactly
    // works.
    if (o.sizeFactor != factor) {
      o.sizeFactor = factor;
      _layout->build(styled, o);
    }
  }
  _renderedSize = _format.size * factor;
  _laidBoxW = growW ? _layout->textWidth() / scale : _boxW;
  _laidBoxH = growH ? _layout->textHeight() / scale : _boxH;
  _layout->place(_laidBoxW * scale, _laidBoxH * scale, _format.hAlign, _format.vAlign);
}

double TextField::pickScale(double wanted) const {
  // The range bounds the picture's size under extreme zoom and keeps the scale above zero for the
  // divisions that follow.
  wanted = std::clamp(wanted, 1.0 / 64, 8.0);
  bool have = _picture || _pictureEmpty;
  double current = have ? _pictureScale : _layoutScale;
  if (have || _layout) {
    // Keep a picture that is sharp enough and not much too large: scale tweens and
    // pulses then do not rasterise again on every frame.
    if (wanted <= current * 1.01 && wanted >= current / 1.5) return current;
  }
  // Steps of 1/64 let nearly equal scales share one value: 1.3 becomes 83/64.
  return std::max(1.0 / 64, std::round(wanted * 64) / 64);
}

void TextField::ensurePicture(double scale) {
  // An empty result is remembered like a picture, so blank text is not rasterised again on each
  // frame.
  if ((_picture || _pictureEmpty) && _pictureScale == scale) return;
  releasePicture();
  ensureLayout(scale);
  // The clip is the box after auto-size, widened by the margin on each side, which is why the
  // width and height grow by twice the margin.
  Rect clip(-kEdgeMargin * scale, -kEdgeMargin * scale, (_laidBoxW + 2 * kEdgeMargin) * scale,
            (_laidBoxH + 2 * kEdgeMargin) * scale);
  Point origin;
  PixelData pixels = _layout->rasterize(clip, _glow, _shadow, origin);
  ++gRasters;
  _pictureScale = scale;
  if (pixels.width <= 0 || pixels.height <= 0) {
    _pictureEmpty = true;
    return;
  }
  _picture = Texture::fromPixels(pixels);
  if (!_picture) {
    _pictureEmpty = true;
    return;
  }
  ++gCached;
  _pictureX = origin.x / scale;
  _pictureY = origin.y / scale;
}

void TextField::render(Painter& painter, const RenderState& state) {
  if (isDisposed()) return;
  const Matrix& mm = state.matrix;
  // The root of the determinant is the mean scale of both axes: 2 by 8 gives 4. Rotation and
  // mirroring leave it unchanged.
  double wanted = std::sqrt(std::abs(mm.a * mm.d - mm.b * mm.c));
  // A collapsed matrix shows nothing; written this way the test also stops a NaN.
  if (!(wanted > 0)) return;
  double scale = pickScale(wanted);
  ensurePicture(scale);
  if (!_picture) return;
  // The order matters: picture pixels become points first, then move to the picture's place in the
  // box, then go through the field's own matrix.
  Matrix m = Matrix::scaling(1 / scale, 1 / scale).then(Matrix::translation(_pictureX, _pictureY)).then(state.matrix);
  // Drawn one to one on whole pixels, the picture shows exactly as rasterised.
  bool exact = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && std::abs(m.a - 1) < 1e-3 && std::abs(m.d - 1) < 1e-3;
  if (exact) {
    m.a = m.d = 1;
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
  }
  RenderState s = state;
  s.matrix = m;
  painter.drawTexture(*_picture, s, 0xFFFFFF, !exact);
}

double TextField::renderedFontSize() {
  ensureLayout(_layoutScale);
  return _renderedSize;
}

Rect TextField::textBounds() {
  ensureLayout(_layoutScale);
  // Empty text still has one laid-out line with a height, so it is answered here with an empty
  // rectangle.
  if (_text.empty()) return {};
  Rect r;
  bool any = false;
  double s = _layoutScale;
  for (const auto& l : _layout->lines()) {
    Rect lr(l.x / s, l.y / s, l.width / s, l.height / s);
    r = any ? r.united(lr) : lr;
    any = true;
  }
  return r;
}

int TextField::numLines() {
  ensureLayout(_layoutScale);
  return static_cast<int>(_layout->lines().size());
}

Rect TextField::caretRect(std::size_t index) {
  ensureLayout(_layoutScale);
  Rect r = _layout->caretRect(index);
  double s = _layoutScale;
  return {r.x / s, r.y / s, r.width / s, r.height / s};
}

std::size_t TextField::indexAt(const Point& local) {
  ensureLayout(_layoutScale);
  return _layout->indexAt(local.x * _layoutScale, local.y * _layoutScale);
}

std::size_t TextField::length() {
  ensureLayout(_layoutScale);
  return _layout->length();
}

std::vector<TextField::RunInfo> TextField::runs() {
  ensureLayout(_layoutScale);
  std::vector<RunInfo> out;
  double s = _layoutScale;
  for (const auto& p : _layout->pieces()) {
    const auto& l = _layout->lines()[p.line];
    RunInfo r;
    r.text = utf8::encode(p.text);
    r.fontFile = p.file;
    r.size = p.style.size;
    r.color = p.style.color;
    r.bold = p.style.bold;
    r.italic = p.style.italic;
    r.underline = p.style.underline;
    // A piece has a horizontal extent of its own but takes top and height from its line, so runs
    // of different sizes on one line report equal heights.
    r.bounds = Rect(p.x / s, l.y / s, p.width / s, l.height / s);
    out.push_back(std::move(r));
  }
  return out;
}

void TextField::dispose() {
  invalidate();
  DisplayObject::dispose();
}

std::string TextField::describe() const {
  std::string t = _text;
  if (t.size() > 60) {
    // Counts bytes and steps back over UTF-8 continuation bytes, so that no character is split:
    // one held in bytes 56 to 58 moves the cut from 57 to 56.
    std::size_t cut = 57;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t = t.substr(0, cut) + "...";
  }
  return "text=\"" + t + "\"";
}

}  // namespace engine
