#include "engine/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/anim/Juggler.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/RenderContext.hpp"
#include "engine/display/Stage.hpp"

namespace engine {
namespace {
std::size_t gLiveObjects = 0;

void dispatchOnTree(DisplayObject& obj, const char* type) {
  obj.dispatchEventWith(type);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&obj)) {
    auto kids = c->children();
    for (auto& k : kids) dispatchOnTree(*k, type);
  }
}
}  // namespace

std::unordered_set<DisplayObject*>& enterFrameTargets() {
  static std::unordered_set<DisplayObject*> set;
  return set;
}

DisplayObject::DisplayObject() { ++gLiveObjects; }

DisplayObject::~DisplayObject() {
  --gLiveObjects;
  enterFrameTargets().erase(this);
  setRedrawsInPlace(*this, false);
  if (Runtime* rt = Runtime::current()) rt->juggler().removeTweens(this);
}

std::size_t DisplayObject::liveCount() { return gLiveObjects; }

namespace {
// Whether an object reaches into the stage is asked with a little room around its
// bounds; a cover must hide its bounds themselves (pictures and texts draw inside them,
// filters within their padding).
constexpr double kStageMargin = 2;
constexpr double kCoverTolerance = 1e-6;
// Covers are looked for among this many objects drawn after each one on the way up:
// a screen lies over what it hides near the top of its parent.
constexpr int kCoverCandidates = 32;

bool paintsAsIs(BlendMode m) { return m == BlendMode::Auto || m == BlendMode::Normal; }

bool containsRect(const Rect& outer, const Rect& inner) {
  const double e = kCoverTolerance;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.right() <= outer.right() + e &&
         inner.bottom() <= outer.bottom() + e;
}

// On a stage, visible and above alpha 0 with every ancestor (where it lies aside).
bool reachesScreen(const DisplayObject& object) {
  const DisplayObject* o = &object;
  for (; o; o = o->parent()) {
    if (!o->visible() || o->alpha() <= 0) return false;
    if (!o->parent()) return dynamic_cast<const Stage*>(o) != nullptr;
  }
  return false;
}

// What an object paints fully opaque over, in its own space: a solid square, or a
// container's largest solid square among its direct children (a screen's backdrop).
// Nothing deeper is looked at, so the question stays cheap.
std::optional<Rect> opaqueArea(const DisplayObject& o) {
  if (auto* quad = dynamic_cast<const Quad*>(&o)) return quad->localBounds();
  auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
  if (!container) return std::nullopt;
  std::optional<Rect> best;
  for (auto& c : container->children()) {
    auto* quad = dynamic_cast<const Quad*>(c.get());
    if (!quad || !c->visible() || c->alpha() < 1 || !paintsAsIs(c->blendMode()) || c->rotation() != 0) continue;
    Rect r = c->transformationMatrix().transformRect(quad->localBounds());
    if (!best || r.width * r.height > best->width * best->height) best = r;
  }
  if (best && container->clipRect()) best = best->intersected(*container->clipRect());
  return best;
}

// The opaque area of an object in the stage's space, when it is drawn as painted (alpha
// 1, normal blending, upright: a turned rectangle is not its bounds).
std::optional<Rect> opaqueOnStage(const DisplayObject& o) {
  if (!o.visible() || o.alpha() < 1 || !paintsAsIs(o.blendMode()) || (o.filter() && !o.filter()->isDisposed()))
    return std::nullopt;
  std::optional<Rect> area = opaqueArea(o);
  if (!area || area->isEmpty()) return std::nullopt;
  Matrix m = o.getTransformationMatrix(nullptr);
  if (m.b != 0 || m.c != 0) return std::nullopt;
  return m.transformRect(*area);
}

// Whether an opaque object drawn after this one (after it or after one of its
// ancestors) hides the whole of the area, in stage points.
bool coveredAbove(const DisplayObject& object, const Rect& area) {
  // The path to the stage, and whether each step and everything above it draws as
  // painted: a cover under a faded or blended ancestor lets what is under it through.
  std::vector<const DisplayObject*> path;
  for (const DisplayObject* o = &object; o; o = o->parent()) path.push_back(o);
  std::vector<bool> paintedUp(path.size());
  bool painted = true;
  for (std::size_t i = path.size(); i-- > 0;) {
    painted = painted && path[i]->alpha() >= 1 && paintsAsIs(path[i]->blendMode());
    paintedUp[i] = painted;
  }
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    if (!paintedUp[i + 1]) continue;
    const auto& kids = path[i]->parent()->children();
    auto it = std::find_if(kids.begin(), kids.end(), [&](const DisplayObjectPtr& k) { return k.get() == path[i]; });
    if (it == kids.end()) continue;
    int looked = 0;
    for (++it; it != kids.end() && looked < kCoverCandidates; ++it, ++looked) {
      std::optional<Rect> cover = opaqueOnStage(**it);
      if (cover && containsRect(*cover, area)) return true;
    }
  }
  return false;
}
}  // namespace

