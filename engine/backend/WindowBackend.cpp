#include "engine/backend/WindowBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/backend/SdlSystem.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/host/Host.hpp"

namespace engine {
namespace {
constexpr double kDefaultRefreshHz = 60;
// Loading work may fill this share of a frame period; the rest is left for drawing.
constexpr double kWorkShare = 0.75;
// A wait shorter than this is not worth a trip through the event queue.
constexpr double kMinWaitMs = 0.5;
// A window whose frames have shown nothing new, taken no input and carried no work on
// (Runtime::keepPace) for this long is still: it runs a frame every few refreshes
// until one of them shows something. Each frame wakes the process, which costs more
// than the frame itself on a still screen.
constexpr double kStillAfterMs = 500;
constexpr int kStillRefreshes = 6;

double nowMs() {
  static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / freq;
}

bool hintSet(const char* name) {
  const char* v = SDL_GetHint(name);
  return v && *v;
}

// The GL implementation behind a GL renderer draws on the CPU (Mesa's llvmpipe,
// softpipe or swrast, as on a machine without a GPU or a virtual X server).
bool glRasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* raw = getString(kGlRenderer);
  if (!raw) return false;
  std::string gl(reinterpret_cast<const char*>(raw));
  std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  trace("Window, GL renderer: ", gl);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// Without a GPU device node GL can only be Mesa's CPU rasteriser, and starting it costs
// a good part of a second: the software renderer is taken without asking GL.
// LIBGL_ALWAYS_SOFTWARE asks Mesa for the CPU rasteriser outright.
bool mayHaveGpu() {
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (forced && *forced && std::string(forced) != "0") return false;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  // The proprietary NVIDIA driver brings its own GL without DRI nodes.
  return std::filesystem::exists("/dev/nvidia0", ec);
}

// Milliseconds since the process started (10 ms steps), for the start-up trace.
double processAgeMs() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name (which may hold blanks) end with ')'.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field;) ++i;
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return 0;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (now.tv_sec + now.tv_nsec / 1e9 - startTicks / ticks) * 1000;
}
}  // namespace

WindowBackend::WindowBackend(const WindowOptions& o) {
  if (!SdlSystem::acquire(false)) return;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    _screenW = mode.w;
    _screenH = mode.h;
  } else {
    _screenW = o.width;
    _screenH = o.height;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int w = o.fullscreen ? _screenW : o.width, h = o.fullscreen ? _screenH : o.height;
  _window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!_window) {
    trace("Window, cannot open: ", SDL_GetError());
    return;
  }
  createRenderer();
  if (!_renderer) {
    trace("Window, no renderer: ", SDL_GetError());
    return;
  }
  // Keep the display awake while the book is open.
  SDL_DisableScreenSaver();
  _runtime = std::make_unique<Runtime>(_renderer, o.stageWidth, o.stageHeight);
  readRefreshRate();
  int ow, oh;
  outputSize(ow, oh);
  _runtime->setViewport(Rect(0, 0, ow, oh));
  Host::instance().attachWindow(_window, _runtime.get());
}

WindowBackend::~WindowBackend() {
  Host::instance().detachWindow(_window);
  _runtime.reset();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  if (_window || _renderer) SdlSystem::release();
}

void WindowBackend::outputSize(int& w, int& h) const {
  w = h = 0;
  if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
}

