/*
 * Parses time windows written as "from-to", alone or in a comma-separated list, leaving unreadable
 * bounds unset.
 */
#include "params/TimeDuration.hpp"

#include <sstream>

#include "params/ParamConversions.hpp"

namespace ebook {

TimeDuration::TimeDuration(const std::string& text) {
  std::size_t dash = text.find('-');
  // Without a dash the whole text is the start: "500" sets from and leaves to not given.
  _from = ParamConversions::toNumber(text.substr(0, dash));
  if (dash != std::string::npos) {
    // A second dash ends the window, so "100-200-300" gives 100 to 200.
    std::size_t end = text.find('-', dash + 1);
    _to = ParamConversions::toNumber(text.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1));
  }
}

// An empty text still yields one window, from 0 with no end, which contains no position.
std::vector<TimeDuration> TimeDuration::getVector(const std::string& text) {
  std::vector<TimeDuration> out;
  std::size_t from = 0;
  while (true) {
    std::size_t comma = text.find(',', from);
    out.emplace_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}

std::string TimeDuration::toString() const {
  std::ostringstream out;
  out << "TimeDuration from: ";
  if (_from) out << *_from; else out << "-";
  out << ", to: ";
  if (_to) out << *_to; else out << "-";
  return out.str();
}

}  // namespace ebook
