#pragma once
// The sample format the mixer plays, which sounds are decoded into.

namespace engine {

// What the mixer plays: rate, channels and the sample kind.
struct MixFormat {
  int rate = 44100;
  int channels = 2;
  int bytesPerSample = 2;
  bool isFloat = false;
  int frameBytes() const { return channels * bytesPerSample; }
};

}  // namespace engine
