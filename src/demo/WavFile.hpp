#pragma once
// 16-bit PCM sound in memory, read from and written to RIFF WAVE files. The generator
// pads spoken words to their minimum length and makes tones with it before encoding.
#include <cstdint>
#include <string>
#include <vector>

namespace ebook {

class WavFile {
 public:
  int sampleRate = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved

  // Reads a PCM 16-bit file; on failure returns false and says why in `error`. Sizes in
  // the header that run past the end of the file (written by a program streaming its
  // output) are cut to what the file holds.
  bool read(const std::string& path, std::string& error);
  bool write(const std::string& path, std::string& error) const;

  double lengthMs() const;
  // Appends silence until the sound lasts at least ms.
  void padToMs(double ms);
  // A soft sine tone of the given length, with short fades at both ends.
  static WavFile tone(double frequencyHz, double ms, int sampleRate = 44100, double amplitude = 0.3);
};

}  // namespace ebook
