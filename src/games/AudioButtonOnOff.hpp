#pragma once
// The small on/off button with which the teacher silences or restarts a game's song.
// It latches like a picture button whose pressed look stays after release: the up
// picture is the "on" picture, the down picture the "off" picture, and the latched
// pressed state means the song is off. While a finger rests on it the off picture shows;
// the release shows the picture of the new state.
//
// Every touch that ends after beginning on the button toggles, also one dragged far
// away (which only cancels the press look). Off: the current playback stops and the
// song-ended step is detached, so nothing restarts it. On: the song starts from its
// beginning as the new current playback, with the ended step and the volume attached.
#include <memory>
#include <string>

#include "components/MyButton.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "games/GameSong.hpp"

namespace ebook {

class AudioButtonOnOff : public MyButton {
 public:
  // How far (stage points) a held touch may leave the bounds before the press is cancelled.
  static constexpr double MAX_DRAG_DIST = 50;
  static constexpr const char* ON_PICTURE = "audio_on";
  static constexpr const char* OFF_PICTURE = "audio_off";

  // song: the game's song and its shared current playback (it may hold no sound: the
  // button then turns off and finds nothing to turn on). Without an on picture there is
  // no button: none is returned and "Texture cannot be null" traced.
  static std::shared_ptr<AudioButtonOnOff> create(GameSongPtr song, engine::TexturePtr offPicture,
                                                  const std::string& label = "", engine::TexturePtr onPicture = nullptr,
                                                  bool isAudioPlaying = true);
  AudioButtonOnOff(GameSongPtr song, engine::TexturePtr offPicture, const std::string& label, engine::TexturePtr onPicture,
                   bool isAudioPlaying);

  bool isAudioPlaying() const { return _isAudioPlaying; }
  const GameSongPtr& song() const { return _song; }
  // The latch: true shows the down (off) picture, false the up (on) picture; ends a held touch.
  bool pressed() const { return _pressed; }
  void setPressed(bool on);
  const engine::TexturePtr& upState() const { return _upState; }
  const engine::TexturePtr& downState() const { return _downState; }
  // The picture on show.
  const engine::TexturePtr& currentPicture() const;
  const std::string& text() const { return _label; }

  // Stops the current playback and releases the button; a second call does nothing.
  void unload();
  std::string className() const override { return "AudioButtonOnOff"; }

 private:
  void attachHandlers();
  void onButtonTouch(engine::TouchEvent& event);
  void onToggleTouch(engine::TouchEvent& event);
  void toggle();
  void showHeld();

  GameSongPtr _song;
  engine::TexturePtr _upState;
  engine::TexturePtr _downState;
  std::shared_ptr<engine::Sprite> _contents;
  engine::ImagePtr _background;
  engine::TextFieldPtr _textField;
  std::string _label;
  double _scaleWhenDown = 1;
  bool _isDown = false;
  bool _pressed = false;
  bool _isAudioPlaying = true;
  bool _unloaded = false;
};

using AudioButtonOnOffPtr = std::shared_ptr<AudioButtonOnOff>;

}  // namespace ebook
