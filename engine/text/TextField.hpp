#pragma once
// A box of text: font family (through the font registry), size, colour, bold, italic,
// underline, alignment both ways, single or multi-line with word wrap, auto-scale and
// auto-size, an HTML subset, glow and drop shadow drawn with the text.
//
// Nothing is measured or drawn until the field is first shown (or asked for a metric):
// then the text is laid out and rasterised into one picture, cached until the text or
// its format changes. The picture is made at the pixel size the text occupies on the
// screen (the stage drawn larger, a scaled root or parent), so text stays sharp, and
// drawn back at point size. Text beyond the box is cut at its edge.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextFormat.hpp"

namespace engine {

class TextLayout;

class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text = "", TextFormat format = {});
  static std::shared_ptr<TextField> create(double width, double height, std::string text = "", TextFormat format = {}) {
    return std::make_shared<TextField>(width, height, std::move(text), std::move(format));
  }
  ~TextField() override;

  const std::string& text() const { return _text; }
  void setText(const std::string& text);
  const TextFormat& format() const { return _format; }
  void setFormat(const TextFormat& f);
  void setFont(const std::string& family);
  void setFontSize(double size);
  // In HTML mode the colour of every run that names no colour of its own.
  void setColor(std::uint32_t rgb);
  void setBold(bool on);
  void setItalic(bool on);
  void setUnderline(bool on);
  void setHAlign(HAlign a);
  void setVAlign(VAlign a);
  void setLeading(double points);

  // Box size in points (the text is cut at its edges unless auto-size grows it).
  double boxWidth() const;
  double boxHeight() const;
  void setBoxSize(double w, double h);
  // Width and height set the box (divided by the scale), not the scale: the font size
  // stays.
  void setWidth(double value) override;
  void setHeight(double value) override;

  // Several lines: breaks at "\n" and wraps words at the box width.
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool on);
  // Shrinks the font in steps of one point until the text fits the box (never grows
  // it, never below four points).
  bool autoScale() const { return _autoScale; }
  void setAutoScale(bool on);
  // Sets the box to the text's size: Vertical keeps the width (and wraps in it when
  // word wrap is on), Horizontal keeps the height, Both neither.
  AutoSize autoSize() const { return _autoSize; }
  void setAutoSize(AutoSize a);
  // The text is an HTML subset: <b> <i> <u> <br> <p> <font face color size>, entities.
  bool isHtml() const { return _html; }
  void setIsHtml(bool on);

  void setGlow(std::optional<TextGlow> g);
  void setDropShadow(std::optional<TextShadow> s);
  const std::optional<TextGlow>& glow() const { return _glow; }
  const std::optional<TextShadow>& dropShadow() const { return _shadow; }

  // The size the text finally drew at (after auto-scale).
  double renderedFontSize();
  // Bounds of the laid-out glyphs inside the box, in points.
  Rect textBounds();
  double textWidth() { return textBounds().width; }
  double textHeight() { return textBounds().height; }
  int numLines();

  // The caret before a code point of the shown text (a line break counts one), as a
  // zero-width rectangle of its line's height in the box's points.
  Rect caretRect(std::size_t index);
  // The caret position nearest to a point of the box.
  std::size_t indexAt(const Point& local);
  // Code points of the shown text (without markup), a line break counting one.
  std::size_t length();

  // The laid-out runs, for inspection: what each stretch of text is drawn with.
  struct RunInfo {
    std::string text;  // UTF-8, as drawn
    std::string fontFile;
    double size = 0;   // points
    std::uint32_t color = 0;
    bool bold = false, italic = false, underline = false;
    Rect bounds;       // in the box's points
  };
  std::vector<RunInfo> runs();

  Rect localBounds() const override;
  // The box and the cached picture, which may reach past it; none before the first
  // picture is made.
  std::optional<Rect> drawnBounds() const override;
  void render(Painter& painter, const RenderState& state) override;
  void dispose() override;
  std::string className() const override { return "TextField"; }
  std::string describe() const override;

  // Pixels per point of the cached picture (0 when none is cached).
  double pictureScale() const { return _picture ? _pictureScale : 0; }

  // Fields whose picture is currently cached (tests and benchmarks).
  static std::size_t cachedCount();
  // Pictures made since the program started (tests and benchmarks).
  static std::size_t rasterCount();

 private:
  void invalidate();
  void ensureLayout(double scale) const;
  void ensurePicture(double scale);
  double pickScale(double wanted) const;
  void releasePicture();
  std::string _text;
  TextFormat _format;
  double _boxW, _boxH;
  bool _wordWrap = false;
  bool _autoScale = false;
  AutoSize _autoSize = AutoSize::None;
  bool _html = false;
  std::optional<TextGlow> _glow;
  std::optional<TextShadow> _shadow;
  // Cache: the layout (made on demand, also by const queries) and the picture.
  mutable std::unique_ptr<TextLayout> _layout;
  mutable double _layoutScale = 1;
  mutable std::uint64_t _layoutGeneration = 0;
  mutable double _renderedSize = 0;
  mutable double _laidBoxW = 0, _laidBoxH = 0;  // the box after auto-size
  TexturePtr _picture;
  double _pictureScale = 1;               // pixels per point of the picture
  double _pictureX = 0, _pictureY = 0;    // where the picture's top left goes, in points
  bool _pictureEmpty = false;             // laid out and nothing to show
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
