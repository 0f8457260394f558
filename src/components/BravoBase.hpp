#pragma once
// The celebration of one page: a white cover of the content area with a praise
// animation and a praise sound. The page builds it hidden as its topmost child; it is
// shown only through Tools::playBravo. showBravo stops the page audio if it plays,
// takes the touch handlers off every navigation bar button and, 2000 ms later, shows the
// cover, plays the sound and starts the animation from its first frame. The end of the
// sound, or a touch that ends on the shown overlay, hides it again and gives the bar's
// buttons their handlers back. One celebration at a time: a request while one waits or
// shows is ignored.
//
// The sound is one of six ("assets/bravo/sounds/bravo1.mp3" ... "bravo6.mp3"), picked
// at random when the page is built and kept for every showing on that page. The
// animation is the program's own (an atlas and a clip description in the carried
// resources folder) in the clip-animation format; it is loaded with the sound and
// added above the cover once ready. Without it the overlay shows the cover alone;
// without a sound it hides after SILENT_SHOW_MS.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Juggler.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/ClipAnimation.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class BravoBase : public engine::Sprite {
 public:
  static constexpr const char* SOUND_FOLDER = "assets/bravo/sounds";
  static constexpr const char* ATLAS = "bravo_atlas";
  static constexpr const char* DESCRIPTION = "bravo_animation";
  static constexpr double WAIT_MS = 2000;
  static constexpr double SILENT_SHOW_MS = 3000;
  static constexpr double COVER_WIDTH = 1024;
  static constexpr double COVER_HEIGHT = 582;

  enum class Phase { Hidden, Waiting, Shown };
  // The six praise sounds' names: "bravo1" ... "bravo6".
  static const std::vector<std::string>& soundNames();

  BravoBase();
  ~BravoBase() override;

  void showBravo();
  // The delayed step of showBravo: the overlay, the sound and the animation from frame 1.
  void initBravo();
  void hideBravo();
  void unload();

  const std::vector<std::string>& soundFilenames() const { return _soundFilenames; }
  const std::string& soundName() const { return _soundName; }
  Phase phase() const { return _phase; }
  const engine::ClipAnimationPtr& animation() const { return _animation; }
  const engine::SoundPtr& sound() const { return _sound; }
  const engine::SoundChannelPtr& soundChannel() const { return _channel; }
  std::string className() const override { return "BravoBase"; }

 private:
  void onLoaded();
  void stopSound();
  void cancelTimer();

  std::vector<std::string> _soundFilenames;
  std::string _soundName;
  std::shared_ptr<engine::Quad> _cover;
  engine::AssetManagerPtr _assets;
  engine::SoundPtr _sound;
  engine::SoundChannelPtr _channel;
  engine::ClipAnimationPtr _animation;
  engine::DelayedCallPtr _timer;
  Phase _phase = Phase::Hidden;
};

}  // namespace ebook
