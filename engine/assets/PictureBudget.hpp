#pragma once
// What the decoded pictures of a group of asset managers may take together: one page's
// exercises share one, so a page of many large pictures cannot exhaust memory. A
// picture's bytes are taken when it is decoded (on the file worker, so a decoded picture
// waiting to be taken in counts too) and given back when its manager is disposed or
// destroyed, or when nobody took the picture in. Safe to use from any thread.
//
// Pictures decode on several threads at once, but each one's share is decided in the
// order they were posted: a decode holds its turn (a ticket drawn when it is posted)
// while it reads what is left and takes its share, and only then decodes. So which
// picture of a page too large for its budget is refused does not depend on which
// thread came first.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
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

  // The place of a decode in the order its share is decided; drawn when it is posted.
  std::uint64_t ticket() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _issued++;
  }
  // Held while a decode decides its share: made, it waits until every ticket drawn
  // before its own has had its turn; dropped, it lets the next one go. Every ticket
  // drawn must have its turn once (the decode of a posted job always runs), or the
  // ones after it wait for ever.
  class Turn {
   public:
    Turn(PictureBudget& budget, std::uint64_t ticket) : _budget(budget), _ticket(ticket) {
      std::unique_lock<std::mutex> lock(_budget._mutex);
      _budget._turn.wait(lock, [&] { return _budget._serving == _ticket; });
    }
    ~Turn() {
      {
        std::lock_guard<std::mutex> lock(_budget._mutex);
        ++_budget._serving;
      }
      _budget._turn.notify_all();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    PictureBudget& _budget;
    const std::uint64_t _ticket;
  };

 private:
  const std::size_t _limit;
  mutable std::mutex _mutex;
  std::condition_variable _turn;
  std::size_t _used = 0;
  std::uint64_t _issued = 0, _serving = 0;
};

using PictureBudgetPtr = std::shared_ptr<PictureBudget>;

}  // namespace engine
