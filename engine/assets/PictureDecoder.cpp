/*
 * Turns untrusted picture bytes into RGBA32 surfaces, checking what the header asks for before a
 * decoder allocates anything. readHeader picks a parser by signature, and the parser fills in the
 * size, the decoding cost and, for some formats, damage or a warning. refusal weighs that header
 * against the limits and returns a reason, or an empty string to let it through. decode runs both,
 * hands the bytes to FFmpeg for GIF or SDL_image for the rest, then measures the surface it got.
 * Apart from reading the current renderer's limits, FFmpeg's log level and the decode count, the
 * steps pass their state as arguments.
 */
#include "engine/assets/PictureDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Trace.hpp"
#include "engine/core/WorkerPool.hpp"
#include "engine/display/RenderContext.hpp"

namespace engine {
namespace {

// Like the other byte readers here, this does no bounds check: the caller must have made sure that
// the bytes from at onwards exist.
std::uint32_t be32(ByteView b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
std::uint16_t be16(ByteView b, std::size_t at) { return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]); }
std::uint16_t le16(ByteView b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
std::int32_t le32(ByteView b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
                                   (std::uint32_t{b[at + 3]} << 24));
}

bool startsWith(ByteView b, std::initializer_list<std::uint8_t> magic) {
  if (b.size() < magic.size()) return false;
  return std::equal(magic.begin(), magic.end(), b.begin());
}

// Sets the cost of the finished surface, four bytes a pixel. Without a size the cost is left
// alone, since refusal turns such a header away before it looks at the cost.
void rgbaCost(PictureHeader& h) {
  if (h.width <= 0 || h.height <= 0) return;
  // Sides beyond this are refused anyway; the product must not overflow.
  constexpr std::int64_t kHuge = std::int64_t{1} << 30;
  // With both sides at most 2^30 the product is at most 2^62, which fits. A longer side costs
  // INT64_MAX instead of wrapping round to a small number that would pass the limit.
  h.decodeBytes = h.width > kHuge || h.height > kHuge ? INT64_MAX : h.width * h.height * 4;
}

// Every chunk whole and with its check sum, up to the end chunk: the PNG decoder loops
// for ever on some damaged ones.
std::string pngDamage(ByteView b) {
  std::size_t at = 8;
  // Twelve bytes are the smallest chunk: length, type and check sum around no data. For an IHDR at
  // 8 with length 13, the check sum is read at 29 and the next chunk starts at 33.
  while (at + 12 <= b.size()) {
    std::uint32_t length = be32(b, at);
    std::string type(reinterpret_cast<const char*>(&b[at + 4]), 4);
    // Subtracting from the size, which the loop condition keeps from going below zero, avoids
    // adding a length from the file that could wrap. It also bounds the check sum's read below.
    if (length > b.size() - at - 12) return "the chunk \"" + type + "\" runs past the end of the file";
    // A PNG check sum covers the type and the data but not the length field, hence the start at at
    // + 4 and the four extra bytes.
    auto crc = static_cast<std::uint32_t>(crc32(0, &b[at + 4], static_cast<uInt>(length + 4)));
    if (crc != be32(b, at + 8 + length)) return "the chunk \"" + type + "\" does not match its check sum";
    if (type == "IEND") return {};
    at += 12 + length;
  }
  return "the file ends before its end chunk";
}

PictureHeader png(ByteView b) {
  PictureHeader h;
  h.format = PictureFormat::Png;
  // The signature, then the IHDR chunk: length 13, type, width, height.
  if (b.size() >= 24 && b[12] == 'I' && b[13] == 'H' && b[14] == 'D' && b[15] == 'R') {
    h.width = be32(b, 16);
    h.height = be32(b, 20);
  }
  rgbaCost(h);
  h.damage = pngDamage(b);
  return h;
}

// Leaves the size at zero unless a usable first image is found, so refusal reports a GIF without
// one as damaged.
PictureHeader gif(ByteView b) {
  PictureHeader h;
  h.format = PictureFormat::Gif;
  if (b.size() < 13) return h;
  std::int64_t w = le16(b, 6), ht = le16(b, 8);
  std::size_t at = 13;
  // The low three bits give the colour table's size: 0 means 2 colours in 6 bytes, 7 means 256
  // colours in 768 bytes. The same formula skips an image's own table below.
  if (b[10] & 0x80) at += 3u * (2u << (b[10] & 7));
  // The decoder shows the first image: find its descriptor past the extensions.
  bool image = false;
  while (at < b.size() && !image) {
    std::uint8_t kind = b[at];
    if (kind == 0x2C) {
      if (at + 10 > b.size()) break;
      std::int64_t iw = le16(b, at + 5), ih = le16(b, at + 7);
      // An image of no size, or picture data of a code size the format does not have,
      // is damaged (and the decoder does not survive some of them).
      std::size_t data = at + 10;
      if (b[at + 9] & 0x80) data += 3u * (2u << (b[at + 9] & 7));
      if (iw == 0 || ih == 0 || data >= b.size() || b[data] < 2 || b[data] > 8) break;
      // An image may be larger than the screen it is declared on, so the cost is reckoned from the
      // larger of the two on each side.
      w = std::max(w, iw);
      ht = std::max(ht, ih);
      image = true;
    } else if (kind == 0x21) {
      // Past the introducer and the label, an extension is a run of blocks, each led by its
      // length, up to a zero length. The step after the loop passes that zero.
      at += 2;
      while (at < b.size() && b[at] != 0) at += 1u + b[at];
      ++at;
    } else {
      break;
    }
  }
  if (!image) return h;
  h.width = w;
  h.height = ht;
  rgbaCost(h);
  return h;
}

PictureHeader bmp(ByteView b) {
  PictureHeader h;
  h.format = PictureFormat::Bmp;
  if (b.size() < 26) return h;
  std::int32_t info = le32(b, 14);
  // The oldest header, 12 bytes long, stores its sides in 16 bits; the later ones use signed 32
  // bits. A length that is neither leaves the size at zero.
  if (info == 12) {
    h.width = le16(b, 18);
    h.height = le16(b, 20);
  } else if (info >= 16) {
    // Held in 64 bits so that negating the lowest 32-bit height does not overflow.
    std::int64_t w = le32(b, 18), ht = le32(b, 22);
    // A negative height is a picture stored top row first.
    if (w > 0 && ht != 0) {
      h.width = w;
      h.height = ht < 0 ? -ht : ht;
    }
  }
  rgbaCost(h);
  return h;
}

// The three codes left out lie in the same range but are no frame headers: C4 holds Huffman
// tables, C8 is reserved and CC holds arithmetic coding conditions.
bool isFrameMarker(std::uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the segments up to the first scan for the size and the sampling factors, then searches the
// rest only for the end marker. The cost it reports can be well above that of the finished
// surface.
PictureHeader jpeg(ByteView b) {
  PictureHeader h;
  h.format = PictureFormat::Jpeg;
  struct Component {
    int hs, vs;
  };
  std::vector<Component> components;
  bool progressive = false, frame = false, multiScan = false;
  std::size_t at = 2, scanData = 0;
  while (at + 1 < b.size()) {
    if (b[at] != 0xFF) {
      ++at;  // stray bytes between segments; the decoder skips them too
      continue;
    }
    while (at < b.size() && b[at] == 0xFF) ++at;
    if (at >= b.size()) break;
    std::uint8_t marker = b[at++];
    // Restart markers and 0x01 stand alone; reading a length after them would throw the walk off.
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
    if (marker == 0xD9 || at + 2 > b.size()) break;
    // The length counts its own two bytes, so anything below 2 is invalid, and adding it to at
    // lands just behind the segment.
    std::size_t length = be16(b, at);
    if (length < 2 || at + length > b.size()) break;
    if (isFrameMarker(marker) && !frame && length >= 8) {
      frame = true;
      progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
      h.height = be16(b, at + 3);
      h.width = be16(b, at + 5);
      int count = b[at + 7];
      // The count comes from the file, so the loop also stops at the end of the segment. Each
      // entry is three bytes, with the horizontal factor in the high half of the middle one and
      // the vertical in the low half.
      for (int i = 0; i < count && at + 8 + 3 * i + 2 < at + length; ++i) {
        std::uint8_t s = b[at + 8 + 3 * i + 1];
        components.push_back({std::max(1, s >> 4), std::max(1, s & 15)});
      }
    } else if (marker == 0xDA) {
      // The first scan: one that carries fewer components than the frame, or any scan
      // of a progressive picture, makes the decoder keep every coefficient.
      if (frame && length >= 3) multiScan = progressive || b[at + 2] < components.size();
      scanData = at + length;
      break;
    }
    at += length;
  }
  if (!frame || h.width <= 0 || h.height <= 0) {
    h.width = h.height = 0;
    return h;
  }
  // Inside the scans a 0xFF byte of data is followed by 0 and markers are restarts or
  // further scans, so the end-of-picture marker after them is the picture's last.
  bool ended = false;
  for (std::size_t i = scanData; scanData > 0 && i + 1 < b.size() && !ended; ++i) ended = b[i] == 0xFF && b[i + 1] == 0xD9;
  if (scanData > 0 && !ended) h.warning = "the picture data ends before its end marker, so its lower part is missing";
  rgbaCost(h);
  if (multiScan && !components.empty()) {
    int hmax = 1, vmax = 1;
    for (auto& c : components) {
      hmax = std::max(hmax, c.hs);
      vmax = std::max(vmax, c.vs);
    }
    // Adds the stored coefficients: 64 to a block, two bytes each, with block counts rounded up.
    // At 1600x1200 with factors 2x2, 1x1 and 1x1, the components have 200x150, 100x75 and 100x75
    // blocks, so 5,760,000 bytes join the 7,680,000 of the surface. Sides of 16 bits keep the sum
    // far from overflowing.
    for (auto& c : components) {
      std::int64_t blocksWide = (h.width * c.hs + 8 * hmax - 1) / (8 * hmax);
      std::int64_t blocksHigh = (h.height * c.vs + 8 * vmax - 1) / (8 * vmax);
      h.decodeBytes += blocksWide * blocksHigh * 64 * 2;
    }
  }
  return h;
}

std::string megabytes(std::int64_t bytes) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f MiB", bytes / (1024.0 * 1024.0));
  return b;
}

// GIF pictures go to FFmpeg's decoder: the picture library's own crashes on some
// damaged picture data. The first image, on the picture's screen, in RGBA.
SDL_Surface* decodeGif(ByteView b, const PictureLimits& limits, std::string& error) {
  av_log_set_level(AV_LOG_QUIET);
  const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_GIF);
  AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SDL_Surface* out = nullptr;
  AVDictionary* options = nullptr;
  // The limit is in bytes and a decoded pixel takes four, so FFmpeg itself refuses a frame above
  // maxBytes / 4 pixels.
  av_dict_set(&options, "max_pixels", std::to_string(limits.maxBytes / 4).c_str(), 0);
  if (!ctx || !pkt || !frame || avcodec_open2(ctx, codec, &options) < 0 || av_new_packet(pkt, static_cast<int>(b.size())) < 0) {
    error = "no GIF decoder";
  } else {
    // The bytes are copied because FFmpeg may read past the end of its input; av_new_packet
    // allocates the padding that this needs.
    std::copy(b.begin(), b.end(), pkt->data);
    int r = avcodec_send_packet(ctx, pkt);
    if (r >= 0) r = avcodec_receive_frame(ctx, frame);
    // The decoder wants more input before it gives a frame. An empty packet says that none will
    // come, which makes it hand out what it holds.
    if (r == AVERROR(EAGAIN)) {
      avcodec_send_packet(ctx, nullptr);
      r = avcodec_receive_frame(ctx, frame);
    }
    if (r < 0 || frame->width <= 0 || frame->height <= 0 || frame->format != AV_PIX_FMT_RGB32) {
      error = "damaged GIF picture data";
    } else {
      out = SDL_CreateRGBSurfaceWithFormat(0, frame->width, frame->height, 32, SDL_PIXELFORMAT_RGBA32);
      // FFmpeg's RGB32 is 0xAARRGGBB in the machine's own order, as SDL's ARGB8888.
      if (out && SDL_ConvertPixels(frame->width, frame->height, SDL_PIXELFORMAT_ARGB8888, frame->data[0], frame->linesize[0],
                                   SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
      }
      if (!out) error = SDL_GetError();
    }
  }
  // Reached on success and on failure alike; these calls accept pointers that are still null.
  av_dict_free(&options);
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avcodec_free_context(&ctx);
  return out;
}

// Leaves rw open for the caller to close. GIF gives null here because decode sends it to
// decodeGif.
SDL_Surface* decodeAs(PictureFormat format, SDL_RWops* rw) {
  switch (format) {
    case PictureFormat::Png: return IMG_LoadPNG_RW(rw);
    case PictureFormat::Jpeg: return IMG_LoadJPG_RW(rw);
    case PictureFormat::Bmp: return IMG_LoadBMP_RW(rw);
    case PictureFormat::Gif:
    case PictureFormat::Unknown: break;
  }
  return nullptr;
}

}  // namespace

