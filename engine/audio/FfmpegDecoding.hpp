#pragma once
// Internal to engine/audio: one FFmpeg decoding of a sound's audio track, read from a
// file or from bytes in memory, converted to the mixer's sample format. A decoding has
// contexts of its own and takes no lock that another decoding or the audio device
// holds, so decodings on different threads run side by side and the mixer's callback
// never waits for one.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/MixFormat.hpp"

namespace engine {

// FFmpeg's contexts of one decoding, freed together.
struct Decoding {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* ctx = nullptr;
  SwrContext* swr = nullptr;
  AVPacket* pkt = nullptr;
  AVFrame* frame = nullptr;
  int index = -1;

  Decoding() = default;
  ~Decoding();
  Decoding(const Decoding&) = delete;
  Decoding& operator=(const Decoding&) = delete;

  // Opens the file's best audio track and its decoder; false, with the reason, when
  // there is none it can decode.
  bool open(const std::string& path, std::string* error);
  // The same over bytes in memory, which must outlive the decoding. Only what the bytes
  // hold is read: a container that would open other files or addresses fails.
  bool open(const std::uint8_t* data, std::size_t size, std::string* error);
  // Converts to `f` from here on. A mono track is heard at its full level on every
  // channel of the mixer.
  bool convertTo(const MixFormat& f);
  // Decodes the track while more() says so, then drains the decoder and the
  // conversion (unless more() said no). first() sees the first decoded frame before its
  // samples; emit() gets the converted samples, `frames` sample frames at a time, and
  // stops the decoding by returning false. Packets the decoder refuses are skipped.
  // False when emit() stopped it.
  using Emit = std::function<bool(const std::uint8_t* samples, int frames)>;
  bool pump(const std::function<bool()>& more, const std::function<void(const AVFrame&)>& first, const Emit& emit);

 private:
  bool openTrack(std::string* error);
  bool rebuildConversion(const AVChannelLayout& layout, int sampleFormat, int rate);
  bool convert(const AVFrame* f, const Emit& emit);
  bool receive(const std::function<void(const AVFrame&)>& first, const Emit& emit);

  // Bytes in memory read through `io`.
  struct Memory {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
  };
  static int readMemory(void* opaque, std::uint8_t* buf, int size);
  static std::int64_t seekMemory(void* opaque, std::int64_t offset, int whence);
  static int refuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
  Memory _memory;
  AVIOContext* _io = nullptr;
  std::vector<std::uint8_t> _converted;
  bool _timed = false;
  MixFormat _out;
  // What the conversion takes in.
  AVChannelLayout _inLayout{};
  int _inFormat = -1;
  int _inRate = 0;
};

}  // namespace engine
