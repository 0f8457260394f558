#pragma once
// Captions over a video: the timed-text file beside it, shown in one text field at the
// bottom of the video's area, the caption due at the playback position. The field is
// made when the file has been read and holds captions; FIELD_CREATED then hands it to
// the owner (Event::data holds the TextFieldPtr), who may set its format; the styles
// of the file (colour, weight, size, alignment of the style the captions use) are laid
// over that format afterwards. A missing or unreadable file shows nothing.
//
// Two switches decide whether captions show: showCaptions (the player shows them while
// the video plays and hides them when it stops) and enabled (the viewer's own
// captions button); both must be on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "engine/video/Captions.hpp"
#include "engine/video/VideoPlayback.hpp"

namespace engine {

class VideoCaptions : public DisplayObjectContainer {
 public:
  static constexpr const char* FIELD_CREATED = "captionFieldCreated";
  static constexpr double MARGIN = 20;
  static constexpr double FIELD_HEIGHT = 110;

  VideoCaptions();
  ~VideoCaptions() override;

  // Follows the playback's position and lies over its area.
  void attach(const std::shared_ptr<VideoPlayback>& playback);
  // Reads the caption file.
  void setSource(const std::string& path);
  const std::string& source() const { return _source; }
  bool hasCaptions() const { return _captions && !_captions->empty(); }

  bool showCaptions() const { return _show; }
  void setShowCaptions(bool on);
  bool enabled() const { return _enabled; }
  void setEnabled(bool on);

  const TextFieldPtr& captionField() const { return _field; }
  // The caption due now ("" when none).
  const std::string& currentText() const { return _current; }
  // Brings the text up to the playback's position (the frame loop does it).
  void update();

  void dispose() override;
  std::string className() const override { return "VideoCaptions"; }

 private:
  // The look the file gives its captions.
  struct FileStyle {
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<double> size;
    std::optional<HAlign> align;
  };
  void readStyle(const std::string& path);
  void createField();
  void applyVisibility();

  std::weak_ptr<VideoPlayback> _playback;
  std::string _source;
  std::optional<Captions> _captions;
  FileStyle _style;
  TextFieldPtr _field;
  std::string _current;
  bool _show = false;
  bool _enabled = true;
  std::uint64_t _stepper = 0;
};

using VideoCaptionsPtr = std::shared_ptr<VideoCaptions>;

}  // namespace engine
