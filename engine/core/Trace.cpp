/*
 * Hands each line to the first taker: the thread's collector, nobody while muted, the sink, or
 * standard error if enabled.
 */
#include "engine/core/Trace.hpp"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = false;
TraceSink gSink;
// A count, so nested mutes last until the outermost ends.
int gMuted = 0;
thread_local std::vector<std::string>* tCapture = nullptr;
}  // namespace

void setTraceEnabled(bool on) { gEnabled = on; }
bool traceEnabled() { return gEnabled || static_cast<bool>(gSink); }
void setTraceSink(TraceSink sink) { gSink = std::move(sink); }

TraceCollector::TraceCollector(std::vector<std::string>& lines) : _previous(tCapture) { tCapture = &lines; }
TraceCollector::~TraceCollector() { tCapture = _previous; }

TraceMute::TraceMute() { ++gMuted; }
TraceMute::~TraceMute() { --gMuted; }

void traceLine(const std::string& line) {
  // Comes before the mute test, so a collector keeps lines even while muted.
  if (tCapture) {
    tCapture->push_back(line);
    return;
  }
  if (gMuted > 0) return;
  if (gSink) {
    gSink(line);
    return;
  }
  if (gEnabled) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace engine
