/*
 * A start marker that is itself a frame clip, stopped on frame 0 and centred on its point;
 * setClicked shows frame 1 only if that frame exists.
 */
#include "exercises/match/MatchingStartObject.hpp"

namespace ebook {

MatchingStartObject::MatchingStartObject(std::vector<engine::TexturePtr> frames, int index, double x, double y, double scale)
    : engine::FrameClip(std::move(frames), 12), i(index) {
  setName("match_start_" + std::to_string(i));
  setLoop(false);
  stop();
  setCurrentFrame(0);
  alignPivotCenter();
  setPosition(x, y);
  setScale(scale);
}

void MatchingStartObject::setClicked(bool on) {
  _clicked = on;
  if (numFrames() > 1) setCurrentFrame(on ? 1 : 0);
}

}  // namespace ebook
