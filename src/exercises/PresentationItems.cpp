/*
 * Builds still button clips, attaches and detaches keyed tap listeners, and makes outline quads,
 * all through static functions that keep no state.
 */
#include "exercises/PresentationItems.hpp"

#include <algorithm>

#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

std::shared_ptr<engine::FrameClip> PresentationItems::buttonClip(const std::vector<engine::TexturePtr>& frames, double x,
                                                                 double y, double scale, const std::string& name) {
  if (frames.empty()) return nullptr;
  auto clip = engine::FrameClip::create(frames);
  clip->setName(name);
  clip->setLoop(false);
  clip->pause();
  clip->setCurrentFrame(0);
  clip->setPosition(x, y);
  clip->setWidth(clip->width() * scale);
  clip->setHeight(clip->height() * scale);
  return clip;
}

void PresentationItems::showFrame(engine::FrameClip* clip, int frame) {
  // An empty clip must return here, since std::clamp needs a lower bound no greater than the
  // upper. With 3 frames, 5 shows frame 2 and -1 shows frame 0.
  if (!clip || clip->numFrames() == 0) return;
  clip->setCurrentFrame(std::clamp(frame, 0, clip->numFrames() - 1));
}

// The item stores this listener, so it captures a raw pointer: a shared one would make the item
// own itself. The key lets stopTaps() find the listener again.
void PresentationItems::listenTaps(engine::DisplayObject& item, const std::string& key, std::function<void()> onTap) {
  engine::DisplayObject* raw = &item;
  item.addEventListener(engine::TouchEvent::TOUCH, key, [raw, onTap = std::move(onTap)](engine::Event& e) {
    if (ItemChecking::endedTouch(e, raw)) onTap();
  });
  item.setUseHandCursor(true);
}

void PresentationItems::stopTaps(engine::DisplayObject& item, const std::string& key) {
  item.removeEventListener(engine::TouchEvent::TOUCH, key);
  item.setUseHandCursor(false);
}

bool PresentationItems::listensTaps(const engine::DisplayObject& item, const std::string& key) {
  return item.hasEventListener(engine::TouchEvent::TOUCH, key);
}

std::vector<engine::DisplayObjectPtr> PresentationItems::border(double x, double y, double width, double height) {
  const double t = 1;
  // The sides lie inside the box: for x 10, y 20, 100 by 50, the bottom starts at y 69 and the
  // right at x 109.
  const engine::Rect sides[] = {
      {x, y, width, t}, {x, y + height - t, width, t}, {x, y, t, height}, {x + width - t, y, t, height}};
  std::vector<engine::DisplayObjectPtr> out;
  for (const auto& r : sides) {
    auto q = engine::Quad::create(std::max(r.width, t), std::max(r.height, t), 0x000000);
    q->setPosition(r.x, r.y);
    // Untouchable, so that the outline does not take touches meant for the text under it.
    q->setTouchable(false);
    q->setName("textBorder");
    out.push_back(q);
  }
  return out;
}

}  // namespace ebook
