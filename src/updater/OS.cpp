#include "updater/OS.hpp"

#include "engine/host/Host.hpp"
#include "net/ServerSettings.hpp"

namespace ebook::updater {

std::string& OS::overrideCode() {
  static std::string code;
  return code;
}

void OS::setOverride(const std::string& code) { overrideCode() = code; }

std::string OS::codeOf(const std::string& version) {
  const std::string first = version.substr(0, 3);
  if (first == "WIN") return WINDOWS;
  if (first == "MAC") return MACINTOSH;
  // Our own runtime writes the code itself.
  if (first == "Lin" || first == "LNX") return LINUX;
  if (first == "AND") return ANDROID;
  if (first == "IOS") return IOS;
  return UNKNOWN;
}

std::string OS::getOS() {
  if (!overrideCode().empty()) return overrideCode();
  const std::string platform = net::ServerSettings::platformOverride();
  if (!platform.empty()) return codeOf(platform);
  return codeOf(engine::Host::instance().runtimeVersion());
}

}  // namespace ebook::updater
