#pragma once
// A small animation format: an atlas plus an XML description of named child clips,
// each a frame sequence from the atlas with its own frame rate and loop flag, stacked
// in the order the description lists them (the first at the bottom).
//
//   <clipAnimation name="exit" fps="24">
//     <clip name="scene" frames="exit_scene"/>
//     <clip name="kids_eyes_mc" frames="exit_eyes_" order="1,2,3,2" fps="6" loop="true"
//           playing="true" x="300" y="210"/>
//     <clip name="yes_btn" frames="exit_yes_" loop="false" x="620" y="560"/>
//   </clipAnimation>
//
// frames: the atlas regions named by the text followed by a frame index ("exit_eyes_1",
// "exit_eyes_2" ...; see indexedFrameNames), or the one region named exactly so.
// order: the frames to show, counted from 1 (default: each once, in index order).
// fps: the clip's rate (default: the animation's, default 24). loop: default true.
// playing: whether it plays from the start (default false: it waits on frame 1).
// x, y, visible, alpha: its place and look.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/anim/Animatable.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/ClipAnimationClip.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

// Where a description finds its frames.
struct ClipAnimationTextures {
  std::function<std::vector<std::string>(const std::string& prefix)> names;
  std::function<TexturePtr(const std::string& name)> texture;

  static ClipAnimationTextures fromAssets(const AssetManager& assets);
  static ClipAnimationTextures fromAtlas(const TextureAtlas& atlas);
};

class ClipAnimation : public Sprite, public Animatable {
 public:
  static constexpr const char* ROOT = "clipAnimation";

  // Builds the animation from a description. frameRate > 0 replaces the description's
  // own rate for clips that give none. With addToJuggler the runtime's animation clock
  // drives it until it is disposed. None, with the reason in error, when the
  // description is not one or names frames the textures lack.
  static std::shared_ptr<ClipAnimation> create(const pugi::xml_node& description, const ClipAnimationTextures& textures,
                                               std::string& error, double frameRate = -1, bool addToJuggler = true);
  // The description is the XML document `descriptionName` of the asset manager.
  static std::shared_ptr<ClipAnimation> fromAssets(const AssetManager& assets, const std::string& descriptionName,
                                                   std::string& error, double frameRate = -1,
                                                   bool addToJuggler = true);

  // A child clip by the name the description gives it, or none.
  ClipAnimationClipPtr getChildClip(const std::string& name) const;
  const std::vector<ClipAnimationClipPtr>& clips() const { return _clips; }
  const std::string& animationName() const { return _animationName; }
  double fps() const { return _fps; }

  // Advances every child clip.
  void advanceTime(double seconds) override;
  bool isAnimationDone() const override { return isDisposed(); }
  std::string className() const override { return "ClipAnimation"; }

 private:
  std::string _animationName;
  double _fps = 24;
  std::vector<ClipAnimationClipPtr> _clips;
};

using ClipAnimationPtr = std::shared_ptr<ClipAnimation>;

}  // namespace engine
