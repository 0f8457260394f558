#include "engine/core/Trace.hpp"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = false;
TraceSink gSink;
int gMuted = 0;
}  // namespace

void setTraceEnabled(bool on) { gEnabled = on; }
bool traceEnabled() { return gEnabled || static_cast<bool>(gSink); }
void setTraceSink(TraceSink sink) { gSink = std::move(sink); }

TraceMute::TraceMute() { ++gMuted; }
TraceMute::~TraceMute() { --gMuted; }

void traceLine(const std::string& line) {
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
