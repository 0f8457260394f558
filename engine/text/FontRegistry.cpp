#include "engine/text/FontRegistry.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/SdlSystem.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kRegular = FC_WEIGHT_REGULAR;
constexpr int kBold = FC_WEIGHT_BOLD;
constexpr int kRoman = FC_SLANT_ROMAN;
constexpr int kItalic = FC_SLANT_ITALIC;
// The header repeats fontconfig's numbers without including it; the build stops here if the two
// scales differ.
static_assert(fontWeight::kRegular == FC_WEIGHT_REGULAR && fontWeight::kMedium == FC_WEIGHT_MEDIUM &&
              fontWeight::kBold == FC_WEIGHT_BOLD && fontSlant::kRoman == FC_SLANT_ROMAN &&
              fontSlant::kItalic == FC_SLANT_ITALIC);
constexpr std::size_t kMaxOpenFonts = 64;
constexpr const char* kDefaultStandIn = "Liberation Sans";
constexpr const char* kFallbackFamily = "DejaVu Sans";

// Names compared without case, blanks, "-" and "_".
std::string normalise(const std::string& s) {
  // "DejaVu Sans-Bold" becomes "dejavusansbold". Dots stay, which lets scanIfNeeded() use this on
  // file extensions too.
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '-' || c == '_' || c == '\t') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

bool fontconfigReady() {
  // Initialised on the first call; a failure is remembered and not tried again.
  static bool ok = FcInit() == FcTrue;
  return ok;
}

std::vector<std::string> strings(FcPattern* p, const char* object) {
  std::vector<std::string> out;
  FcChar8* s = nullptr;
  // The strings belong to the pattern, so they are copied here and outlive it.
  for (int i = 0; FcPatternGetString(p, object, i, &s) == FcResultMatch; ++i) out.emplace_back(reinterpret_cast<char*>(s));
  return out;
}

int integer(FcPattern* p, const char* object, int fallback) {
  int v = fallback;
  // A missing value, or one of another type, gives the fallback.
  if (FcPatternGetInteger(p, object, 0, &v) != FcResultMatch) return fallback;
  return v;
}

// Marks one life of the text renderer. Each font's deleter remembers the number it was opened
// under and leaves the font alone once the number has moved on.
std::uint64_t gTtfGeneration = 1;

void closeFontsHook() { FontRegistry::instance().closeAll(); }

}  // namespace

FontRegistry& FontRegistry::instance() {
  static FontRegistry r;
  return r;
}

// Registered with the first use of instance(), hence before any font can be opened.
FontRegistry::FontRegistry() { SdlSystem::addStopHook(&closeFontsHook); }

const char* FontRegistry::defaultStandIn() { return kDefaultStandIn; }

std::vector<std::string> FontRegistry::knownFamilies() {
  std::vector<std::string> out;
  for (auto& e : instance()._standIns)
    for (auto& n : e.names) out.push_back(n);
  return out;
}

void FontRegistry::setStandIns(std::vector<StandIn> table) {
  _standIns = std::move(table);
  // Earlier answers may rest on the old table. Opened fonts can stay, being keyed by file and not
  // by family.
  _resolved.clear();
}

// The first matching entry in table order wins. The pointer leads into _standIns and is valid
// until setStandIns() replaces the table.
const StandIn* FontRegistry::lookup(const std::string& family) const {
  std::string n = normalise(family);
  for (auto& e : _standIns)
    for (auto& name : e.names)
      if (normalise(name) == n) return &e;
  return nullptr;
}

bool FontRegistry::holdTextRenderer() {
  if (!_holdsRenderer) {
    // SDL_ttf counts its starts: this one is never matched by a stop, so a window
    // closing later does not take the fonts opened for measuring with it.
    if (TTF_Init() != 0) {
      // The flag stays false on failure, so a later call tries again, but the trace line is
      // written once.
      if (_traced.insert("hold").second) trace("FontRegistry, cannot start the text renderer: ", TTF_GetError());
      return false;
    }
    _holdsRenderer = true;
  }
  return true;
}

