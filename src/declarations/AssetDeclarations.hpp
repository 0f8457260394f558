#pragma once
// What a screen, page or exercise needs in the application folder, declared from its
// own configuration. The demo-book generator walks every declaration and writes
// placeholder files for them, so the demo folder never drifts from what the code asks.
// Declarations say which files, of what size and shape; what a placeholder says is the
// generator's, except where a kind's own file format carries words (a game's questions).
// Every field has a default, so designated initializers name only what matters:
//   d.picture({.folder = "assets/naviBar", .name = "back", .width = 70, .height = 60,
//              .atlas = "naviBar", .look = "button"});
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ebook {

// Words printed at a place on a picture (a page picture's sentences, the words a
// choice mark goes round), drawn as large as fits, centred in their box.
struct DeclaredText {
  std::string text{};
  int x = 0;
  int y = 0;
  int width = 100;
  int height = 30;
  int size = 0;  // the largest font size; 0: as large as the box's height allows
  bool operator==(const DeclaredText&) const = default;
};

// A thing a picture shows: an oval of one colour, ringed in ink, filling its box (picture
// points); a colour a poster names, an object to spot.
struct DeclaredSpot {
  int x = 0;
  int y = 0;
  int width = 20;
  int height = 20;
  std::uint32_t colour = 0;  // 0xRRGGBB
  bool operator==(const DeclaredSpot&) const = default;
};

struct DeclaredPicture {
  std::string folder{};  // relative to the application folder, e.g. "assets/naviBar"
  std::string name{};    // file or region name without extension
  int width = 100;
  int height = 50;
  std::string atlas{};   // empty: a loose PNG; else the atlas (file stem) that holds it
  std::string label{};   // text drawn on the placeholder; empty: the name
  std::string look{};    // "button", "background", "icon", "photo", "frame", "bar", "sheet", "outline", "ring",
                         // "blank"; else a plain box
  std::string format{};  // "jpg": a loose picture written as JPEG (.jpg); else PNG
  std::vector<DeclaredText> texts{};  // printed over the look, in picture points
  // Colours (0xRRGGBB) shown as small ringed dots in the middle: the colours a region to
  // be coloured takes.
  std::vector<std::uint32_t> dots{};
  // A track drawn through these points (picture points, in order), a round cell at each:
  // a board's path.
  std::vector<std::pair<int, int>> path{};
  // Rectangles (x, y, width, height in picture points) drawn as thin outlines: places to
  // tap, or the frames of pictures set side by side.
  std::vector<std::array<int, 4>> outlines{};
  // Drawn over the look and the outlines, under the printed words.
  std::vector<DeclaredSpot> spots{};
  // Where the picture's top-left corner stands on the page (0, 0 when it gives no place)
  // and at what scale, so words laid out in page points can be placed on it.
  double placedX = 0;
  double placedY = 0;
  double placedScale = 1;
  // Picture points of art left of and above the corner the page puts the picture at,
  // for art that must reach past that corner; placedX and placedY then stand that far
  // left and up of the page's corner.
  int reachLeft = 0;
  int reachUp = 0;
  // The size the page's box gives the picture at that scale, where the placeholder is
  // drawn smaller (0: the placeholder's own size). A book of full-size pictures uses it.
  int layoutWidth = 0;
  int layoutHeight = 0;
};

struct DeclaredFrames {
  std::string folder{};
  std::string atlas{};   // the atlas that holds the frames (empty: one named by the prefix)
  std::string prefix{};  // regions prefix + 0..count-1, or prefix + index from `first`
  int count = 1;
  int first = 0;
  int digits = 0;        // zero-padded index width (0: none)
  int width = 100;
  int height = 50;
  std::string label{};
  std::vector<std::string> frameLabels{};  // optional text per frame
};

struct DeclaredSound {
  std::string folder{};
  std::string name{};    // file stem; written as .mp3
  double minMs = 500;    // at least this long
  std::string words{};   // spoken (espeak-ng); empty: a tone
};

struct DeclaredFile {
  std::string folder{};
  std::string fileName{};  // with extension
  std::string contents{};
};

struct DeclaredVideo {
  std::string folder{};
  std::string fileName{};  // with extension: .flv, .mp4 ... (the container follows it)
  double seconds = 3;
  int width = 640;
  int height = 360;
  bool captions = false;   // write a timed-text file beside it (same stem, .xml)
  std::string label{};
  std::vector<std::string> captionLines{};  // caption texts, spread over the clip; empty: made up
  // Played by a page's video player (a song, a lesson), not a word clip or the intro: a
  // book of full-size media writes it at full length and size.
  bool pageVideo = false;
};

class AssetDeclarations {
 public:
  void picture(DeclaredPicture p) { pictures.push_back(std::move(p)); }
  void frames(DeclaredFrames f) { frameSets.push_back(std::move(f)); }
  void sound(DeclaredSound s) { sounds.push_back(std::move(s)); }
  void file(DeclaredFile f) { files.push_back(std::move(f)); }
  void video(DeclaredVideo v) { videos.push_back(std::move(v)); }

  // Set by whoever asks a kind that reads files of its own folder (a game's questions, a
  // scene's objects) for its declarations, and cleared after: the words those files are
  // about. Empty: the kind's own few.
  std::vector<std::string> folderWords;

  std::vector<DeclaredPicture> pictures;
  std::vector<DeclaredFrames> frameSets;
  std::vector<DeclaredSound> sounds;
  std::vector<DeclaredFile> files;
  std::vector<DeclaredVideo> videos;
};

}  // namespace ebook
