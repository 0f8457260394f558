/*
 * Keeps pictures on the CPU until they are first drawn, then hands them to the GPU, and builds
 * views that cut regions out of those pictures. Pixels enter a root as an SDL surface, and
 * sdlTexture() turns that surface into a texture of the current renderer. Plain roots and targets
 * give the surface up at upload, while streaming roots keep it and upload again after changes. All
 * roots are listed in one shared set, so a change of renderer can reach each of them. A view
 * shares its root and holds only a rectangle, an optional frame and perhaps a CPU copy.
 */
#include "engine/assets/Texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/assets/PictureDecoder.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/RenderContext.hpp"

namespace engine {
namespace {
// Raw pointers, so being listed does not keep a root alive: each factory inserts its root and the
// destructor takes it out again.
std::unordered_set<TextureRoot*>& roots() {
  static std::unordered_set<TextureRoot*> set;
  return set;
}
std::size_t gTextures = 0;
// Roots compare this with the renderer that made their texture, and use or destroy the handle only
// when the two match.
SDL_Renderer* gRenderer = nullptr;

// Consumes its argument: the caller gets back the same surface or a converted one, and the source
// is freed even when the conversion fails and null comes back.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

// Whether every pixel of an RGBA surface has full alpha; stops at the first that has not.
bool allOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    // Rows lie pitch bytes apart, which may exceed w * 4, and RGBA32 puts alpha in the fourth byte
    // of each pixel. A surface without pixels counts as opaque.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

// Copies row by row because the surface's pitch may be wider than the packed source. With a width
// of 3, source rows take 12 bytes, so row 2 starts at byte 24. The vector must hold width * height
// * 4 bytes.
SDL_Surface* surfaceFromPixels(const PixelData& p) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < p.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, p.rgba.data() + static_cast<std::size_t>(y) * p.width * 4,
                static_cast<std::size_t>(p.width) * 4);
  return s;
}
}  // namespace

SDL_Renderer* currentRenderer() { return gRenderer; }
void setCurrentRenderer(SDL_Renderer* renderer) {
  // Must run before the assignment: releaseAllGpu() reads targets back and destroys textures only
  // where they belong to gRenderer, which still has to be the outgoing renderer here.
  if (renderer != gRenderer) TextureRoot::releaseAllGpu();
  gRenderer = renderer;
}

// The result keeps the size asked for, with negative sizes taken as 0, and whatever falls outside
// the source stays transparent black. For a 4x4 picture, cut(3, 3, 2, 2) gives 2x2 pixels of which
// only the first is copied.
std::shared_ptr<PixelData> PixelData::cut(int x, int y, int w, int h) const {
  auto out = std::make_shared<PixelData>();
  out->width = std::max(0, w);
  out->height = std::max(0, h);
  out->rgba.assign(static_cast<std::size_t>(out->width) * out->height * 4, 0);
  for (int row = 0; row < out->height; ++row) {
    int sy = y + row;
    if (sy < 0 || sy >= height) continue;
    for (int col = 0; col < out->width; ++col) {
      int sx = x + col;
      if (sx < 0 || sx >= width) continue;
      std::memcpy(&out->rgba[(static_cast<std::size_t>(row) * out->width + col) * 4],
                  &rgba[(static_cast<std::size_t>(sy) * width + sx) * 4], 4);
    }
  }
  return out;
}

// ---- TextureRoot ----

std::shared_ptr<TextureRoot> TextureRoot::fromSurface(SDL_Surface* surface) {
  surface = toRgba(surface);
  if (!surface) return nullptr;
  std::shared_ptr<TextureRoot> r(new TextureRoot());
  r->_width = surface->w;
  r->_height = surface->h;
  r->_surface = surface;
  // Worked out now because the surface is gone after the first upload; the flag outlives it.
  r->_opaque = allOpaque(surface);
  roots().insert(r.get());
  return r;
}

std::shared_ptr<TextureRoot> TextureRoot::fromPixels(const PixelData& pixels) {
  return fromSurface(surfaceFromPixels(pixels));
}

// Touches no renderer, so it works before one is set; sdlTexture() makes and clears the texture
// later. Sides are raised to at least 1.
std::shared_ptr<TextureRoot> TextureRoot::createTarget(int width, int height) {
  std::shared_ptr<TextureRoot> r(new TextureRoot());
  r->_width = std::max(1, width);
  r->_height = std::max(1, height);
  r->_target = true;
  roots().insert(r.get());
  return r;
}

