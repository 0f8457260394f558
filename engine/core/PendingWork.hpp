#pragma once
// Work that runs in real time beside the frame clock: network transfers, file work
// handed to a worker. The headless backend asks whether any is under way and, when it
// holds its virtual clock for it, moves it on without running a frame, so a headless
// run sees each piece of work end at the same point of its own clock every time.
//
// Two kinds: counted work (begin() when a job is handed over, end() once its result
// waits to be delivered on the frame; any thread), and sources that are polled (busy()
// says whether any of theirs is under way; pump() moves it on, waiting at most waitMs).
#include <functional>

namespace engine {

class PendingWork {
 public:
  static void begin();
  static void end();

  using SourceId = int;
  static SourceId addSource(std::function<bool()> busy, std::function<void(int waitMs)> pump);
  static void removeSource(SourceId id);

  // Whether any work is under way.
  static bool busy();
  // Moves polled work on; waits up to waitMs when there is nothing to do at once.
  static void pump(int waitMs);
  // Counted jobs not yet ended.
  static int counted();
};

}  // namespace engine
