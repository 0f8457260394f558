#pragma once
// The progress loader: a half-transparent white cover of the content area with an
// eleven-frame progress picture in its centre. `setPercent` is an asset manager's
// progress callback; at a ratio of 1 it calls its owner's build step and releases
// itself.
#include <functional>
#include <memory>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class Loader : public engine::Sprite {
 public:
  explicit Loader(std::function<void()> onComplete);
  static std::shared_ptr<Loader> create(std::function<void()> onComplete) { return std::make_shared<Loader>(std::move(onComplete)); }

  void setPercent(double ratio);
  // The frame a ratio shows (0..10), or 11 for "complete".
  static int frameFor(double ratio);
  // Clears the callback and releases clip, atlas, cover and the loader; safe to repeat.
  void unload();
  int currentFrame() const { return _clip ? _clip->currentFrame() : -1; }
  const std::shared_ptr<engine::FrameClip>& clip() const { return _clip; }
  std::string className() const override { return "Loader"; }

 private:
  std::function<void()> _onComplete;
  std::shared_ptr<engine::Quad> _cover;
  std::shared_ptr<engine::FrameClip> _clip;
  engine::TextureAtlasPtr _atlas;
  bool _unloaded = false;
};

}  // namespace ebook
