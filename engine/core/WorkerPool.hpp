#pragma once
// Threads for decoding work that must not hold a frame: pictures and sounds of the
// asset loads. A job gets copies of what it needs (a path, bytes, limits, or objects
// that lock for themselves, as a picture budget) and touches no display object, no runtime and no table of the event thread; what it
// makes is picked up on the event thread by whoever posted it (Task::done, or
// Task::wait where a run must not depend on the machine's speed).
//
// Trace lines a job writes are kept with its task and written on the event thread by
// Task::replayTraces, in the order the job wrote them.
//
// The program's file worker (shared()) is a few threads (one fewer than the cores,
// three at most), started on first use in each process (a forked child starts its own)
// and joined when the program ends; jobs start in the order they were posted and may
// end in any order (whoever needs an order takes results in its own, or takes turns as
// the picture budget does). waitIdle() lets a service that the jobs use (the
// audio device) wait for them before it closes.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  class Task {
   public:
    bool done() const { return _done.load(std::memory_order_acquire); }
    // Blocks until the job has run.
    void wait();
    // Blocks until the job has run or ms have passed; whether it has run.
    bool waitFor(double ms);
    // Writes the job's trace lines (event thread; once).
    void replayTraces();

   private:
    friend class WorkerPool;
    std::function<void()> _job;
    std::vector<std::string> _traces;
    std::atomic<bool> _done{false};
    std::mutex _mutex;
    std::condition_variable _cv;
  };
  using TaskPtr = std::shared_ptr<Task>;

  // The program's file worker: a few threads, in this process.
  static WorkerPool& shared();
  explicit WorkerPool(std::size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  TaskPtr post(std::function<void()> job);
  // Blocks until every posted job has run.
  void waitIdle();
  std::size_t threads() const { return _threads.size(); }
  // Once no job is left, the memory the allocator keeps freed goes back to the system
  // (on the worker, so no frame waits for it).
  void trimWhenIdle();

  // Whether the calling thread is one of a pool's.
  static bool onWorker();

 private:
  void run();
  std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::deque<TaskPtr> _jobs;
  std::size_t _running = 0;
  bool _stop = false;
  bool _trim = false;
  std::vector<std::thread> _threads;
};

// Where pictures and sounds were decoded, counted by the decoders: tests ask that a
// page's loading decoded nothing on the event thread.
struct DecodeCount {
  static void note();  // called by a decoder once per picture or sound
  static std::size_t onWorkers();
  static std::size_t elsewhere();
  static void reset();
};

}  // namespace engine
