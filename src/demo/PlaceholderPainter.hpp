#pragma once
// Draws the placeholder pictures of the demo book: plain, clearly labelled shapes of
// the declared size. A button is a rounded, bordered box with its name on it, a
// background a soft gradient with its name and size, an icon a disc, a photo a framed
// box with a cross, a bubble a rounded panel in the middle of a clear picture, and
// every frame of a frame set its own tint and number. Colours
// follow the name, so a picture looks the same on every run. Callable from several
// threads (the text renderer is used under a lock).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

struct SDL_Surface;

namespace ebook {

struct PlaceholderSpec {
  int width = 100;
  int height = 50;
  std::string label;      // main text
  std::string look;       // "button", "background", "icon", "photo", "frame", "bar", "sheet",
                          // "outline" (a border with a clear middle), "ring" (an oval
                          // one), "blank" (white, to be tinted), "bubble" (a panel in the
                          // middle of a clear picture), "photograph" (opaque
                          // content that stores and decodes like a photo);
                          // else a plain box
  std::string colourKey;  // picks the colour; empty: the label
  int frameIndex = -1;    // frame sets: this frame's position (0-based) and the set's size
  int frameCount = 0;
  std::string frameText;  // frame sets: the frame's own text (its number when empty)
  std::vector<DeclaredText> texts;  // printed over the look, each centred in its box
  std::vector<std::uint32_t> dots;  // 0xRRGGBB, drawn as ringed dots in a row in the middle
  std::vector<std::pair<int, int>> path;  // a track through these points, a cell at each
  std::vector<std::array<int, 4>> outlines;  // x, y, width, height: thin outlined boxes
  std::vector<DeclaredSpot> spots;           // ovals of a colour, ringed in ink
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class PlaceholderPainter {
 public:
  // A new RGBA picture, or none when the size is not drawable (at most 16384 a side).
  static SurfacePtr paint(const PlaceholderSpec& spec);
  // Writes a picture as PNG; "" on success, else what went wrong.
  static std::string savePng(SDL_Surface* surface, const std::string& path);
  // PNG, or JPEG for a path ending in ".jpg".
  static std::string savePicture(SDL_Surface* surface, const std::string& path);
  // Copies a picture into another at (x, y), alpha included.
  static void copyInto(SDL_Surface* source, SDL_Surface* target, int x, int y);
  static SurfacePtr createSurface(int width, int height);
  // The font file the labels use ("" when none was found: pictures get no text).
  static const std::string& fontFile();
  // Where a printed text of the picture puts its ink: the box drawLabel fills, in picture
  // pixels; width 0 when nothing is drawn (no font, no room).
  struct InkBox {
    int x = 0, y = 0, width = 0, height = 0;
  };
  static InkBox printedInk(const DeclaredText& text);
};

}  // namespace ebook
