#pragma once
// Family names to font files. A font file in the application folder's fonts/ wins, so
// a publisher can drop in its licensed fonts: it is matched by the family, full or
// PostScript name in the file's own name table, or by its file stem (names compared
// without case, blanks, "-" and "_"). Otherwise the table of stand-ins the program hands
// over at start maps each family it asks for to an installed family, found with
// fontconfig. Unknown families fall back to a default, with one trace line each.
//
// Bold and italic use the real faces where the family has them, else the renderer's
// synthetic styles. Opened fonts are cached per file, pixel size and synthetic style.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Weights and slants on fontconfig's scale.
namespace fontWeight {
constexpr int kRegular = 80, kMedium = 100, kBold = 200;
}
namespace fontSlant {
constexpr int kRoman = 0, kItalic = 100;
}

// A family a program asks for, the names it goes by (including the file stems of the
// publisher's own files) and the installed family that stands in for it.
struct StandIn {
  std::vector<std::string> names;
  std::string family;
  int weight = fontWeight::kRegular;
  int slant = fontSlant::kRoman;
  bool dingbats = false;
  // Horizontal scale (0 < s <= 1) that makes the stand-in as wide as the face it stands
  // in for; a publisher's own face is never scaled.
  double widthScale = 1;
};

struct FontFace {
  std::string file;
  int index = 0;                  // face inside a collection file
  std::string family;             // the family the file names itself by
  bool syntheticBold = false;     // draw bold by emboldening this face
  bool syntheticItalic = false;   // draw italic by slanting this face
  bool dingbats = false;          // characters go through the dingbat map
  bool fromApplication = false;   // found in the application's fonts folder
  double widthScale = 1;          // the stand-in's fit (1 for every other face)
  bool valid() const { return !file.empty(); }
  bool operator==(const FontFace&) const = default;
};

class FontRegistry {
 public:
  static FontRegistry& instance();

  // The folder of the publisher's fonts; empty (the default) means the application
  // folder's "fonts". Changing it forgets earlier resolutions.
  void setFontsFolder(const std::string& folder);
  std::string fontsFolder() const;
  // Reads the fonts folder again (after files were added) and forgets resolutions.
  void rescan();

  FontFace resolve(const std::string& family, bool bold = false, bool italic = false);
  // The face that draws characters the resolved face lacks.
  FontFace fallback(bool bold, bool italic);
  // An opened font of the face at a pixel size (none when the text renderer is not up).
  std::shared_ptr<TTF_Font> open(const FontFace& face, int pixelSize);

  // A dingbat character code (the symbol font's own encoding of the printable ASCII
  // range, "3" a check mark, "7" a ballot X) as its Unicode character; other
  // characters come back unchanged.
  static char32_t dingbatToUnicode(char32_t c);
  // The table of stand-ins; setting it forgets earlier resolutions.
  void setStandIns(std::vector<StandIn> table);
  const std::vector<StandIn>& standIns() const { return _standIns; }
  // Every family name of the table of stand-ins.
  static std::vector<std::string> knownFamilies();
  // Starts the text renderer for measuring when no window is up, and keeps it running
  // for the rest of the program (fonts opened from then on stay valid).
  bool holdTextRenderer();
  // The default family's stand-in (used for unknown names).
  static const char* defaultStandIn();

  std::size_t openFontCount() const { return _open.size(); }
  // Grows whenever the text renderer restarts: fonts opened before are gone.
  std::uint64_t generation() const { return _generation; }
  // Closes every opened font (the text renderer is going down).
  void closeAll();

 private:
  FontRegistry();
  struct AppFace {
    std::string file;
    int index = 0;
    std::string family;
    std::set<std::string> familyNames;    // normalised family names
    std::set<std::string> specificNames;  // full, PostScript, family+style and file stem
    int weight = 80;                      // fontconfig scale
    int slant = 0;
  };
  void scanIfNeeded();
  std::optional<FontFace> fromApplication(const std::vector<std::string>& names, int weight, int slant, bool bold,
                                          bool italic);
  std::optional<FontFace> fromSystem(const std::string& family, int weight, int slant, bool bold, bool italic,
                                     bool exactFamily);

  const StandIn* lookup(const std::string& family) const;

  std::vector<StandIn> _standIns;
  bool _holdsRenderer = false;
  std::string _folder;
  std::string _scannedFolder;
  bool _scanned = false;
  std::vector<AppFace> _appFaces;
  std::map<std::string, FontFace> _resolved;
  std::set<std::string> _traced;
  struct OpenKey {
    std::string file;
    int index;
    int px;
    int style;
    bool operator<(const OpenKey& o) const {
      return std::tie(file, index, px, style) < std::tie(o.file, o.index, o.px, o.style);
    }
  };
  struct OpenEntry {
    std::shared_ptr<TTF_Font> font;
    std::uint64_t lastUse = 0;
  };
  std::map<OpenKey, OpenEntry> _open;
  std::uint64_t _useClock = 0;
  std::uint64_t _generation = 1;
};

}  // namespace engine