void WindowBackend::setFullscreen(bool on) {
  if (_window) SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowBackend::createRenderer() {
  const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
  const Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
  // SDL_RENDER_DRIVER names the renderer outright.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = named && *named;
  // The software renderer's picture goes to the window as it is (shared memory on X11),
  // not through a GL texture, unless SDL_FRAMEBUFFER_ACCELERATION says otherwise.
  const bool framebufferChosen = hintSet(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  auto plainFramebuffer = [framebufferChosen] {
    if (!framebufferChosen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  };
  if (chosen && SDL_strcasecmp(named, "software") == 0) plainFramebuffer();
  if (chosen || mayHaveGpu()) {
    _renderer = SDL_CreateRenderer(_window, -1, accelerated);
    if (_renderer && !chosen && glRasterisesInSoftware(_renderer)) {
      // GL on the CPU spends several cores on every frame; SDL's own software renderer
      // draws the same picture on one, faster.
      trace("Window, GL draws in software: using the software renderer");
      SDL_DestroyRenderer(_renderer);
      _renderer = nullptr;
    }
    if (_renderer) return;
  } else {
    trace("Window, no GPU device: using the software renderer");
  }
  plainFramebuffer();
  _renderer = SDL_CreateRenderer(_window, -1, software);
  if (!_renderer && !framebufferChosen) {
    // A video driver without a plain framebuffer (Wayland) needs the texture path.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    _renderer = SDL_CreateRenderer(_window, -1, software);
  }
}

std::string WindowBackend::rendererName() const {
  SDL_RendererInfo info;
  if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name) return {};
  return info.name;
}

void WindowBackend::readRefreshRate() {
  SDL_DisplayMode mode;
  int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
  double hz = kDefaultRefreshHz;
  if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  _periodMs = 1000.0 / hz;
  // SDL's software renderer reports the vsync it was asked for but presents at once.
  SDL_RendererInfo info;
  _vsync = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  _backToBackMs = 0;
  _backToBackCount = 0;
  if (_runtime) _runtime->setWorkBudget(_periodMs * kWorkShare);
  trace("Window, renderer ", rendererName(), ", ", hz, " Hz", _vsync ? ", vsync" : "");
}

void WindowBackend::pump() {
  SDL_Event e;
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(_window, &ww, &wh);
  outputSize(ow, oh);
  // Mouse coordinates come in window points; the viewport is in drawable pixels.
  double kx = ww > 0 ? static_cast<double>(ow) / ww : 1, ky = wh > 0 ? static_cast<double>(oh) / wh : 1;
  Runtime& rt = *_runtime;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: _closed = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        rt.pointerDown(0, e.button.x * kx, e.button.y * ky);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        rt.pointerUp(0, e.button.x * kx, e.button.y * ky);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (e.motion.state & SDL_BUTTON_LMASK)
          rt.pointerMove(0, e.motion.x * kx, e.motion.y * ky);
        else
          rt.pointerHover(e.motion.x * kx, e.motion.y * ky);
        break;
      case SDL_FINGERDOWN:
        rt.pointerDown(static_cast<int>(e.tfinger.fingerId % 1000) + 1, e.tfinger.x * ow, e.tfinger.y * oh);
        break;
      case SDL_FINGERMOTION:
        rt.pointerMove(static_cast<int>(e.tfinger.fingerId % 1000) + 1, e.tfinger.x * ow, e.tfinger.y * oh);
        break;
      case SDL_FINGERUP:
        rt.pointerUp(static_cast<int>(e.tfinger.fingerId % 1000) + 1, e.tfinger.x * ow, e.tfinger.y * oh);
        break;
      case SDL_TEXTINPUT: rt.textInput(e.text.text); break;
      case SDL_KEYDOWN:
        // Escape never leaves full screen; other keys go to the focused text input.
        if (e.key.keysym.sym == SDLK_ESCAPE) break;
        rt.keyDown(e.key.keysym.sym, e.key.keysym.mod);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The render textures come back first; then the whole frame is drawn again.
        RenderTexture::handleEvent(e.type);
        rt.requestRedraw();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          // A window that lost the focus (a browser opened over it) hears no more of
          // the pointer until it comes back: nothing may stay hovered meanwhile.
          case SDL_WINDOWEVENT_LEAVE:
          case SDL_WINDOWEVENT_FOCUS_LOST: rt.pointerLeaveWindow(); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int nw, nh;
            outputSize(nw, nh);
            if (onResize) onResize(nw, nh);
            rt.requestRedraw();
            break;
          }
          case SDL_WINDOWEVENT_DISPLAY_CHANGED: readRefreshRate(); break;
          // What the window showed may be gone: draw it again.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_RESIZED: rt.requestRedraw(); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void WindowBackend::waitUntil(double dueMs) {
  // SDL counts the timeout in whole milliseconds and may end it a little early: wait
  // again for what is left unless an event came.
  for (double left = dueMs - nowMs(); left >= kMinWaitMs; left = dueMs - nowMs())
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left))) == 1) return;
}

