#pragma once
// Starts and stops the SDL subsystems the engine uses (video, image, text, audio) once
// for the whole program, however many backends come and go (tests make many).
namespace engine {

struct SdlSystem {
  // headless: SDL's dummy video and audio drivers, no display needed.
  static bool acquire(bool headless);
  static void release();
  static bool audioOpen();
  // Hooks other modules register to run once SDL is up (and before it goes down).
  using Hook = void (*)();
  static void addStartHook(Hook hook);
  static void addStopHook(Hook hook);
};

}  // namespace engine
