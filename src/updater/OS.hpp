#pragma once
// The running system's code, read from the first three letters of the runtime's
// version text (or of the environment's EBOOK_PLATFORM, to try the check as another
// system would). The update check picks the download page and the updater program by it.
#include <string>

namespace ebook::updater {

class OS {
 public:
  static constexpr const char* WINDOWS = "WIN";
  static constexpr const char* MACINTOSH = "MAC";
  static constexpr const char* LINUX = "LNX";
  static constexpr const char* ANDROID = "AND";
  static constexpr const char* IOS = "IOS";
  static constexpr const char* BLACKBERRY = "QNX";  // never returned
  static constexpr const char* UNKNOWN = "UNK";

  static std::string getOS();
  // The code of a version text ("LNX 1.0" gives "LNX").
  static std::string codeOf(const std::string& runtimeVersion);
  // Tests run the check as another system would; empty goes back to the real one.
  static void setOverride(const std::string& code);

 private:
  static std::string& overrideCode();
};

}  // namespace ebook::updater
