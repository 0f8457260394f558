#pragma once
// Real-time work running beside the frame clock: network transfers, and the jobs of a
// worker thread (annotation set files). A headless clock asks busy() and, while it
// holds for the work, moves it on with pump() without running a frame, so a run sees
// each piece of work end at the same point of its own clock however fast the disk and
// the network are.
//
// Two kinds: counted jobs (whoever hands a job off calls begin(), and end() once the
// job has run and its result waits to be delivered on the next frame; any thread), and
// sources that are polled (busy() says whether any of theirs is under way; pump() moves
// it on, waiting at most waitMs; main thread).
#include <functional>

namespace engine {

class PendingWork {
 public:
  static void begin();
  static void end();
  // Counted jobs not yet ended.
  static int count();
  // Blocks until no counted job is pending or the time is up; true when none is.
  static bool waitIdle(double timeoutMs);

  using SourceId = int;
  static SourceId addSource(std::function<bool()> busy, std::function<void(int waitMs)> pump);
  static void removeSource(SourceId id);

  // Whether any work is under way, counted or polled.
  static bool busy();
  // Moves polled work on; waits up to waitMs for counted jobs when that is all there is.
  static void pump(int waitMs);
};

}  // namespace engine
