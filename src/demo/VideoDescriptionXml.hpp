#pragma once
// Writes video descriptions: a `videos` element with one `video` element per entry,
// its settings as attributes and the path of the video file as its text.
#include <string>
#include <vector>

namespace ebook {

struct VideoDescriptionEntry {
  std::string path;  // as written, e.g. "../assets/videos/intro.flv"
  bool hasCaption = false;
  bool hasSkin = true;
  std::string skinName = "SkinUnderPlayStopSeekCaptionVol";
  std::string skinColor = "0x00529c";
  bool skinAutohide = false;
  bool autoRewind = true;
  int videoWidth = 1024;
  int videoHeight = 540;
  int videoX = 0;
  int videoY = 70;
  bool addShapeBG = true;
  bool addExitButton = false;
  bool autoPlay = true;
};

class VideoDescriptionXml {
 public:
  // A page object's video: skinned, rewinding, 1024 by 540 under the top bar.
  static VideoDescriptionEntry page(const std::string& path, bool captions);
  // The intro: the whole stage, no skin, no background, plays at once.
  static VideoDescriptionEntry intro(const std::string& path);
  static std::string toXml(const std::vector<VideoDescriptionEntry>& entries);
};

}  // namespace ebook
