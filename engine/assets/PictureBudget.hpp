#pragma once
// What the decoded pictures of a group of asset managers may take together: one page's
// exercises share one, so a page of many large pictures cannot exhaust memory. A
// picture's bytes are taken when it is decoded (on the file worker, so a decoded picture
// waiting to be taken in counts too) and given back when its manager is disposed or
// destroyed, or when nobody took the picture in. Safe to use from any thread.
#include <cstddef>
#include <memory>
#include <mutex>

namespace engine {

class PictureBudget {
 public:
  static constexpr std::size_t kPageBytes = std::size_t{256} << 20;

  explicit PictureBudget(std::size_t limit = kPageBytes) : _limit(limit) {}
  std::size_t limit() const { return _limit; }
  std::size_t used() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _used;
  }
  std::size_t left() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _used < _limit ? _limit - _used : 0;
  }
  // False (nothing taken) when the bytes do not fit in what is left.
  bool take(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (bytes > (_used < _limit ? _limit - _used : 0)) return false;
    _used += bytes;
    return true;
  }
  void give(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(_mutex);
    _used -= bytes < _used ? bytes : _used;
  }

 private:
  const std::size_t _limit;
  mutable std::mutex _mutex;
  std::size_t _used = 0;
};

using PictureBudgetPtr = std::shared_ptr<PictureBudget>;

}  // namespace engine
