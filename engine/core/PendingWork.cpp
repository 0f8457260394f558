/*
 * Tells whether real-time work is under way and lets a caller wait for it. Work shows up either as
 * a count raised by begin and lowered by end, guarded by a mutex, or through sources polled by
 * callback. busy joins the two, and pump drives the busy sources or else sleeps on the count.
 */
#include "engine/core/PendingWork.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::condition_variable gIdle;
int gCount = 0;

struct Source {
  std::function<bool()> busy;
  std::function<void(int)> pump;
};
// Sources are added, removed and polled on the main thread only.
std::map<PendingWork::SourceId, Source>& sources() {
  static std::map<PendingWork::SourceId, Source> s;
  return s;
}
PendingWork::SourceId gNext = 1;
}  // namespace

void PendingWork::begin() {
  std::lock_guard<std::mutex> lock(gMutex);
  ++gCount;
}

void PendingWork::end() {
  std::lock_guard<std::mutex> lock(gMutex);
  // An extra end leaves the count at zero.
  if (gCount > 0) --gCount;
  if (gCount == 0) gIdle.notify_all();
}

int PendingWork::count() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gCount;
}

bool PendingWork::waitIdle(double timeoutMs) {
  std::unique_lock<std::mutex> lock(gMutex);
  // The condition is tested before sleeping and after each wake-up; a timeout with work left
  // returns false.
  return gIdle.wait_for(lock, std::chrono::duration<double, std::milli>(timeoutMs), [] { return gCount == 0; });
}

PendingWork::SourceId PendingWork::addSource(std::function<bool()> busy, std::function<void(int)> pump) {
  SourceId id = gNext++;
  sources()[id] = {std::move(busy), std::move(pump)};
  return id;
}

void PendingWork::removeSource(SourceId id) { sources().erase(id); }

bool PendingWork::busy() {
  if (count() > 0) return true;
  for (auto& [id, s] : sources())
    if (s.busy && s.busy()) return true;
  return false;
}

void PendingWork::pump(int waitMs) {
  bool pumped = false;
  // Callbacks must not remove the source being visited, as that would invalidate the loop's
  // position.
  for (auto& [id, s] : sources())
    if (s.busy && s.busy() && s.pump) {
      // Each busy source gets the full waitMs, so the waits can add up.
      s.pump(waitMs);
      pumped = true;
    }
  if (!pumped && waitMs > 0) waitIdle(waitMs);
}

}  // namespace engine
