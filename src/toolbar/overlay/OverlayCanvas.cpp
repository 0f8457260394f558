/*
 * Turns touches into strokes and paints the shown part of the overlay's history into a texture. A
 * touch starts a stroke, which enters the history at once; each move lengthens it and calls
 * update(), which clears the texture and begins the redraw. drawSome() then paints strokes in
 * history order until the frame's budget is used up, and a stepper calls it again on later frames.
 * _next and _nextTriangle hold the place to go on from, with _next at -1 when there is nothing to
 * draw. Order matters, because an eraser stroke removes what was painted before it.
 */
#include "toolbar/overlay/OverlayCanvas.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace ebook::toolbar {

namespace {
struct Weights {
  double pencil, marker, eraser;
};
// One key gives a different thickness for each tool: "drawWeight3" is 8 for the pencil, 16 for the
// marker and 12 for the eraser.
const std::map<std::string, Weights>& weights() {
  static const std::map<std::string, Weights> table{
      {"drawWeight1", {2, 8, 4}},    {"drawWeight2", {4, 12, 8}},   {"drawWeight3", {8, 16, 12}},
      {"drawWeight4", {12, 24, 18}}, {"drawWeight5", {16, 32, 32}},
  };
  return table;
}
const std::map<std::string, std::uint32_t>& colours() {
  static const std::map<std::string, std::uint32_t> table{
      {"drawColour1", 0xFF0000}, {"drawColour2", 0x23974F},  {"drawColour3", 0x00FF00},  {"drawColour4", 0x325294},
      {"drawColour5", 0x3AACE2}, {"drawColour6", 0x8000FF},  {"drawColour7", 0xFF33CC},  {"drawColour8", 0xF9ED41},
      {"drawColour9", 0xB25B40}, {"drawColour10", 0xFF9900}, {"drawColour11", 0xFFFFFF}, {"drawColour12", 0x292929},
  };
  return table;
}

// Some of a stroke's triangles, drawn as the stroke would draw them.
class StrokePiece : public engine::DisplayObject {
 public:
  // Copies three vertices a triangle, with the end not included: triangles 2 up to 4 take vertices
  // 6 to 11.
  StrokePiece(const std::vector<engine::ColorVertex>& all, std::size_t firstTriangle, std::size_t endTriangle)
      : _vertices(all.begin() + static_cast<std::ptrdiff_t>(3 * firstTriangle),
                  all.begin() + static_cast<std::ptrdiff_t>(3 * endTriangle)) {}
  engine::Rect localBounds() const override {
    // The first vertex seeds the box below, so an empty piece must leave before that.
    if (_vertices.empty()) return {};
    float l = _vertices[0].x, t = _vertices[0].y, r = l, b = t;
    for (const auto& v : _vertices) {
      l = std::min(l, v.x);
      t = std::min(t, v.y);
      r = std::max(r, v.x);
      b = std::max(b, v.y);
    }
    return {l, t, r - l, b - t};
  }
  void render(engine::Painter& painter, const engine::RenderState& state) override {
    if (!_vertices.empty()) painter.drawTriangles(_vertices, state);
  }
  std::string className() const override { return "StrokePiece"; }

 private:
  std::vector<engine::ColorVertex> _vertices;
};

// What reading back and writing again the pixels under an area costs (erasing, and
// putting a see-through layer down), in the units of Stroke::drawCost.
double areaCost(const engine::Rect& r) { return (std::max(r.width, 0.0) + 1) * (std::max(r.height, 0.0) + 1); }
}  // namespace

// An unknown weight key or a tool that does not draw gives 0.
double OverlayCanvas::thicknessFor(const std::string& tool, const std::string& weightKey) {
  auto it = weights().find(weightKey);
  if (it == weights().end()) return 0;
  if (tool == Toolbar::TOOL_PENCIL) return it->second.pencil;
  if (tool == Toolbar::TOOL_MARKER) return it->second.marker;
  if (tool == Toolbar::TOOL_ERASER) return it->second.eraser;
  return 0;
}