std::shared_ptr<TextureRoot> TextureRoot::createStreaming(int width, int height, std::uint32_t format, bool opaque) {
  if (format == 0) format = SDL_PIXELFORMAT_RGBA32;
  // The surface below is made with 32 bits a pixel, so a format that is not plain 4-byte colour is
  // replaced. RGB565, at 2 bytes a pixel, becomes RGBA32, so writers should ask streamingFormat()
  // for what they really got.
  if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format))
    format = SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, format);
  if (!s) return nullptr;
  // Opaque black.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  std::shared_ptr<TextureRoot> r(new TextureRoot());
  r->_width = s->w;
  r->_height = s->h;
  r->_surface = s;
  r->_streaming = true;
  r->_opaque = opaque || !SDL_ISPIXELFORMAT_ALPHA(format);
  // Makes the first sdlTexture() call upload the black picture even if nothing has been written
  // yet.
  r->_dirty = true;
  roots().insert(r.get());
  return r;
}

std::uint32_t TextureRoot::streamingFormatFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    // A window's software renderer draws into the window's surface (which it made).
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    // A window surface of another depth, such as 16 bits, falls through to ARGB8888, since
    // streaming pictures need 4 bytes a pixel.
    if (surface && SDL_BYTESPERPIXEL(surface->format->format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format))
      return surface->format->format;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// Only marks the change; the copy to the GPU waits for sdlTexture(), so several calls between two
// draws cost one upload.
void TextureRoot::pixelsChanged() {
  _dirty = true;
  markStreamChanged();
}

// When null is returned, pitch is left as the caller had it.
std::uint8_t* TextureRoot::streamingPixels(int& pitch) {
  if (!_streaming || !_surface) return nullptr;
  pitch = _surface->pitch;
  return static_cast<std::uint8_t*>(_surface->pixels);
}

std::uint32_t TextureRoot::streamingFormat() const {
  return _streaming && _surface ? _surface->format->format : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
}

TextureRoot::~TextureRoot() {
  roots().erase(this);
  if (_texture && _textureRenderer == gRenderer) SDL_DestroyTexture(_texture);
  if (_surface) SDL_FreeSurface(_surface);
}

std::size_t TextureRoot::liveCount() { return roots().size(); }

void TextureRoot::releaseAllGpu() {
  markDisplayChanged();
  for (TextureRoot* r : roots()) {
    if (r->_texture) {
      // Keep what a target showed so it survives a renderer change.
      if (r->_target && !r->_surface && r->_textureRenderer == gRenderer) {
        // The surface is null here, so readPixels() takes the picture from the GPU, which has to
        // happen before the texture is destroyed below. sdlTexture() uploads the saved surface
        // into the next renderer's target.
        auto px = r->readPixels();
        if (px) r->_surface = surfaceFromPixels(*px);
      }
      if (r->_textureRenderer == gRenderer) SDL_DestroyTexture(r->_texture);
      r->_texture = nullptr;
      r->_textureRenderer = nullptr;
      if (r->_streaming) r->_dirty = true;
    }
  }
}

