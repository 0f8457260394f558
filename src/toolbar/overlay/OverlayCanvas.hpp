#pragma once
// The lower child of an overlay: under the pencil, marker and eraser it turns each
// touch into a stroke of the overlay's history, and it shows the strokes of the
// history's shown range. Its render texture holds nothing of its own: it is cleared
// and drawn again from the history at every change, so undo, redo, clear and a
// rebuilt screen only change the history, and a lost GPU context is made good by
// drawing again.
#include <map>
#include <memory>
#include <string>

#include "engine/display/Image.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook::toolbar {

class Overlay;
class Stroke;

class OverlayCanvas : public engine::Sprite {
 public:
  static std::shared_ptr<OverlayCanvas> create(int appWidth, int appHeight, int canvasYOffset, int canvasLength,
                                               Overlay* overlay);
  OverlayCanvas(int appWidth, int appHeight, int canvasYOffset, int canvasLength, Overlay* overlay);

  // Draws the shown strokes of the history again.
  void update();
  // The texture's content was lost with the GPU context and the context is back:
  // draws again after 100 ms.
  void onContextRestored();
  void destroy();

  const engine::RenderTexturePtr& renderTexture() const { return _texture; }
  const std::shared_ptr<engine::Image>& picture() const { return _picture; }
  // Thickness by weight key and tool ("Pencil", "Marker", "Eraser"); colour by key.
  static double thicknessFor(const std::string& tool, const std::string& weightKey);
  static std::uint32_t colourFor(const std::string& colourKey);
  std::string className() const override { return "OverlayCanvas"; }

 private:
  void onTouch(engine::TouchEvent& e);
  void drawStroke(Stroke& stroke);
  Overlay* _overlay;
  int _width, _length;
  engine::RenderTexturePtr _texture;
  std::shared_ptr<engine::Image> _picture;
  std::shared_ptr<Stroke> _current;
  double _markerY = 0;
  bool _destroyed = false;
};

using OverlayCanvasPtr = std::shared_ptr<OverlayCanvas>;

}  // namespace ebook::toolbar
