// First cut: one stand-in font, plain text, wrapping by SDL_ttf. The font registry,
// HTML, auto-scale and filters come with the full text module.
#include "engine/text/TextField.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Trace.hpp"

namespace engine {
namespace {
std::size_t gCached = 0;

TTF_Font* fontFor(int px, bool bold) {
  static std::map<std::pair<int, bool>, TTF_Font*> cache;
  auto key = std::make_pair(px, bold);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const char* path = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  TTF_Font* f = TTF_WasInit() ? TTF_OpenFont(path, px) : nullptr;
  cache[key] = f;
  return f;
}
}  // namespace

HAlign parseHAlign(const std::string& s) {
  if (s == "left") return HAlign::Left;
  if (s == "right") return HAlign::Right;
  return HAlign::Center;
}

VAlign parseVAlign(const std::string& s) {
  if (s == "top") return VAlign::Top;
  if (s == "bottom") return VAlign::Bottom;
  return VAlign::Center;
}

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _boxW(width), _boxH(height) {}

TextField::~TextField() {
  if (_picture) --gCached;
}

std::size_t TextField::cachedCount() { return gCached; }

void TextField::invalidate() {
  _dirty = true;
  if (_picture) --gCached;
  _picture.reset();
}

void TextField::setText(const std::string& t) {
  if (t == _text) return;
  _text = t;
  invalidate();
}
void TextField::setFormat(const TextFormat& f) { _format = f; invalidate(); }
void TextField::setFont(const std::string& family) { _format.font = family; invalidate(); }
void TextField::setFontSize(double size) { _format.size = size; invalidate(); }
void TextField::setColor(std::uint32_t rgb) { _format.color = rgb; invalidate(); }
void TextField::setBold(bool on) { _format.bold = on; invalidate(); }
void TextField::setItalic(bool on) { _format.italic = on; invalidate(); }
void TextField::setHAlign(HAlign a) { _format.hAlign = a; invalidate(); }
void TextField::setVAlign(VAlign a) { _format.vAlign = a; invalidate(); }
void TextField::setBoxSize(double w, double h) { _boxW = w; _boxH = h; invalidate(); }
void TextField::setWordWrap(bool on) { _wordWrap = on; invalidate(); }
void TextField::setAutoScale(bool on) { _autoScale = on; invalidate(); }
void TextField::setAutoSize(AutoSize a) { _autoSize = a; invalidate(); }
void TextField::setIsHtml(bool on) { _html = on; invalidate(); }
void TextField::setGlow(std::optional<TextGlow> g) { _glow = g; invalidate(); }
void TextField::setDropShadow(std::optional<TextShadow> s) { _shadow = s; invalidate(); }

double TextField::renderedFontSize() {
  if (_dirty) rebuild();
  return _renderedSize;
}

Rect TextField::textBounds() {
  if (_dirty) rebuild();
  return _textBounds;
}

void TextField::rebuild() {
  _dirty = false;
  _renderedSize = _format.size;
  _textBounds = {};
  if (_text.empty()) return;
  TTF_Font* font = fontFor(std::max(1, static_cast<int>(std::lround(_format.size))), _format.bold);
  if (!font) return;
  SDL_Color c{Color::red(_format.color), Color::green(_format.color), Color::blue(_format.color), 255};
  SDL_Surface* s = _wordWrap ? TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), c, static_cast<Uint32>(std::max(1.0, _boxW)))
                             : TTF_RenderUTF8_Blended(font, _text.c_str(), c);
  if (!s) return;
  double w = s->w, h = s->h;
  _picture = Texture::fromRoot(TextureRoot::fromSurface(s));
  ++gCached;
  _pictureX = _format.hAlign == HAlign::Left ? 0 : _format.hAlign == HAlign::Right ? _boxW - w : (_boxW - w) / 2;
  _pictureY = _format.vAlign == VAlign::Top ? 0 : _format.vAlign == VAlign::Bottom ? _boxH - h : (_boxH - h) / 2;
  _textBounds = Rect(_pictureX, _pictureY, w, h);
}

void TextField::render(Painter& painter, const RenderState& state) {
  if (_dirty) rebuild();
  if (!_picture) return;
  RenderState s = state;
  s.matrix = Matrix::translation(_pictureX, _pictureY).then(state.matrix);
  painter.pushClip(Rect(0, 0, _boxW, _boxH), state.matrix);
  painter.drawTexture(*_picture, s, 0xFFFFFF, true);
  painter.popClip();
}

void TextField::dispose() {
  invalidate();
  DisplayObject::dispose();
}

std::string TextField::describe() const { return "text=\"" + _text + "\""; }

}  // namespace engine
