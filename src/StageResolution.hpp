#pragma once
// Where the logical stage lies on the screen: viewport position (it may be a half) and
// size in pixels, the stage size in points, the maximum size and the scale.
#include <string>

namespace ebook {

class StageResolution {
 public:
  struct Record {
    double x = 0;
    double y = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    double scale = 0;  // 0 (or missing) leaves 1
    int stageWidth = 0;
    int stageHeight = 0;
  };

  StageResolution() = default;
  StageResolution(const Record& r, int maxWidth, int maxHeight);

  double x() const { return _x; }
  double y() const { return _y; }
  int viewportWidth() const { return _viewportWidth; }
  int viewportHeight() const { return _viewportHeight; }
  int stageWidth() const { return _stageWidth; }
  int stageHeight() const { return _stageHeight; }
  int maxWidth() const { return _maxWidth; }
  int maxHeight() const { return _maxHeight; }
  double scale() const { return _scale; }

  // { x:240, y:0, scale:1, viewport:1440x1080, stage:1024x768, max:2048x1536 }
  std::string toString() const;

  // Numbers in their shortest form: 0, 171.5, 1.4063.
  static std::string number(double v);

 private:
  double _x = 0;
  double _y = 0;
  int _viewportWidth = 1024;
  int _viewportHeight = 768;
  int _stageWidth = 1024;
  int _stageHeight = 768;
  int _maxWidth = 2048;
  int _maxHeight = 1536;
  double _scale = 1;
};

}  // namespace ebook
