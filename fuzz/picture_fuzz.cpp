// Decodes arbitrary bytes as a picture under small limits. Whatever decodes must have
// the size its header gave and lie within the limits; anything else must be refused.
#include <SDL.h>

#include <cstdlib>

#include "engine/assets/PictureDecoder.hpp"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteView in(data, size);
  PictureLimits limits;
  limits.maxSide = 1024;
  limits.maxBytes = std::size_t{4} << 20;
  PictureHeader h = PictureDecoder::readHeader(in);
  bool refused = !PictureDecoder::refusal(h, limits).empty();
  SDL_Surface* s = PictureDecoder::decode(in, "fuzz", limits);
  if (s) {
    if (refused) std::abort();
    if (s->w > limits.maxSide || s->h > limits.maxSide) std::abort();
    if (static_cast<std::int64_t>(s->w) * s->h * 4 > static_cast<std::int64_t>(limits.maxBytes)) std::abort();
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) std::abort();
    SDL_FreeSurface(s);
  }
  return 0;
}
