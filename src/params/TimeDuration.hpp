#pragma once
// One time window of the page audio, in milliseconds of the player's position.
#include <optional>
#include <string>
#include <vector>

namespace ebook {

class TimeDuration {
 public:
  // "from-to": each side that reads as a number as a whole (blanks around it allowed,
  // "0x" hexadecimal accepted, an empty side is 0) is taken; a missing or unreadable
  // side stays not given.
  explicit TimeDuration(const std::string& text = "");
  TimeDuration(std::optional<double> from, std::optional<double> to) : _from(from), _to(to) {}

  // One window per piece of a comma-separated list, in order.
  static std::vector<TimeDuration> getVector(const std::string& text);

  const std::optional<double>& from() const { return _from; }
  const std::optional<double>& to() const { return _to; }
  // from < position < to, both strict; a window with a bound not given contains nothing.
  bool contains(double position) const { return _from && _to && *_from < position && position < *_to; }

  std::string toString() const;

 private:
  std::optional<double> _from, _to;
};

}  // namespace ebook