// Returns null when there is no renderer, no pixels to upload or SDL fails, so callers must check.
// The handle may change after a renderer switch, dropGpu() or setPixels(), so ask for it at each
// use.
SDL_Texture* TextureRoot::sdlTexture() {
  if (_streaming) {
    if (!(_texture && _textureRenderer == gRenderer)) {
      _texture = nullptr;
      if (!gRenderer || !_surface) return nullptr;
      _texture = SDL_CreateTexture(gRenderer, _surface->format->format, SDL_TEXTUREACCESS_STREAMING, _width, _height);
      if (!_texture) {
        trace("Texture, cannot create a streaming texture: ", SDL_GetError());
        return nullptr;
      }
      SDL_SetTextureBlendMode(_texture, _opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      _textureRenderer = gRenderer;
      // A new texture holds no defined picture, so the whole surface must go up even if no writer
      // has changed it since the last upload.
      _dirty = true;
    }
    if (_dirty) {
      SDL_UpdateTexture(_texture, nullptr, _surface->pixels, _surface->pitch);
      _dirty = false;
    }
    return _texture;
  }
  if (_texture && _textureRenderer == gRenderer) return _texture;
  _texture = nullptr;
  if (!gRenderer) return nullptr;
  if (_target) {
    _texture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_texture) {
      trace("Texture, cannot create a render target: ", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    // Pixels are waiting when setPixels() ran before the texture existed or releaseAllGpu() saved
    // the picture. From here on the GPU copy is the only one, as drawing would make a CPU copy
    // stale.
    if (_surface) {
      SDL_UpdateTexture(_texture, nullptr, _surface->pixels, _surface->pitch);
      SDL_FreeSurface(_surface);
      _surface = nullptr;
    } else {
      // A new target's contents are undefined, so it is cleared to transparent. This can happen in
      // the middle of drawing into another target, hence the saved target is put back.
      SDL_Texture* old = SDL_GetRenderTarget(gRenderer);
      SDL_SetRenderTarget(gRenderer, _texture);
      SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 0);
      SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
      SDL_RenderClear(gRenderer);
      SDL_SetRenderTarget(gRenderer, old);
    }
  } else {
    // A plain root gives up its surface at upload, so once that texture is dropped there is
    // nothing to upload until setPixels() brings new pixels.
    if (!_surface) return nullptr;
    _texture = SDL_CreateTextureFromSurface(gRenderer, _surface);
    if (!_texture) {
      trace("Texture, cannot upload: ", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    // The GPU holds the picture now; a CPU copy, where one is wanted, lives in
    // Texture::pixels, so memory is not spent twice on every atlas.
    SDL_FreeSurface(_surface);
    _surface = nullptr;
  }
  _textureRenderer = gRenderer;
  return _texture;
}

void TextureRoot::setPixels(const PixelData& pixels) {
  markDisplayChanged();
  // Same-sized pixels are converted into the existing surface, so the root stays streaming and
  // keeps its format and texture. Any other size falls through and turns it into a plain root,
  // after which streamingPixels() returns null.
  if (_streaming && _surface && pixels.width == _width && pixels.height == _height) {
    SDL_ConvertPixels(_width, _height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), _width * 4, _surface->format->format,
                      _surface->pixels, _surface->pitch);
    _dirty = true;
    return;
  }
  _streaming = false;
  _opaque = false;
  if (_surface) SDL_FreeSurface(_surface);
  _surface = surfaceFromPixels(pixels);
  _width = pixels.width;
  _height = pixels.height;
  // Targets are left out because later drawing can change their alpha without this flag being
  // updated.
  _opaque = !_target && _surface && allOpaque(_surface);
  if (_texture && _textureRenderer == gRenderer) {
    if (_target) {
      SDL_UpdateTexture(_texture, nullptr, _surface->pixels, _surface->pitch);
      SDL_FreeSurface(_surface);
      _surface = nullptr;
      return;
    }
    // The old texture shows the old picture and may have the old size; without it, the next
    // sdlTexture() call builds one from the new surface.
    SDL_DestroyTexture(_texture);
  }
  _texture = nullptr;
}

void TextureRoot::dropGpu() {
  if (_texture && _textureRenderer == gRenderer) SDL_DestroyTexture(_texture);
  _texture = nullptr;
  _textureRenderer = nullptr;
  if (_streaming) _dirty = true;
}

// Never returns null: when neither a surface nor a readable target is at hand, the result has the
// root's size and is all transparent black.
std::shared_ptr<PixelData> TextureRoot::readPixels() {
  auto out = std::make_shared<PixelData>();
  out->width = _width;
  out->height = _height;
  out->rgba.assign(static_cast<std::size_t>(_width) * _height * 4, 0);
  // A surface is preferred because, while one exists, it holds the newest pixels: a target's is
  // freed as soon as it is uploaded.
  if (_surface) {
    SDL_ConvertPixels(_width, _height, _surface->format->format, _surface->pixels, _surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      out->rgba.data(), _width * 4);
    return out;
  }
  if (_target && _texture && _textureRenderer == gRenderer) {
    SDL_Texture* old = SDL_GetRenderTarget(gRenderer);
    SDL_SetRenderTarget(gRenderer, _texture);
    SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->rgba.data(), _width * 4);
    SDL_SetRenderTarget(gRenderer, old);
  }
  return out;
}

// ---- Texture ----

Texture::Texture() { ++gTextures; }
Texture::~Texture() { --gTextures; }
std::size_t Texture::liveCount() { return gTextures; }

std::shared_ptr<Texture> Texture::fromRoot(std::shared_ptr<TextureRoot> root) {
  if (!root) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  // Has to come before the move below, which leaves root empty.
  t->_region = Rect(0, 0, root->width(), root->height());
  t->_root = std::move(root);
  return t;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                              std::optional<Rect> frame, bool rotated) {
  if (!parent || !parent->_root) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->_root = parent->_root;
  // Regions of regions: offset into the parent's region (parents here are unrotated).
  Rect r = region;
  // The caller gives the size as shown, while _region holds it as stored. In a parent whose region
  // starts at (100, 50), a rotated region (10, 20, 30, 40) becomes (110, 70, 40, 30), and width()
  // swaps back to 30.
  if (rotated) std::swap(r.width, r.height);
  r.x += parent->_region.x;
  r.y += parent->_region.y;
  t->_region = r;
  t->_frame = frame;
  t->_rotated = rotated;
  // The parent's copy starts at the parent's own corner, so the cut uses region.x and region.y,
  // not the root offsets in r. A rotated child keeps no copy, because its stored pixels would not
  // line up with the picture as shown.
  if (parent->_pixels) {
    auto px = parent->_pixels->cut(static_cast<int>(region.x), static_cast<int>(region.y),
                                   static_cast<int>(rotated ? region.height : region.width),
                                   static_cast<int>(rotated ? region.width : region.height));
    if (!rotated) t->_pixels = px;
  }
  return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, bool keepPixels) {
  SDL_Surface* s = PictureDecoder::decodeFile(path);
  if (!s) return nullptr;
  auto root = TextureRoot::fromSurface(s);
  if (!root) return nullptr;
  auto t = fromRoot(root);
  // Must be read before the first draw, since uploading frees the surface the pixels come from.
  if (keepPixels) t->_pixels = root->readPixels();
  return t;
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, std::uint32_t argb) {
  PixelData p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Spreads 0xAARRGGBB into R, G, B, A bytes: 0x80FF0000 becomes 255, 0, 0, 128.
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = (argb >> 16) & 0xFF;
    p.rgba[i + 1] = (argb >> 8) & 0xFF;
    p.rgba[i + 2] = argb & 0xFF;
    p.rgba[i + 3] = (argb >> 24) & 0xFF;
  }
  return fromPixels(p);
}

