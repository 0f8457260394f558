#pragma once
// Lays styled text out in lines at a pixel scale (word wrap, hard breaks, alignment),
// answers caret questions, and draws the text with its glow and shadow into one
// picture. Positions are pixels relative to the top left of the text box.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/text/StyledText.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextLayout {
 public:
  struct Options {
    double boxWidth = 0;    // pixels; the wrap width
    bool wordWrap = false;
    double sizeFactor = 1;  // multiplies every size (auto-scale shrinks with it)
    double scale = 1;       // pixels per point
    double leading = 0;     // points between lines
  };
  struct Piece {
    std::u32string text;  // as drawn: dingbats mapped, no-break spaces as spaces
    std::shared_ptr<TTF_Font> font;
    std::string file;
    TextStyle style;      // the run's style, its size after auto-scale
    int pixelSize = 0;
    double widthScale = 1;  // the fit of the run's face (FontFace::widthScale)
    double x = 0;         // after place(): box space
    double width = 0;
    int line = 0;
    std::size_t first = 0, count = 0;  // code points of the source text
  };
  struct Line {
    double x = 0, y = 0;       // after place(): box space
    double width = 0;          // without trailing spaces
    double fullWidth = 0;      // with them
    double height = 0, ascent = 0;
    std::size_t first = 0, end = 0;
    std::optional<HAlign> align;
    double top = 0;            // y before vertical alignment
  };

  void build(const StyledText& text, const Options& options);

  // How wide each hard line of a text is set, in points, trailing blanks included:
  // `natural` as its faces draw it, `fitted` with each run narrowed by its face's width
  // fit. Starts the text renderer if no window did (FontRegistry::holdTextRenderer).
  struct LineWidth {
    double natural = 0, fitted = 0;
  };
  static std::vector<LineWidth> measureLines(const StyledText& text);
  // Aligns the lines in a box of the given pixel size.
  void place(double boxWidth, double boxHeight, HAlign h, VAlign v);

  double textWidth() const { return _textWidth; }
  double textHeight() const { return _textHeight; }
  // A word had to be cut because it was wider than the wrap width.
  bool brokeWord() const { return _brokeWord; }
  const std::vector<Piece>& pieces() const { return _pieces; }
  const std::vector<Line>& lines() const { return _lines; }
  double scale() const { return _scale; }
  // Code points of the source, a line break counting one.
  std::size_t length() const { return _length; }

  // The caret before code point index, as a zero-width rectangle of the line's height.
  Rect caretRect(std::size_t index) const;
  // The caret index nearest to a point.
  std::size_t indexAt(double x, double y) const;

  // Draws the text cut to clip (box space) with glow and shadow; origin receives the
  // picture's top left in box space. An empty picture when nothing shows.
  PixelData rasterize(const Rect& clip, const std::optional<TextGlow>& glow, const std::optional<TextShadow>& shadow,
                      Point& origin) const;

 private:
  double prefixWidth(const Piece& p, std::size_t chars) const;
  std::vector<Piece> _pieces;
  std::vector<Line> _lines;
  double _textWidth = 0, _textHeight = 0;
  double _scale = 1;
  bool _brokeWord = false;
  std::size_t _length = 0;
};

}  // namespace engine