// Drawn on the screen: on a stage, visible and above alpha 0 with every ancestor,
// reaching into the stage's area and not wholly under an opaque object drawn after it.
bool DisplayObject::isShown() const {
  if (!reachesScreen(*this)) return false;
  Rect b = getBounds(nullptr);
  // Without bounds there is no telling where it draws: count it as shown.
  if (b.isEmpty()) return true;
  double pad = _filter ? _filter->padding() : 0;
  b = Rect(b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad);
  const Rect stageArea = base()->localBounds();
  Rect near(b.x - kStageMargin, b.y - kStageMargin, b.width + 2 * kStageMargin, b.height + 2 * kStageMargin);
  if (near.intersected(stageArea).isEmpty()) return false;
  Rect inStage = b.intersected(stageArea);
  return inStage.isEmpty() || !coveredAbove(*this, inStage);
}

// Content setters of the subclasses call this after their change: the object counts
// when it is on the stage, visible and above alpha 0; where it lies is left out, since
// the change may have moved or resized it. (setVisible leaves out the object's own flag.)
void DisplayObject::markChanged(bool includingSelf) const {
  if (includingSelf ? reachesScreen(*this) : (_parentRaw && reachesScreen(*_parentRaw))) markDisplayChanged();
}

namespace {
// Runs a change that may move, resize, hide or fade an object, and draws the next
// frame when the object was shown before the change or is shown after it.
// An object that redraws in place, with no filter on it or its ancestors (a filter
// draws around it, and may keep what it drew).
bool changesInPlace(const DisplayObject& o) {
  if (!redrawsInPlace(o)) return false;
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (p->filter()) return false;
  return true;
}

template <typename Apply>
void changeShown(const DisplayObject& o, Apply&& apply) {
  bool before = o.isShown();
  const bool inPlace = changesInPlace(o);
  const Rect was = before && inPlace ? o.getBounds(nullptr) : Rect();
  apply();
  const bool after = o.isShown();
  if (!before && !after) return;
  const Rect now = inPlace && after ? o.getBounds(nullptr) : Rect();
  const Rect area = was.isEmpty() ? now : now.isEmpty() ? was : was.united(now);
  // Without bounds there is no telling where it draws.
  if (area.isEmpty())
    markDisplayChanged();
  else
    markAreaChanged(area);
}
}  // namespace

