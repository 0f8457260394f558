#pragma once
// A video on the display list: the pictures of a VideoStream fitted into an area of
// the given size, centred with their aspect ratio kept, with the play states a player
// needs. It opens its source at once and reports READY on the next frame (also when the
// file cannot be read: it then shows nothing and plays as a video of length 0), then
// starts playing when autoPlay is set.
//
// States and their events: stopped (STOPPED_STATE_ENTERED), playing
// (PLAYING_STATE_ENTERED), paused (PAUSED_STATE_ENTERED). At the end the video enters
// the stopped state (back on its first picture with autoRewind, else on its last) and
// then dispatches Event::COMPLETE.
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/video/VideoStream.hpp"

namespace engine {

class VideoPlayback : public DisplayObjectContainer {
 public:
  static constexpr const char* READY = "ready";
  static constexpr const char* PLAYING_STATE_ENTERED = "playingStateEntered";
  static constexpr const char* PAUSED_STATE_ENTERED = "pausedStateEntered";
  static constexpr const char* STOPPED_STATE_ENTERED = "stoppedStateEntered";

  enum class State { Closed, Loading, Stopped, Playing, Paused };

  VideoPlayback(double width, double height);
  ~VideoPlayback() override;

  double areaWidth() const { return _width; }
  double areaHeight() const { return _height; }
  void setSize(double width, double height);

  // Opens the file (closing any before).
  void setSource(const std::string& path);
  const std::string& source() const { return _source; }
  bool autoPlay() const { return _autoPlay; }
  void setAutoPlay(bool on) { _autoPlay = on; }
  bool autoRewind() const { return _autoRewind; }
  void setAutoRewind(bool on) { _autoRewind = on; }
  bool smoothing() const { return _smoothing; }
  void setSmoothing(bool on);

  void play();
  void pause();
  void stop();
  void seek(double ms);
  // The seek bar's seek: the position moves at once, the picture on a later frame
  // (VideoStream::requestSeek).
  void requestSeek(double ms);
  State state() const { return _state; }
  bool isPlaying() const { return _state == State::Playing; }
  double position() const { return _stream ? _stream->position() : 0; }
  double duration() const { return _stream ? _stream->durationMs() : 0; }
  double volume() const { return _volume; }
  void setVolume(double v);

  // Closes the stream; the playback shows nothing afterwards. Harmless twice.
  void close();

  const VideoStreamPtr& stream() const { return _stream; }
  // The picture of the video surface (none before a source with pictures).
  const ImagePtr& picture() const { return _picture; }

  Rect localBounds() const override { return {0, 0, _width, _height}; }
  // The area, whatever the picture covers of it.
  Rect getBounds(const DisplayObject* targetSpace) const override;
  void dispose() override;
  std::string className() const override { return "VideoPlayback"; }
  std::string describe() const override;

 private:
  void enter(State s);
  void fit();
  void onReady();
  void onComplete();

  double _width, _height;
  std::string _source;
  bool _autoPlay = false;
  bool _autoRewind = false;
  bool _smoothing = true;
  double _volume = 1;
  State _state = State::Closed;
  VideoStreamPtr _stream;
  ImagePtr _picture;
  std::uint64_t _generation = 0;
};

using VideoPlaybackPtr = std::shared_ptr<VideoPlayback>;

}  // namespace engine
