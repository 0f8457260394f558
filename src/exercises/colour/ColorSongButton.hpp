#pragma once
// The on/off button of the colouring picture's background song: the on picture while
// the song plays, the off picture while it is off or while a finger rests on it. A touch
// that began on it toggles when it ends, wherever it ends.
#include <functional>
#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class ColorSongButton : public engine::Sprite {
 public:
  // onToggle gets the new state (true: the song is on).
  ColorSongButton(const engine::TexturePtr& offPicture, const engine::TexturePtr& onPicture,
                  std::function<void(bool)> onToggle, bool playing = true);

  bool isAudioPlaying() const { return _playing; }
  void unload();
  std::string className() const override { return "ColorSongButton"; }

 private:
  void showState(bool pressed);
  engine::ImagePtr _off;
  engine::ImagePtr _on;
  std::function<void(bool)> _onToggle;
  bool _playing;
};

using ColorSongButtonPtr = std::shared_ptr<ColorSongButton>;

}  // namespace ebook