namespace {
// Only a value that differs counts as a change, so code that writes the same value
// every frame keeps a still screen still.
template <typename T>
bool change(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

namespace {
// A value that moves, resizes or fades an object counts only where the object was
// drawn or is drawn after the change.
template <typename T>
void setShown(const DisplayObject& o, T& field, T value) {
  if (field == value) return;
  changeShown(o, [&] { field = value; });
}
}  // namespace

void DisplayObject::setX(double v) { setShown(*this, _x, v); }
void DisplayObject::setY(double v) { setShown(*this, _y, v); }
void DisplayObject::setScaleX(double v) { setShown(*this, _scaleX, v); }
void DisplayObject::setScaleY(double v) { setShown(*this, _scaleY, v); }
void DisplayObject::setPivotX(double v) { setShown(*this, _pivotX, v); }
void DisplayObject::setPivotY(double v) { setShown(*this, _pivotY, v); }
void DisplayObject::setAlpha(double v) { setShown(*this, _alpha, std::clamp(v, 0.0, 1.0)); }
void DisplayObject::setBlendMode(BlendMode m) { setShown(*this, _blendMode, m); }

// Nothing drawn changes, but what lies under the pointer may.
void DisplayObject::setTouchable(bool v) {
  if (change(_touchable, v)) markHitAreasChanged();
}
void DisplayObject::setUseHandCursor(bool v) {
  if (change(_useHandCursor, v)) markHitAreasChanged();
}

void DisplayObject::setVisible(bool v) { setShown(*this, _visible, v); }

void DisplayObject::setFilter(std::shared_ptr<Filter> f) {
  changeShown(*this, [&] { _filter = std::move(f); });
}

void DisplayObject::setRotation(double r) {
  if (!std::isfinite(r)) return;
  while (r <= -kPi) r += 2 * kPi;
  while (r > kPi) r -= 2 * kPi;
  setShown(*this, _rotation, r);
}

void DisplayObject::alignPivotCenter() {
  Rect b = getBounds(this);
  changeShown(*this, [&] {
    _pivotX = b.x + b.width / 2;
    _pivotY = b.y + b.height / 2;
  });
}

double DisplayObject::width() const { return getBounds(parent()).width; }
double DisplayObject::height() const { return getBounds(parent()).height; }

void DisplayObject::setWidth(double value) {
  double actual;
  if (_scaleX == 0) {
    setScaleX(1);
    actual = width();
  } else {
    actual = std::abs(width() / _scaleX);
  }
  if (actual != 0) setScaleX(value / actual);
}

void DisplayObject::setHeight(double value) {
  double actual;
  if (_scaleY == 0) {
    setScaleY(1);
    actual = height();
  } else {
    actual = std::abs(height() / _scaleY);
  }
  if (actual != 0) setScaleY(value / actual);
}

Matrix DisplayObject::transformationMatrix() const {
  // pivot, scale, rotate, translate
  Matrix m = Matrix::translation(-_pivotX, -_pivotY).then(Matrix::scaling(_scaleX, _scaleY));
  if (_rotation != 0) {
    double c = std::cos(_rotation), s = std::sin(_rotation);
    Matrix r;
    r.a = c;
    r.b = s;
    r.c = -s;
    r.d = c;
    m = m.then(r);
  }
  return m.then(Matrix::translation(_x, _y));
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  // This object's space to the top-most ancestor's.
  Matrix toBase;
  for (const DisplayObject* o = this; o; o = o->parent()) toBase = toBase.then(o->transformationMatrix());
  if (!targetSpace) return toBase;
  Matrix targetToBase;
  for (const DisplayObject* o = targetSpace; o; o = o->parent())
    targetToBase = targetToBase.then(o->transformationMatrix());
  return toBase.then(targetToBase.inverted());
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return getTransformationMatrix(targetSpace).transformRect(localBounds());
}

Point DisplayObject::localToGlobal(const Point& local) const { return getTransformationMatrix(nullptr).apply(local); }
Point DisplayObject::globalToLocal(const Point& global) const {
  return getTransformationMatrix(nullptr).inverted().apply(global);
}

DisplayObjectContainer* DisplayObject::parent() const { return _parentRaw; }

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentShared() const {
  if (!_parentRaw) return nullptr;
  return std::static_pointer_cast<DisplayObjectContainer>(_parentRaw->weak_from_this().lock());
}

const DisplayObject* DisplayObject::base() const {
  const DisplayObject* o = this;
  while (o->parent()) o = o->parent();
  return o;
}

Stage* DisplayObject::stage() const { return const_cast<Stage*>(dynamic_cast<const Stage*>(base())); }

bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
  for (const DisplayObject* o = this; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

void DisplayObject::removeFromParent(bool dispose) {
  if (_parentRaw) {
    _parentRaw->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
  if (!_visible || !_touchable) return nullptr;
  if (hitTestHook) return hitTestHook(local) ? this : nullptr;
  return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::dispose() {
  if (_disposed) return;
  if (isShown()) markDisplayChanged();
  _disposed = true;
  removeEventListeners();
  if (_filter) {
    _filter->dispose();
    _filter.reset();
  }
  hitTestHook = nullptr;
  if (Runtime* rt = Runtime::current()) rt->juggler().removeTweens(this);
}

EventDispatcher* DisplayObject::bubbleParent() const { return _parentRaw; }

std::shared_ptr<void> DisplayObject::lifetimeGuard() { return weak_from_this().lock(); }

void DisplayObject::listenersChanged(const std::string& type) {
  if (type == Event::ENTER_FRAME) {
    if (hasEventListener(Event::ENTER_FRAME))
      enterFrameTargets().insert(this);
    else
      enterFrameTargets().erase(this);
  }
}

// ---- DisplayObjectContainer ----

DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : _children) c->_parentRaw = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return child;
  index = std::clamp(index, 0, numChildren());
  if (child->_parentRaw == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child;
  }
  if (child->_parentRaw) child->_parentRaw->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + index, child);
  child->_parentRaw = this;
  // What the new child hides shows no more, and the child itself counts only where
  // it is drawn.
  if (child->isShown()) markDisplayChanged();
  child->dispatchEventWith(Event::ADDED, true);
  if (stage()) dispatchOnTree(*child, Event::ADDED_TO_STAGE);
  return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i, dispose);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0) index += numChildren();
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayObjectPtr child = _children[index];
  child->dispatchEventWith(Event::REMOVED, true);
  if (stage()) dispatchOnTree(*child, Event::REMOVED_FROM_STAGE);
  // Listeners may have moved things around: find the child again.
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it != _children.end()) {
    bool wasShown = child->isShown();
    _children.erase(it);
    child->_parentRaw = nullptr;
    if (wasShown) markDisplayChanged();
  }
  if (dispose) child->dispose();
  return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0) index += numChildren();
  if (index < 0 || index >= numChildren()) return nullptr;
  return _children[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (auto& c : _children)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < _children.size(); ++i)
    if (_children[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int old = getChildIndex(child);
  if (old < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (old == index) return;
  DisplayObjectPtr c = _children[old];
  _children.erase(_children.begin() + old);
  _children.insert(_children.begin() + index, c);
  markChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0 || i == j) return;
  std::swap(_children[i], _children[j]);
  markChanged();
}

void DisplayObjectContainer::setClipRect(std::optional<Rect> r) {
  if (r == _clipRect) return;
  _clipRect = r;
  markChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
  for (const DisplayObject* o = child; o; o = o->parent())
    if (o == this) return true;
  return false;
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
  if (_children.empty()) {
    Point p = getTransformationMatrix(targetSpace).apply(0, 0);
    return {p.x, p.y, 0, 0};
  }
  bool first = true;
  Rect r;
  for (auto& c : _children) {
    Rect b = c->getBounds(targetSpace);
    r = first ? b : r.united(b);
    first = false;
  }
  if (_clipRect) {
    Rect clip = getTransformationMatrix(targetSpace).transformRect(*_clipRect);
    r = r.intersected(clip);
  }
  return r;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
  if (!visible() || !touchable()) return nullptr;
  if (_clipRect && !_clipRect->contains(local)) return nullptr;
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* c = _children[i].get();
    Point p = c->transformationMatrix().inverted().apply(local);
    if (DisplayObject* hit = c->hitTest(p)) return hit;
  }
  if (hitTestHook && hitTestHook(local)) return this;
  return nullptr;
}

