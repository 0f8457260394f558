/*
 * Supplies the network package's addresses and overrides, with the environment taking precedence
 * over built-in values, and works out which hosts the update list may name. hostOf() reduces an
 * address to the bare lower-case host that such a list holds.
 */
#include "net/ServerSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ebook::net {

namespace {
std::string fromEnvironment(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return (v && *v) ? std::string(v) : std::string(fallback);
}

std::string lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

std::string ServerSettings::probeAddress() { return fromEnvironment(PROBE_ADDRESS_ENV, PROBE_ADDRESS); }
std::string ServerSettings::updateFeedAddress() { return fromEnvironment(UPDATE_FEED_ADDRESS_ENV, UPDATE_FEED_ADDRESS); }
std::string ServerSettings::platformOverride() { return fromEnvironment(PLATFORM_ENV, ""); }
std::string ServerSettings::testCaFile() { return fromEnvironment(TEST_CA_FILE_ENV, ""); }

std::vector<std::string> ServerSettings::updateAllowedHosts() {
  std::vector<std::string> hosts;
  const std::string list = UPDATE_ALLOWED_HOSTS;
  std::size_t at = 0;
  while (at <= list.size()) {
    std::size_t comma = list.find(',', at);
    if (comma == std::string::npos) comma = list.size();
    std::string host = list.substr(at, comma - at);
    host.erase(std::remove_if(host.begin(), host.end(), [](unsigned char c) { return std::isspace(c); }), host.end());
    if (!host.empty()) hosts.push_back(lower(host));
    // The last entry has comma at list.size(), so this step passes the end and stops the loop:
    // "A.x, b" gives "a.x", then "b".
    at = comma + 1;
  }
  if (hosts.empty()) {
    // Uses the address in force, so an environment override of the feed also moves the allowed
    // host.
    std::string own = hostOf(updateFeedAddress());
    if (!own.empty()) hosts.push_back(own);
  }
  return hosts;
}

std::string ServerSettings::hostOf(const std::string& address) {
  std::size_t start = address.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::size_t end = address.find_first_of("/?#", start);
  std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (authority.empty() || authority.find('@') != std::string::npos) return "";
  std::string host;
  // A bracketed IPv6 host contains colons itself, so it can't be cut at the first one:
  // "[::1]:8080" gives "::1".
  if (authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string::npos) return "";
    host = authority.substr(1, close - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return lower(host);
}

}  // namespace ebook::net
