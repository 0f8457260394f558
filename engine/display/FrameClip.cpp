/*
 * Steps an image through a list of textures as time is fed to advanceTime. Unspent time gathers in
 * _elapsed, and each full _frameTime moves _current on and swaps the texture. At the end the clip
 * wraps or stops, dispatching the completion event either way.
 */
#include "engine/display/FrameClip.hpp"

#include <algorithm>

namespace engine {

FrameClip::FrameClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)) {
  setFps(fps);
}

void FrameClip::setFps(double fps) {
  _fps = fps > 0 ? fps : 12;
  _frameTime = 1.0 / _fps;
}

void FrameClip::stop() {
  _playing = false;
  setCurrentFrame(0);
}

bool FrameClip::isPlaying() const {
  if (!_playing) return false;
  return _loop || _current < numFrames() - 1 || _elapsed < _frameTime;
}

void FrameClip::setCurrentFrame(int index) {
  // An empty list would also give the clamp below an upper bound of -1, under its lower one.
  if (_frames.empty()) return;
  _current = std::clamp(index, 0, numFrames() - 1);
  _elapsed = 0;
  setTexture(_frames[_current]);
}

void FrameClip::addFrame(TexturePtr texture) {
  _frames.push_back(std::move(texture));
  if (_frames.size() == 1) setCurrentFrame(0);
}

void FrameClip::setFrameTexture(int index, TexturePtr texture) {
  if (index < 0 || index >= numFrames()) return;
  _frames[index] = std::move(texture);
  if (index == _current) setTexture(_frames[index]);
}

void FrameClip::advanceTime(double seconds) {
  if (!_playing || _frames.empty() || isDisposed()) return;
  // Holds a shared reference, so a completion listener that drops the last outside one cannot
  // destroy the clip mid-loop.
  auto guard = weak_from_this().lock();
  _elapsed += seconds;
  int last = numFrames() - 1;
  // At 10 fps, 0.25 seconds advances two frames and leaves 0.05. Rechecking _playing lets a
  // listener stop the loop.
  while (_elapsed >= _frameTime && _playing) {
    _elapsed -= _frameTime;
    if (_current < last) {
      setTexture(_frames[++_current]);
    } else {
      // The last frame has shown its time.
      if (_loop) {
        _current = 0;
        setTexture(_frames[0]);
        dispatchEventWith(Event::COMPLETE);
      } else {
        _elapsed = _frameTime;  // stays complete
        _playing = false;
        dispatchEventWith(Event::COMPLETE);
        break;
      }
    }
  }
}

void FrameClip::dispose() {
  _frames.clear();
  _playing = false;
  Image::dispose();
}

std::string FrameClip::describe() const { return "frame=" + std::to_string(_current); }

}  // namespace engine
