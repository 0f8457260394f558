#pragma once
// The fonts the book embeds, registered with the text renderer once at start under the
// names the book gives them. Font files in the application folder's fonts/ folder are
// used when present; otherwise the stand-in families of this list answer for them.
#include <functional>
#include <string>
#include <vector>

#include "engine/text/FontRegistry.hpp"

namespace ebook {

class Fonts {
 public:
  struct Entry {
    const char* name;  // the name the book gives the embedded font
    const char* file;  // the font file it embeds
  };
  static const std::vector<Entry>& table();

  // Every family the book's texts ask for and the installed family that draws it when
  // the publisher's face is not in the fonts folder, with the stand-in's width fit.
  static const std::vector<engine::StandIn>& standIns();
  // Hands the list to the text renderer's font registry (once; later calls do nothing).
  static void installStandIns();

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
