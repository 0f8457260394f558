/*
 * Runs queued jobs on a fixed set of threads and gathers their error texts. Adding a job wakes one
 * worker, which takes the oldest job and runs it without holding the lock. Waiting blocks until
 * the queue is empty and no job is running, then hands over the errors. One mutex guards the
 * queue, the running count, the errors and the stop flag.
 */
#include "demo/JobPool.hpp"

#include <exception>
#include <utility>

#include "base/Guard.hpp"

namespace ebook {

JobPool::JobPool(unsigned workers) {
  // With no threads a queued job would never run and waiting would never end.
  if (workers == 0) workers = 1;
  for (unsigned i = 0; i < workers; ++i) _threads.emplace_back([this] { work(); });
}

JobPool::~JobPool() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (auto& t : _threads) t.join();
}

void JobPool::add(Job job) {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.push_back(std::move(job));
  }
  _wake.notify_one();
}

std::vector<std::string> JobPool::wait() {
  std::unique_lock<std::mutex> lock(_mutex);
  _idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
  // Leaves the list empty, so the pool can be used again and a later wait reports only new errors.
  return std::exchange(_errors, {});
}

void JobPool::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      // Tested on the queue, not the stop flag, so jobs still queued at destruction are run before
      // the threads end.
      if (_queue.empty()) return;  // stopping
      job = std::move(_queue.front());
      _queue.pop_front();
      // Counted under the same lock as the removal, so a waiter cannot see an empty queue while
      // this job is still uncounted.
      ++_running;
    }
    std::string error;
    // An exception becomes an error text like a returned one, so the count below still drops and
    // waiters are released.
    guarded("demo job", [&] {
      error = job();
    }, [&](const std::exception* e) {
      error = e ? e->what() : "unknown failure";
    });
    {
      std::lock_guard<std::mutex> lock(_mutex);
      if (!error.empty()) _errors.push_back(std::move(error));
      --_running;
      if (_queue.empty() && _running == 0) _idle.notify_all();
    }
  }
}

}  // namespace ebook
