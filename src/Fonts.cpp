#include "Fonts.hpp"

#include "engine/core/Trace.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

bool Fonts::_registered = false;

// Until the text renderer's registry takes embedded names, its own stand-in table
// resolves the families that texts ask for, and registering a name does nothing more.
Fonts::Registrar Fonts::registrar = [](const std::string&, const std::string&) {};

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
