/*
 * Drives a VideoStream and shows its texture as a child image scaled into a fixed area. setSource
 * opens the stream and enters Loading; a delayed call then runs onReady, which enters Stopped,
 * announces READY and may start playing. Later changes go through enter, which stores the state
 * before dispatching its event, so listeners already see the new one. A listener may change the
 * state again, which is why onReady and onComplete check it afresh after dispatching.
 */
#include "engine/video/VideoPlayback.hpp"

#include <algorithm>

#include "engine/core/Runtime.hpp"

namespace engine {

namespace {
// Names the listener on the stream so that close can remove exactly that one.
constexpr const char* COMPLETE_KEY = "videoPlayback.complete";

const char* stateName(VideoPlayback::State s) {
  switch (s) {
    case VideoPlayback::State::Closed: return "closed";
    case VideoPlayback::State::Loading: return "loading";
    case VideoPlayback::State::Stopped: return "stopped";
    case VideoPlayback::State::Playing: return "playing";
    case VideoPlayback::State::Paused: return "paused";
  }
  return "";
}
}  // namespace

VideoPlayback::VideoPlayback(double width, double height) : _width(width), _height(height) { setName("VideoPlayback"); }

VideoPlayback::~VideoPlayback() {
  if (_stream) _stream->close();
}

void VideoPlayback::setSize(double width, double height) {
  _width = width;
  _height = height;
  fit();
}

void VideoPlayback::setSmoothing(bool on) {
  _smoothing = on;
  if (_picture) _picture->setSmoothing(on);
}

void VideoPlayback::setSource(const std::string& path) {
  if (isDisposed()) return;
  close();
  _source = path;
  // open returns a stream even when the file cannot be read; only its texture may be missing,
  // hence the check further down.
  _stream = VideoStream::open(path);
  _stream->setVolume(_volume);
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  _stream->addEventListener(Event::COMPLETE, COMPLETE_KEY, [weak](Event&) {
    if (auto me = std::static_pointer_cast<VideoPlayback>(weak.lock())) me->onComplete();
  });
  if (_stream->texture()) {
    _picture = Image::create(_stream->texture());
    _picture->setName("videoSurface");
    _picture->setSmoothing(_smoothing);
    addChild(_picture);
    fit();
  }
  _state = State::Loading;
  // Ties the delayed call to this source. Two calls of setSource on a new object within one frame
  // leave the first callback holding 2 while _generation is 4, so only the second reaches onReady.
  std::uint64_t generation = ++_generation;
  if (Runtime* rt = Runtime::current()) {
    rt->juggler().delayedCall(
        [weak, generation] {
          auto me = std::static_pointer_cast<VideoPlayback>(weak.lock());
          if (me && me->_generation == generation) me->onReady();
        },
        0, shared_from_this());
  }
}

Rect VideoPlayback::getBounds(const DisplayObject* targetSpace) const {
  Matrix m = getTransformationMatrix(targetSpace);
  // All four corners are mapped because under a rotation any of them can be the outermost.
  Point corners[4] = {m.apply({0, 0}), m.apply({_width, 0}), m.apply({0, _height}), m.apply({_width, _height})};
  double l = corners[0].x, t = corners[0].y, r = l, b = t;
  for (const auto& c : corners) {
    l = std::min(l, c.x);
    t = std::min(t, c.y);
    r = std::max(r, c.x);
    b = std::max(b, c.y);
  }
  return Rect(l, t, r - l, b - t).united(DisplayObjectContainer::getBounds(targetSpace));
}

void VideoPlayback::fit() {
  if (!_picture || !_stream || _stream->width() <= 0 || _stream->height() <= 0) return;
  double w = _stream->width(), h = _stream->height();
  // The smaller ratio makes the whole picture fit. A 400x400 video in a 1000x500 area gets k =
  // 1.25, is shown at 500x500 and is placed at x = 250, y = 0.
  double k = std::min(_width / w, _height / h);
  _picture->readjustSize();
  _picture->setScaleX(k * w / _picture->texture()->width());
  _picture->setScaleY(k * h / _picture->texture()->height());
  _picture->setPosition((_width - w * k) / 2, (_height - h * k) / 2);
}

void VideoPlayback::onReady() {
  if (isDisposed() || _state != State::Loading) return;
  enter(State::Stopped);
  dispatchEventWith(READY);
  // Listeners of the two events above may have started, closed or replaced the video, so autoPlay
  // acts only if it is still stopped.
  if (_autoPlay && _state == State::Stopped && _stream) play();
}

void VideoPlayback::enter(State s) {
  // Entering the current state again dispatches nothing.
  if (_state == s) return;
  _state = s;
  switch (s) {
    case State::Playing: dispatchEventWith(PLAYING_STATE_ENTERED); break;
    case State::Paused: dispatchEventWith(PAUSED_STATE_ENTERED); break;
    case State::Stopped: dispatchEventWith(STOPPED_STATE_ENTERED); break;
    default: break;
  }
}

void VideoPlayback::play() {
  if (!_stream || _state == State::Closed || _state == State::Loading) return;
  _stream->play();
  enter(State::Playing);
  // A video of length 0 (or none) ends at once.
  if (_stream->durationMs() <= 0) onComplete();
}

void VideoPlayback::pause() {
  // Playing implies an open stream, so _stream needs no check of its own.
  if (_state != State::Playing) return;
  _stream->pause();
  enter(State::Paused);
}

void VideoPlayback::stop() {
  if (!_stream || _state == State::Closed || _state == State::Loading) return;
  _stream->stop();
  enter(State::Stopped);
}

void VideoPlayback::seek(double ms) {
  if (_stream && _state != State::Closed) _stream->seek(ms);
}

void VideoPlayback::requestSeek(double ms) {
  if (_stream && _state != State::Closed) _stream->requestSeek(ms);
}

void VideoPlayback::setVolume(double v) {
  // Kept here as well, so that setSource can pass it on to the next stream.
  _volume = std::clamp(v, 0.0, 1.0);
  if (_stream) _stream->setVolume(_volume);
}

void VideoPlayback::onComplete() {
  if (isDisposed() || !_stream || _state == State::Closed) return;
  // Rewinds before the state changes, so listeners of the stopped event already find position 0.
  if (_autoRewind) _stream->seek(0);
  enter(State::Stopped);
  // A listener of the stopped event may have closed or disposed the video; COMPLETE is then not
  // sent.
  if (_state == State::Closed || isDisposed()) return;
  dispatchEventWith(Event::COMPLETE);
}

void VideoPlayback::close() {
  // Makes a delayed onReady that is still waiting useless.
  ++_generation;
  if (_stream) {
    _stream->removeEventListener(Event::COMPLETE, COMPLETE_KEY);
    _stream->close();
  }
  _stream.reset();
  if (_picture) _picture->removeFromParent(true);
  _picture.reset();
  // Set directly and not through enter, so closing dispatches no state event.
  _state = State::Closed;
}

void VideoPlayback::dispose() {
  if (isDisposed()) return;
  close();
  DisplayObjectContainer::dispose();
}

std::string VideoPlayback::describe() const {
  std::string d = std::string("state=") + stateName(_state);
  if (_stream) d += " position=" + std::to_string(static_cast<long long>(_stream->position()));
  return d;
}

}  // namespace engine