void WindowBackend::presented(bool backToBack) {
  double previous = _lastPresentMs;
  _lastPresentMs = nowMs();
  if (!_shownOnce) {
    _shownOnce = true;
    trace("Window, first frame shown ", std::lround(processAgeMs()), " ms after the program started");
  }
  // A driver may take vsync and not wait (virtual displays): pictures presented one
  // right after the other then come faster than the display refreshes. Frames are
  // paced by the clock once that is seen over a second's worth of them.
  if (!_vsync || !backToBack) return;
  constexpr int kSamples = 60;
  _backToBackMs += _lastPresentMs - previous;
  if (++_backToBackCount < kSamples) return;
  if (_backToBackMs / kSamples < _periodMs * 0.95) {
    _vsync = false;
    trace("Window, presenting does not wait for the display: frames are paced by the clock");
  }
  _backToBackMs = 0;
  _backToBackCount = 0;
}

void WindowBackend::countFrame(double startMs) {
  // For the debug trace: how many frames ran and how many were drawn, every few seconds.
  constexpr double kReportMs = 10000;
  if (_reportStartMs < 0) _reportStartMs = startMs;
  ++_framesRun;
  ++_totalRun;
  if (startMs - _reportStartMs < kReportMs) return;
  double seconds = (startMs - _reportStartMs) / 1000;
  trace("Window, frames in the last ", std::lround(seconds), " s: ", _framesRun, " run, ", _framesDrawn, " drawn (",
        std::lround(_framesDrawn / seconds), " a second)");
  _reportStartMs = startMs;
  _framesRun = 0;
  _framesDrawn = 0;
}

void WindowBackend::run() {
  if (!_runtime) return;
  double last = nowMs();
  double due = last;  // when the next frame is due
  double lastActive = last;  // when a frame last drew, took input or carried work on
  bool waited = true;
  while (!_closed && !_runtime->quitRequested()) {
    pump();
    double start = nowMs();
    // A long stall (a dragged window, a breakpoint) must not fast-forward the book; the
    // frames of a still window, a few refreshes apart, keep all their time (a playing
    // sound's clock runs on it).
    double ms = std::min(start - last, std::max(100.0, 2 * kStillRefreshes * _periodMs));
    last = start;
    // Frames come once a refresh (every few refreshes while still); a late one does not
    // make the next come early. Tweens and timers run on the time that passed, so a
    // still window's hidden pulses and waits keep their times.
    bool tick = start >= due - kMinWaitMs;
    const bool still = start - lastActive >= kStillAfterMs;
    if (tick) {
      const double period = still ? _periodMs * kStillRefreshes : _periodMs;
      due += period;
      if (due <= start) due = start + period;
      if (still) ++_stillRun;
    }
    // Input wakes the loop and is handled at once; its picture is drawn at once too
    // unless a picture went out less than a refresh ago.
    bool mayDraw = tick || start - _lastPresentMs >= _periodMs;
    countFrame(start);
    bool drew = _runtime->frame(ms, mayDraw);
    if (drew || _runtime->paceKept()) {
      // Back to a frame every refresh from the next one on.
      if (still) due = std::min(due, start + _periodMs);
      lastActive = start;
    }
    if (_runtime->quitRequested()) {
      // The program asked to end in this frame: the window goes at once, before the
      // book's teardown runs.
      if (_window) SDL_HideWindow(_window);
      SDL_PumpEvents();
      break;
    }
    if (drew) {
      ++_framesDrawn;
      ++_totalDrawn;
      SDL_RenderPresent(_renderer);
      presented(!waited);
      if (!tick) due = start + _periodMs;
      if (_vsync) {
        // Presenting waited for the display: the next frame is due now.
        due = nowMs();
        waited = false;
        continue;
      }
    }
    waitUntil(due);
    waited = true;
  }
}

}  // namespace engine
