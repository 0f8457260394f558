#pragma once
// Small files that declare large pictures and videos: the headers of each format the
// book decodes, written by hand, with little or no picture data behind them. Used by
// the tests, the hostile-input benchmark and the fuzz seeds.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace hostile_files {

using Bytes = std::vector<std::uint8_t>;

inline void put(Bytes& b, std::initializer_list<int> bytes) {
  for (int v : bytes) b.push_back(static_cast<std::uint8_t>(v));
}
inline void be32(Bytes& b, std::uint32_t v) { put(b, {int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)}); }
inline void be16(Bytes& b, int v) { put(b, {(v >> 8) & 255, v & 255}); }
inline void le16(Bytes& b, int v) { put(b, {v & 255, (v >> 8) & 255}); }
inline void le32(Bytes& b, std::int64_t v) {
  auto u = static_cast<std::uint32_t>(v);
  put(b, {int(u & 255), int((u >> 8) & 255), int((u >> 16) & 255), int(u >> 24)});
}

inline void pngChunk(Bytes& b, const char* type, const Bytes& data) {
  be32(b, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  b.insert(b.end(), typed.begin(), typed.end());
  be32(b, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A PNG whose header says width x height (8-bit RGBA) and whose picture data holds only
// `rows` rows of it: a decoder that believes the header allocates the whole picture
// before it finds the data short.
inline Bytes png(std::uint32_t width, std::uint32_t height, int rows = 1) {
  Bytes b;
  put(b, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
  Bytes ihdr;
  be32(ihdr, width);
  be32(ihdr, height);
  put(ihdr, {8, 6, 0, 0, 0});
  pngChunk(b, "IHDR", ihdr);
  if (rows > 0 && width <= 65536) {
    Bytes raw(static_cast<std::size_t>(rows) * (1 + width * 4), 0);
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes z(size);
    compress(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    z.resize(size);
    pngChunk(b, "IDAT", z);
  }
  pngChunk(b, "IEND", {});
  return b;
}

// A JPEG header: a frame of width x height with three components (4:2:0), one scan
// with all of them (baseline) or a progressive frame, and no picture data.
inline Bytes jpeg(int width, int height, bool progressive = false) {
  Bytes b;
  put(b, {0xFF, 0xD8});
  put(b, {0xFF, 0xE0});  // APP0, a JFIF marker segment
  be16(b, 16);
  put(b, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  put(b, {0xFF, progressive ? 0xC2 : 0xC0});
  be16(b, 17);
  put(b, {8});
  be16(b, height);
  be16(b, width);
  put(b, {3, 1, 0x22, 0, 2, 0x11, 0, 3, 0x11, 0});
  put(b, {0xFF, 0xDA});
  be16(b, 12);
  put(b, {3, 1, 0, 2, 0, 3, 0, 0, 63, 0});
  put(b, {0xFF, 0xD9});
  return b;
}

// A BMP header (40-byte info header, 32 bits a pixel); a negative height is a picture
// stored top row first.
inline Bytes bmp(std::int32_t width, std::int32_t height) {
  Bytes b;
  put(b, {'B', 'M'});
  le32(b, 54 + 16);
  le32(b, 0);
  le32(b, 54);
  le32(b, 40);
  le32(b, width);
  le32(b, height);
  le16(b, 1);
  le16(b, 32);
  le32(b, 0);
  le32(b, 16);
  le32(b, 2835);
  le32(b, 2835);
  le32(b, 0);
  le32(b, 0);
  b.resize(b.size() + 16, 0x7F);
  return b;
}

// A GIF whose screen is screenW x screenH and whose first image, after a comment,
// is imageW x imageH.
inline Bytes gif(int screenW, int screenH, int imageW, int imageH) {
  Bytes b;
  put(b, {'G', 'I', 'F', '8', '9', 'a'});
  le16(b, screenW);
  le16(b, screenH);
  put(b, {0x80, 0, 0});           // a global table of two colours
  put(b, {0, 0, 0, 255, 255, 255});
  put(b, {0x21, 0xFE, 3, 'h', 'i', '!', 0});  // a comment
  put(b, {0x2C});
  le16(b, 0);
  le16(b, 0);
  le16(b, imageW);
  le16(b, imageH);
  put(b, {0});
  put(b, {2, 2, 0x4C, 0x01, 0});  // a little picture data
  put(b, {0x3B});
  return b;
}

// A YUV4MPEG2 video header of width x height with one short frame: the size is in
// the header, before any stream is probed.
inline Bytes y4m(int width, int height) {
  std::string header = "YUV4MPEG2 W" + std::to_string(width) + " H" + std::to_string(height) + " F25:1 Ip A1:1 C420jpeg\nFRAME\n";
  Bytes b(header.begin(), header.end());
  b.resize(b.size() + 4096, 0x80);
  return b;
}

inline bool write(const std::string& path, const Bytes& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace hostile_files
