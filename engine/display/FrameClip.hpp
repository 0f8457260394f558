#pragma once
#include <vector>

#include "engine/anim/Animatable.hpp"
#include "engine/display/Image.hpp"

namespace engine {

// An image that steps through frames at a frame rate once it is added to a juggler.
// Frames are counted from 0. "complete" is dispatched when the last frame has shown
// its time (every time round when looping).
class FrameClip : public Image, public Animatable {
 public:
  FrameClip(std::vector<TexturePtr> frames, double fps = 12);
  static std::shared_ptr<FrameClip> create(std::vector<TexturePtr> frames, double fps = 12) {
    return std::make_shared<FrameClip>(std::move(frames), fps);
  }

  void play() { _playing = true; }
  void pause() { _playing = false; }
  void stop();
  bool isPlaying() const;
  bool loop() const { return _loop; }
  void setLoop(bool on) { _loop = on; }
  double fps() const { return _fps; }
  void setFps(double fps);
  int numFrames() const { return static_cast<int>(_frames.size()); }
  int currentFrame() const { return _current; }
  void setCurrentFrame(int index);
  const std::vector<TexturePtr>& frames() const { return _frames; }
  void addFrame(TexturePtr texture);
  void setFrameTexture(int index, TexturePtr texture);

  void advanceTime(double seconds) override;
  bool isAnimationDone() const override { return isDisposed(); }
  void dispose() override;
  std::string className() const override { return "FrameClip"; }
  std::string describe() const override;

 private:
  std::vector<TexturePtr> _frames;
  double _fps;
  double _frameTime;
  double _elapsed = 0;
  int _current = 0;
  bool _loop = true;
  bool _playing = true;
};

using FrameClipPtr = std::shared_ptr<FrameClip>;

}  // namespace engine
