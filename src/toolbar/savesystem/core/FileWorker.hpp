#pragma once
// The one thread that does the annotation store's slow file work: reading, writing
// and scanning set files. A job gets bytes or copies of records only and never
// touches a display object; what it gives back is a completion that runs on the
// event thread, at a frame, in the order the jobs were posted. Every posted job is
// counted in engine::PendingWork until it has run. Destroying the worker waits for
// the jobs already posted (a save in progress is finished, never cut short).
//
// Without a runtime (pure logic) a job and its completion run at once, in the call.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ebook::toolbar {

class FileWorker : public std::enable_shared_from_this<FileWorker> {
 public:
  using Completion = std::function<void()>;
  using Job = std::function<Completion()>;

  // Hands its completions to the current runtime's frames.
  static std::shared_ptr<FileWorker> create();
  ~FileWorker();
  FileWorker(const FileWorker&) = delete;
  FileWorker& operator=(const FileWorker&) = delete;

  void post(Job job);
  // Runs the completions of the jobs that have run, in order. With wait, first waits
  // for every posted job, so that a frame sees the results of all work handed off
  // before it (and of the work those results hand off in turn).
  void deliver(bool wait);
  // Jobs posted whose completions have not run yet.
  bool pending() const;
  // Waits for the posted jobs and stops the thread; completions not delivered yet are
  // dropped. Safe to call again.
  void join();

  // Whether each frame waits for the jobs in flight: on in headless runs, where the
  // clock is virtual and a run must give the same frames however fast the disk is.
  bool waitInFrame = false;

 private:
  FileWorker() = default;
  void run();

  mutable std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::deque<Job> _jobs;
  std::deque<Completion> _done;
  std::size_t _undelivered = 0;  // posted, completion not yet run (event thread only)
  bool _busy = false, _stop = false;
  std::thread _thread;
  bool _inline = false;
};

using FileWorkerPtr = std::shared_ptr<FileWorker>;

}  // namespace ebook::toolbar
