#pragma once
// Real-time work running outside the frame: the jobs of a worker thread (annotation
// set files). Whoever hands a job off calls begin(), and end() once the job has run;
// its result is then waiting to be delivered on the next frame. A headless clock asks
// count() and holds while work is pending, so a run gives the same frames however fast
// the disk is. Nothing else is kept here.
namespace engine {

class PendingWork {
 public:
  static void begin();
  static void end();
  static int count();
  // Blocks until nothing is pending or the time is up; true when nothing is pending.
  static bool waitIdle(double timeoutMs);
};

}  // namespace engine
