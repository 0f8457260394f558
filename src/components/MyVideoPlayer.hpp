#pragma once
// Stand-in for the video player until the media players land. It reads the video
// description like the real one and lies on the native layer above the display list,
// but shows a dark cover over its area instead of the picture. With autoPlay it raises
// "complete" when the clip would have ended: after the length that the description's
// `duration` attribute (seconds) or the video file gives, else on the next frame, so
// that a missing or broken clip never holds anyone up.
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class MyVideoPlayer : public engine::Sprite {
 public:
  // The attributes of the description's first video.
  struct Settings {
    std::string file;  // resolved in the application folder
    bool hasCaption = false;
    bool hasSkin = false;
    std::string skinName;
    std::string skinColor;
    bool skinAutohide = false;
    bool autoRewind = false;
    double videoWidth = 0;
    double videoHeight = 0;
    double videoX = 0;
    double videoY = 0;
    bool addShapeBG = false;
    bool addExitButton = false;
    bool autoPlay = false;
    double durationSeconds = 0;  // 0: not given
  };

  static std::shared_ptr<MyVideoPlayer> create(std::shared_ptr<pugi::xml_document> description,
                                               std::optional<engine::Rect> area = std::nullopt);
  MyVideoPlayer(std::shared_ptr<pugi::xml_document> description, std::optional<engine::Rect> area);

  // Listeners of the video's own events ("complete").
  void addVideoEventListener(const std::string& type, const std::string& key, engine::Listener listener);
  void removeVideoEventListener(const std::string& type, const std::string& key);

  // Closes the video and leaves the native layer. Without the intro flag the navigation
  // bar and the toolbar's page layer come back. Safe to call again.
  void unload(bool intro = false);
  bool isOpen() const { return _open; }
  const Settings& settings() const { return _settings; }
  // Milliseconds after which "complete" comes (0: on the next frame, -1: never).
  double completeAfterMs() const { return _completeAfterMs; }
  std::string className() const override { return "MyVideoPlayer"; }

  // The host's layer above the display list (a layer on top of the stage).
  static std::shared_ptr<engine::Sprite> nativeLayer();
  // Length of a video file in milliseconds, 0 when it cannot be read.
  static double probeDurationMs(const std::string& path);

 private:
  void open();
  Settings _settings;
  engine::Rect _area;
  bool _open = false;
  double _completeAfterMs = -1;
};

}  // namespace ebook
