#include "engine/core/WorkerPool.hpp"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Trace.hpp"

namespace engine {
namespace {
thread_local bool tOnWorker = false;

// One thread fewer than the cores, three at most: past that, a page's decodes wait on
// the event thread taking them in, not on the decoders.
std::size_t sharedThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 3);
}
std::atomic<std::size_t> gOnWorkers{0};
std::atomic<std::size_t> gElsewhere{0};
}  // namespace

void WorkerPool::Task::wait() {
  if (done()) return;
  std::unique_lock<std::mutex> lock(_mutex);
  _cv.wait(lock, [this] { return done(); });
}

bool WorkerPool::Task::waitFor(double ms) {
  if (done()) return true;
  if (!(ms > 0)) return false;
  std::unique_lock<std::mutex> lock(_mutex);
  return _cv.wait_for(lock, std::chrono::duration<double, std::milli>(ms), [this] { return done(); });
}

void WorkerPool::Task::replayTraces() {
  if (!done()) return;
  auto lines = std::move(_traces);
  _traces.clear();
  for (auto& l : lines) traceLine(l);
}

WorkerPool& WorkerPool::shared() {
  // A few threads: decoding beside the frame, not instead of it (one core is the event
  // thread's), and a few allocator arenas more, not one per core (freed decodes that an
  // arena keeps add up to a page's worth of pictures per thread; the pool trims them once
  // a page's decodes are over). Made on first use in each process: a forked child gets the
  // parent's pool without its threads, so it starts one of its own and leaves the copy
  // untouched (its locks may have been held at the fork). The process's own pool is
  // joined at exit; a copy from before a fork is only kept reachable.
  struct Holder {
    std::unique_ptr<WorkerPool> pool;
    pid_t owner = 0;
    std::vector<WorkerPool*> forked;  // pools of a parent, never touched again
    ~Holder() {
      if (owner != getpid()) forked.push_back(pool.release());
    }
  };
  static Holder holder;
  if (!holder.pool || holder.owner != getpid()) {
    if (holder.pool) holder.forked.push_back(holder.pool.release());
    holder.pool = std::make_unique<WorkerPool>(sharedThreads());
    holder.owner = getpid();
  }
  return *holder.pool;
}

WorkerPool::WorkerPool(std::size_t threads) {
  for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) _threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  for (auto& t : _threads) t.join();
}

WorkerPool::TaskPtr WorkerPool::post(std::function<void()> job) {
  auto task = std::make_shared<Task>();
  task->_job = std::move(job);
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _jobs.push_back(task);
  }
  _wake.notify_one();
  return task;
}

void WorkerPool::waitIdle() {
  std::unique_lock<std::mutex> lock(_mutex);
  _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

bool WorkerPool::onWorker() { return tOnWorker; }

void WorkerPool::trimWhenIdle() {
  std::lock_guard<std::mutex> lock(_mutex);
  _trim = true;
}

void WorkerPool::run() {
  tOnWorker = true;
  for (;;) {
    TaskPtr task;
    {
      std::unique_lock<std::mutex> lock(_mutex);
      _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
      // Jobs still queued at the end run too: whoever posted them may be waiting.
      if (_jobs.empty()) return;
      task = std::move(_jobs.front());
      _jobs.pop_front();
      ++_running;
    }
    {
      TraceCollector capture(task->_traces);
      task->_job();
    }
    task->_job = nullptr;
    {
      std::lock_guard<std::mutex> lock(task->_mutex);
      task->_done.store(true, std::memory_order_release);
    }
    task->_cv.notify_all();
    bool trim = false;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      trim = _trim && _jobs.empty();
      if (trim) _trim = false;
    }
    // Once a run of decodes is over (a page's pictures), what they and the page before
    // freed goes back to the system instead of staying with the allocator. Under
    // AddressSanitizer the allocator is the sanitizer's, and glibc's trim of arenas it
    // never set up can crash.
#ifndef __SANITIZE_ADDRESS__
    if (trim) malloc_trim(0);
#endif
    {
      std::lock_guard<std::mutex> lock(_mutex);
      --_running;
      if (_jobs.empty() && _running == 0) _idle.notify_all();
    }
  }
}

void DecodeCount::note() { (tOnWorker ? gOnWorkers : gElsewhere).fetch_add(1, std::memory_order_relaxed); }
std::size_t DecodeCount::onWorkers() { return gOnWorkers.load(); }
std::size_t DecodeCount::elsewhere() { return gElsewhere.load(); }
void DecodeCount::reset() {
  gOnWorkers = 0;
  gElsewhere = 0;
}

}  // namespace engine
