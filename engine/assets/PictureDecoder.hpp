#pragma once
// Decodes the pictures the book ships (PNG, JPEG, BMP, GIF) into RGBA surfaces, after
// reading each one's size from its header: a picture whose header asks for more than
// the limits is refused before the decoder allocates anything, so a small file that
// declares a huge picture (or lies about its size) costs at most the limit. The format
// is taken from the file's first bytes and decoded by that format's decoder only, so a
// file of another kind behind a picture's name is refused too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Bytes.hpp"

struct SDL_Surface;

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg, Bmp, Gif };

// What a picture's header says; width and height 0 when the header could not be read.
struct PictureHeader {
  PictureFormat format = PictureFormat::Unknown;
  std::int64_t width = 0;
  std::int64_t height = 0;
  // What decoding holds at least: the RGBA picture, plus the whole-picture coefficient
  // buffers of a JPEG that arrives in several scans (progressive ones).
  std::int64_t decodeBytes = 0;
  // What is wrong with the file's structure, when something is (a PNG chunk cut short
  // or with a wrong check sum): the decoder is not asked.
  std::string damage;
  // What is wrong with a file the decoder still decodes as well as it can (a JPEG cut
  // short shows grey below what it holds): traced with the file's name.
  std::string warning;
};

struct PictureLimits {
  int maxSide = 8192;
  std::size_t maxBytes = std::size_t{64} << 20;
  // What the RGBA picture may take at most beside maxBytes: what is left of the budget
  // of the page it is decoded for.
  std::size_t budgetLeft = SIZE_MAX;
  // The limits in force: the current renderer's maximum texture size lowers maxSide
  // where the renderer reports one.
  static PictureLimits current();
};

class PictureDecoder {
 public:
  static PictureHeader readHeader(ByteView bytes);
  // Empty when a picture of that header may be decoded; otherwise why not.
  static std::string refusal(const PictureHeader& header, const PictureLimits& limits);
  // The picture as an RGBA32 surface (the caller frees it), or none with a trace naming
  // `what` (the file) and the reason.
  static SDL_Surface* decode(ByteView bytes, const std::string& what);
  static SDL_Surface* decode(ByteView bytes, const std::string& what, const PictureLimits& limits);
  static SDL_Surface* decodeFile(const std::string& path);
  static SDL_Surface* decodeFile(const std::string& path, const PictureLimits& limits);
  // A picture file's bytes, unless it is too large for any picture under the limits;
  // false with a trace naming the file when it cannot be read or is refused.
  static bool readFile(const std::string& path, const PictureLimits& limits, Bytes& out);

  static const char* formatName(PictureFormat format);
};

}  // namespace engine
