#include "engine/audio/SoundLength.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::uint32_t le32(ByteView b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool startsWith(ByteView b, std::size_t at, const char* tag) {
  std::size_t n = std::strlen(tag);
  return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

// One MPEG audio frame header: its length in bytes and the samples it holds; 0 when the
// four bytes are no header (or a free-format one, whose length the header does not give).
struct MpegFrame {
  std::size_t bytes = 0;
  int samples = 0;
  int rate = 0;
  bool mpeg1 = false;
  bool mono = false;
};

MpegFrame mpegFrame(ByteView b, std::size_t at) {
  MpegFrame f;
  if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return f;
  const int version = (b[at + 1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = (b[at + 1] >> 1) & 3;    // 1: III, 2: II, 3: I
  const int bitrateIndex = b[at + 2] >> 4;
  const int rateIndex = (b[at + 2] >> 2) & 3;
  const int padding = (b[at + 2] >> 1) & 1;
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return f;
  static const int kRates[3] = {44100, 48000, 32000};
  static const int kBitrates[2][3][15] = {
      // MPEG 1: layers I, II, III
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      // MPEG 2 and 2.5: layer I, then II and III alike
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  const bool mpeg1 = version == 3;
  const int layerRow = 3 - layer;  // 0: I, 1: II, 2: III
  const int kbps = kBitrates[mpeg1 ? 0 : 1][layerRow][bitrateIndex];
  const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  if (layerRow == 0) {
    f.bytes = static_cast<std::size_t>((12 * kbps * 1000 / rate + padding) * 4);
    f.samples = 384;
  } else {
    const int perFrame = layerRow == 2 && !mpeg1 ? 576 : 1152;
    f.bytes = static_cast<std::size_t>(perFrame / 8 * kbps * 1000 / rate + padding);
    f.samples = perFrame;
  }
  f.rate = rate;
  f.mpeg1 = mpeg1;
  f.mono = (b[at + 3] >> 6) == 3;
  return f;
}

std::uint32_t be32(ByteView b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
         static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

// An encoder's first frame may hold no sound but a tag about the stream (Xing or Info,
// VBRI), which a decoder does not play. LAME's tag there also says how many samples the
// encoder put before the sound and after its end, which a decoder leaves out too.
struct StreamTag {
  bool notSound = false;
  bool trims = false;
  bool endKnown = false;  // the tag counts the frames, so the end can be trimmed
  int startPad = 0, endPad = 0;
};

StreamTag streamTag(ByteView b, std::size_t at, const MpegFrame& f) {
  StreamTag t;
  if (startsWith(b, at + 4 + 32, "VBRI")) {
    t.notSound = true;
    return t;
  }
  const std::size_t tag = at + 4 + (f.mpeg1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17));
  if ((!startsWith(b, tag, "Xing") && !startsWith(b, tag, "Info")) || tag + 8 > b.size()) return t;
  const std::uint32_t flags = be32(b, tag + 4);
  // A tag that gives neither the frames nor the bytes is played as a frame of silence.
  if ((flags & 3) == 0) return t;
  t.notSound = true;
  std::size_t p = tag + 8;
  if (flags & 1) p += 4;
  if (flags & 2) p += 4;
  if (flags & 4) p += 100;
  if (flags & 8) p += 4;
  if (p + 24 > b.size() || !(startsWith(b, p, "LAME") || startsWith(b, p, "Lavf") || startsWith(b, p, "Lavc"))) return t;
  const std::uint32_t v = std::uint32_t{b[p + 21]} << 16 | std::uint32_t{b[p + 22]} << 8 | b[p + 23];
  t.trims = true;
  t.endKnown = (flags & 1) != 0;
  t.startPad = static_cast<int>(v >> 12);
  t.endPad = static_cast<int>(v & 4095);
  return t;
}

// What the decoder's own delay adds in front of the sound, in samples.
constexpr int kMp3DecoderDelay = 529;

std::optional<double> mp3Ms(ByteView b) {
  std::size_t at = 0;
  // ID3v2 tags in front: their size is four 7-bit bytes.
  while (startsWith(b, at, "ID3") && at + 10 <= b.size()) {
    std::size_t size = (std::size_t{b[at + 6]} & 0x7F) << 21 | (std::size_t{b[at + 7]} & 0x7F) << 14 |
                       (std::size_t{b[at + 8]} & 0x7F) << 7 | (std::size_t{b[at + 9]} & 0x7F);
    at += 10 + size + ((b[at + 5] & 0x10) ? 10 : 0);
  }
  double ms = 0;
  bool any = false;
  bool first = true;
  StreamTag tag;
  int tagRate = 0;
  // Every frame header found counts, stepping a byte at a time over anything else: a
  // decoder that resynchronises finds no more frames than these.
  while (at + 4 <= b.size()) {
    MpegFrame f = mpegFrame(b, at);
    if (f.bytes < 4) {
      ++at;
      continue;
    }
    if (first) {
      first = false;
      tag = streamTag(b, at, f);
      tagRate = f.rate;
      if (tag.notSound) {
        at += f.bytes;
        continue;
      }
    }
    ms += 1000.0 * f.samples / f.rate;
    any = true;
    at += f.bytes;
  }
  if (!any) return std::nullopt;
  // The decoder drops the encoder's padding and its own delay, at most a few thousand
  // samples: this never hides a long sound.
  if (tag.trims) {
    ms -= 1000.0 * (tag.startPad + kMp3DecoderDelay) / tagRate;
    if (tag.endKnown) ms -= 1000.0 * std::max(0, tag.endPad - kMp3DecoderDelay) / tagRate;
    ms = std::max(0.0, ms);
  }
  return ms;
}

std::optional<double> wavMs(ByteView b) {
  if (b.size() < 12 || !startsWith(b, 8, "WAVE")) return std::nullopt;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = le32(b, at + 4);
    if (startsWith(b, at, "fmt ") && size >= 16 && at + 8 + 16 <= b.size()) byteRate = le32(b, at + 8 + 8);
    // The data chunk's declared size counts, not the bytes the file holds: a decoder
    // may trust the header.
    if (startsWith(b, at, "data")) return byteRate ? std::optional<double>(1000.0 * size / byteRate) : std::nullopt;
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> oggMs(ByteView b) {
  // The identification header of a Vorbis stream gives the rate; the last page's
  // granule position is the stream's length in samples.
  std::uint32_t rate = 0;
  for (std::size_t at = 0; at + 7 + 16 <= b.size() && at < 4096; ++at) {
    if (b[at] == 0x01 && startsWith(b, at + 1, "vorbis")) {
      rate = le32(b, at + 12);
      break;
    }
    if (startsWith(b, at, "OpusHead")) {
      rate = 48000;  // Opus positions count at 48 kHz whatever the input rate
      break;
    }
  }
  if (rate == 0) return std::nullopt;
  std::uint64_t last = 0;
  bool found = false;
  for (std::size_t at = b.size() >= 14 ? b.size() - 14 : 0;; --at) {
    if (startsWith(b, at, "OggS") && at + 14 <= b.size()) {
      std::uint64_t g = le32(b, at + 6) | static_cast<std::uint64_t>(le32(b, at + 10)) << 32;
      if (g != ~std::uint64_t{0}) {
        last = g;
        found = true;
        break;
      }
    }
    if (at == 0) break;
  }
  if (!found) return std::nullopt;
  return 1000.0 * static_cast<double>(last) / rate;
}

}  // namespace

std::optional<double> estimatedSoundMs(ByteView bytes) {
  if (startsWith(bytes, 0, "RIFF")) return wavMs(bytes);
  if (startsWith(bytes, 0, "OggS")) return oggMs(bytes);
  return mp3Ms(bytes);
}

}  // namespace engine
