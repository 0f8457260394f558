#include "engine/core/Runtime.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/anim/Timer.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/Painter.hpp"
#include "engine/display/RenderContext.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

std::unordered_set<DisplayObject*>& enterFrameTargets();

namespace {
Runtime* gCurrent = nullptr;
constexpr double kMultitapTime = 0.3;      // seconds between two taps of a double tap
constexpr double kMultitapDistance = 25;   // stage points

// Draws one rectangle of output pixels anew, as render() draws the whole screen.
void renderArea(SDL_Renderer* renderer, Stage& stage, const Matrix& toScreen, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  setCurrentRenderer(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  Painter painter(renderer);
  painter.pushClip(Rect(x, y, w, h), Matrix());
  painter.fillRect(Rect(x, y, w, h), 0x000000, 1, RenderState{});
  RenderState state;
  state.matrix = toScreen;
  Rect stageRect(0, 0, stage.stageWidth(), stage.stageHeight());
  painter.pushClip(stageRect, state.matrix);
  painter.fillRect(stageRect, stage.color(), 1, state);
  stage.render(painter, state);
  painter.popClip();
  painter.popClip();
}
}  // namespace

Runtime* Runtime::current() { return gCurrent; }

Runtime::Runtime(SDL_Renderer* renderer, int stageWidth, int stageHeight)
    : _renderer(renderer), _stage(std::make_shared<Stage>(stageWidth, stageHeight)) {
  _previous = gCurrent;
  gCurrent = this;
  setCurrentRenderer(renderer);
  _viewport = Rect(0, 0, stageWidth, stageHeight);
  SDL_RendererInfo info;
  _keepsPicture = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Runtime::~Runtime() {
  _juggler.purge();
  _steppers.clear();
  _timers.clear();
  _stage->dispose();
  _stage.reset();
  gCurrent = _previous;
  setCurrentRenderer(_previous ? _previous->_renderer : nullptr);
}

void Runtime::setViewport(const Rect& pixels) {
  if (pixels == _viewport) return;
  _viewport = pixels;
  _redrawRequested = true;
}

bool Runtime::needsRedraw() const {
  return _renderer &&
         (_redrawRequested || displayGeneration() != _drawnGeneration || streamGeneration() != _drawnStreamGeneration ||
          areasChanged());
}

double Runtime::frameWallMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - _frameStartTicks) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

Matrix Runtime::stageToScreen() const {
  double sx = _viewport.width / std::max(1, _stage->stageWidth());
  double sy = _viewport.height / std::max(1, _stage->stageHeight());
  return Matrix::scaling(sx, sy).then(Matrix::translation(_viewport.x, _viewport.y));
}

Point Runtime::screenToStage(double px, double py) const { return stageToScreen().inverted().apply(px, py); }

void Runtime::pointerDown(int id, double x, double y, bool stagePoints) {
  Point p = stagePoints ? Point(x, y) : screenToStage(x, y);
  _input.push_back({PendingInput::Down, id, p.x, p.y});
}
void Runtime::pointerMove(int id, double x, double y, bool stagePoints) {
  Point p = stagePoints ? Point(x, y) : screenToStage(x, y);
  _input.push_back({PendingInput::Move, id, p.x, p.y});
}
void Runtime::pointerUp(int id, double x, double y, bool stagePoints) {
  Point p = stagePoints ? Point(x, y) : screenToStage(x, y);
  _input.push_back({PendingInput::Up, id, p.x, p.y});
}
void Runtime::pointerHover(double x, double y, bool stagePoints) {
  Point p = stagePoints ? Point(x, y) : screenToStage(x, y);
  _input.push_back({PendingInput::Hover, 0, p.x, p.y});
}
void Runtime::pointerLeaveWindow() { _input.push_back({PendingInput::Leave, 0, -1, -1}); }

void Runtime::setKeyboardFocus(const void* owner, KeyboardHandler handler) {
  _focusOwner = owner;
  _focus = std::move(handler);
}
void Runtime::clearKeyboardFocus(const void* owner) {
  if (_focusOwner != owner) return;
  _focusOwner = nullptr;
  _focus = {};
}
void Runtime::textInput(const std::string& utf8) {
  if (_focus.text) {
    auto f = _focus.text;
    f(utf8);
  }
}
void Runtime::keyDown(int keycode, int modifiers) {
  if (_focus.key) {
    auto f = _focus.key;
    f(keycode, modifiers);
  }
}

Runtime::StepperId Runtime::addStepper(std::function<void(double)> fn, std::weak_ptr<void> owner) {
  auto s = std::make_shared<Stepper>();
  s->id = _nextStepper++;
  s->fn = std::move(fn);
  s->hasOwner = !owner.expired();
  s->owner = std::move(owner);
  _steppers.push_back(s);
  return s->id;
}

void Runtime::removeStepper(StepperId id) {
  for (auto& s : _steppers)
    if (s->id == id) s->removed = true;
}

void Runtime::registerTimer(std::weak_ptr<Timer> timer) {
  auto t = timer.lock();
  if (!t) return;
  for (auto& w : _timers)
    if (w.lock() == t) return;
  _timers.push_back(std::move(timer));
}

std::size_t Runtime::liveTimers() const {
  std::size_t n = 0;
  for (auto& w : _timers)
    if (auto t = w.lock(); t && t->running()) ++n;
  return n;
}

bool Runtime::claimTouch(int id, const std::shared_ptr<DisplayObject>& owner) {
  auto it = _touches.find(id);
  if (it == _touches.end() || !owner) return false;
  auto previous = it->second.target.lock();
  it->second.target = owner;
  // The object the touch began on hears that it lost it, as when a pointer leaves it,
  // so a pressed look does not outlive the press.
  if (previous && previous != owner) {
    TouchEvent lost({}, true);
    previous->dispatchEvent(lost);
  }
  return true;
}

void Runtime::dispatchTouch(const Touch& touch, DisplayObject* target) {
  if (!target) return;
  std::vector<Touch> list{touch};
  // Other fingers that did not change this time ride along as stationary.
  for (auto& [id, t] : _touches) {
    if (id == touch.id) continue;
    Touch s = t;
    s.phase = TouchPhase::Stationary;
    list.push_back(s);
  }
  TouchEvent e(std::move(list));
  target->dispatchEvent(e);
}

void Runtime::handle(const PendingInput& in) {
  double t = _now / 1000.0;
  switch (in.kind) {
    case PendingInput::Down: {
      DisplayObject* hit = _stage->hitTest({in.x, in.y});
      Touch touch;
      touch.id = in.id;
      touch.phase = TouchPhase::Began;
      touch.globalX = touch.previousGlobalX = in.x;
      touch.globalY = touch.previousGlobalY = in.y;
      touch.timestamp = t;
      if (_lastTap.time >= 0 && t - _lastTap.time <= kMultitapTime &&
          Point::distance({in.x, in.y}, {_lastTap.x, _lastTap.y}) <= kMultitapDistance)
        touch.tapCount = _lastTap.count + 1;
      else
        touch.tapCount = 1;
      _lastTap = {t, in.x, in.y, touch.tapCount};
      if (hit) touch.target = hit->weak_from_this();
      _touches[in.id] = touch;
      if (in.id == 0) {
        // The pressed mouse leaves hover mode.
        _hoverTarget.reset();
      }
      dispatchTouch(touch, hit);
      break;
    }
    case PendingInput::Move: {
      auto it = _touches.find(in.id);
      if (it == _touches.end()) break;
      Touch& touch = it->second;
      touch.previousGlobalX = touch.globalX;
      touch.previousGlobalY = touch.globalY;
      touch.globalX = in.x;
      touch.globalY = in.y;
      touch.phase = TouchPhase::Moved;
      touch.timestamp = t;
      Touch copy = touch;
      dispatchTouch(copy, copy.targetObject());
      break;
    }
    case PendingInput::Up: {
      auto it = _touches.find(in.id);
      if (it == _touches.end()) break;
      Touch touch = it->second;
      touch.previousGlobalX = touch.globalX;
      touch.previousGlobalY = touch.globalY;
      touch.globalX = in.x;
      touch.globalY = in.y;
      touch.phase = TouchPhase::Ended;
      touch.timestamp = t;
      _touches.erase(it);
      dispatchTouch(touch, touch.targetObject());
      if (in.id == 0) {
        _hoverX = in.x;
        _hoverY = in.y;
        // The released mouse hovers again where it rests: what lies under it hears when
        // the pointer leaves it (a link that grew under the click shrinks back).
        DisplayObject* under = _stage->hitTest({in.x, in.y});
        _hoverTarget = under ? under->weak_from_this() : std::weak_ptr<DisplayObject>();
      }
      break;
    }
    case PendingInput::Hover: {
      if (_touches.count(0)) break;  // a pressed mouse moves, it does not hover
      _mouseInside = true;
      _hoverX = in.x;
      _hoverY = in.y;
      DisplayObject* hit = _stage->hitTest({in.x, in.y});
      auto old = _hoverTarget.lock();
      if (old && old.get() != hit) {
        TouchEvent left({}, true);
        old->dispatchEvent(left);
      }
      _hoverTarget = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>();
      if (hit) {
        Touch touch;
        touch.id = 0;
        touch.phase = TouchPhase::Hover;
        touch.globalX = touch.previousGlobalX = in.x;
        touch.globalY = touch.previousGlobalY = in.y;
        touch.timestamp = t;
        touch.target = hit->weak_from_this();
        TouchEvent e({touch});
        hit->dispatchEvent(e);
      }
      break;
    }
    case PendingInput::Leave: {
      _mouseInside = false;
      if (auto old = _hoverTarget.lock()) {
        TouchEvent left({}, true);
        old->dispatchEvent(left);
      }
      _hoverTarget.reset();
      break;
    }
  }
}

void Runtime::processInput() {
  if (!_input.empty()) {
    _pointerChanged = true;
    keepPace();
  }
  while (!_input.empty()) {
    PendingInput in = _input.front();
    _input.pop_front();
    handle(in);
  }
}

void Runtime::updateCursor() {
  // What lies under a resting pointer changes only with the display list or the hit
  // areas; a still screen skips the hit test.
  std::uint64_t generations[2] = {displayGeneration(), hitAreasGeneration()};
  if (!_pointerChanged && generations[0] == _cursorGenerations[0] && generations[1] == _cursorGenerations[1]) return;
  _pointerChanged = false;
  _cursorGenerations[0] = generations[0];
  _cursorGenerations[1] = generations[1];
  bool hand = false;
  double x = _hoverX, y = _hoverY;
  if (auto it = _touches.find(0); it != _touches.end()) {
    x = it->second.globalX;
    y = it->second.globalY;
  }
  if (_mouseInside || _touches.count(0)) {
    for (DisplayObject* o = _stage->hitTest({x, y}); o; o = o->parent()) {
      if (o->useHandCursor()) {
        hand = true;
        break;
      }
    }
  }
  if (hand != _hand) {
    _hand = hand;
    if (cursorHandler) cursorHandler(hand);
  }
}

void Runtime::dispatchEnterFrame() {
  auto& set = enterFrameTargets();
  if (set.empty()) return;
  std::vector<DisplayObject*> targets(set.begin(), set.end());
  // Keep the order stable from frame to frame: tree order is not needed, but a fixed
  // order keeps runs repeatable.
  std::sort(targets.begin(), targets.end(), [](DisplayObject* a, DisplayObject* b) { return a < b; });
  std::vector<std::shared_ptr<DisplayObject>> held;
  for (auto* o : targets) {
    if (!set.count(o)) continue;
    auto guard = o->weak_from_this().lock();
    if (!o->stage() || o->isDisposed()) continue;
    Event e(Event::ENTER_FRAME);
    o->dispatchEvent(e);
  }
}

bool Runtime::frame(double elapsedMs, bool draw) {
  Runtime* saved = gCurrent;
  gCurrent = this;
  _frameStartTicks = SDL_GetPerformanceCounter();
  ++_frames;
  _now += elapsedMs;
  processInput();
  // A quit asked for by the input (the exit screen's yes) ends the frame here: nothing
  // of the book runs after it, and nothing is drawn.
  if (quitRequested()) {
    gCurrent = saved;
    return false;
  }
  dispatchEnterFrame();
  _juggler.advanceTime(elapsedMs / 1000.0);

  // Timers: a copy, since handlers start and stop timers.
  auto timers = _timers;
  for (auto& w : timers)
    if (auto t = w.lock()) t->advance(elapsedMs);
  _timers.erase(std::remove_if(_timers.begin(), _timers.end(),
                               [](const std::weak_ptr<Timer>& w) {
                                 auto t = w.lock();
                                 return !t || !t->running();
                               }),
                _timers.end());

  auto steppers = _steppers;
  for (auto& s : steppers) {
    if (s->removed) continue;
    if (s->hasOwner && s->owner.expired()) {
      s->removed = true;
      continue;
    }
    auto guard = s->owner.lock();
    s->fn(elapsedMs);
  }
  _steppers.erase(std::remove_if(_steppers.begin(), _steppers.end(), [](const std::shared_ptr<Stepper>& s) { return s->removed; }),
                  _steppers.end());

  updateCursor();
  bool drew = draw && needsRedraw() && renderChanges();
  gCurrent = saved;
  return drew;
}

void Runtime::render() {
  if (!_renderer) return;
  setCurrentRenderer(_renderer);
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderClear(_renderer);
  Painter painter(_renderer);
  painter.setSkipHidden(_skipHidden);
  RenderState state;
  state.matrix = stageToScreen();
  // The stage's own colour fills the viewport; outside it stays black.
  std::uint32_t c = _stage->color();
  Rect stageRect(0, 0, _stage->stageWidth(), _stage->stageHeight());
  painter.pushClip(stageRect, state.matrix);
  painter.fillRect(stageRect, c, 1, state);
  _streamDraws.clear();
  takeChangedAreas();
  painter.recordStreamDraws(&_streamDraws);
  _stage->render(painter, state);
  painter.popClip();
  _lastDrawCalls = painter.drawCalls();
  // What drawing itself touched (text pictures made on first show) is on screen now.
  _drawnGeneration = displayGeneration();
  _drawnStreamGeneration = streamGeneration();
  _redrawRequested = false;
}

bool Runtime::renderChanges() {
  if (_redrawRequested || displayGeneration() != _drawnGeneration || !_keepsPicture) {
    render();
    return true;
  }
  // Only streaming pictures have new pixels, or objects that redraw in place changed
  // (each partial frame counts once). A picture drawn opaque over its whole rectangle
  // hides everything under it, so the screen is right again once that rectangle is
  // drawn from the picture up; any other way of showing one needs it all.
  std::vector<Painter::StreamDraw> due;
  for (const auto& d : _streamDraws) {
    auto root = d.root.lock();
    if (!root || !root->pixelsPending()) continue;
    if (!d.occludes) {
      render();
      return true;
    }
    due.push_back(d);
  }
  // Pictures that were not drawn are not shown.
  _drawnStreamGeneration = streamGeneration();
  const std::vector<Rect> areas = takeChangedAreas();
  const Matrix toScreen = stageToScreen();
  for (const Rect& a : areas) {
    // A pixel more on each side for what smoothing spreads.
    const Rect r = toScreen.transformRect(a);
    const int l = static_cast<int>(std::floor(r.x)) - 1, t = static_cast<int>(std::floor(r.y)) - 1;
    renderArea(_renderer, *_stage, toScreen, l, t, static_cast<int>(std::ceil(r.right())) + 1 - l,
               static_cast<int>(std::ceil(r.bottom())) + 1 - t);
  }
  for (const auto& d : due) renderOver(d);
  const bool drew = !due.empty() || !areas.empty();
  if (drew) ++_partialFrames;
  return drew;
}

void Runtime::renderOver(const Painter::StreamDraw& picture) {
  auto root = picture.root.lock();
  if (!root || picture.w <= 0 || picture.h <= 0) return;
  setCurrentRenderer(_renderer);
  SDL_SetRenderTarget(_renderer, nullptr);
  Painter painter(_renderer);
  painter.pushClip(Rect(picture.x, picture.y, picture.w, picture.h), Matrix());
  painter.skipUntil(root.get());
  RenderState state;
  state.matrix = stageToScreen();
  _stage->render(painter, state);
  painter.popClip();
  // The picture was not met on the way (nothing else changed, so it should be): the
  // next frame draws everything.
  if (painter.skipping()) _redrawRequested = true;
}

}  // namespace engine
