/*
 * Steps an image through its frames as time is fed in. _current is a position in _order, whose
 * entries index _frames, so one frame can show several times in a round. The constructor drops
 * entries out of range, which lets show index without checking.
 */
#include "engine/display/ClipAnimationClip.hpp"

#include <algorithm>

namespace engine {

// The base class is built first, so it reads the front frame before the list is moved away.
ClipAnimationClip::ClipAnimationClip(std::vector<TexturePtr> frames, std::vector<int> order, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _order(std::move(order)) {
  if (_order.empty())
    for (int i = 0; i < static_cast<int>(_frames.size()); ++i) _order.push_back(i);
  _order.erase(std::remove_if(_order.begin(), _order.end(),
                              [this](int i) { return i < 0 || i >= static_cast<int>(_frames.size()); }),
               _order.end());
  setFps(fps);
  show(0);
}

void ClipAnimationClip::setFps(double fps) { _fps = fps > 0 ? fps : 24; }

void ClipAnimationClip::show(int index) {
  if (_order.empty()) return;
  _current = std::clamp(index, 0, totalFrames() - 1);
  setTexture(_frames[_order[_current]]);
}

void ClipAnimationClip::play() { _playing = totalFrames() > 0; }

void ClipAnimationClip::stop() { _playing = false; }

void ClipAnimationClip::gotoAndPlay(int frame) {
  show(frame - 1);
  _elapsed = 0;
  play();
}

void ClipAnimationClip::gotoAndStop(int frame) {
  show(frame - 1);
  _elapsed = 0;
  stop();
}

void ClipAnimationClip::advanceTime(double seconds) {
  if (!_playing || isDisposed() || _order.empty()) return;
  auto guard = weak_from_this().lock();
  const double frameTime = 1.0 / _fps;
  _elapsed += seconds;
  // A little slack so that frame times added up from many short steps still land.
  while (_playing && _elapsed + 1e-9 >= frameTime) {
    // The remainder carries over: at 10 fps a step of 0.25 s advances two frames and keeps 0.05 s.
    _elapsed -= frameTime;
    if (_current < totalFrames() - 1) {
      show(_current + 1);
    } else if (_loop) {
      show(0);
      dispatchEventWith(Event::COMPLETE);
    } else {
      // State is settled before the event goes out, so a listener that calls gotoAndPlay(1) is not
      // undone afterwards.
      _playing = false;
      _elapsed = 0;
      dispatchEventWith(Event::COMPLETE);
    }
  }
}

std::string ClipAnimationClip::describe() const {
  return "frame=" + std::to_string(currentFrame()) + "/" + std::to_string(totalFrames()) + (_playing ? " playing" : "");
}

}  // namespace engine
