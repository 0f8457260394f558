#pragma once
// Small pieces the listening exercises share: a button clip of an atlas's frames, taps
// that act when a touch ends on an item, and the outline drawn round a text box while a
// page is being laid out (showTextFieldBorder).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"

namespace ebook {

class PresentationItems {
 public:
  // A clip of the frames that does not play: frame 0, at x, y, its width and height
  // multiplied by the scale; none without frames.
  static std::shared_ptr<engine::FrameClip> buttonClip(const std::vector<engine::TexturePtr>& frames, double x, double y,
                                                       double scale, const std::string& name);
  // Shows a frame of the clip (the last one when it has fewer).
  static void showFrame(engine::FrameClip* clip, int frame);
  static int frameOf(const engine::FrameClip* clip) { return clip ? clip->currentFrame() : -1; }

  // The item acts when a touch on it ends; the hand cursor shows while it listens.
  static void listenTaps(engine::DisplayObject& item, const std::string& key, std::function<void()> onTap);
  static void stopTaps(engine::DisplayObject& item, const std::string& key);
  static bool listensTaps(const engine::DisplayObject& item, const std::string& key);

  // Four thin quads round the box.
  static std::vector<engine::DisplayObjectPtr> border(double x, double y, double width, double height);
};

}  // namespace ebook
