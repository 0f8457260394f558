#pragma once
// What the decoded pictures of a group of asset managers may take together: one page's
// exercises share one, so a page of many large pictures cannot exhaust memory. Each
// manager takes what it decodes and gives it back when it is disposed or destroyed.
#include <cstddef>
#include <memory>

namespace engine {

class PictureBudget {
 public:
  static constexpr std::size_t kPageBytes = std::size_t{256} << 20;

  explicit PictureBudget(std::size_t limit = kPageBytes) : _limit(limit) {}
  std::size_t limit() const { return _limit; }
  std::size_t used() const { return _used; }
  std::size_t left() const { return _used < _limit ? _limit - _used : 0; }
  // False (nothing taken) when the bytes do not fit in what is left.
  bool take(std::size_t bytes) {
    if (bytes > left()) return false;
    _used += bytes;
    return true;
  }
  void give(std::size_t bytes) { _used -= bytes < _used ? bytes : _used; }
  // Pictures of its managers being decoded on the worker pool: one at a time, so that
  // each is held to what the ones before it left of the budget.
  bool decoding() const { return _decoding > 0; }
  void beginDecode() { ++_decoding; }
  void endDecode() {
    if (_decoding > 0) --_decoding;
  }

 private:
  std::size_t _limit;
  std::size_t _used = 0;
  int _decoding = 0;
};

using PictureBudgetPtr = std::shared_ptr<PictureBudget>;

}  // namespace engine
