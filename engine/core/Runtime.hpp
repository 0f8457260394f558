#pragma once
// The one runtime of the program: the stage, the animation clock, timers, input and
// the frame. One thread; nothing else runs code, so nothing locks.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Juggler.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/core/StopSignal.hpp"
#include "engine/display/Painter.hpp"
#include "engine/events/TouchEvent.hpp"

struct SDL_Renderer;

namespace engine {

class Stage;
class Timer;
class Painter;

class Runtime {
 public:
  // The renderer may be none (no drawing; pure logic tests).
  Runtime(SDL_Renderer* renderer, int stageWidth = 1024, int stageHeight = 768);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* current();

  Stage& stage() { return *_stage; }
  const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
  Juggler& juggler() { return _juggler; }
  SDL_Renderer* renderer() const { return _renderer; }

  // Milliseconds of the frame clock since the runtime started.
  double now() const { return _now; }
  std::uint64_t frameCount() const { return _frames; }

  // One frame: input, enter-frame, juggler, timers, steppers (asset loads, sound,
  // network, video), then drawing when asked to draw and something visible changed
  // since the last drawing. True when it drew (the backend then presents).
  bool frame(double elapsedMs, bool draw = true);
  // Draws the whole stage now, whatever changed (screenshots, a redraw the window asked for).
  void render();
  // Whether a frame leaves out what cannot be seen (drawing outside the window, and
  // drawing wholly under an opaque object painted after it); on by default. The pixels
  // are the same either way, which tests hold by drawing both.
  void setSkipHidden(bool on) { _skipHidden = on; }
  // Draw calls the last drawn frame issued (tests and benchmarks).
  std::size_t lastFrameDrawCalls() const { return _lastDrawCalls; }
  // Something changed what the screen shows since the last drawing, or the window
  // asked for a redraw (exposed, resized, restored, its render targets reset).
  bool needsRedraw() const;
  // Frames that redrew only part of the screen: over their changed streaming pictures,
  // or around objects that redraw in place (see frame()).
  std::uint64_t partialFrames() const { return _partialFrames; }
  // Work that goes on over frames (a load, a playing video, a transfer, the audio
  // player following its sound, a sound close to the end of a round) asks, in each
  // frame it runs, for the next frame a refresh later: a window whose frames have
  // shown nothing new for a while otherwise runs them less often. Input delivered in a
  // frame asks the same.
  void keepPace() { _pacedFrame = _frames; }
  bool paceKept() const { return _frames > 0 && _pacedFrame == _frames; }
  void requestRedraw() { _redrawRequested = true; }

  // Real-time backends let loading work fill this many milliseconds of a frame
  // (0: no budget; loaders then count files). Headless runs keep counting, so their
  // frames do not depend on the machine's speed.
  void setWorkBudget(double ms) { _workBudgetMs = ms; }
  double workBudget() const { return _workBudgetMs; }
  // Wall-clock milliseconds since the current frame began.
  double frameWallMs() const;

  // Where the stage is drawn, in output pixels; touches are mapped back through it.
  void setViewport(const Rect& pixels);
  const Rect& viewport() const { return _viewport; }
  Point screenToStage(double px, double py) const;
  Matrix stageToScreen() const;

  // Input, in output pixels (mapped to stage points) or directly in stage points.
  void pointerDown(int id, double x, double y, bool stagePoints = false);
  void pointerMove(int id, double x, double y, bool stagePoints = false);
  void pointerUp(int id, double x, double y, bool stagePoints = false);
  // The mouse moved with no button held (id 0).
  void pointerHover(double x, double y, bool stagePoints = false);
  // The pointer left the window, or the window lost the focus: the hovered object hears
  // that the pointer left it. A released mouse hovers again over what lies under it.
  void pointerLeaveWindow();
  // Hands the rest of a touch that is down (its moves and its end) to another object,
  // as a scroll container does once a drag starts: the object the touch began on hears
  // no more of it but one touch event that carries no touch, as from a pointer that
  // left it (so a pressed look ends). False when no such touch is down.
  bool claimTouch(int id, const std::shared_ptr<DisplayObject>& owner);
  // Keyboard: UTF-8 text and key codes go to the focused handler.
  struct KeyboardHandler {
    std::function<void(const std::string&)> text;
    std::function<void(int keycode, int modifiers)> key;
  };
  void setKeyboardFocus(const void* owner, KeyboardHandler handler);
  void clearKeyboardFocus(const void* owner);
  const void* keyboardFocus() const { return _focusOwner; }
  void textInput(const std::string& utf8);
  void keyDown(int keycode, int modifiers);
  // Hardware keys and the like reach the stage as events too.

  using StepperId = std::uint64_t;
  // Called every frame with the elapsed milliseconds, after timers. With an owner, the
  // stepper is dropped once the owner is gone.
  StepperId addStepper(std::function<void(double)> fn, std::weak_ptr<void> owner = {});
  void removeStepper(StepperId id);
  void registerTimer(std::weak_ptr<Timer> timer);

  // Hand cursor over objects that ask for it; the window backend installs the handler.
  std::function<void(bool hand)> cursorHandler;
  bool handCursorShown() const { return _hand; }

  // The program asked to end (exit screen, updater), or SIGTERM or SIGINT came.
  void requestQuit() { _quit = true; }
  bool quitRequested() const { return _quit || StopSignal::received(); }

  std::size_t liveTimers() const;
  std::size_t activeTouches() const { return _touches.size(); }

 private:
  struct PendingInput {
    enum Kind { Down, Move, Up, Hover, Leave } kind;
    int id;
    double x, y;
  };
  void processInput();
  void handle(const PendingInput& in);
  void dispatchTouch(const Touch& touch, DisplayObject* target);
  void updateCursor();
  void dispatchEnterFrame();
  // Draws what changed since the last drawing; false when nothing shown changed.
  bool renderChanges();
  void renderOver(const Painter::StreamDraw& picture);

  SDL_Renderer* _renderer;
  std::shared_ptr<Stage> _stage;
  Juggler _juggler;
  double _now = 0;
  std::uint64_t _frames = 0;
  std::uint64_t _pacedFrame = 0;
  Rect _viewport;
  std::deque<PendingInput> _input;
  std::map<int, Touch> _touches;
  std::weak_ptr<DisplayObject> _hoverTarget;
  double _hoverX = -1, _hoverY = -1;
  bool _mouseInside = false;
  struct LastTap {
    double time = -1;
    double x = 0, y = 0;
    int count = 0;
  } _lastTap;
  std::vector<std::weak_ptr<Timer>> _timers;
  struct Stepper {
    StepperId id;
    std::function<void(double)> fn;
    std::weak_ptr<void> owner;
    bool hasOwner;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Stepper>> _steppers;
  StepperId _nextStepper = 1;
  const void* _focusOwner = nullptr;
  KeyboardHandler _focus;
  bool _hand = false;
  bool _quit = false;
  bool _redrawRequested = true;
  bool _skipHidden = true;
  std::size_t _lastDrawCalls = 0;
  std::uint64_t _drawnGeneration = 0;
  std::uint64_t _drawnStreamGeneration = 0;
  // The streaming pictures of the last whole drawing, and whether what was drawn stays
  // on the screen for the next frame to draw over (the software renderer's does).
  std::vector<Painter::StreamDraw> _streamDraws;
  bool _keepsPicture = false;
  std::uint64_t _partialFrames = 0;
  double _workBudgetMs = 0;
  std::uint64_t _frameStartTicks = 0;
  bool _pointerChanged = true;
  std::uint64_t _cursorGenerations[2] = {0, 0};
  Runtime* _previous = nullptr;
};

}  // namespace engine