RenderState childState(const DisplayObject& child, const RenderState& parent) {
  RenderState s;
  s.matrix = child.transformationMatrix().then(parent.matrix);
  s.alpha = parent.alpha * child.alpha();
  s.blend = child.blendMode() == BlendMode::Auto ? parent.blend : child.blendMode();
  return s;
}

void renderChild(DisplayObject& child, Painter& painter, const RenderState& parent) {
  if (!child.visible() || child.alpha() <= 0 || child.scaleX() == 0 || child.scaleY() == 0) return;
  RenderState s = childState(child, parent);
  if (child.filter() && !child.filter()->isDisposed())
    child.filter()->render(child, painter, s);
  else
    child.render(painter, s);
}

namespace {
// Screen rectangles as whole pixels. Renderers round an edge that falls between two
// pixels either way, so such an edge counts one pixel further out for what may be
// touched, and one further in for what is certainly painted.
constexpr double kWholePixel = 1e-3;

bool onWholePixels(const Rect& r) {
  for (double v : {r.x, r.y, r.right(), r.bottom()})
    if (std::abs(v - std::round(v)) > kWholePixel) return false;
  return true;
}

Rect pixelsBetween(double l, double t, double r, double b) { return Rect(l, t, std::max(0.0, r - l), std::max(0.0, b - t)); }

Rect touchedPixels(const Rect& r) {
  if (onWholePixels(r)) return pixelsBetween(std::round(r.x), std::round(r.y), std::round(r.right()), std::round(r.bottom()));
  return pixelsBetween(std::floor(r.x) - 1, std::floor(r.y) - 1, std::ceil(r.right()) + 1, std::ceil(r.bottom()) + 1);
}

Rect paintedPixels(const Rect& r) {
  if (onWholePixels(r)) return pixelsBetween(std::round(r.x), std::round(r.y), std::round(r.right()), std::round(r.bottom()));
  return pixelsBetween(std::ceil(r.x) + 1, std::ceil(r.y) + 1, std::floor(r.right()) - 1, std::floor(r.bottom()) - 1);
}

// The pixels the renderer lets through a clip (its clip rectangle rounds outwards).
Rect clipPixels(const Rect& c) { return pixelsBetween(std::floor(c.x), std::floor(c.y), std::ceil(c.right()), std::ceil(c.bottom())); }

bool holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

bool skippedByRender(const DisplayObject& o) { return !o.visible() || o.alpha() <= 0 || o.scaleX() == 0 || o.scaleY() == 0; }

// What a child paints fully opaque on the screen, in whole pixels within the clip: its
// own opaque area, or a container's largest opaque child (a screen's backdrop), when it
// is drawn as painted (alpha 1, normal blending, upright, no filter).
std::optional<Rect> coverOf(const DisplayObject& child, const RenderState& s, const Rect* clip) {
  if (s.alpha < 1 || !paintsAsIs(s.blend) || (child.filter() && !child.filter()->isDisposed())) return std::nullopt;
  const Matrix& m = s.matrix;
  if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return std::nullopt;
  std::optional<Rect> area = child.opaqueBounds();
  if (!area) {
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&child);
    if (!container) return std::nullopt;
    for (auto& k : container->children()) {
      if (skippedByRender(*k) || k->alpha() < 1 || !paintsAsIs(k->blendMode()) || (k->filter() && !k->filter()->isDisposed()))
        continue;
      Matrix km = k->transformationMatrix();
      if (km.b != 0 || km.c != 0 || !(km.a > 0) || !(km.d > 0)) continue;
      std::optional<Rect> own = k->opaqueBounds();
      if (!own || own->isEmpty()) continue;
      Rect r = km.transformRect(*own);
      if (!area || r.width * r.height > area->width * area->height) area = r;
    }
    if (area && container->clipRect()) *area = area->intersected(*container->clipRect());
  }
  if (!area || area->isEmpty()) return std::nullopt;
  Rect painted = paintedPixels(m.transformRect(*area));
  if (clip) painted = painted.intersected(clipPixels(*clip));
  if (painted.isEmpty()) return std::nullopt;
  return painted;
}

