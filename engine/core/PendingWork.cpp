#include "engine/core/PendingWork.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

namespace {
std::mutex gMutex;
std::condition_variable gIdle;
int gCount = 0;
}  // namespace

void PendingWork::begin() {
  std::lock_guard<std::mutex> lock(gMutex);
  ++gCount;
}

void PendingWork::end() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gCount > 0) --gCount;
  if (gCount == 0) gIdle.notify_all();
}

int PendingWork::count() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gCount;
}

bool PendingWork::waitIdle(double timeoutMs) {
  std::unique_lock<std::mutex> lock(gMutex);
  return gIdle.wait_for(lock, std::chrono::duration<double, std::milli>(timeoutMs), [] { return gCount == 0; });
}

}  // namespace engine