char32_t FontRegistry::dingbatToUnicode(char32_t c) {
  if (c < 0x21 || c > 0x7E) return c;
  // The cases are the symbols that lie outside the block reached by the fixed offset. For the
  // rest, 0x21 + 0x26E0 gives U+2701.
  switch (c) {
    case 0x25: return 0x260E;
    case 0x2A: return 0x261B;
    case 0x2B: return 0x261E;
    case 0x48: return 0x2605;
    case 0x6C: return 0x25CF;
    case 0x6E: return 0x25A0;
    case 0x73: return 0x25B2;
    case 0x74: return 0x25BC;
    case 0x75: return 0x25C6;
    case 0x77: return 0x25D7;
    default: return c + 0x26E0;  // "3" (0x33) is U+2713, "7" U+2717 ...
  }
}

void FontRegistry::setFontsFolder(const std::string& folder) {
  if (folder == _folder) return;
  _folder = folder;
  // Only marks the scan as stale; the folder is read at the next resolve(), which also drops the
  // old answers.
  _scanned = false;
}

std::string FontRegistry::fontsFolder() const {
  if (!_folder.empty()) return _folder;
  const std::string& app = Host::instance().applicationDirectory();
  if (app.empty()) return {};
  return (fs::path(app) / "fonts").string();
}

void FontRegistry::rescan() { _scanned = false; }

void FontRegistry::scanIfNeeded() {
  std::string folder = fontsFolder();
  // The folder is compared as well as the flag, because the default one follows the host's
  // application directory and can change without setFontsFolder().
  if (_scanned && folder == _scannedFolder) return;
  _scanned = true;
  _scannedFolder = folder;
  _appFaces.clear();
  _resolved.clear();
  std::error_code ec;
  // _scanned is already set, so a missing folder is not looked for again until rescan() or a
  // change of folder.
  if (folder.empty() || !fs::is_directory(folder, ec) || !fontconfigReady()) return;
  std::vector<fs::path> files;
  // The error_code forms do not throw: a failure while walking ends the loop, and the files found
  // so far are still used.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = normalise(it->path().extension().string());
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc") files.push_back(it->path());
  }
  // Directory order is unspecified. Sorting makes equally good faces resolve the same way on each
  // run, as fromApplication() keeps the first of them.
  std::sort(files.begin(), files.end());
  for (auto& path : files) {
    FcFontSet* set = FcFontSetCreate();
    int count = 0;
    // The index -1 asks for every face, so one collection file can add several entries.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(path.c_str()), -1, nullptr, &count, set);
    for (int i = 0; i < set->nfont; ++i) {
      FcPattern* p = set->fonts[i];
      AppFace f;
      f.file = path.string();
      f.index = integer(p, FC_INDEX, 0);
      f.weight = integer(p, FC_WEIGHT, kRegular);
      f.slant = integer(p, FC_SLANT, kRoman);
      auto families = strings(p, FC_FAMILY);
      auto styles = strings(p, FC_STYLE);
      f.family = families.empty() ? path.stem().string() : families.front();
      for (auto& fam : families) {
        f.familyNames.insert(normalise(fam));
        // Family "Foo" with style "Bold" gives "foobold", so a request that names the style finds
        // that very face.
        for (auto& st : styles) f.specificNames.insert(normalise(fam + st));
      }
      for (auto& n : strings(p, FC_FULLNAME)) f.specificNames.insert(normalise(n));
      for (auto& n : strings(p, FC_POSTSCRIPT_NAME)) f.specificNames.insert(normalise(n));
      f.specificNames.insert(normalise(path.stem().string()));
      _appFaces.push_back(std::move(f));
    }
    if (set->nfont == 0) trace("FontRegistry, not a font file: ", path.string());
    // Also destroys the patterns in the set; everything kept in _appFaces was copied out of them.
    FcFontSetDestroy(set);
  }
  if (!_appFaces.empty()) trace("FontRegistry, ", _appFaces.size(), " font faces in ", folder);
}

