#pragma once
// A few worker threads that run queued jobs (encoders, picture writing) side by side.
// Each job reports success or an error text; wait() returns every error once all jobs
// are done. Jobs must not touch the display list or anything else of the main thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ebook {

class JobPool {
 public:
  // A job returns "" on success, else what went wrong.
  using Job = std::function<std::string()>;

  explicit JobPool(unsigned workers);
  ~JobPool();
  JobPool(const JobPool&) = delete;
  JobPool& operator=(const JobPool&) = delete;

  void add(Job job);
  // Blocks until the queue is empty and no job runs; returns the errors, in the order
  // the failing jobs finished. The pool can take new jobs afterwards.
  std::vector<std::string> wait();
  unsigned workers() const { return static_cast<unsigned>(_threads.size()); }

 private:
  void work();
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<Job> _queue;
  std::vector<std::string> _errors;
  unsigned _running = 0;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace ebook
