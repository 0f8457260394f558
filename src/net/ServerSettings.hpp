#pragma once
// The maker's server: the one place its addresses are set. Addresses are written
// without their scheme; the connection probe puts the active scheme ("https://" or
// "http://") in front, the update check always "https://".
//
// Overrides from the environment, for tests and trials (certificate and host checks are
// never turned off by any of them):
//   EBOOK_PROBE_ADDRESS        the probe's address (tests use one that never answers)
//   EBOOK_UPDATE_FEED_ADDRESS  the update list's address (and so the allowed host)
//   EBOOK_PLATFORM             the system the update check runs as ("WIN", "MAC", "LNX")
//   EBOOK_TEST_CA_FILE         a PEM file of the CA certificates trusted for the update
//                              list, in place of the system's (a test server's own CA)
#include <string>
#include <vector>

namespace ebook::net {

struct ServerSettings {
  // A small page that answers any request.
  static constexpr const char* PROBE_ADDRESS = "updates.ebook-maker.example/iwb/online.txt";
  static constexpr const char* PROBE_ADDRESS_ENV = "EBOOK_PROBE_ADDRESS";
  // The update feed.
  static constexpr const char* UPDATE_FEED_ADDRESS = "updates.ebook-maker.example/iwb/updates/updates.xml";
  static constexpr const char* UPDATE_FEED_ADDRESS_ENV = "EBOOK_UPDATE_FEED_ADDRESS";
  // The hosts whose https addresses the update list may name for downloads and the
  // updater, separated by commas; empty: the update list's own host.
  static constexpr const char* UPDATE_ALLOWED_HOSTS = "";
  static constexpr const char* PLATFORM_ENV = "EBOOK_PLATFORM";
  static constexpr const char* TEST_CA_FILE_ENV = "EBOOK_TEST_CA_FILE";

  static std::string probeAddress();
  static std::string updateFeedAddress();
  // The allowed hosts, lower case.
  static std::vector<std::string> updateAllowedHosts();
  // "" unless the environment names one.
  static std::string platformOverride();
  static std::string testCaFile();
  // The host of an address with or without its scheme, lower case, without port and
  // brackets; "" when it has none or names a user ("user@host").
  static std::string hostOf(const std::string& address);
};

}  // namespace ebook::net