std::shared_ptr<Texture> Texture::fromPixels(const PixelData& pixels) {
  auto root = TextureRoot::fromPixels(pixels);
  auto t = fromRoot(root);
  // A copy of its own, so the caller may change or drop its pixels afterwards.
  if (t) t->_pixels = std::make_shared<PixelData>(pixels);
  return t;
}

// A frame wins over the region, so a trimmed picture still reports its untrimmed size.
double Texture::width() const {
  if (_frame) return _frame->width;
  return _rotated ? _region.height : _region.width;
}

double Texture::height() const {
  if (_frame) return _frame->height;
  return _rotated ? _region.width : _region.height;
}

// Divides the stored rectangle by the root's size. A region (110, 70, 40, 30) in a 200x100 root
// gives u from 0.55 to 0.75 and v from 0.7 to 1.0. Rotated, the corners come out as (0.55, 1.0),
// (0.55, 0.7), (0.75, 1.0), (0.75, 0.7): going right in the shown picture moves up in the stored
// one.
void Texture::texCoords(float uv[8]) const {
  double rw = _root ? _root->width() : 1, rh = _root ? _root->height() : 1;
  float u0 = static_cast<float>(_region.x / rw), v0 = static_cast<float>(_region.y / rh);
  float u1 = static_cast<float>(_region.right() / rw), v1 = static_cast<float>(_region.bottom() / rh);
  if (!_rotated) {
    float c[8] = {u0, v0, u1, v0, u0, v1, u1, v1};
    std::memcpy(uv, c, sizeof c);
  } else {
    // Stored turned clockwise: the shown top-left is the stored bottom-left.
    float c[8] = {u0, v1, u0, v0, u1, v1, u1, v0};
    std::memcpy(uv, c, sizeof c);
  }
}

}  // namespace engine
