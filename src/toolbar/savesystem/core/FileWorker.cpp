/*
 * Runs posted jobs one at a time on a thread started by the first post, and hands their
 * completions back through a second queue. A frame stepper calls deliver, which empties that
 * queue; the mutex guards both queues and the stop and busy flags. Without a runtime neither
 * thread nor queue is used.
 */
#include "toolbar/savesystem/core/FileWorker.hpp"

#include "engine/core/PendingWork.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/host/Host.hpp"

namespace ebook::toolbar {

std::shared_ptr<FileWorker> FileWorker::create() {
  std::shared_ptr<FileWorker> worker(new FileWorker());
  auto* rt = engine::Runtime::current();
  if (!rt) {
    worker->_inline = true;
    return worker;
  }
  worker->waitInFrame = engine::Host::instance().isHeadless();
  std::weak_ptr<FileWorker> weak = worker;
  rt->addStepper(
      [weak](double) {
        if (auto w = weak.lock()) w->deliver(w->waitInFrame);
      },
      worker);
  return worker;
}

FileWorker::~FileWorker() { join(); }

void FileWorker::post(Job job) {
  if (!job) return;
  if (_inline) {
    Completion done = job();
    if (done) done();
    return;
  }
  engine::PendingWork::begin();
  ++_undelivered;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_stop) {
      --_undelivered;
      engine::PendingWork::end();
      return;
    }
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
  }
  _wake.notify_one();
}

void FileWorker::run() {
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
    // _stop alone does not end the loop: jobs still queued are run first, which is how join
    // finishes them.
    if (_jobs.empty()) return;  // stopping, nothing left
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    _busy = true;
    lock.unlock();
    Completion done = job();
    lock.lock();
    _busy = false;
    // A job without a completion still leaves an empty one, so that each job brings _undelivered
    // down by one.
    _done.push_back(done ? std::move(done) : Completion([] {}));
    engine::PendingWork::end();
    if (_jobs.empty()) _idle.notify_all();
  }
}

void FileWorker::deliver(bool wait) {
  for (;;) {
    std::deque<Completion> ready;
    {
      std::unique_lock<std::mutex> lock(_mutex);
      if (wait) _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
      // Swapped out under the lock and run outside it, because a completion may call post, which
      // takes the same mutex.
      ready.swap(_done);
    }
    if (ready.empty()) return;
    for (auto& done : ready) {
      --_undelivered;
      done();
    }
    // A completion may hand off more work: in waiting mode that is delivered too.
    if (!wait) return;
  }
}

bool FileWorker::pending() const { return _undelivered > 0; }

void FileWorker::join() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  // The lock is released by now, since run needs it to finish.
  if (_thread.joinable()) _thread.join();
  std::lock_guard<std::mutex> lock(_mutex);
  _done.clear();
  _undelivered = 0;
}

}  // namespace ebook::toolbar
