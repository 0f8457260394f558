#pragma once
// The previous or next button of a video player with several videos: four pictures
// stacked, one shown at a time (frame 1 normal, 2 under the pointer, 3 pressed, 4
// disabled), drawn at SIZE by SIZE points. While active a click (a touch that ends on
// it) runs its action; disabled it shows frame 4 and takes no input.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class VideoStepButton : public engine::Sprite {
 public:
  static constexpr double SIZE = 23;

  // frames: the four pictures in frame order (missing ones show nothing).
  VideoStepButton(std::vector<engine::TexturePtr> frames, std::function<void()> action);

  void setActive(bool on);
  bool active() const { return _active; }
  // 1 to 4.
  int frame() const { return _frame; }
  // Lets go of the pictures and the handler.
  void release();
  std::string className() const override { return "VideoStepButton"; }

 private:
  void show(int frame);
  std::vector<engine::ImagePtr> _pictures;
  std::function<void()> _action;
  bool _active = false;
  int _frame = 4;
};

}  // namespace ebook
