/*
 * Draws into a memory surface and steps the Runtime by amounts the caller chooses. Single frames
 * and longer advances both pass through frame, which adds any time spent holding for pending work
 * to the step. Screenshots and pixel reads render first and then read that same surface, so they
 * show the current state even after frames that skipped drawing.
 */
#include "engine/backend/HeadlessBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <chrono>
#include <filesystem>

#include "engine/backend/SdlSystem.hpp"
#include "engine/core/PendingWork.hpp"
#include "engine/core/StopSignal.hpp"
#include "engine/core/Trace.hpp"

namespace engine {

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight, int stageWidth, int stageHeight)
    : _w(screenWidth), _h(screenHeight) {
  SdlSystem::acquire(true);
  // The format of the textures the software renderer makes and of a window's surface:
  // blits between them need no conversion of each pixel.
  _surface = SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 32, SDL_PIXELFORMAT_ARGB8888);
  _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
  if (!_renderer) trace("Headless, no software renderer: ", SDL_GetError());
  _runtime = std::make_unique<Runtime>(_renderer, stageWidth, stageHeight);
  _runtime->setViewport(Rect(0, 0, _w, _h));
}

HeadlessBackend::~HeadlessBackend() {
  // The order matters: the Runtime was given the renderer, and the renderer draws into the
  // surface, so each goes before what it uses.
  _runtime.reset();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  SdlSystem::release();
}

double HeadlessBackend::holdForWork() {
  if (!_hold || !PendingWork::busy()) return 0;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto waited = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  while (PendingWork::busy() && !StopSignal::received()) {
    if (waited() > maxHoldMs) {
      trace("Headless, real-time work still under way after ", maxHoldMs, " ms; the clock goes on");
      break;
    }
    // Short turns of 5 ms let the loop look at the stop signal and the time limit in between.
    PendingWork::pump(5);
  }
  // The wait becomes virtual time: a 16 ms frame that held for 40 ms reaches the Runtime as 56 ms.
  double ms = waited();
  _heldMs += ms;
  return ms;
}

bool HeadlessBackend::frame(double ms, bool draw) { return _runtime->frame(ms + holdForWork(), draw); }

void HeadlessBackend::advance(double ms, double frameMs, bool draw) {
  if (frameMs <= 0) frameMs = 1000.0 / 60;
  // The tolerance keeps a rounding remainder from costing one more, nearly empty frame.
  // advance(50, 20) runs frames of 20, 20 and 10 ms; time added by holds comes on top and is not
  // taken off ms.
  while (ms > 1e-9) {
    double step = std::min(ms, frameMs);
    frame(step, draw);
    ms -= step;
  }
}

bool HeadlessBackend::screenshot(const std::string& path) {
  if (!_renderer) return false;
  _runtime->render();
  SDL_RenderPresent(_renderer);
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(_surface, path.c_str()) != 0) {
    trace("Headless, cannot write ", path, ": ", IMG_GetError());
    return false;
  }
  return true;
}

unsigned HeadlessBackend::pixelAt(int x, int y) {
  // Outside the screen the answer is 0, the same value as a fully transparent black pixel.
  if (!_renderer || x < 0 || y < 0 || x >= _w || y >= _h) return 0;
  _runtime->render();
  // Rows are pitch bytes apart, which may be more than four times the width.
  const auto* p = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
  Uint32 raw;
  std::memcpy(&raw, p, sizeof raw);
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, _surface->format, &r, &g, &b, &a);
  return (static_cast<unsigned>(a) << 24) | (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | b;
}

}  // namespace engine