// The renderer can only lower the default side limit; without one the defaults stand. AssetManager
// calls this on the event thread and passes the result to its workers.
PictureLimits PictureLimits::current() {
  PictureLimits limits;
  SDL_RendererInfo info;
  if (SDL_Renderer* r = currentRenderer(); r && SDL_GetRendererInfo(r, &info) == 0) {
    if (info.max_texture_width > 0) limits.maxSide = std::min(limits.maxSide, info.max_texture_width);
    if (info.max_texture_height > 0) limits.maxSide = std::min(limits.maxSide, info.max_texture_height);
  }
  return limits;
}

const char* PictureDecoder::formatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Unknown: break;
  }
  return "unknown";
}

// Goes by content alone, so a PNG named .jpg is still read and decoded as a PNG.
PictureHeader PictureDecoder::readHeader(ByteView b) {
  if (startsWith(b, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return png(b);
  if (startsWith(b, {0xFF, 0xD8, 0xFF})) return jpeg(b);
  if (startsWith(b, {'G', 'I', 'F', '8'}) && b.size() >= 6 && (b[4] == '7' || b[4] == '9') && b[5] == 'a') return gif(b);
  if (startsWith(b, {'B', 'M'})) return bmp(b);
  return {};
}

// The order matters: the size is checked before the damage, and the limits come last. decodeBytes
// is what decoding needs at its height, while the budget is compared with the finished surface
// alone: 4000x3000 counts as 48,000,000 bytes, shown as 45.8 MiB.
std::string PictureDecoder::refusal(const PictureHeader& h, const PictureLimits& limits) {
  if (h.format == PictureFormat::Unknown) return "not a PNG, JPEG, BMP or GIF picture";
  if (h.width <= 0 || h.height <= 0) return std::string("damaged ") + formatName(h.format) + " header: no picture size";
  if (!h.damage.empty()) return std::string("damaged ") + formatName(h.format) + ": " + h.damage;
  const std::string size = std::to_string(h.width) + "x" + std::to_string(h.height);
  if (h.width > limits.maxSide || h.height > limits.maxSide)
    return size + " is more than " + std::to_string(limits.maxSide) + " pixels on a side";
  if (h.decodeBytes > static_cast<std::int64_t>(limits.maxBytes))
    return size + " takes " + megabytes(h.decodeBytes) + " to decode, more than " + megabytes(limits.maxBytes);
  if (const std::int64_t rgba = h.width * h.height * 4; static_cast<std::uint64_t>(rgba) > limits.budgetLeft)
    return size + " takes " + megabytes(rgba) + ", more than the " +
           megabytes(static_cast<std::int64_t>(limits.budgetLeft)) + " left of its page's budget for pictures";
  return {};
}

SDL_Surface* PictureDecoder::decode(ByteView bytes, const std::string& what) { return decode(bytes, what, PictureLimits::current()); }

// The caller owns the surface returned and must free it. Null means refused or failed, with the
// reason already traced.
SDL_Surface* PictureDecoder::decode(ByteView bytes, const std::string& what, const PictureLimits& limits) {
  PictureHeader h = readHeader(bytes);
  std::string why = refusal(h, limits);
  // Both decoding paths take the length as an int, so a larger one would be cut short by the casts
  // below.
  if (why.empty() && bytes.size() > static_cast<std::size_t>(INT_MAX)) why = "the file is too large";
  if (!why.empty()) {
    trace("Picture, refused ", what, ": ", why);
    return nullptr;
  }
  DecodeCount::note();
  SDL_Surface* s = nullptr;
  std::string error;
  if (h.format == PictureFormat::Gif) {
    s = decodeGif(bytes, limits, error);
  } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
    s = decodeAs(h.format, rw);
    SDL_RWclose(rw);
    if (!s) error = IMG_GetError();
  }
  if (!s) {
    trace("Picture, cannot decode ", what, ": ", error);
    return nullptr;
  }
  // A warning does not refuse the picture: what could be decoded is still returned.
  if (!h.warning.empty()) trace("Picture, damaged ", what, ": ", h.warning);
  if (s->w > limits.maxSide || s->h > limits.maxSide ||
      static_cast<std::int64_t>(s->w) * s->h * 4 > static_cast<std::int64_t>(limits.maxBytes)) {
    trace("Picture, refused ", what, ": it decoded to ", s->w, "x", s->h, ", more than its header said");
    SDL_FreeSurface(s);
    return nullptr;
  }
  // Callers count on four bytes a pixel, as AssetManager does when it takes w * h * 4 from the
  // budget. The source surface is freed whether or not the conversion works.
  if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = c;
    if (!s) trace("Picture, cannot convert ", what, ": ", SDL_GetError());
  }
  return s;
}

