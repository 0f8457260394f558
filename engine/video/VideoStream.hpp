#pragma once
// A video file played on the runtime's frame clock: its pictures in a streaming texture
// (in the renderer's own pixel format, opaque, unless the pictures have transparency:
// then RGBA), its sound through the sound mixer.
//
// Decoding runs on the main thread, in the frame loop: each frame the position moves on
// by the frame's elapsed time (while playing), and the decoder reads on until the
// picture due at that position is the one shown; only that picture is converted, once,
// straight into the texture's pixels. There is no decoder thread and no queue: the
// picture shown depends only on the position, so runs on the virtual clock are exact
// and repeatable, and a slow frame only skips pictures, never the clock. (FFmpeg may use threads of its own inside the
// decoder; they hand back frames in order.)
//
// The sound track plays from the file as a streamed sound (Sound::streamed): a worker
// thread that the opening starts reads how long it plays, so that opening a clip does
// not hold the frame, and hands back the sound, which the frame picks up; it is joined
// on close. While it plays, the sound's own feed decodes it a little ahead of the
// mixer. Until the sound is there the pictures play on their own, and the sound starts
// at the position once it is there. A headless run (no window) waits for it where it
// is needed (play, and each step while playing), so that runs on the virtual clock
// stay exact. The sound plays as one sound from the position.
//
// The position follows the frame clock; while the sound is heard through a window's
// audio device, the position follows the real clock instead whenever a frame reports
// less time than really passed (the frame loop caps a stalled frame's time), so that
// after a stall the picture catches up with the sound, which went on playing.
//
// Seeks: seek() moves at once; requestSeek() (the seek bar's) moves the position at
// once and shows the picture on a later frame, at most one real seek per
// SEEK_INTERVAL_MS, so that a drag costs a few seeks, not one per move.
//
// Events: Event::COMPLETE when the position reaches the end while playing (the stream
// then stops there, showing the last picture).
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/events/EventDispatcher.hpp"

namespace engine {

class VideoStream : public EventDispatcher, public std::enable_shared_from_this<VideoStream> {
 public:
  static constexpr double SEEK_INTERVAL_MS = 100;
  // A stalled frame further behind the real clock than this moves the picture on by a
  // seek rather than by decoding every picture in between.
  static constexpr double CATCH_UP_BY_SEEK_MS = 2000;

  // Opens the file and shows its first picture. A file that cannot be read, or whose
  // pictures are larger than a decoded picture may be (see PictureLimits), gives a
  // stream that is not open (error() says why, and a trace names the file) and plays
  // as one of length 0.
  static std::shared_ptr<VideoStream> open(const std::string& path);
  ~VideoStream() override;
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  bool isOpen() const { return _open; }
  const std::string& error() const { return _error; }
  const std::string& path() const { return _path; }
  bool hasVideo() const;
  // Whether the file has a sound track (known at opening; the sound itself may still
  // be on its way, see soundReady).
  bool hasAudio() const { return _audioTrack; }
  bool soundReady() const { return static_cast<bool>(_sound); }
  // Waits for the worker and takes its sound (tests, and headless runs).
  void waitForSound();
  // The picture size in pixels (0 without a picture track).
  int width() const { return _width; }
  int height() const { return _height; }
  double durationMs() const { return _duration; }
  // One picture's time (1000 / frame rate).
  double frameDurationMs() const { return _frameMs; }

  // The current picture; none without a picture track.
  const TexturePtr& texture() const { return _texture; }

  // Plays from the position (from the start again once the end was reached).
  void play();
  void pause();
  // Pauses and goes back to the first picture.
  void stop();
  // Moves to a time (clamped to the length) and shows the picture due there.
  void seek(double ms);
  // Moves the position to a time at once; the picture follows on a later frame.
  void requestSeek(double ms);
  bool seekPending() const { return _seekPending; }
  bool isPlaying() const { return _playing; }
  bool isEnded() const { return _ended; }
  double position() const { return _position; }
  double volume() const { return _volume; }
  void setVolume(double v);

  // The picture shown: its time in milliseconds and its number (time over picture
  // time, rounded); -1 before the first.
  double shownFrameTime() const { return _shownMs; }
  std::int64_t shownFrameIndex() const;

  // Stops and lets go of the file; the last picture stays in the texture.
  void close();
  bool isClosed() const { return _closed; }

  // Moves the clock on by ms (the runtime's frame does this while a runtime is current).
  void advance(double ms);

  // The real clock in milliseconds that a playing sound follows; by default the steady
  // clock on a window and none headless (the frame clock alone). Tests set their own.
  using Clock = std::function<double()>;
  static void setRealClock(Clock clock);

  // What decoding cost so far (benchmarks).
  struct Stats {
    std::int64_t framesDecoded = 0;
    std::int64_t framesShown = 0;
    double decodeMs = 0;   // reading and decoding
    double convertMs = 0;  // converting shown pictures to the texture's format
    std::int64_t seeks = 0;  // real seeks in the file
  };
  const Stats& stats() const { return _stats; }

 private:
  struct Codec;
  VideoStream() = default;
  bool openVideo(std::string& error);
  void openAudio();
  // Takes the worker's sound when it is done (or waits for it).
  void collectSound(bool wait);
  // Headless runs wait for the sound where it is needed.
  bool waitsForSound() const;
  // Each frame: the sound when it came, a requested seek when due, the clock.
  void step(double ms);
  bool decodeOne(bool& gotFrame);
  // Shows the picture due at the position, from the key picture before it.
  void seekPicture();
  void showUpTo(double ms);
  void convertShown();
  void startSound();
  void stopSound();

  std::string _path;
  std::string _error;
  bool _open = false;
  bool _refused = false;  // pictures over the decoding limits
  bool _closed = false;
  int _width = 0, _height = 0;
  double _duration = 0;
  double _frameMs = 40;
  double _position = 0;
  double _volume = 1;
  bool _playing = false;
  bool _ended = false;
  double _shownMs = -1;
  std::unique_ptr<Codec> _codec;
  std::shared_ptr<TextureRoot> _root;
  TexturePtr _texture;
  SoundPtr _sound;
  SoundChannelPtr _channel;
  bool _audioTrack = false;
  std::future<SoundPtr> _soundWork;
  std::shared_ptr<std::atomic<bool>> _cancelSound;
  bool _seekPending = false;
  double _sinceSeek = SEEK_INTERVAL_MS;
  double _lastRealMs = -1;
  std::uint64_t _stepper = 0;
  Stats _stats;
};

using VideoStreamPtr = std::shared_ptr<VideoStream>;

}  // namespace engine
