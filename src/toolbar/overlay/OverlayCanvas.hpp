#pragma once
// The lower child of an overlay: under the pencil, marker and eraser it turns each
// touch into a stroke of the overlay's history, and it shows the strokes of the
// history's shown range. Its render texture holds nothing of its own: it is cleared
// and drawn again from the history at every change, so undo, redo, clear and a
// rebuilt screen only change the history, and a lost GPU context is made good by
// drawing again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Image.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/events/TouchEvent.hpp"
#include "toolbar/overlay/BandPicture.hpp"

namespace ebook::toolbar {

class Overlay;
class Stroke;

class OverlayCanvas : public engine::Sprite {
 public:
  static std::shared_ptr<OverlayCanvas> create(int appWidth, int appHeight, int canvasYOffset, int canvasLength,
                                               Overlay* overlay);
  OverlayCanvas(int appWidth, int appHeight, int canvasYOffset, int canvasLength, Overlay* overlay);

  // What one frame draws of a redraw, in Stroke::drawCost units (some 10 ms of the
  // software renderer). A redraw that costs more goes on over the next frames; a stroke
  // that costs more is cut into pieces of its triangles, drawn over several frames to
  // the same picture, so neither a crowded screen nor one long stroke holds the window
  // (nor a stop signal).
  static constexpr double DRAW_BUDGET_PER_FRAME = 1e7;

  // Draws the shown strokes of the history again (all of them now, or the first ones now
  // and the rest over the next frames).
  void update();
  // Strokes of the last redraw are still to be drawn at the next frames.
  bool drawPending() const { return _next >= 0; }
  // What the last step of a redraw (the call to update, or one frame after it) drew, in
  // Stroke::drawCost units with what erasing and layers read back.
  double spentLastStep() const { return _spentThisStep; }
  // The texture's content was lost with the GPU context and the context is back:
  // draws again after 100 ms.
  void onContextRestored();
  void destroy();

  // The texture is made when a stroke is first drawn (or the texture is asked for): a
  // canvas that never shows a stroke has none.
  const engine::RenderTexturePtr& renderTexture() {
    ensureTexture();
    return _texture;
  }
  bool hasTexture() const { return static_cast<bool>(_texture); }
  std::shared_ptr<engine::Image> picture() const { return _picture; }
  // Thickness by weight key and tool ("Pencil", "Marker", "Eraser"); colour by key.
  static double thicknessFor(const std::string& tool, const std::string& weightKey);
  static std::uint32_t colourFor(const std::string& colourKey);
  std::string className() const override { return "OverlayCanvas"; }

 private:
  void onTouch(engine::TouchEvent& e);
  // Makes the texture, cleared, and shows it (once; nothing after destroy).
  void ensureTexture();
  bool showsAStroke() const;
  void drawStroke(Stroke& stroke);
  // Draws the next strokes of the redraw within the frame's budget; schedules the rest.
  void drawSome();
  // Draws the stroke, or its next piece, within what is left of the frame's budget;
  // false when the rest waits for the next frame.
  bool drawWithin(Stroke& stroke, int index, double& budget);
  void spend(double cost, double& budget);
  void stopDrawing();
  Overlay* _overlay;
  int _width, _length;
  engine::RenderTexturePtr _texture;
  std::shared_ptr<BandPicture> _picture;
  double _pixelScale = 1;
  std::shared_ptr<Stroke> _current;
  double _markerY = 0;
  bool _destroyed = false;
  int _next = -1;               // the history index the redraw goes on from, or -1
  std::size_t _nextTriangle = 0;  // and the triangle of that stroke
  double _spentThisStep = 0;
  bool _drewThisStep = false;
  std::uint64_t _stepper = 0;   // the frame step that goes on with it
};

using OverlayCanvasPtr = std::shared_ptr<OverlayCanvas>;

}  // namespace ebook::toolbar
