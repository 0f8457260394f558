#pragma once
// A box of text: font family (through the font registry), size, colour, bold, italic,
// alignment both ways, single or multi-line with word wrap, auto-scale and auto-size,
// an HTML subset, glow and drop shadow drawn with the text. The text is rasterised on
// first draw and cached until text or format change.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class AutoSize { None, Vertical, Horizontal, Both };

HAlign parseHAlign(const std::string& s);  // "left", "center"/"centre", "right"; else center
VAlign parseVAlign(const std::string& s);  // "top", "center"/"middle", "bottom"; else center

struct TextFormat {
  std::string font = "Arial";
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  double leading = 0;  // extra points between lines
};

struct TextGlow {
  std::uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double blur = 4;
  double strength = 2;
};

struct TextShadow {
  double distance = 2;
  double angle = 0.785;  // radians
  std::uint32_t color = 0x000000;
  double alpha = 0.5;
  double blur = 2;
};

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
  void setColor(std::uint32_t rgb);
  void setBold(bool on);
  void setItalic(bool on);
  void setHAlign(HAlign a);
  void setVAlign(VAlign a);

  // Box size in points (the text is cut at its edges unless auto-size grows it).
  double boxWidth() const { return _boxW; }
  double boxHeight() const { return _boxH; }
  void setBoxSize(double w, double h);

  // Several lines: breaks at "\n" and wraps words at the box width.
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool on);
  // Shrinks the font until the text fits the box (never grows it).
  bool autoScale() const { return _autoScale; }
  void setAutoScale(bool on);
  AutoSize autoSize() const { return _autoSize; }
  void setAutoSize(AutoSize a);
  // The text is an HTML subset: <b> <i> <u> <br> <font face color size>, entities.
  bool isHtml() const { return _html; }
  void setIsHtml(bool on);

  void setGlow(std::optional<TextGlow> g);
  void setDropShadow(std::optional<TextShadow> s);

  // The size the text finally drew at (after auto-scale).
  double renderedFontSize();
  // Bounds of the laid-out glyphs inside the box, in points.
  Rect textBounds();

  Rect localBounds() const override { return {0, 0, _boxW, _boxH}; }
  void render(Painter& painter, const RenderState& state) override;
  void dispose() override;
  std::string className() const override { return "TextField"; }
  std::string describe() const override;

  // Fields whose picture is currently cached (tests and benchmarks).
  static std::size_t cachedCount();

 private:
  void invalidate();
  void rebuild();
  std::string _text;
  TextFormat _format;
  double _boxW, _boxH;
  bool _wordWrap = false;
  bool _autoScale = false;
  AutoSize _autoSize = AutoSize::None;
  bool _html = false;
  std::optional<TextGlow> _glow;
  std::optional<TextShadow> _shadow;
  // Cache
  bool _dirty = true;
  TexturePtr _picture;
  double _pictureX = 0, _pictureY = 0;  // where the picture's top left goes, in points
  double _pictureScale = 1;             // points per picture pixel
  double _renderedSize = 0;
  Rect _textBounds;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
