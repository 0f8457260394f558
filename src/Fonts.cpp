#include "Fonts.hpp"

#include "engine/core/Trace.hpp"
#include "engine/text/FontRegistry.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

bool Fonts::_registered = false;

// The registry finds a name among the publisher's font files in the application's
// fonts folder (by family or file name) or in its table of stand-ins; registering
// resolves the name once, so a missing face is traced at start rather than mid-page.
Fonts::Registrar Fonts::registrar = [](const std::string& name, const std::string&) {
  if (!engine::FontRegistry::instance().resolve(name).valid()) engine::trace("Fonts, no face for ", name);
};

const std::vector<Fonts::Entry>& Fonts::table() {
  static const std::vector<Entry> entries = {
      {"VAGRoundedStdBold", "VAGRoundedStdBold.ttf"},
      {"VAGRoundedStdLight", "VAGRoundedStdLight.ttf"},
      {"VAGRoundedStdThin", "VAGRoundedStdThin.otf"},
      {"BadonkAdonk", "Badonk_a_donk.ttf"},
      {"ChalkboardStd", "Chalkboard.ttf"},
      {"KGFallForYouItalics", "KGFallForYouItalics.ttf"},
      {"KGFallForYouBold", "KGFallForYouBold.ttf"},
      {"KGFallForYou", "KGFallForYou.ttf"},
      {"KGSecondChancesSketch", "KGSecondChancesSketch.ttf"},
      {"KGSecondChancesSolid", "KGSecondChancesSolid.ttf"},
      {"JuniorMyriadFont", "JuniorMyriadBold.ttf"},
      {"GillInfant", "GillInfant.otf"},
      {"GillInfantBold", "GillInfantBold.otf"},
      {"GillInfantBold2", "GillInfantBold.otf"},
      {"FibelSuedBold", "FibelSuedBold.ttf"},
      {"MyriadPro", "MyriadProRegular.otf"},
      {"MyriadProBold", "MyriadProBold.otf"},
      {"MyriadProBold2", "MyriadProBold.otf"},
      {"ZapfDingbats", "ZapfDingbats.otf"},
      {"CCWPrecursive4", "CCWPrecursive4.ttf"},
      {"VAGRoundedStdB", "VAGRoundedStdBold.ttf"},
      {"MouseMemoirsRegular", "MouseMemoirs_Regular.TTF"},
      {"VideoPlayerSubsFont", "VideoPlayerSubsFont.ttf"},
      {"VideoPlayerDefaultSubs", "VAGRoundedStdLight.ttf"},
  };
  return entries;
}

void Fonts::registerFonts() {
  if (_registered) return;
  _registered = true;
  for (const auto& e : table())
    if (registrar) registrar(e.name, Tools::append2AppURL(std::string("fonts/") + e.file));
  engine::trace("Fonts, ", table().size(), " fonts registered");
}

}  // namespace ebook
