#pragma once
#include <functional>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/display/Painter.hpp"
#include "engine/events/EventDispatcher.hpp"

namespace engine {

class DisplayObjectContainer;
class Stage;
class Filter;

// The base of everything on the display list. Held by std::shared_ptr: a parent owns
// its children, a child knows its parent weakly. dispose() releases listeners, tweens
// and filters at once; a disposed object stays safe to call.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  double x() const { return _x; }
  double y() const { return _y; }
  void setX(double v);
  void setY(double v);
  void setPosition(double px, double py) { setX(px); setY(py); }
  double scaleX() const { return _scaleX; }
  double scaleY() const { return _scaleY; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v); setScaleY(v); }
  // Radians, kept in (-pi, pi].
  double rotation() const { return _rotation; }
  void setRotation(double radians);
  double pivotX() const { return _pivotX; }
  double pivotY() const { return _pivotY; }
  void setPivotX(double v);
  void setPivotY(double v);
  void alignPivotCenter();
  double alpha() const { return _alpha; }
  void setAlpha(double v);
  bool visible() const { return _visible; }
  void setVisible(bool v);
  bool touchable() const { return _touchable; }
  void setTouchable(bool v);
  const std::string& name() const { return _name; }
  void setName(std::string n) { _name = std::move(n); }
  bool useHandCursor() const { return _useHandCursor; }
  void setUseHandCursor(bool v);
  BlendMode blendMode() const { return _blendMode; }
  void setBlendMode(BlendMode m);

  // Size of the bounds in the parent's space; setting it changes the scale.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double value);
  virtual void setHeight(double value);

  // Bounds of the object's own content in its own space.
  virtual Rect localBounds() const { return {}; }
  // Bounds in another object's space (none: the space of the top-most ancestor).
  virtual Rect getBounds(const DisplayObject* targetSpace) const;
  Matrix transformationMatrix() const;
  // From this object's space into the target's (none: the top-most ancestor's).
  Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  Point localToGlobal(const Point& local) const;
  Point globalToLocal(const Point& global) const;

  DisplayObjectContainer* parent() const;
  std::shared_ptr<DisplayObjectContainer> parentShared() const;
  const DisplayObject* base() const;  // the top-most ancestor
  Stage* stage() const;
  void removeFromParent(bool dispose = false);
  bool isDescendantOf(const DisplayObject* ancestor) const;

  // The object under a point of local space, or none. An object that is invisible or
  // untouchable takes no touches; alpha plays no part. hitTestHook, when set, replaces
  // the bounds test of this object (pixel tests and custom hit areas).
  virtual DisplayObject* hitTest(const Point& local);
  std::function<bool(const Point& local)> hitTestHook;

  const std::shared_ptr<Filter>& filter() const { return _filter; }
  // A filter's settings are read as it draws: set them before handing it over.
  void setFilter(std::shared_ptr<Filter> f);

  virtual void dispose();
  bool isDisposed() const { return _disposed; }

  virtual void render(Painter& /*painter*/, const RenderState& /*state*/) {}
  // Where the object's own drawing (not its children's) may reach in its own space:
  // empty when it draws nothing, none when that cannot be told yet. A class that draws
  // by itself keeps all it draws inside these bounds, since a frame leaves out what
  // falls wholly under an opaque object drawn after it.
  virtual std::optional<Rect> drawnBounds() const { return localBounds(); }
  // The part of its own space that its own drawing paints fully opaque (before its
  // alpha and blend mode), or none.
  virtual std::optional<Rect> opaqueBounds() const { return std::nullopt; }
  // Class name for tree dumps and traces.
  virtual std::string className() const { return "DisplayObject"; }
  // Extra state for tree dumps (a frame clip's frame, a text's text).
  virtual std::string describe() const { return {}; }

  std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

  static std::size_t liveCount();

  // Drawn on the screen: on a stage, visible and above alpha 0 with every ancestor,
  // reaching into the stage's area and not wholly under an opaque square drawn after it
  // (a Quad at alpha 1, or a container's such square among its direct children, as a
  // page's backdrop). A change of a shown object shows; of any other, nothing.
  bool isShown() const;

 protected:
  // Every setter of something drawn calls this after its change: when the object is on
  // the stage, visible and above alpha 0, the next frame is drawn again. Where it lies
  // is left out, since the change may have moved or resized it (the position, scale,
  // alpha and visibility setters ask isShown before and after instead). The object's
  // own visibility is left out when includingSelf is false.
  void markChanged(bool includingSelf = true) const;
  EventDispatcher* bubbleParent() const override;
  std::shared_ptr<void> lifetimeGuard() override;
  void listenersChanged(const std::string& type) override;

 private:
  friend class DisplayObjectContainer;
  double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _pivotX = 0, _pivotY = 0, _alpha = 1;
  bool _visible = true, _touchable = true, _useHandCursor = false, _disposed = false;
  BlendMode _blendMode = BlendMode::Auto;
  std::string _name;
  std::weak_ptr<DisplayObjectContainer> _parent;
  DisplayObjectContainer* _parentRaw = nullptr;
  std::shared_ptr<Filter> _filter;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A rectangular clip may be set in the container's own space; children outside it are
// neither drawn nor hit.
class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer() = default;
  ~DisplayObjectContainer() override;

  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr removeChild(const DisplayObject* child, bool dispose = false);
  DisplayObjectPtr removeChildAt(int index, bool dispose = false);
  void removeChildren(int begin = 0, int end = -1, bool dispose = false);
  DisplayObjectPtr getChildAt(int index) const;  // negative counts from the top
  DisplayObjectPtr getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  int numChildren() const { return static_cast<int>(_children.size()); }
  bool contains(const DisplayObject* child) const;
  const std::vector<DisplayObjectPtr>& children() const { return _children; }

  const std::optional<Rect>& clipRect() const { return _clipRect; }
  void setClipRect(std::optional<Rect> r);

  Rect getBounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(const Point& local) override;
  void render(Painter& painter, const RenderState& state) override;
  void dispose() override;
  std::string className() const override { return "DisplayObjectContainer"; }

 private:
  std::vector<DisplayObjectPtr> _children;
  std::optional<Rect> _clipRect;
};

class Sprite : public DisplayObjectContainer {
 public:
  std::string className() const override { return "Sprite"; }
};

using SpritePtr = std::shared_ptr<Sprite>;

// Renders a child with its transform, alpha and blend mode onto the parent's state.
RenderState childState(const DisplayObject& child, const RenderState& parent);
// Renders a child, through its filter when it has one.
void renderChild(DisplayObject& child, Painter& painter, const RenderState& parent);

}  // namespace engine
