#pragma once
// The fonts the book embeds, registered with the text renderer once at start under the
// names the book gives them. Font files in the application folder's fonts/ folder are
// used when present; otherwise the registry's stand-in families answer for them.
#include <functional>
#include <string>
#include <vector>

namespace ebook {

class Fonts {
 public:
  struct Entry {
    const char* name;  // the name the book gives the embedded font
    const char* file;  // the font file it embeds
  };
  static const std::vector<Entry>& table();

  // Registers all 24, once, in table order.
  static void registerFonts();
  static bool registered() { return _registered; }

  // Where a name goes (with the file the book embeds it from, in the application's
  // fonts folder): the font registry of the text renderer. Replaceable for tests.
  using Registrar = std::function<void(const std::string& name, const std::string& filePath)>;
  static Registrar registrar;
  static void reset() { _registered = false; }

 private:
  static bool _registered;
};

}  // namespace ebook