std::optional<FontFace> FontRegistry::fromApplication(const std::vector<std::string>& names, int weight, int slant,
                                                      bool bold, bool italic) {
  if (_appFaces.empty()) return std::nullopt;
  std::set<std::string> wanted;
  for (auto& n : names) wanted.insert(normalise(n));
  std::vector<const AppFace*> specific, family;
  for (auto& f : _appFaces) {
    bool s = false, fam = false;
    for (auto& w : wanted) {
      // A regular face's full name is often just the family name: that is a family match.
      if (f.familyNames.count(w))
        fam = true;
      else if (f.specificNames.count(w))
        s = true;
    }
    if (s) specific.push_back(&f);
    if (fam) family.push_back(&f);
  }
  // A face asked for by its own full name, PostScript name or file stem beats faces that merely
  // share the family.
  const auto& pool = specific.empty() ? family : specific;
  if (pool.empty()) return std::nullopt;
  // Bold raises the weight to at least kBold and never lowers a heavier one from the table.
  int wantWeight = bold ? std::max(weight, kBold) : weight;
  bool wantItalic = italic || slant != kRoman;
  const AppFace* best = nullptr;
  int bestScore = 0;
  for (auto* f : pool) {
    // The wrong slant costs 1000, more than any distance between weights on this scale. For bold
    // italic, a regular italic scores |80 - 200| = 120 and a bold roman scores 1000, so the italic
    // wins and is emboldened below.
    int score = std::abs(f->weight - wantWeight) + (((f->slant != kRoman) != wantItalic) ? 1000 : 0);
    if (!best || score < bestScore) {
      best = f;
      bestScore = score;
    }
  }
  FontFace face;
  face.file = best->file;
  face.index = best->index;
  face.family = best->family;
  face.fromApplication = true;
  // Depends on the caller's bold flag: a heavy weight that comes from the table alone does not
  // embolden a light face.
  face.syntheticBold = bold && best->weight < FC_WEIGHT_DEMIBOLD;
  face.syntheticItalic = wantItalic && best->slant == kRoman;
  return face;
}

// Asks fontconfig for the nearest scalable font. A match may come from quite another family, so
// with exactFamily set the result is dropped unless one of its family names equals the request.
std::optional<FontFace> FontRegistry::fromSystem(const std::string& family, int weight, int slant, bool bold,
                                                 bool italic, bool exactFamily) {
  if (!fontconfigReady()) return std::nullopt;
  int wantWeight = bold ? std::max(weight, kBold) : weight;
  int wantSlant = italic ? kItalic : slant;
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(p, FC_WEIGHT, wantWeight);
  FcPatternAddInteger(p, FC_SLANT, wantSlant);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(nullptr, p, &result);
  FcPatternDestroy(p);
  if (!m) return std::nullopt;
  std::optional<FontFace> out;
  FcChar8* file = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
    auto families = strings(m, FC_FAMILY);
    bool same = false;
    for (auto& f : families) same = same || normalise(f) == normalise(family);
    if (same || !exactFamily) {
      FontFace face;
      face.file = reinterpret_cast<char*>(file);
      face.index = integer(m, FC_INDEX, 0);
      face.family = families.empty() ? family : families.front();
      // The match reports the asked-for weight and slant when fontconfig means to
      // synthesise them; the file itself says what the face is.
      int gotWeight = kRegular, gotSlant = kRoman;
      int count = 0;
      if (FcPattern* q = FcFreeTypeQuery(file, static_cast<unsigned>(face.index), nullptr, &count)) {
        gotWeight = integer(q, FC_WEIGHT, kRegular);
        gotSlant = integer(q, FC_SLANT, kRoman);
        FcPatternDestroy(q);
      }
      face.syntheticBold = bold && gotWeight < FC_WEIGHT_DEMIBOLD;
      face.syntheticItalic = wantSlant != kRoman && gotSlant == kRoman;
      out = face;
    }
  }
  // `file` points into the match, so the match is destroyed after the path has been copied and
  // queried.
  FcPatternDestroy(m);
  return out;
}

