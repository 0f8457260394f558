/*
 * Turns touches on an overlay into gadgets, selections, zooms and pans, according to the tool
 * selected in the bar. A drag builds up the selection rectangle while it moves, and its end hands
 * that rectangle to the zoom or to a new gadget, which goes into the overlay's history first and
 * then becomes a child here. Selecting a gadget switches the bar to an edit tool, so the next
 * touch takes another branch. The history decides which gadgets are shown, and update brings the
 * children in line with it. The spotlight cover is a texture of its own, moved within the child
 * order as it goes on and off.
 */
#include "toolbar/overlay/OverlayGadgets.hpp"

#include <cmath>

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/core/ToolbarRestore.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/gadgets/HideGadget.hpp"
#include "toolbar/gadgets/ShowGadget.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/gadgets/TimerGadget.hpp"
#include "toolbar/gadgets/UrlGadget.hpp"
#include "toolbar/overlay/Overlay.hpp"

namespace ebook::toolbar {

namespace {

// The places are keyed by a layer's child index in the host, so the host's child order must stay
// the same from zooming in to zooming out, or a layer gets another one's place.
struct ZoomState {
  bool zoomedIn = false;
  std::map<int, engine::Rect> places;
  engine::Rect rect;
};
ZoomState& zoom() {
  static ZoomState state;
  return state;
}

// The host's layers that the zoom leaves as they are: the bar, the timer, the restore
// button and the two windows.
bool keepsItsPlace(const engine::DisplayObject* o) {
  return dynamic_cast<const Toolbar*>(o) || dynamic_cast<const TimerGadget*>(o) || dynamic_cast<const ToolbarRestore*>(o) ||
         dynamic_cast<const ToolbarSaveLoad*>(o) || dynamic_cast<const ToolbarAnnotation*>(o);
}

void selectTool(const std::string& key) {
  if (auto bar = ToolbarMain::instance().toolbar()) bar->selectTool(key);
}

}  // namespace

const std::map<std::string, std::uint32_t>& OverlayGadgets::fontColours() {
  static const std::map<std::string, std::uint32_t> table{
      {"fontColour1", 0xFF0000}, {"fontColour2", 0x23974F},  {"fontColour4", 0x325294},
      {"fontColour8", 0xF9ED41}, {"fontColour11", 0xFFFFFF}, {"fontColour12", 0x292929},
  };
  return table;
}

const std::map<std::string, std::uint32_t>& OverlayGadgets::fontBackgroundColours() {
  static const std::map<std::string, std::uint32_t> table{
      {"fontBackgroundColour0", 0},        {"fontBackgroundColour1", 0xFF0000}, {"fontBackgroundColour2", 0x23974F},
      {"fontBackgroundColour4", 0x325294}, {"fontBackgroundColour8", 0xF9ED41}, {"fontBackgroundColour11", 0xFFFFFF},
  };
  return table;
}

// An unknown key gives 0x292929, the same colour as fontColour12, so callers need not check the
// key first.
std::uint32_t OverlayGadgets::fontColour(const std::string& key) {
  auto it = fontColours().find(key);
  return it == fontColours().end() ? 0x292929 : it->second;
}

// Only the record is dropped: layers that are scaled at this moment stay scaled, and onPan does
// nothing until the next zoom in.
void OverlayGadgets::resetZoom() { zoom() = ZoomState{}; }

OverlayGadgets::OverlayGadgets(int appWidth, int /*appHeight*/, int canvasYOffset, int canvasLength, Overlay* overlay)
    : _overlay(overlay), _width(appWidth), _length(canvasLength) {
  setName("OverlayGadgets");
  setY(canvasYOffset);
  _pixelScale = ToolbarMain::instance().pixelScale();
  renderTextureContainer = BandPicture::create(_width, _length);
  renderTextureContainer->setName("renderTextureContainer");
  addChild(renderTextureContainer);
  addEventListener(engine::TouchEvent::TOUCH, "OverlayGadgets.onTouch",
                   [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

std::shared_ptr<OverlayGadgets> OverlayGadgets::create(int appWidth, int appHeight, int canvasYOffset, int canvasLength,
                                                       Overlay* overlay) {
  return std::make_shared<OverlayGadgets>(appWidth, appHeight, canvasYOffset, canvasLength, overlay);
}

// Does nothing once the texture exists or after destroy, so callers must still test _texture
// afterwards.
void OverlayGadgets::ensureTexture() {
  if (_texture || _destroyed) return;
  _texture = engine::RenderTexture::create(_width, _length, _pixelScale);
  _texture->clear();
  // The spotlight's cover is drawn again when the GPU lost it.
  std::weak_ptr<engine::DisplayObject> weak = self();
  // The layer owns the texture, and the texture holds this callback. A strong pointer here would
  // close a cycle and keep both alive, so the layer is captured weakly and the callback does
  // nothing once it is gone.
  _texture->onRestore([weak] {
    if (auto me = std::static_pointer_cast<OverlayGadgets>(weak.lock())) me->redrawSpotlight();
  });
  if (auto picture = std::dynamic_pointer_cast<BandPicture>(renderTextureContainer))
    picture->show(_texture->texture(), _width, _length);
}

bool OverlayGadgets::zoomedIn() const { return zoom().zoomedIn; }

// Puts the corners in order, so a drag may go in any direction: from (300, 200) to (100, 260)
// gives x 100, y 200, width 200, height 60. A drag without width or height empties the selection
// and returns false.
bool OverlayGadgets::formRect() {
  if (_start.x == _end.x || _start.y == _end.y) {
    _selection = {0, 0, 0, 0};
    return false;
  }
  _selection = {std::min(_start.x, _end.x), std::min(_start.y, _end.y), std::abs(_end.x - _start.x),
                std::abs(_end.y - _start.y)};
  return true;
}

void OverlayGadgets::drawPreview() {
  if (!_preview) return;
  _preview->clear();
  // The same limit as at the end of the touch, so red tells the user that letting go now makes
  // nothing. A side of exactly 80 is enough; 200 by 60 is not.
  bool tooSmall = _selection.width < MIN_SIZE || _selection.height < MIN_SIZE;
  if (tooSmall) {
    _preview->fillRoundRect(_selection, 3, 0xFF5522, 0.1);
    _preview->strokeRoundRect(_selection, 3, 2, 0xFF0000, 0.5);
  } else {
    _preview->fillRoundRect(_selection, 3, 0x3377FF, 0.1);
    _preview->strokeRoundRect(_selection, 3, 2, 0x0000FF, 0.8);
  }
}

void OverlayGadgets::onTouch(engine::TouchEvent& e) {
  if (_destroyed || !_overlay) return;
  const engine::Touch* t = e.getTouch(this);
  if (!t) return;
  auto bar = ToolbarMain::instance().toolbar();
  if (!bar) return;
  // A copy, because selecting a gadget below can change the bar's tool while this touch is still
  // being handled.
  const std::string tool = bar->selectedTool;
  const bool rectTool = tool == Toolbar::TOOL_TEXT || tool == Toolbar::TOOL_HIDE || tool == Toolbar::TOOL_SHOW ||
                        tool == Toolbar::TOOL_ZOOM;
  engine::Point p = t->getLocation(this);
  switch (t->phase) {
    case engine::TouchPhase::Began:
      _start = p;
      _end = p;
      // Emptied so that a tap without movement cannot reuse the rectangle of an earlier drag: its
      // width stays 0 and the size test at the end fails.
      _selection = {};
      if (rectTool) {
        // A preview can be left over from a touch that never reached Ended, since the other phases
        // do not remove it.
        if (_preview) _preview->removeFromParent(true);
        _preview = engine::Canvas::create();
        _preview->setName("preview");
        _preview->setTouchable(false);
        addChild(_preview);
      }
      break;
    case engine::TouchPhase::Moved:
      _end = p;
      if (rectTool) {
        // Cleared before formRect, because a flat rectangle returns false and skips drawPreview;
        // the old outline would stay otherwise.
        if (_preview) _preview->clear();
        if (formRect()) drawPreview();
      } else if (tool == Toolbar::TOOL_ZOOM_EDIT) {
        // Measured in the host's coordinates, because the pan moves the host's direct children.
        if (auto* host = ToolbarMain::instance().main()) onPan(t->getMovement(host));
      }
      break;
    case engine::TouchPhase::Ended:
      if (rectTool) {
        if (_preview) {
          _preview->removeFromParent(true);
          _preview.reset();
        }
        // The rectangle is the one from the last Moved; the end point of the touch does not change
        // it.
        if (_selection.width >= MIN_SIZE && _selection.height >= MIN_SIZE) {
          if (tool == Toolbar::TOOL_ZOOM)
            onZoom(true);
          else
            createGadget(_selection);
        }
      } else if (tool == Toolbar::TOOL_URL) {
        // A link has a fixed size and is centred on the tapped point.
        createGadget({p.x - UrlGadget::URL_WIDTH / 2, p.y - UrlGadget::URL_HEIGHT / 2, UrlGadget::URL_WIDTH,
                      UrlGadget::URL_HEIGHT});
      } else {
        // With no gadget clicked this passes null, which drops the current selection.
        selectGadget(gadgetClicked);
      }
      gadgetClicked.reset();
      break;
    default: break;
  }
}

// Makes the gadget that fits the bar's tool, and nothing for other tools. The tool is a reference
// into the bar, so selecting the gadget, which switches the tool, has to come after the last
// comparison.
void OverlayGadgets::createGadget(const engine::Rect& rect) {
  auto bar = ToolbarMain::instance().toolbar();
  if (!bar || !_overlay) return;
  const std::string& tool = bar->selectedTool;
  std::shared_ptr<ABaseGadget> gadget;
  if (tool == Toolbar::TOOL_TEXT) {
    auto g = TextGadget::create(rect);
    _overlay->addObject_Text(g);
    gadget = g;
  } else if (tool == Toolbar::TOOL_URL) {
    auto g = UrlGadget::create(rect);
    _overlay->addObject_Url(g);
    gadget = g;
  } else if (tool == Toolbar::TOOL_SHOW) {
    auto g = ShowGadget::create(rect, this);
    _overlay->addObject_Show(g);
    gadget = g;
  } else if (tool == Toolbar::TOOL_HIDE) {
    auto g = HideGadget::create(rect);
    _overlay->addObject_Hide(g);
    gadget = g;
  } else {
    return;
  }
  addChild(gadget);
  selectGadget(gadget);
}

// Keeps at most one gadget selected: the old one is told before the new one. Passing the gadget
// already selected, or null when none is, returns at once and leaves the bar's tool alone.
void OverlayGadgets::selectGadget(std::shared_ptr<ABaseGadget> gadget) {
  if (gadget == selectedGadget) return;
  if (selectedGadget) selectedGadget->selectGadget(false);
  auto bar = ToolbarMain::instance().toolbar();
  if (gadget) {
    gadget->selectGadget(true);
    selectedGadget = gadget;
    if (bar) bar->selectTool(gadget->gadgetType == ABaseGadget::TEXT ? Toolbar::TOOL_TEXT_EDIT : Toolbar::TOOL_GENERIC_EDIT);
  } else {
    selectedGadget.reset();
    if (bar) {
      // Only the four tools that make gadgets fall back to generic edit; with another tool, such
      // as a zoom tool, dropping the selection leaves the bar as it is.
      const std::string& tool = bar->selectedTool;
      if (tool == Toolbar::TOOL_TEXT || tool == Toolbar::TOOL_URL || tool == Toolbar::TOOL_HIDE || tool == Toolbar::TOOL_SHOW)
        bar->selectTool(Toolbar::TOOL_GENERIC_EDIT);
    }
  }
}

// Walks the two parallel lists of the history. Gadgets outside the shown range are only taken off
// the layer; the history still holds them, so the same object can be added again later, then on
// top of the other children.
void OverlayGadgets::update() {
  if (_destroyed || !_overlay) return;
  for (int i = 0; i < static_cast<int>(_overlay->objects.size()); ++i) {
    const std::string& type = _overlay->objectTypes[i];
    if (type == Overlay::OBJECT_SHAPE || type == Overlay::OBJECT_CLEARSCREEN) continue;
    const auto& o = _overlay->objects[i];
    if (!o) continue;
    bool child = o->parent() == this;
    if (_overlay->isVisibleIndex(i)) {
      if (!child) addChild(o);
    } else if (child) {
      removeChild(o.get());
    }
  }
}

// The order matters: the full cover is drawn first and the cut then erased from it. An empty cut
// leaves the cover whole.
void OverlayGadgets::redrawSpotlight() {
  // With no texture the layer shows no cover, which is what it shows with the spotlight off.
  if (!_texture && !showToolActivated) return;
  ensureTexture();
  if (!_texture) return;
  _texture->clear();
  if (!showToolActivated) return;
  engine::Quad cover(_width, _length, 0x0000FF);
  _texture->draw(cover, engine::Matrix::identity());
  if (_cut.width > 0 && _cut.height > 0) {
    engine::Quad cut(_cut.width, _cut.height, 0x000000);
    _texture->draw(cut, engine::Matrix::translation(_cut.x, _cut.y), 1, engine::BlendMode::Erase);
  }
}

void OverlayGadgets::setShow(bool enabled, std::optional<engine::Rect> rect, ABaseGadget* gadget) {
  if (_destroyed) return;
  if (enabled) {
    removeChild(renderTextureContainer.get());
    // Counted after the removal, so the cover lands just below the topmost child: with A, B and C
    // left, index 2 gives A, B, cover, C. With no other child, max keeps the index at 0.
    int others = numChildren();
    addChildAt(renderTextureContainer, std::max(0, others - 1));
    _cut = rect.value_or(engine::Rect());
    showToolActivated = true;
    showGadget = gadget ? std::static_pointer_cast<ABaseGadget>(gadget->self()) : nullptr;
    redrawSpotlight();
  } else {
    removeChild(renderTextureContainer.get());
    addChildAt(renderTextureContainer, 0);
    // Must be false before redrawSpotlight, which then clears the texture and stops. The cover
    // also goes back below all gadgets.
    showToolActivated = false;
    if (auto g = showGadget.lock()) g->setVisible(false);
    showGadget.reset();
    redrawSpotlight();
  }
}

void OverlayGadgets::onZoom(bool zoomIn) {
  auto* host = ToolbarMain::instance().main();
  auto* rt = engine::Runtime::current();
  if (!host || !rt) return;
  ZoomState& z = zoom();
  if (zoomIn) {
    if (_selection.width == 0) return;
    z.places.clear();
    z.zoomedIn = true;
    z.rect = _selection;
    // Only the width sets the scale. With an app width of 1000 and a selection at (200, 100) that
    // is 250 wide, s is 4 and the layers move to (-800, -400), which brings the selection's corner
    // to the origin.
    double s = ToolbarMain::instance().appWidth() / std::abs(_selection.width);
    for (int i = 0; i < host->numChildren(); ++i) {
      auto c = host->getChildAt(i);
      if (keepsItsPlace(c.get())) continue;
      // Read before the tween starts, since these values are both the target of zooming out and
      // the limits of panning.
      z.places[i] = {c->x(), c->y(), c->width(), c->height()};
      // A tween still running from an earlier zoom would go on writing the same properties.
      rt->juggler().removeTweens(c.get());
      rt->juggler().tween(c, 0.5,
                          {{engine::Tween::Prop::ScaleX, s},
                           {engine::Tween::Prop::ScaleY, s},
                           {engine::Tween::Prop::X, -_selection.x * s},
                           {engine::Tween::Prop::Y, -_selection.y * s}});
    }
    selectTool(Toolbar::TOOL_ZOOM_EDIT);
  } else {
    z.zoomedIn = false;
    for (int i = 0; i < host->numChildren(); ++i) {
      auto c = host->getChildAt(i);
      if (keepsItsPlace(c.get())) continue;
      auto it = z.places.find(i);
      // A layer with no recorded place stays where it is and only goes back to scale 1.
      double x = it == z.places.end() ? c->x() : it->second.x;
      double y = it == z.places.end() ? c->y() : it->second.y;
      rt->juggler().removeTweens(c.get());
      rt->juggler().tween(c, 0.5,
                          {{engine::Tween::Prop::ScaleX, 1},
                           {engine::Tween::Prop::ScaleY, 1},
                           {engine::Tween::Prop::X, x},
                           {engine::Tween::Prop::Y, y}});
    }
    selectTool(Toolbar::TOOL_GENERIC_EDIT);
  }
}

void OverlayGadgets::onPan(const engine::Point& d) {
  auto* host = ToolbarMain::instance().main();
  ZoomState& z = zoom();
  if (!host || !z.zoomedIn) return;
  for (int i = 0; i < host->numChildren(); ++i) {
    auto c = host->getChildAt(i);
    if (keepsItsPlace(c.get())) continue;
    auto it = z.places.find(i);
    if (it == z.places.end()) continue;
    const engine::Rect& before = it->second;
    double x = c->x() + d.x, y = c->y() + d.y;
    double w = c->width(), h = c->height();
    // Keeps the layer covering its old area. With an old x of 0, an old width of 1000 and a width
    // of 4000 now, x stays between -3000 and 0, so a move to -3100 stops at -3000.
    x = std::min(x, before.x);
    y = std::min(y, before.y);
    x = std::max(x, before.width - w);
    y = std::max(y, before.height - h);
    c->setPosition(x, y);
    engine::trace("X: ", x, " Y: ", y * c->scaleY(), " scale: ", c->scaleX() - 1, " width: ", w,
                  " original width: ", before.width);
  }
}

// The cast gives null both for no selection and for a gadget that is not text, so the choice is
// then ignored; the next two methods work the same way.
void OverlayGadgets::setFontColour(const std::string& key) {
  if (auto* g = dynamic_cast<TextGadget*>(selectedGadget.get())) g->setFontColour(key);
}

void OverlayGadgets::setFontBackgroundColour(const std::string& key) {
  if (auto* g = dynamic_cast<TextGadget*>(selectedGadget.get())) g->setFontBackgroundColour(key);
}

void OverlayGadgets::setFontWeight(const std::string& key) {
  if (auto* g = dynamic_cast<TextGadget*>(selectedGadget.get())) g->setFontWeight(key);
}

void OverlayGadgets::destroy() {
  if (_destroyed) return;
  // Set before anything is released, so that touches, updates and texture requests arriving from
  // here on return early, and a second destroy does nothing.
  _destroyed = true;
  if (_texture) _texture->dispose();
  _texture.reset();
  selectedGadget.reset();
  gadgetClicked.reset();
  showGadget.reset();
  _preview.reset();
  removeChildren(0, -1, true);
  removeEventListeners();
  removeFromParent();
  dispose();
  _overlay = nullptr;
}

}  // namespace ebook::toolbar
