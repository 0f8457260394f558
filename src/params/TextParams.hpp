#pragma once
// A text of a data file: where it goes, its font, colour, alignment, HTML flag and
// filters, and the GPU text field it makes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/text/TextField.hpp"
#include "params/DisplayObjectParams.hpp"

namespace ebook {

class TextParams : public DisplayObjectParams {
 public:
  // One item of a filter list: "shadow_distance_angle_colour_alpha_blurX_blurY_strength"
  // or "glow_colour_alpha_blurX_blurY_strength".
  struct Filter {
    enum class Kind { Shadow, Glow } kind = Kind::Glow;
    double distance = 0;
    double angleDegrees = 0;
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
  };

  TextParams(std::int32_t id = 0, std::string text = "", std::optional<double> x = 0.0, std::optional<double> y = 0.0,
             std::optional<double> width = 200.0, std::optional<double> height = 40.0,
             std::string fontName = "VAGRoundedStd", std::int32_t fontSize = 20, std::uint32_t fontColor = 0,
             bool fontBold = true, std::string align = "left", bool isHTML = false, std::string name = "",
             std::optional<double> rotation = 0.0, std::string filters = "");

  // An element such as <text id=".." x=".." fontSize=".." ...><![CDATA[...]]></text>; its
  // character data, markup included, is the text. Absent attributes: numbers not
  // given, id, size and colour 0, Booleans false, texts empty.
  static TextParams fromXML(const pugi::xml_node& element);

  std::int32_t id() const { return _id; }
  const std::string& text() const { return _text; }
  const std::string& fontName() const { return _fontName; }
  std::int32_t fontSize() const { return _fontSize; }
  std::uint32_t fontColor() const { return _fontColor; }
  bool fontBold() const { return _fontBold; }
  const std::string& align() const { return _align; }
  bool isHTML() const { return _isHTML; }
  const std::string& filters() const { return _filters; }

  // A text field whose font shrinks until the text fits its box. Its pivot is the centre
  // of a fontSize by fontSize box, so the box's top-left corner lies at
  // (x - fontSize/2, y - fontSize/2) and reaches width and height from there.
  engine::TextFieldPtr toDisplayTextField();
  // Keeps toDisplayTextField's field in displayObject.
  void assignToDisplayObject();

  // The filters of a list, in order; an item of another kind, or with a piece missing
  // or not a number, is skipped.
  static std::vector<Filter> getFilters(const std::string& list);
  // Puts the filters on a text field's rendering (the last glow and the last shadow
  // count).
  static void applyFilters(engine::TextField& field, const std::vector<Filter>& filters);

  // Every <font ... color="#.."> (one to six characters after "#", element and
  // attribute in any case, within one line) gets "#" and the colour in upper-case
  // hexadecimal without leading zeros; the rest of the text is unchanged.
  static std::string rewriteHtmlFontColor(const std::string& html, std::uint32_t color);

  std::string toString() const override;

 private:
  std::int32_t _id;
  std::string _text;
  std::string _fontName;
  std::int32_t _fontSize;
  std::uint32_t _fontColor;
  bool _fontBold;
  std::string _align;
  bool _isHTML;
  std::string _filters;
};

}  // namespace ebook
