#pragma once
// The page's audio player in the navigation bar: play, pause, stop, a seek bar with a
// moving handle and a tapescript button that shows a transcript picture over the bar.
// Starting the page sound stops every other sound of the program first. Followers of
// the page sound read `state` and `audioPosition`, which is refreshed every frame while
// the sound plays.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class AudioPlayer : public engine::Sprite {
 public:
  static constexpr const char* FOLDER = "assets/audioPlayer";
  static constexpr const char* ATLAS = "AudioPlayer";
  static constexpr const char* PLAY_PREFIX = "player_play_";
  static constexpr const char* PAUSE_PREFIX = "player_pause_";
  static constexpr const char* STOP_PREFIX = "player_stop_";
  static constexpr const char* TAPESCRIPT_PREFIX = "player_tapescript_";
  static constexpr const char* SEEK_BAR = "player_seekbar";
  static constexpr const char* SEEK_HANDLE = "player_soundhandle";
  static constexpr const char* IS_STOPPED = "isStopped";
  static constexpr const char* IS_PLAYING = "isPlaying";
  static constexpr const char* IS_PAUSED = "isPaused";

  // Frames of the four buttons.
  static constexpr int ACTIVE = 0;
  static constexpr int INACTIVE = 1;
  static constexpr int CURRENT = 2;

  // Starts loading the player's folder of the application folder; the controls exist
  // once it has loaded.
  AudioPlayer(double scaleFactor = 1, bool useMipMaps = false);
  ~AudioPlayer() override;

  // Shows the player with the page's sound (not owned) and, optionally, a transcript
  // picture. State, position and the other buttons stay as they are.
  void enableAudio(engine::SoundPtr sound, engine::TexturePtr tapescript = nullptr);
  // Hides the player; the sound goes on.
  void disableAudio(bool flag = false);
  void stopAudio();
  void disableButtons();
  void enableButtons();

  bool deactivatedBtns() const { return _deactivatedBtns; }
  // "isStopped", "isPlaying", "isPaused"; empty until the pictures have loaded.
  const std::string& state() const { return _state; }
  double audioPosition() const { return _audioPosition; }
  void setAudioPosition(double ms);
  bool traceable() const { return _traceable; }
  void setTraceable(bool on) { _traceable = on; }
  void setHideSeekBar(bool hide);

  // Asked for before the sound starts: the open page's listening exercises reset their
  // audio buttons. A failure is ignored.
  std::function<void()> resetExAudioButtons;

  // The controls' touch actions, as a touch ending on them runs them.
  void playTouched();
  void pauseTouched();
  void stopTouched();
  void tapescriptTouched();
  // x in the player's own points.
  void seekTo(double localX);

  bool isBuilt() const { return _built; }
  const engine::SoundPtr& sound() const { return _sound; }
  const engine::SoundChannelPtr& channel() const { return _channel; }
  double soundLength() const { return _length; }
  const std::shared_ptr<engine::FrameClip>& playButton() const { return _play; }
  const std::shared_ptr<engine::FrameClip>& pauseButton() const { return _pause; }
  const std::shared_ptr<engine::FrameClip>& stopButton() const { return _stop; }
  const std::shared_ptr<engine::FrameClip>& tapescriptButton() const { return _tapescript; }
  const engine::ImagePtr& seekBar() const { return _bar; }
  const engine::ImagePtr& seekHandle() const { return _handle; }
  const engine::ImagePtr& tapescriptImage() const { return _tapescriptImage; }
  const engine::AssetManagerPtr& assets() const { return _assets; }

  std::string className() const override { return "AudioPlayer"; }
  std::string describe() const override;

 private:
  void onLoaded();
  std::shared_ptr<engine::FrameClip> makeButton(const std::string& prefix, const std::string& name);
  static void setButton(const std::shared_ptr<engine::FrameClip>& clip, int frame, bool active);
  static int frameOf(const std::shared_ptr<engine::FrameClip>& clip);
  void listenTouchEnd(const engine::DisplayObjectPtr& target, void (AudioPlayer::*action)());
  void play();
  void pause();
  void stop();
  void endOfSound();
  void stopPlayback();
  void moveHandle(double ms);
  void ensureStepper();
  void onFrame();
  double barWidth() const;
  double barTop() const;

  engine::AssetManagerPtr _assets;
  bool _built = false;
  engine::SoundPtr _sound;
  engine::SoundChannelPtr _channel;
  engine::ListenerId _completeListener = 0;
  double _length = 0;
  bool _hasLength = false;
  double _audioPosition = 0;
  std::string _state;
  bool _traceable = false;
  bool _deactivatedBtns = false;
  std::array<int, 4> _savedFrames{0, 0, 0, 0};
  engine::Runtime::StepperId _stepper = 0;
  engine::Runtime* _stepperRuntime = nullptr;

  engine::ImagePtr _bar;
  engine::ImagePtr _handle;
  std::shared_ptr<engine::FrameClip> _play, _pause, _stop, _tapescript;
  engine::ImagePtr _tapescriptImage;

  // What enableAudio asked for before the pictures had loaded.
  bool _pendingEnable = false;
  engine::TexturePtr _pendingTapescript;
};

}  // namespace ebook
