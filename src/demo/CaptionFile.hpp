#pragma once
// Caption files beside captioned videos: W3C Timed Text as the video player reads it
// (root tt in the 2006 namespace, one centred white bold style, one div of p elements
// with running ids and clock-time begin and end), UTF-8 with a byte order mark.
#include <string>
#include <vector>

namespace ebook {

struct CaptionCue {
  double beginMs = 0;
  double endMs = 0;
  std::string text;
};

class CaptionFile {
 public:
  static std::string toXml(const std::vector<CaptionCue>& cues);
  // The lines spread evenly over a clip of the given length, a short gap between them.
  static std::vector<CaptionCue> spread(const std::vector<std::string>& lines, double clipMs);
  // "00:00:12.471".
  static std::string clock(double ms);
};

}  // namespace ebook
