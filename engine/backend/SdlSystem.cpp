/*
 * Shares one running SDL among its users by counting them: the first acquire starts the libraries
 * and the release that brings the count to zero stops them. Start hooks run after audio has been
 * tried, so they can ask audioOpen, and stop hooks run while the mixer is still open. Missing
 * audio or text support is traced and the start goes on; only a video failure makes acquire return
 * false.
 */
#include "engine/backend/SdlSystem.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Trace.hpp"

namespace engine {
namespace {
int gUsers = 0;
bool gAudio = false;
// A static inside a function is built on first use, so a hook can be registered during static
// initialisation in whatever order the files come.
std::vector<SdlSystem::Hook>& startHooks() {
  static std::vector<SdlSystem::Hook> h;
  return h;
}
std::vector<SdlSystem::Hook>& stopHooks() {
  static std::vector<SdlSystem::Hook> h;
  return h;
}

constexpr int kMixChannels = 64;  // the sound module grows the pool when all are busy

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    trace("SDL, no audio: ", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    trace("SDL, no audio device: ", Mix_GetError());
    // Undoes the start above; otherwise a second try would find the subsystem running with the
    // first driver still in place.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Sounds keep their timing (positions, completion) only with an open mixer, so a
// machine without a usable device falls back to SDL's silent dummy driver.
bool openAudio() {
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  bool ok = openDevice();
  if (!ok) {
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (!driver || SDL_strcmp(driver, "dummy") != 0) {
      // The override priority is needed because an environment variable of the same name beats a
      // hint of normal priority.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      ok = openDevice();
      if (ok) trace("SDL, sounds play silently");
    }
  }
  if (ok) Mix_AllocateChannels(kMixChannels);
  return ok;
}
}  // namespace

void SdlSystem::addStartHook(Hook hook) { startHooks().push_back(hook); }
void SdlSystem::addStopHook(Hook hook) { stopHooks().push_back(hook); }
bool SdlSystem::audioOpen() { return gAudio; }

bool SdlSystem::acquire(bool headless) {
  // Later users join what is running, so their headless argument has no effect.
  if (gUsers++ > 0) return true;
  if (headless) {
    // The final 0 keeps a driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    trace("SDL, cannot start video: ", SDL_GetError());
    // Gives the place back, so the next acquire tries the whole start again.
    --gUsers;
    return false;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) trace("SDL, cannot start text: ", TTF_GetError());
  gAudio = openAudio();
  for (auto h : startHooks()) h();
  return true;
}

void SdlSystem::release() {
  if (gUsers <= 0 || --gUsers > 0) return;
  for (auto h : stopHooks()) h();
  if (gAudio) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    gAudio = false;
  }
  Mix_Quit();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace engine
