#pragma once
// Asks whether to leave the book, over everything else. Opening it silences every sound
// of the program and stops the page's audio player; its animated scene loads from its
// folder ("exit_animation" over the atlas "exit_atlas"). Yes quits at once; no closes
// the screen and frees what it loaded. Should the scene fail to load, the screen stays
// empty and the shell's missing-file message names the file, with a Quit button: in
// full screen there is no other way out.
#include <functional>
#include <memory>
#include <string>

#include "controls/exitScreen/ExitAnimation.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class ExitScreen : public engine::Sprite {
 public:
  static constexpr const char* FOLDER = "assets/exitScreen";
  static constexpr const char* ATLAS = "exit_atlas";
  static constexpr const char* DESCRIPTION = "exit_animation";

  static std::shared_ptr<ExitScreen> create();
  ExitScreen();
  ~ExitScreen() override;

  // The no button's callback: releases the animation, its textures and the screen.
  void unload();

  // What the yes button does: the application host's exit. Tests replace it.
  static std::function<void()>& quitAction();

  const std::shared_ptr<ExitAnimation>& animation() const { return _animation; }
  bool isLoaded() const { return static_cast<bool>(_animation); }
  bool isUnloaded() const { return _unloaded; }
  const engine::AssetManagerPtr& assets() const { return _assets; }
  std::string className() const override { return "ExitScreen"; }

 private:
  void start();
  void converted();
  // The file to name when the scene could not be made.
  std::string problemFile() const;
  engine::AssetManagerPtr _assets;
  std::shared_ptr<ExitAnimation> _animation;
  bool _unloaded = false;
};

}  // namespace ebook
