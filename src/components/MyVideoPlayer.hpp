#pragma once
// The video player of the book: the intro at start, a page's video over the content
// area, the video of a video page and the flash-card videos. It plays the videos that a
// video description names (a `videos` element, one `video` element per entry, its
// settings as attributes and the file's path as its text) and lies on the native layer,
// a layer of its own on top of the stage above everything else. While it is open the
// home container takes no touches; the navigation bar, the top bar, the toolbar and the
// overlay layer stay live.
//
// create() builds and shows the player in one step, from the description's first
// entry; unload() closes it. On the large stage (2048 by 1536) the player is drawn at
// the layout's scale: its video area, and also its position and mask, are scaled by the
// stage width over 1024, so a page video fills the content area there as it does on the
// small stage.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "ScreenState.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/video/VideoCaptions.hpp"
#include "engine/video/VideoPlayback.hpp"

namespace ebook {

class VideoSkin;
class VideoStepButton;

class MyVideoPlayer : public engine::Sprite {
 public:
  static constexpr const char* SKIN_FOLDER = "assets/videoPlayer/skins/";
  static constexpr const char* SKIN_EXTENSION = ".xml";
  static constexpr const char* SUBTITLE_FONT = "VideoPlayerSubsFont";
  // The program's own pictures (the carried resources): the exit button and the eight
  // pictures of the previous and next buttons, in one atlas.
  static constexpr const char* BUTTONS_ATLAS = "video_buttons";
  static constexpr const char* EXIT_PICTURE = "video_exit";
  static constexpr const char* PREVIOUS_PREFIX = "video_prev_";  // 1..4
  static constexpr const char* NEXT_PREFIX = "video_next_";      // 1..4
  static constexpr std::uint32_t BACKGROUND_COLOUR = 0xCCCCCC;
  static constexpr double EXIT_MARGIN = 5;

  // One entry of a description.
  struct Settings {
    std::string file;  // resolved in the application folder
    bool hasCaption = false;
    bool hasSkin = false;
    std::string skinName;
    std::uint32_t skinColor = 0;
    bool skinAutohide = false;
    bool autoRewind = false;
    double videoWidth = 0;   // points on the stage (scaled on the large stage)
    double videoHeight = 0;
    double videoX = 0;
    double videoY = 0;
    bool addShapeBG = false;
    bool addExitButton = false;
    bool autoPlay = false;
  };
  // A boolean is true only for the text "true"; an absent number is 0.
  static Settings readEntry(const pugi::xml_node& video);
  // Whether a player gets an exit button: on a page or one of its panels (state above
  // 5) exactly when the page's last registered exercise is no video exercise, elsewhere
  // as the description says.
  static bool exitButtonRule(ScreenState state, bool described, const engine::DisplayObject* pageExercise);
  // The caption file beside a video: its address less the last four characters, plus ".xml".
  static std::string captionFileOf(const std::string& videoFile);

  // Builds the player from the description's first entry and puts it on the native
  // layer. The mask (the area in stage points of the layout) bounds what it draws.
  static std::shared_ptr<MyVideoPlayer> create(std::shared_ptr<pugi::xml_document> description,
                                               std::optional<engine::Rect> mask = std::nullopt);
  MyVideoPlayer(std::shared_ptr<pugi::xml_document> description, std::optional<engine::Rect> mask);
  ~MyVideoPlayer() override;

  // The mask rectangle; a colour or alpha of 0 takes the default (the shape that masks
  // is never drawn).
  void addMask(double x, double y, double width, double height, std::uint32_t color = 0xFFFFFF, double alpha = 0.1);

  // Listeners of the video's events ("complete": played to its end).
  void addVideoEventListener(const std::string& type, const std::string& key, engine::Listener listener);
  void removeVideoEventListener(const std::string& type, const std::string& key);

  // Closes the player. Without the intro flag the navigation bar's exercise buttons get
  // their handlers back, the audio player's buttons come back if they were off, the
  // toolbar's page layer shows and the video button is "enabled". The home container
  // takes touches again in every case. Harmless twice.
  void unload(bool intro = false);

  bool isOpen() const { return _open; }
  const Settings& settings() const { return _settings; }
  int currVideo() const { return _currVideo; }
  int totalVideos() const { return _totalVideos; }
  const std::optional<engine::Rect>& maskRect() const { return _mask; }
  // The layout's scale on the stage (1, or 2 on the large stage).
  double layoutScale() const { return _k; }

  const engine::VideoPlaybackPtr& playback() const { return _playback; }
  const engine::VideoCaptionsPtr& captions() const { return _captions; }
  const std::shared_ptr<VideoSkin>& skin() const { return _skin; }
  const std::shared_ptr<engine::Quad>& background() const { return _background; }
  const engine::ImagePtr& exitButton() const { return _exit; }
  const std::shared_ptr<VideoStepButton>& previousButton() const { return _previous; }
  const std::shared_ptr<VideoStepButton>& nextButton() const { return _next; }

  // Moves to the next (1) or previous (-1) entry, as the step buttons do.
  void step(int direction);

  std::string className() const override { return "MyVideoPlayer"; }

  // The host's layer above the display list: a layer on top of the stage.
  static std::shared_ptr<engine::Sprite> nativeLayer();

 private:
  void initializeVideo();
  void show();
  void onReady();
  void addCaptions();
  void makeStepButtons();
  void updateStepButtons();
  void applyEntry(int index);

  std::shared_ptr<pugi::xml_document> _description;
  Settings _settings;
  int _currVideo = 0;
  int _totalVideos = 0;
  double _k = 1;
  std::optional<engine::Rect> _mask;
  std::uint32_t _maskColor = 0xFFFFFF;
  double _maskAlpha = 0.1;
  bool _open = false;
  bool _released = false;
  std::shared_ptr<engine::Quad> _background;
  engine::VideoPlaybackPtr _playback;
  engine::VideoCaptionsPtr _captions;
  bool _captionFieldStyled = false;
  std::shared_ptr<VideoSkin> _skin;
  engine::ImagePtr _exit;
  std::shared_ptr<VideoStepButton> _previous, _next;
};

}  // namespace ebook
