#pragma once
// Debug trace: one line per call, to standard error when tracing is on.
// Tests install a sink to capture the lines instead.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TraceSink = std::function<void(const std::string&)>;

void setTraceEnabled(bool on);
bool traceEnabled();
// Replaces the output; an empty sink restores standard error.
void setTraceSink(TraceSink sink);
// Lines are always handed to a sink when one is installed, whatever the switch says,
// so that tests see every line.
void traceLine(const std::string& line);

// While one is alive, trace lines are dropped: for work done only to ask objects what
// they need (the demo book's declarations), whose traces say nothing about the run.
class TraceMute {
 public:
  TraceMute();
  ~TraceMute();
  TraceMute(const TraceMute&) = delete;
  TraceMute& operator=(const TraceMute&) = delete;
};

// While one is alive on a thread, that thread's trace lines are kept in `lines` instead
// (work on another thread, whose lines the event thread writes afterwards).
class TraceCollector {
 public:
  explicit TraceCollector(std::vector<std::string>& lines);
  ~TraceCollector();
  TraceCollector(const TraceCollector&) = delete;
  TraceCollector& operator=(const TraceCollector&) = delete;

 private:
  std::vector<std::string>* _previous;
};

template <class... Args>
void trace(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  traceLine(out.str());
}

}  // namespace engine
