/*
 * Shows loading progress by setting frames of a paused clip, then at ratio 1 runs the completion
 * callback once and unloads itself, working the same with only the cover when the atlas or its
 * frames are lacking.
 */
#include "controls/loader/Loader.hpp"

#include <cmath>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

Loader::Loader(std::function<void()> onComplete) : _onComplete(std::move(onComplete)) {
  setName("Loader");
  _cover = engine::Quad::create(1024, 582, 0xFFFFFF);
  _cover->setAlpha(0.5);
  addChild(_cover);
  _atlas = CarriedAssets::atlas(CarriedAssets::PROGRESS_ATLAS);
  if (_atlas) {
    auto frames = _atlas->getTextures(CarriedAssets::PROGRESS_PREFIX);
    if (!frames.empty()) {
      _clip = engine::FrameClip::create(frames, 12);
      _clip->setLoop(false);
      _clip->pause();
      _clip->setCurrentFrame(0);
      _clip->setPosition((1024 - _clip->width()) / 2, (582 - _clip->height()) / 2);
      addChild(_clip);
    }
  }
}

int Loader::frameFor(double ratio) {
  static const double bounds[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.98, 1.0};
  int frame = 0;
  for (double b : bounds)
    if (ratio >= b) ++frame;
  return frame;
}

void Loader::setPercent(double ratio) {
  if (std::isnan(ratio) || _unloaded) return;
  int frame = frameFor(ratio);
  if (frame <= 10) {
    if (_clip && frame < _clip->numFrames()) _clip->setCurrentFrame(frame);
    return;
  }
  auto keep = weak_from_this().lock();
  // Moved out before the call, so a setPercent made from within it cannot run it twice; if it
  // unloads the loader, the unload below returns at once.
  auto done = std::move(_onComplete);
  _onComplete = nullptr;
  if (done) done();
  unload();
}

void Loader::unload() {
  if (_unloaded) return;
  _unloaded = true;
  // Null when no shared_ptr owns the loader; its parts are then released without the sprite
  // itself.
  auto keep = weak_from_this().lock();
  guarded("Loader unload", [&] {
    _onComplete = nullptr;
    Dispose::frameClip(_clip, true);
    Dispose::atlas(_atlas);
    Dispose::displayObj(_cover);
    _clip.reset();
    _atlas.reset();
    _cover.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ", unload error");
  });
}

}  // namespace ebook