// Whether everything an object draws through the matrix falls within the cover or
// outside the clip (a cover of none: only outside the clip). Filtered objects and
// drawings whose reach cannot be told are not hidden.
bool drawsOnlyWithin(const DisplayObject& o, const Matrix& m, const Rect* cover, const Rect* clip) {
  if (skippedByRender(o)) return true;
  if (o.filter() && !o.filter()->isDisposed()) return false;
  if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    if (container->clipRect()) {
      Rect c = clipPixels(m.transformRect(*container->clipRect()));
      if (clip) c = c.intersected(clipPixels(*clip));
      if (c.isEmpty() || (cover && holds(*cover, c))) return true;
    }
    for (auto& k : container->children())
      if (!drawsOnlyWithin(*k, k->transformationMatrix().then(m), cover, clip)) return false;
    return true;
  }
  std::optional<Rect> b = o.drawnBounds();
  if (!b) return false;
  if (b->isEmpty()) return true;
  Rect touched = touchedPixels(m.transformRect(*b));
  if (clip) touched = touched.intersected(clipPixels(*clip));
  return touched.isEmpty() || (cover && holds(*cover, touched));
}

// A child the frame leaves out: a leaf wholly outside the clip, or anything wholly
// under a cover painted after it.
bool hiddenChild(const DisplayObject& child, const RenderState& s, const std::vector<Rect>& covers, const Rect* clip) {
  bool leaf = dynamic_cast<const DisplayObjectContainer*>(&child) == nullptr;
  if (leaf && clip && drawsOnlyWithin(child, s.matrix, nullptr, clip)) return true;
  for (auto it = covers.rbegin(); it != covers.rend(); ++it)
    if (drawsOnlyWithin(child, s.matrix, &*it, clip)) return true;
  return false;
}
}  // namespace

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) {
  if (_clipRect) painter.pushClip(*_clipRect, state.matrix);
  auto kids = _children;  // rendering never changes the list, but stay safe
  if (!painter.skipsHidden()) {
    for (auto& c : kids) renderChild(*c, painter, state);
  } else {
    // Each child's cover goes on the painter's list for the children drawn before it:
    // all pushed top child first, each taken off again just before its own child draws.
    std::vector<Rect>& covers = painter.covers();
    // A copy: the children's clips grow the painter's list.
    std::optional<Rect> clipNow;
    if (painter.clip()) clipNow = *painter.clip();
    const Rect* clip = clipNow ? &*clipNow : nullptr;
    std::vector<RenderState> states(kids.size());
    std::vector<char> covering(kids.size(), 0);
    for (std::size_t i = kids.size(); i-- > 0;) {
      if (skippedByRender(*kids[i])) continue;
      states[i] = childState(*kids[i], state);
      if (auto cover = coverOf(*kids[i], states[i], clip)) {
        covers.push_back(*cover);
        covering[i] = 1;
      }
    }
    for (std::size_t i = 0; i < kids.size(); ++i) {
      if (covering[i]) covers.pop_back();
      DisplayObject& c = *kids[i];
      if (skippedByRender(c) || hiddenChild(c, states[i], covers, clip)) continue;
      if (c.filter() && !c.filter()->isDisposed())
        c.filter()->render(c, painter, states[i]);
      else
        c.render(painter, states[i]);
    }
  }
  if (_clipRect) painter.popClip();
}

void DisplayObjectContainer::dispose() {
  if (isDisposed()) return;
  auto kids = _children;
  for (auto& c : kids) c->dispose();
  DisplayObject::dispose();
}

}  // namespace engine