// An unknown key gives 0, which is black.
std::uint32_t OverlayCanvas::colourFor(const std::string& colourKey) {
  auto it = colours().find(colourKey);
  return it == colours().end() ? 0 : it->second;
}

OverlayCanvas::OverlayCanvas(int appWidth, int /*appHeight*/, int canvasYOffset, int canvasLength, Overlay* overlay)
    : _overlay(overlay), _width(appWidth), _length(canvasLength) {
  setName("OverlayCanvas");
  setY(canvasYOffset);
  _pixelScale = ToolbarMain::instance().pixelScale();
  _picture = BandPicture::create(_width, _length);
  _picture->setName("OverlayCanvas picture");
  addChild(_picture);
  addEventListener(engine::TouchEvent::TOUCH, "OverlayCanvas.onTouch",
                   [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

std::shared_ptr<OverlayCanvas> OverlayCanvas::create(int appWidth, int appHeight, int canvasYOffset, int canvasLength,
                                                     Overlay* overlay) {
  return std::make_shared<OverlayCanvas>(appWidth, appHeight, canvasYOffset, canvasLength, overlay);
}

// Makes the texture on first need and does nothing when there is one. A destroyed canvas gets no
// new one.
void OverlayCanvas::ensureTexture() {
  if (_texture || _destroyed) return;
  _texture = engine::RenderTexture::create(_width, _length, _pixelScale);
  _texture->clear();
  // After the GPU lost the texture's pixels the history draws them again.
  std::weak_ptr<engine::DisplayObject> weak = self();
  _texture->onRestore([weak] {
    if (auto me = std::static_pointer_cast<OverlayCanvas>(weak.lock())) me->onContextRestored();
  });
  _picture->show(_texture->texture(), _width, _length);
}

// Looks through the shown range, cut to the bounds of the list, and stops at the first stroke.
// Gadgets and clear markers do not count, so a screen with nothing but these needs no texture.
bool OverlayCanvas::showsAStroke() const {
  if (!_overlay) return false;
  const int end = std::min(_overlay->initObjectsHidden + _overlay->currentObjectsVisible,
                           static_cast<int>(_overlay->objects.size()));
  for (int i = std::max(_overlay->initObjectsHidden, 0); i < end; ++i)
    if (_overlay->objectTypes[i] == Overlay::OBJECT_SHAPE) return true;
  return false;
}

void OverlayCanvas::onTouch(engine::TouchEvent& e) {
  if (_destroyed || !_overlay) return;
  const engine::Touch* t = e.getTouch(this);
  if (!t) return;
  auto bar = ToolbarMain::instance().toolbar();
  if (!bar) return;
  engine::Point p = t->getLocation(this);
  switch (t->phase) {
    case engine::TouchPhase::Began: {
      const std::string& tool = bar->selectedTool;
      if (tool != Toolbar::TOOL_PENCIL && tool != Toolbar::TOOL_MARKER && tool != Toolbar::TOOL_ERASER) return;
      _current = Stroke::create();
      // The stroke joins the history before it has a point. That cuts off the redo tail, and
      // update() can then find the growing stroke where it finds the others.
      _overlay->addObject_Shape(_current);
      if (tool == Toolbar::TOOL_PENCIL) {
        _current->setBlendMode(engine::BlendMode::Normal);
        _current->lineStyle(thicknessFor(tool, bar->defaultPencilWeight), colourFor(bar->defaultPencilColor), 1);
      } else if (tool == Toolbar::TOOL_MARKER) {
        _current->setBlendMode(engine::BlendMode::Normal);
        _current->lineStyle(thicknessFor(tool, bar->defaultMarkerWeight), colourFor(bar->defaultMarkerColor), 0.7);
        // The marker draws level lines: started at (100, 50) and moved to (140, 57), it goes to
        // (140, 50).
        _markerY = p.y;
      } else {
        // The eraser is a stroke like the others, kept in the history, so undo can take an erasure
        // back. Its blend mode makes it remove paint, not its colour.
        _current->setBlendMode(engine::BlendMode::Erase);
        _current->lineStyle(thicknessFor(tool, bar->defaultEraserWeight), 0x000000, 1);
      }
      _current->moveTo(p.x, p.y);
      break;
    }
    case engine::TouchPhase::Moved:
      if (!_current) return;
      if (bar->selectedTool == Toolbar::TOOL_MARKER)
        _current->lineTo(p.x, _markerY);
      else
        _current->lineTo(p.x, p.y);
      // The shown range is painted again from its start, not just the new segment.
      update();
      break;
    case engine::TouchPhase::Ended:
      if (!_current) return;
      update();
      break;
    default: break;
  }
}

// Paints a stroke in one go; drawWithin() has the same three cases for strokes painted in pieces.
void OverlayCanvas::drawStroke(Stroke& stroke) {
  if (stroke.erases()) {
    _texture->draw(stroke, engine::Matrix::identity(), 1, engine::BlendMode::Erase);
    return;
  }
  if (stroke.lineAlpha() >= 1) {
    _texture->draw(stroke, engine::Matrix::identity(), 1, engine::BlendMode::Normal);
    return;
  }
  // A see-through stroke is one layer: where it crosses itself it keeps one shade, and
  // it shows its colour at its alpha.
  _texture->drawLayer(stroke, engine::Matrix::identity(), stroke.lineAlpha());
}

void OverlayCanvas::update() {
  if (_destroyed || !_overlay) return;
  // Without a texture the canvas shows nothing, which is what it has to show until a
  // stroke is in the shown range.
  if (!_texture && !showsAStroke()) return;
  ensureTexture();
  // A redraw still under way is dropped and begun anew from the first shown entry. A stepper
  // already running stays and goes on from the new place.
  _texture->clear();
  _next = _overlay->initObjectsHidden;
  _nextTriangle = 0;
  drawSome();
}

// Called by update() for the first share and by the stepper for the rest. It returns through
// stopDrawing() when there is nothing left to paint.
void OverlayCanvas::drawSome() {
  if (_destroyed || !_overlay || !_texture || _next < 0) return stopDrawing();
  // Worked out afresh at each call, since the history can change between two frames.
  const int end = std::min(_overlay->initObjectsHidden + _overlay->currentObjectsVisible,
                           static_cast<int>(_overlay->objects.size()));
  auto* rt = engine::Runtime::current();
  // Without frames to go on in, the whole redraw is drawn now.
  double budget = rt ? DRAW_BUDGET_PER_FRAME : std::numeric_limits<double>::infinity();
  _spentThisStep = 0;
  _drewThisStep = false;
  // The triangle count returns to 0 on moving to the next entry. Leaving by the break keeps both
  // places, so a half-painted stroke goes on where it stopped.
  for (; _next < end; ++_next, _nextTriangle = 0) {
    const int i = _next;
    if (_overlay->objectTypes[i] != Overlay::OBJECT_SHAPE) continue;
    auto stroke = std::dynamic_pointer_cast<Stroke>(_overlay->objects[i]);
    if (!stroke) continue;
    if (!drawWithin(*stroke, i, budget)) break;
  }
  if (_next >= end) return stopDrawing();
  // One stepper serves the whole redraw, so a second is not added while one runs.
  if (_stepper || !rt) return;
  std::weak_ptr<engine::DisplayObject> weak = self();
  _stepper = rt->addStepper(
      [weak](double) {
        if (auto me = std::static_pointer_cast<OverlayCanvas>(weak.lock())) me->drawSome();
      },
      weak);
}

// Paints as much of the stroke as the budget allows. True means the stroke is finished and the
// loop may go on; false means to come back to it in a later frame.
bool OverlayCanvas::drawWithin(Stroke& stroke, int index, double& budget) {
  const bool layered = !stroke.erases() && stroke.lineAlpha() < 1;
  // Erasing reads back the pixels under what it draws, and a layer is put down over the
  // stroke's box: at most the box, counted with every piece.
  const double extra = stroke.erases() || layered ? areaCost(stroke.localBounds()) : 0;
  const std::size_t triangles = stroke.numTriangles();
  if (_nextTriangle == 0) {
    const double whole = stroke.drawCost() + extra;
    // With 100 left, a stroke costing 80 is drawn whole. One costing 140 is cut if it has more
    // than two triangles; if not, it waits for a frame that has drawn nothing yet and is then
    // drawn whole, over the budget.
    if (whole <= budget || triangles <= 2) {
      // It fits (or cannot be cut): drawn at once, unless it does not fit what is left
      // of a frame that has drawn already.
      if (_drewThisStep && whole > budget) return false;
      engine::trace("Drawing Shape with Index: ", index, " and numVer: ", stroke.describe());
      drawStroke(stroke);
      spend(whole, budget);
      return true;
    }
  }
  // The next triangles that fit what is left, two at a time (a segment's two halves stay
  // together), at least two a frame.
  std::size_t stop = _nextTriangle;
  double cost = extra;
  // With 100 left, no extra cost and pairs costing 40, two pairs are taken (80) and the third
  // would make 120. The first pair of a frame is taken whatever it costs, so a redraw gets further
  // with each frame.
  while (stop < triangles) {
    const std::size_t pair = std::min<std::size_t>(2, triangles - stop);
    const double c = stroke.triangleCost(stop) + (pair > 1 ? stroke.triangleCost(stop + 1) : 0);
    if (cost + c > budget && (_drewThisStep || stop > _nextTriangle)) break;
    cost += c;
    stop += pair;
  }
  // Nothing more fits after what this frame has drawn; the place is kept for the next one.
  if (stop == _nextTriangle) return false;
  StrokePiece piece(stroke.vertices(), _nextTriangle, stop);
  if (_nextTriangle == 0) {
    engine::trace("Drawing Shape with Index: ", index, " and numVer: ", stroke.describe());
    // The layer is opened with the first piece and put down after the last, possibly frames later.
    // The alpha is applied once to the whole, so overlapping pieces do not darken each other.
    if (layered) _texture->beginLayer(stroke.localBounds());
  }
  if (stroke.erases())
    _texture->draw(piece, engine::Matrix::identity(), 1, engine::BlendMode::Erase);
  else if (layered)
    _texture->addToLayer(piece, engine::Matrix::identity());
  else
    _texture->draw(piece, engine::Matrix::identity(), 1, engine::BlendMode::Normal);
  _nextTriangle = stop;
  spend(cost, budget);
  if (stop < triangles) return false;
  if (layered) _texture->endLayer(stroke.lineAlpha() * stroke.alpha());
  return true;
}

// The budget is the caller's own variable, so later strokes of the same step see what is left. It
// can fall below 0 after an oversized piece, and _drewThisStep then holds back the next one.
void OverlayCanvas::spend(double cost, double& budget) {
  budget -= cost;
  _spentThisStep += cost;
  _drewThisStep = true;
}

// Can be called when nothing is running: a _stepper of 0 means there is none to remove.
void OverlayCanvas::stopDrawing() {
  _next = -1;
  _nextTriangle = 0;
  if (_stepper) {
    if (auto* rt = engine::Runtime::current()) rt->removeStepper(_stepper);
    _stepper = 0;
  }
}

void OverlayCanvas::onContextRestored() {
  auto* rt = engine::Runtime::current();
  if (!rt || _destroyed) return;
  // The redraw waits a tenth of a second after the restore and then runs through update() like any
  // other.
  rt->juggler().delayedCall([this] { update(); }, 0.1, self());
}

// Drawing is stopped before the texture goes, so no later frame paints into it. The bare pointer
// to the overlay is cleared at the end, and the flag keeps touches and redraws out from the start.
void OverlayCanvas::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  stopDrawing();
  if (_texture) _texture->dispose();
  _texture.reset();
  _current.reset();
  removeChildren(0, -1, true);
  removeEventListeners();
  removeFromParent();
  dispose();
  _overlay = nullptr;
}

}  // namespace ebook::toolbar
