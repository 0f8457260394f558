#include "engine/display/RenderTexture.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/display/RenderContext.hpp"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(double width, double height, double scale) {
  std::shared_ptr<RenderTexture> rt(new RenderTexture());
  rt->_width = width;
  rt->_height = height;
  rt->_scale = scale > 0 ? scale : 1;
  rt->_root = TextureRoot::createTarget(static_cast<int>(std::ceil(width * rt->_scale)),
                                        static_cast<int>(std::ceil(height * rt->_scale)));
  rt->_texture = Texture::fromRoot(rt->_root);
  return rt;
}

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix> matrix, double alpha, BlendMode mode) {
  SDL_Renderer* r = currentRenderer();
  if (!r || !_root || !_root->sdlTexture()) return;
  RenderState state;
  state.matrix = (matrix ? *matrix : object.transformationMatrix()).then(Matrix::scaling(_scale, _scale));
  state.alpha = alpha * object.alpha();
  state.blend = mode == BlendMode::Auto ? (object.blendMode() == BlendMode::Auto ? BlendMode::Normal : object.blendMode()) : mode;
  if (state.blend == BlendMode::Erase) {
    eraseWith(object, state);
    return;
  }
  Painter painter(r);
  painter.beginTarget(*_root);
  object.render(painter, state);
  painter.endTarget();
  markDisplayChanged();
}

// Erasing is done on the CPU side: the software renderer of headless runs has no
// custom blend modes, and one code path keeps both backends drawing alike.
void RenderTexture::eraseWith(DisplayObject& object, const RenderState& state) {
  SDL_Renderer* r = currentRenderer();
  auto scratch = TextureRoot::createTarget(_root->width(), _root->height());
  if (!scratch->sdlTexture()) return;
  RenderState s = state;
  s.blend = BlendMode::Normal;
  Painter painter(r);
  painter.beginTarget(*scratch);
  object.render(painter, s);
  painter.endTarget();
  auto mask = scratch->readPixels();
  auto dst = _root->readPixels();
  if (!mask || !dst || mask->rgba.size() != dst->rgba.size()) return;
  for (std::size_t i = 3; i < dst->rgba.size(); i += 4) {
    unsigned m = mask->rgba[i];
    if (m == 0) continue;
    dst->rgba[i] = static_cast<std::uint8_t>(dst->rgba[i] * (255 - m) / 255);
  }
  _root->setPixels(*dst);
}

void RenderTexture::clear(std::uint32_t rgb, double alpha) {
  SDL_Renderer* r = currentRenderer();
  if (!r || !_root) return;
  SDL_Texture* tex = _root->sdlTexture();
  if (!tex) return;
  SDL_Texture* old = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, tex);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, Color::red(rgb), Color::green(rgb), Color::blue(rgb),
                         static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  SDL_RenderClear(r);
  SDL_SetRenderTarget(r, old);
  markDisplayChanged();
}

std::shared_ptr<PixelData> RenderTexture::readPixels() const { return _root ? _root->readPixels() : nullptr; }

void RenderTexture::dispose() {
  if (_texture) _texture->dispose();
  _texture.reset();
  _root.reset();
}

}  // namespace engine
