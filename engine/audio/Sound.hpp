#pragma once
// Sound playback on SDL2_mixer. A Sound is decoded audio; play() starts a channel.
// Completion ("soundComplete" on the channel) is delivered in the frame loop, on the
// main thread, and only when the sound ends by itself, never after stop().
//
// Time: a channel's position and its completion follow the runtime's frame clock, so a
// run on the virtual clock is exact and repeatable; the samples themselves are mixed by
// SDL_mixer (the dummy audio driver when there is no device). A channel keeps playing
// "logically" when every mixer channel is busy: position and completion stay right, only
// that playback is not heard.
//
// Ownership: a playing channel is held by the mixer, so play() may be fired and
// forgotten; a channel holds its sound, so the samples outlive every playback of them.
// A channel played while a runtime is current is tied to that runtime: when the runtime
// goes away the channel stops (without completion).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.hpp"

namespace engine {

class Sound;
class SoundFeed;

class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
 public:
  ~SoundChannel() override;
  // Milliseconds from the start of the sound (within the current round when looping).
  // Frozen where it was when the channel stopped; the sound's length once it completed.
  double position() const;
  // Ends the playback at once; no completion follows. Harmless when already stopped.
  void stop();
  double volume() const { return _volume; }
  // 0 (silent) to 1 (full), applied to the playing samples at once.
  void setVolume(double v);
  bool isPlaying() const { return _playing; }
  const std::shared_ptr<const Sound>& sound() const { return _sound; }
  // Whether this playback is being mixed (false when the mixer had no free channel, no
  // audio is open, or the sound is silent).
  bool isAudible() const { return _mixChannel >= 0; }

  // Internal: advanced by the audio stepper of the frame loop.
  void advance(double ms);
  // Whether the playback comes to the end of a round within the given milliseconds:
  // the frame loop then keeps a frame every refresh, so the next round and the
  // completion (which may start another sound) come on time.
  bool endsWithin(double ms) const;

 private:
  friend class Sound;
  friend class SoundMixer;
  SoundChannel() = default;
  // Starts mixing round `_round` (the first round from `_start`, later ones from 0).
  void startMixing();
  // A streamed sound: a feed decodes it for a channel playing silence it replaces.
  void startFeed();
  // Lets go of the mixer channel: halted at once (stop) or faded out briefly (natural end).
  void releaseMixing(bool halt);
  // The mixer gave this playback's channel to another one (this one ended for real).
  void forgetMixing();
  void finish(bool completed);

  std::shared_ptr<const Sound> _sound;
  double _start = 0;
  double _elapsed = 0;
  int _loops = 0;
  int _round = 0;
  double _volume = 1;
  bool _playing = false;
  bool _completed = false;
  int _mixChannel = -1;
  void* _view = nullptr;  // Mix_Chunk over the samples from the start offset
  std::shared_ptr<SoundFeed> _feed;  // a streamed sound's decoding
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

class Sound : public std::enable_shared_from_this<Sound> {
 public:
  // MP3, WAV or OGG. A missing or broken file gives a silent sound of length 0 and a
  // trace. A silent sound still plays: its channel completes on the next frame. A file
  // that plays longer than STREAM_ABOVE_MS (told from its bytes) is streamed from the
  // file while it plays (see streamed); shorter ones are decoded whole, so one whose
  // bytes do not tell its length and that decodes to more than 200 MiB, or sounds in
  // memory that last more than 15 minutes, are refused the same way, with a trace
  // naming them.
  static constexpr double STREAM_ABOVE_MS = 30000;
  static std::shared_ptr<Sound> fromFile(const std::string& path);
  // A sound read from its file while it plays, `lengthMs` long (cut there, or padded
  // with silence when the file ends early), so the length is known before it plays and
  // what it holds in memory does not grow with it. Without a length, the file's
  // container tells it; a file without a sound track gives a silent sound of length 0.
  static std::shared_ptr<Sound> streamed(const std::string& path, std::optional<double> lengthMs = std::nullopt);
  bool isStreamed() const { return !_feedPath.empty(); }
  static std::shared_ptr<Sound> fromMemory(const std::vector<std::uint8_t>& bytes, const std::string& name = "memory");
  // fromFile and fromMemory may run on a worker thread (engine/core/WorkerPool) once
  // this was called on the event thread: the audio device then waits for the pool's
  // jobs before it closes.
  static void prepareDecoding();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Milliseconds.
  double length() const { return _length; }
  // startMs: where the first round begins (clamped to the length); loops: extra rounds
  // after the first (0 plays once), each from the beginning; volume 0..1.
  SoundChannelPtr play(double startMs = 0, int loops = 0, double volume = 1);
  const std::string& name() const { return _name; }
  bool isSilent() const { return _chunk == nullptr && _feedPath.empty(); }
  // Stops the channels of this sound (no completion) and frees the samples; the sound
  // is silent and of length 0 afterwards.
  void close();

 private:
  Sound() = default;
  friend class SoundChannel;
  friend class SoundMixer;
  // Decodes bytes (none: the file could not be read) into the mixer's format; the
  // estimate, when the bytes told one, sizes the samples beforehand.
  static std::shared_ptr<Sound> decode(const std::vector<std::uint8_t>* bytes, const std::string& name, std::optional<double> estimatedMs);
  static std::shared_ptr<Sound> refused(const std::string& name, const std::string& why);
  std::string _name;
  double _length = 0;
  void* _chunk = nullptr;  // Mix_Chunk over _samples (which the chunk does not own)
  std::vector<std::uint8_t> _samples;
  std::string _feedPath;   // a streamed sound's file
  int _frameBytes = 4;     // bytes per sample frame in the mixer's format
  int _frequency = 44100;
};

using SoundPtr = std::shared_ptr<Sound>;

// Every channel of the program.
class SoundMixer {
 public:
  // Stops every playing channel at once; none of them reports completion.
  static void stopAll();
  static std::size_t playingCount();
  // The names of the sounds playing now (a file's sound is named by its path), oldest
  // playback first: what can be heard, for tests and diagnostics.
  static std::vector<std::string> playingNames();
  // Mixer channels in use by playbacks right now (tests, diagnostics).
  static std::size_t audibleCount();
};

}  // namespace engine
