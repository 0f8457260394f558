#pragma once
// Sound playback on SDL2_mixer. A Sound is decoded audio; play() starts a channel.
// Completion ("soundComplete" on the channel) is delivered in the frame loop, on the
// main thread, and only when the sound ends by itself, never after stop().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.hpp"

namespace engine {

class Sound;

class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
 public:
  ~SoundChannel() override;
  // Milliseconds from the start of the sound.
  double position() const;
  void stop();
  double volume() const { return _volume; }
  void setVolume(double v);
  bool isPlaying() const { return _playing; }

  // Internal: advanced by the audio stepper of the frame loop.
  void advance(double ms);

 private:
  friend class Sound;
  friend class SoundMixer;
  SoundChannel() = default;
  std::shared_ptr<const Sound> _sound;
  double _start = 0;
  double _elapsed = 0;
  int _loops = 0;
  double _volume = 1;
  bool _playing = false;
  int _mixChannel = -1;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

class Sound : public std::enable_shared_from_this<Sound> {
 public:
  // A missing or broken file gives a silent sound of length 0 and a trace.
  static std::shared_ptr<Sound> fromFile(const std::string& path);
  static std::shared_ptr<Sound> fromMemory(const std::vector<std::uint8_t>& bytes, const std::string& name = "memory");
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Milliseconds.
  double length() const { return _length; }
  // loops: extra rounds after the first (0 plays once).
  SoundChannelPtr play(double startMs = 0, int loops = 0, double volume = 1);
  const std::string& name() const { return _name; }
  bool isSilent() const { return _chunk == nullptr; }
  // Stops the channels of this sound and frees the samples.
  void close();

 private:
  Sound() = default;
  friend class SoundChannel;
  friend class SoundMixer;
  std::string _name;
  double _length = 0;
  void* _chunk = nullptr;  // Mix_Chunk
  std::vector<std::uint8_t> _pcm;
};

using SoundPtr = std::shared_ptr<Sound>;

// Every channel of the program.
class SoundMixer {
 public:
  // Stops every playing channel at once; none of them reports completion.
  static void stopAll();
  static std::size_t playingCount();
};

}  // namespace engine
