/*
 * Converts between RIFF WAVE files and the interleaved 16-bit samples held in a WavFile, and
 * measures, pads and synthesises such sound. read walks the chunks of a file loaded whole, while
 * write builds the whole file in a string before opening the target. The byte helpers assemble and
 * split numbers by shifts, so the little-endian layout does not depend on the machine's own byte
 * order.
 */
#include "demo/WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ebook {
namespace {
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

bool WavFile::read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
    error = path + " is not a WAVE file";
    return false;
  }
  // The format has to come before the data, since the samples are taken only once it is known to
  // be 16-bit PCM.
  bool haveFormat = false;
  std::size_t pos = 12;
  while (pos + 8 <= data.size()) {
    const unsigned char* chunk = data.data() + pos;
    std::size_t size = le32(chunk + 4);
    std::size_t body = pos + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap below zero.
    std::size_t available = data.size() - body;
    if (size > available) size = available;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      std::uint16_t format = le16(data.data() + body);
      channels = le16(data.data() + body + 2);
      sampleRate = static_cast<int>(le32(data.data() + body + 4));
      std::uint16_t bits = le16(data.data() + body + 14);
      if (format != 1 || bits != 16 || channels < 1 || sampleRate <= 0) {
        error = path + " is not 16-bit PCM";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = path + " has its data before its format";
        return false;
      }
      // An odd last byte is dropped: 7 bytes give 3 samples.
      samples.resize(size / 2);
      for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(le16(data.data() + body + 2 * i));
      return true;
    }
    // Chunks are padded to an even length that their size field does not count: a 5-byte chunk
    // moves pos by 8 + 5 + 1 = 14.
    pos = body + size + (size & 1);
  }
  error = path + " holds no sound data";
  return false;
}

bool WavFile::write(const std::string& path, std::string& error) const {
  std::string out;
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.append("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  put32(out, 36 + dataBytes);
  out.append("WAVEfmt ");
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 22050 Hz mono gives 44100.
  put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.append("data");
  put32(out, dataBytes);
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f || !f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

double WavFile::lengthMs() const {
  if (sampleRate <= 0 || channels <= 0) return 0;
  // Counts whole frames, one sample per channel: 44100 stereo samples at 22050 Hz are 22050
  // frames, or 1000 ms.
  return 1000.0 * static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / sampleRate;
}

void WavFile::padToMs(double ms) {
  if (ms <= lengthMs()) return;
  // Rounded up so the result is never shorter than asked: 100.01 ms at 22050 Hz is 2205.2 frames,
  // so 2206.
  std::size_t frames = static_cast<std::size_t>(std::ceil(ms * sampleRate / 1000.0));
  samples.resize(frames * static_cast<std::size_t>(channels), 0);
}

WavFile WavFile::tone(double frequencyHz, double ms, int sampleRate, double amplitude) {
  WavFile w;
  w.sampleRate = sampleRate;
  w.channels = 1;
  std::size_t n = static_cast<std::size_t>(std::ceil(std::max(0.0, ms) * sampleRate / 1000.0));
  w.samples.resize(n);
  const double fade = 0.02 * sampleRate;  // 20 ms in and out: no clicks
  const double twoPi = 6.283185307179586;
  for (std::size_t i = 0; i < n; ++i) {
    // At 44100 Hz fade is 882 samples, so the first and last samples get 1/882 of the level. A
    // tone under 40 ms never reaches full level: at 20 ms it peaks at about half.
    double env = std::min({1.0, (i + 1) / fade, (n - i) / fade});
    double v = amplitude * env * std::sin(twoPi * frequencyHz * static_cast<double>(i) / sampleRate);
    w.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767));
  }
  return w;
}

}  // namespace ebook
