#pragma once
// A long sound played from its file: a thread decodes it (FFmpeg) into the mixer's
// sample format a little ahead of what the mixer has taken, into a ring of about a
// second, and the mixer's callback takes the samples from there. A playback holds one
// feed; its memory is the ring, whatever the sound's length.
//
// A feed plays `rounds` rounds: the first from startMs, the next ones from the start,
// each exactly framesPerRound sample frames long (cut, or padded with silence when the
// file ends early), so the sound lasts exactly the length it was given before it plays.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/MixFormat.hpp"

namespace engine {

class SoundFeed {
 public:
  SoundFeed(std::string path, double startMs, int rounds, std::int64_t framesPerRound, MixFormat format);
  ~SoundFeed();
  SoundFeed(const SoundFeed&) = delete;
  SoundFeed& operator=(const SoundFeed&) = delete;

  void start();
  // Ends the decoding thread (what the ring holds can still be taken). Idempotent.
  void stop();
  // The mixer's callback: len bytes into out, silence where nothing is ready.
  void pull(std::uint8_t* out, int len);
  // Bytes the mixer took so far, and how many of them were silence for want of samples.
  std::int64_t taken() const { return _taken.load(); }
  std::int64_t starved() const { return _starved.load(); }
  // Bytes of the sound's samples the mixer took so far.
  std::int64_t delivered() const { return _delivered.load(); }
  // Whether the thread decoded everything it had to.
  bool finished() const { return _finished.load(); }

  // The playing length of a sound file in milliseconds from its container (the audio
  // track's duration, else the file's); none when it has no sound track.
  static std::optional<double> probeLengthMs(const std::string& path, std::string* error = nullptr);

 private:
  void run();
  bool round(double fromMs, std::int64_t frames);
  bool push(const std::uint8_t* data, std::size_t bytes);

  std::string _path;
  double _startMs;
  int _rounds;
  std::int64_t _framesPerRound;
  MixFormat _format;
  std::mutex _mutex;
  std::condition_variable _space;
  std::vector<std::uint8_t> _ring;
  std::size_t _head = 0, _size = 0;
  std::atomic<bool> _stop{false};
  std::atomic<bool> _finished{false};
  std::atomic<std::int64_t> _taken{0}, _starved{0}, _delivered{0};
  std::thread _thread;
};

}  // namespace engine