SDL_Surface* PictureDecoder::decodeFile(const std::string& path) { return decodeFile(path, PictureLimits::current()); }

SDL_Surface* PictureDecoder::decodeFile(const std::string& path, const PictureLimits& limits) {
  Bytes data;
  if (!readFile(path, limits, data)) return nullptr;
  return decode(data, path, limits);
}

// Checks the size on disk before allocating, so an oversized file costs no memory. An empty file
// reads successfully and is left for the header check to turn away.
bool PictureDecoder::readFile(const std::string& path, const PictureLimits& limits, Bytes& out) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    trace("Picture, cannot read ", path);
    return false;
  }
  // No picture under the limits comes in a file this large.
  if (size > 2 * limits.maxBytes) {
    trace("Picture, refused ", path, ": the file is ", megabytes(static_cast<std::int64_t>(size)), ", more than a picture under ",
          megabytes(limits.maxBytes), " takes");
    return false;
  }
  std::ifstream f(path, std::ios::binary);
  out.assign(static_cast<std::size_t>(size), 0);
  // A file that shrank after its size was taken fails here, and out is emptied so that no partly
  // filled buffer is left behind.
  if (!f || !f.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
    trace("Picture, cannot read ", path);
    out.clear();
    return false;
  }
  return true;
}

}  // namespace engine
