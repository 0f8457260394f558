#include "net/ServerSettings.hpp"

#include <cstdlib>

namespace ebook::net {

namespace {
std::string fromEnvironment(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : std::string(fallback);
}
}  // namespace

std::string ServerSettings::probeAddress() { return fromEnvironment(PROBE_ADDRESS_ENV, PROBE_ADDRESS); }
std::string ServerSettings::updateFeedAddress() { return fromEnvironment(UPDATE_FEED_ADDRESS_ENV, UPDATE_FEED_ADDRESS); }

}  // namespace ebook::net
