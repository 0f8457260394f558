#pragma once
// The maker's server: the one place its addresses are set. Addresses are written
// without their scheme; the connection probe and the update check put the active
// scheme ("https://" or "http://") in front. The environment can point the probe
// elsewhere (tests use an address that never answers).
#include <string>

namespace ebook::net {

struct ServerSettings {
  // A small page that answers any request.
  static constexpr const char* PROBE_ADDRESS = "updates.ebook-maker.example/iwb/online.txt";
  static constexpr const char* PROBE_ADDRESS_ENV = "EBOOK_PROBE_ADDRESS";
  // The update feed.
  static constexpr const char* UPDATE_FEED_ADDRESS = "updates.ebook-maker.example/iwb/updates/updates.xml";
  static constexpr const char* UPDATE_FEED_ADDRESS_ENV = "EBOOK_UPDATE_FEED_ADDRESS";

  static std::string probeAddress();
  static std::string updateFeedAddress();
};

}  // namespace ebook::net