FontFace FontRegistry::resolve(const std::string& family, bool bold, bool italic) {
  scanIfNeeded();
  // The flags are part of the key: "Foo Sans" in bold italic is stored under "foosans|bi", in
  // regular under "foosans|".
  std::string key = normalise(family) + (bold ? "|b" : "|") + (italic ? "i" : "");
  if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;

  const StandIn* entry = lookup(family);
  int weight = entry ? entry->weight : kRegular;
  int slant = entry ? entry->slant : kRoman;
  // The requested name is joined by all aliases of its entry, so a publisher's file named after
  // any of them is found.
  std::vector<std::string> names{family};
  if (entry)
    for (auto& n : entry->names) names.push_back(n);

  std::optional<FontFace> face = fromApplication(names, weight, slant, bold, italic);
  if (!face && entry) {
    face = fromSystem(entry->family, weight, slant, bold, italic, true);
    if (face) face->widthScale = std::clamp(entry->widthScale, 0.01, 1.0);
    if (!face && _traced.insert("standin|" + entry->family).second)
      trace("FontRegistry, the stand-in font \"", entry->family, "\" is not installed; using ", kDefaultStandIn);
  }
  // A family installed on the system under its own name.
  if (!face && !entry) face = fromSystem(family, weight, slant, bold, italic, true);
  if (!face) {
    if (!entry && _traced.insert("unknown|" + normalise(family)).second)
      trace("FontRegistry, unknown font family \"", family, "\"; using ", kDefaultStandIn);
    face = fromSystem(kDefaultStandIn, weight, slant, bold, italic, true);
    // The last resort accepts whatever fontconfig finds nearest, in any family.
    if (!face) face = fromSystem(kFallbackFamily, weight, slant, bold, italic, false);
  }
  // If even that failed, the face has an empty file; it is cached like the others and open()
  // returns null for it.
  FontFace result = face.value_or(FontFace{});
  // Taken from the table entry whichever face was found, since the program's text still uses the
  // dingbat codes.
  result.dingbats = entry && entry->dingbats;
  _resolved[key] = result;
  return result;
}

// Looks at system fonts alone, not the application folder. The answer shares _resolved with
// resolve() and is forgotten along with it.
FontFace FontRegistry::fallback(bool bold, bool italic) {
  std::string key = std::string("*fallback*") + (bold ? "|b" : "|") + (italic ? "i" : "");
  if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;
  FontFace f = fromSystem(kFallbackFamily, kRegular, kRoman, bold, italic, false).value_or(FontFace{});
  _resolved[key] = f;
  return f;
}

std::shared_ptr<TTF_Font> FontRegistry::open(const FontFace& face, int pixelSize) {
  if (!face.valid()) return nullptr;
  if (!TTF_WasInit()) {
    if (_traced.insert("ttf").second) trace("FontRegistry, the text renderer is not running; no text is drawn");
    return nullptr;
  }
  pixelSize = std::clamp(pixelSize, 1, 2000);
  int style = (face.syntheticBold ? TTF_STYLE_BOLD : 0) | (face.syntheticItalic ? TTF_STYLE_ITALIC : 0);
  // The style is in the key because it is set on the font object itself; the plain and emboldened
  // forms of one file need separate objects.
  OpenKey key{face.file, face.index, pixelSize, style};
  if (auto it = _open.find(key); it != _open.end()) {
    it->second.lastUse = ++_useClock;
    return it->second.font;
  }
  TTF_Font* raw = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
  if (!raw) {
    // A failure is not cached: the next call tries the file again, without a second trace line.
    if (_traced.insert("open|" + face.file).second) trace("FontRegistry, cannot open ", face.file, ": ", TTF_GetError());
    return nullptr;
  }
  TTF_SetFontStyle(raw, style);
  // Light hinting keeps advance widths proportional to the size, so a text wraps the
  // same way at every output scale.
  TTF_SetFontHinting(raw, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(raw, 1);
  std::uint64_t generation = gTtfGeneration;
  std::shared_ptr<TTF_Font> font(raw, [generation](TTF_Font* f) {
    // A font opened before the renderer restarted died with it.
    if (generation == gTtfGeneration && TTF_WasInit()) TTF_CloseFont(f);
  });
  // Makes room by dropping the entry with the smallest lastUse. This releases the cache's
  // reference only; a caller still holding the font keeps it open.
  if (_open.size() >= kMaxOpenFonts) {
    auto oldest = _open.begin();
    for (auto it = _open.begin(); it != _open.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    _open.erase(oldest);
  }
  _open[key] = {font, ++_useClock};
  return font;
}

void FontRegistry::closeAll() {
  // Must come before the generation changes: the deleters compare generations, and with the new
  // number they would skip closing these fonts.
  _open.clear();
  // While the registry holds the renderer, stopping a window does not stop it, and
  // fonts opened before stay valid to close.
  if (!_holdsRenderer) ++gTtfGeneration;
  // Rises even while the renderer is held, since the cache has been emptied in that case too.
  ++_generation;
}

}  // namespace engine
