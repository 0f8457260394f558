#include "engine/core/PendingWork.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace engine {
namespace {
std::atomic<int> gCounted{0};

struct Source {
  std::function<bool()> busy;
  std::function<void(int)> pump;
};
// Sources are added and removed on the main thread only.
std::map<PendingWork::SourceId, Source>& sources() {
  static std::map<PendingWork::SourceId, Source> s;
  return s;
}
PendingWork::SourceId gNext = 1;
}  // namespace

void PendingWork::begin() { ++gCounted; }
void PendingWork::end() {
  if (--gCounted < 0) gCounted = 0;
}
int PendingWork::counted() { return gCounted.load(); }

PendingWork::SourceId PendingWork::addSource(std::function<bool()> busy, std::function<void(int)> pump) {
  SourceId id = gNext++;
  sources()[id] = {std::move(busy), std::move(pump)};
  return id;
}

void PendingWork::removeSource(SourceId id) { sources().erase(id); }

bool PendingWork::busy() {
  if (gCounted.load() > 0) return true;
  for (auto& [id, s] : sources())
    if (s.busy && s.busy()) return true;
  return false;
}

void PendingWork::pump(int waitMs) {
  bool pumped = false;
  for (auto& [id, s] : sources())
    if (s.busy && s.busy() && s.pump) {
      s.pump(waitMs);
      pumped = true;
    }
  if (!pumped && waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(waitMs, 5)));
}

}  // namespace engine
