#pragma once
// The control bar under a video, drawn from a skin file: an atlas (XML and picture) in
// the skins folder. "SkinUnderPlayStopSeekCaptionVol" names what it holds: under the
// video, play and pause (one button that swaps), stop, a seek bar with its handle, a
// captions switch and the volume (a mute button and a level bar). The bar is filled
// with the skin colour; a skin file without some picture simply lacks that control.
//
// Input acts when a touch ends on a control; the seek bar and the level bar also follow
// a touch that moves along them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/video/VideoCaptions.hpp"
#include "engine/video/VideoPlayback.hpp"

namespace ebook {

class VideoSkin : public engine::Sprite {
 public:
  static constexpr double BAR_HEIGHT = 36;
  // The pictures a skin atlas holds.
  static constexpr const char* PLAY = "skin_play";
  static constexpr const char* PAUSE = "skin_pause";
  static constexpr const char* STOP = "skin_stop";
  static constexpr const char* SEEK_TRACK = "skin_seekTrack";
  static constexpr const char* SEEK_HANDLE = "skin_seekHandle";
  static constexpr const char* CAPTIONS_ON = "skin_captionsOn";
  static constexpr const char* CAPTIONS_OFF = "skin_captionsOff";
  static constexpr const char* VOLUME = "skin_volume";
  static constexpr const char* MUTE = "skin_mute";
  static constexpr const char* VOLUME_TRACK = "skin_volumeTrack";
  // Room left free at the bar's left for a player's previous and next buttons.
  static constexpr double SEEK_LEFT = 144;

  // Reads the skin atlas file; none when it cannot be read (the player goes without).
  static engine::TextureAtlasPtr load(const std::string& path);

  VideoSkin(engine::TextureAtlasPtr atlas, double width, std::uint32_t colour, std::shared_ptr<engine::VideoPlayback> playback,
            std::shared_ptr<engine::VideoCaptions> captions);
  ~VideoSkin() override;

  // Follows the playback's state and position (every frame while on the stage).
  void update();
  void release();

  const engine::ImagePtr& playButton() const { return _play; }
  const engine::ImagePtr& pauseButton() const { return _pause; }
  const engine::ImagePtr& stopButton() const { return _stop; }
  const engine::ImagePtr& seekTrack() const { return _seekTrack; }
  const engine::ImagePtr& seekHandle() const { return _seekHandle; }
  const engine::ImagePtr& captionsButton() const { return _captions; }
  const engine::ImagePtr& volumeButton() const { return _volume; }
  const engine::ImagePtr& volumeTrack() const { return _volumeTrack; }
  std::string className() const override { return "VideoSkin"; }

 private:
  engine::ImagePtr picture(const char* name, double x, double centreY);
  void onEnded(const engine::DisplayObjectPtr& target, void (VideoSkin::*action)());
  void onSlide(const engine::ImagePtr& track, void (VideoSkin::*action)(double fraction));
  void togglePlay();
  void stopPressed();
  void toggleCaptions();
  void toggleMute();
  void seekTo(double fraction);
  void volumeTo(double fraction);

  engine::TextureAtlasPtr _atlas;
  double _width;
  std::weak_ptr<engine::VideoPlayback> _playback;
  std::weak_ptr<engine::VideoCaptions> _captionsComponent;
  std::shared_ptr<engine::Quad> _background;
  engine::ImagePtr _play, _pause, _stop, _seekTrack, _seekHandle, _captions, _volume, _volumeTrack;
  std::shared_ptr<engine::Quad> _volumeLevel;
  double _volumeBeforeMute = 1;
};

}  // namespace ebook
