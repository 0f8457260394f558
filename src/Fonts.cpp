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

namespace {
using engine::StandIn;
constexpr int kBoldWeight = engine::fontWeight::kBold;
constexpr int kRegularWeight = engine::fontWeight::kRegular;
constexpr int kItalic = engine::fontSlant::kItalic;
constexpr int kRoman = engine::fontSlant::kRoman;

// How much narrower the rounded faces draw than their stand-ins, from the page rows
// whose next text stands at a given place: the alphabet rows of the letter pages (the
// capitals A to L run 189 points to their blank; unit 25's capital box stands at 744).
// The bold face has no row of its own and takes the light one's.
constexpr double kRoundedLightFit = 0.896;
constexpr double kRoundedBoldFit = 0.896;
}  // namespace

// School-script and infant families -> Andika; rounded -> Quicksand; handwriting and
// marker -> Comic Neue; sans -> Liberation Sans or DejaVu Sans; dingbats -> D050000L.
const std::vector<engine::StandIn>& Fonts::standIns() {
  static const std::vector<StandIn> t = {
      {{"VAGRoundedStdBold", "VAG Rounded Std Bold", "VAGRoundedStdB"}, "Quicksand", kBoldWeight, kRoman, false,
       kRoundedBoldFit},
      {{"VAGRoundedStdLight", "VAG Rounded Std Light", "VideoPlayerDefaultSubs"}, "Quicksand Light", kRegularWeight,
       kRoman, false, kRoundedLightFit},
      {{"VAGRoundedStdThin", "VAG Rounded Std Thin"}, "Quicksand Light"},
      {{"VAGRoundedStd", "VAG Rounded Std"}, "Quicksand"},
      {{"BadonkAdonk", "Badonk_a_donk", "Badonk a donk"}, "Comic Neue", kBoldWeight},
      {{"ChalkboardStd", "Chalkboard", "Chalkboard Std"}, "Comic Neue"},
      {{"KGFallForYou", "KG Fall For You"}, "Comic Neue"},
      {{"KGFallForYouBold", "KG Fall For You Bold"}, "Comic Neue", kBoldWeight},
      {{"KGFallForYouItalics", "KG Fall For You Italics"}, "Comic Neue", kRegularWeight, kItalic},
      {{"KGSecondChancesSketch", "KG Second Chances Sketch"}, "Comic Neue", kBoldWeight},
      {{"KGSecondChancesSolid", "KG Second Chances Solid"}, "Comic Neue", kBoldWeight},
      {{"JuniorMyriadFont", "JuniorMyriad", "Junior Myriad", "JuniorMyriadBold"}, "Andika", kBoldWeight},
      {{"GillInfant", "Gill Infant"}, "Andika"},
      {{"GillInfantBold", "GillInfantBold2", "Gill Infant Bold"}, "Andika", kBoldWeight},
      {{"FibelSuedBold", "Fibel Sued Bold", "FibelSued"}, "Andika", kBoldWeight},
      {{"MyriadPro", "Myriad Pro", "Myriad", "MyriadProRegular"}, "Liberation Sans"},
      {{"MyriadProBold", "MyriadProBold2", "Myriad Pro Bold"}, "Liberation Sans", kBoldWeight},
      {{"ZapfDingbats", "ITC Zapf Dingbats", "Zapf Dingbats"}, "D050000L", kRegularWeight, kRoman, true},
      {{"CCWPrecursive4", "CCW Precursive 4"}, "Andika"},
      {{"MouseMemoirsRegular", "Mouse Memoirs", "MouseMemoirs_Regular"}, "Liberation Sans Narrow", kBoldWeight},
      {{"VideoPlayerSubsFont"}, "DejaVu Sans"},
      {{"Arial"}, "Liberation Sans"},
      {{"Arial Black"}, "Liberation Sans", kBoldWeight},
      {{"Verdana"}, "DejaVu Sans"},
      {{"unitTitleFont"}, "Quicksand", kBoldWeight},
      {{"unitDetailsFont"}, "Quicksand Medium"},
  };
  return t;
}

void Fonts::installStandIns() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  engine::FontRegistry::instance().setStandIns(standIns());
}

void Fonts::registerFonts() {
  installStandIns();
  if (_registered) return;
  _registered = true;
  for (const auto& e : table())
    if (registrar) registrar(e.name, Tools::append2AppURL(std::string("fonts/") + e.file));
  engine::trace("Fonts, ", table().size(), " fonts registered");
}

}  // namespace ebook
