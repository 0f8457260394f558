#pragma once
// One named child of a clip animation: a sequence of atlas frames shown at its own
// frame rate. Frames are counted from 1. A clip that does not loop stops on its last
// frame and dispatches "complete"; a looping one goes round (and dispatches "complete"
// each time it does). Like any display object it takes touches and can show the hand
// cursor.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animatable.hpp"
#include "engine/display/Image.hpp"

namespace engine {

class ClipAnimationClip : public Image, public Animatable {
 public:
  // order: indices into frames (0-based) in the order they show; empty shows every
  // frame once in turn.
  ClipAnimationClip(std::vector<TexturePtr> frames, std::vector<int> order = {}, double fps = 24);
  static std::shared_ptr<ClipAnimationClip> create(std::vector<TexturePtr> frames, std::vector<int> order = {},
                                                   double fps = 24) {
    return std::make_shared<ClipAnimationClip>(std::move(frames), std::move(order), fps);
  }

  // Plays on from the current frame.
  void play();
  // Stays on the current frame.
  void stop();
  // Goes to a frame (clamped to 1..totalFrames) and plays on from it, or stays there.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  bool isPlaying() const { return _playing; }
  int currentFrame() const { return _current + 1; }
  int totalFrames() const { return static_cast<int>(_order.size()); }
  bool loop() const { return _loop; }
  void setLoop(bool on) { _loop = on; }
  double fps() const { return _fps; }
  void setFps(double fps);

  void advanceTime(double seconds) override;
  bool isAnimationDone() const override { return isDisposed(); }
  std::string className() const override { return "ClipAnimationClip"; }
  std::string describe() const override;

 private:
  void show(int index);
  std::vector<TexturePtr> _frames;
  std::vector<int> _order;
  double _fps = 24;
  double _elapsed = 0;
  int _current = 0;
  bool _loop = true;
  bool _playing = false;
};

using ClipAnimationClipPtr = std::shared_ptr<ClipAnimationClip>;

}  // namespace engine
