#include "engine/backend/WindowBackend.hpp"

#include <SDL.h>

#include "engine/backend/SdlSystem.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/host/Host.hpp"

namespace engine {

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
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!_renderer) {
    trace("Window, no renderer: ", SDL_GetError());
    return;
  }
  // Keep the display awake while the book is open.
  SDL_DisableScreenSaver();
  _runtime = std::make_unique<Runtime>(_renderer, o.stageWidth, o.stageHeight);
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
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: RenderTexture::handleEvent(e.type); break;
      case SDL_TEXTINPUT: rt.textInput(e.text.text); break;
      case SDL_KEYDOWN:
        // Escape never leaves full screen; other keys go to the focused text input.
        if (e.key.keysym.sym == SDLK_ESCAPE) break;
        rt.keyDown(e.key.keysym.sym, e.key.keysym.mod);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) rt.pointerLeaveWindow();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int nw, nh;
          outputSize(nw, nh);
          if (onResize) onResize(nw, nh);
        }
        break;
      default: break;
    }
  }
}

void WindowBackend::run() {
  if (!_runtime) return;
  Uint64 last = SDL_GetPerformanceCounter();
  double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!_closed && !_runtime->quitRequested()) {
    pump();
    Uint64 now = SDL_GetPerformanceCounter();
    double ms = (now - last) * 1000.0 / freq;
    last = now;
    // A long stall (a dragged window, a breakpoint) must not fast-forward the book.
    ms = std::min(ms, 100.0);
    _runtime->frame(ms, true);
    SDL_RenderPresent(_renderer);
  }
}

}  // namespace engine
