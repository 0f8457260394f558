/*
 * Turns a text element into a record and the record into an auto-scaling text field. fromXML
 * converts the attributes through ParamConversions but keeps the filter list as raw text;
 * toDisplayTextField parses it with getFilters and hands the result to applyFilters. Placement is
 * left to the base class, which works on the finished box and pivot. rewriteHtmlFontColor stands
 * apart and works on any HTML string.
 */
#include "params/TextParams.hpp"

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "engine/core/Geometry.hpp"
#include "engine/core/Trace.hpp"
#include "params/ParamConversions.hpp"

namespace ebook {

namespace {
// Empty pieces are kept and there is at least one piece: "a,,b" gives three and "" gives one empty
// piece. getFilters relies on this when it reads pieces[0] without a check.
std::vector<std::string> split(const std::string& s, char at) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    std::size_t p = s.find(at, from);
    out.push_back(s.substr(from, p == std::string::npos ? std::string::npos : p - from));
    if (p == std::string::npos) break;
    from = p + 1;
  }
  return out;
}

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

TextParams::TextParams(std::int32_t id, std::string text, std::optional<double> x, std::optional<double> y,
                       std::optional<double> width, std::optional<double> height, std::string fontName,
                       std::int32_t fontSize, std::uint32_t fontColor, bool fontBold, std::string align, bool isHTML,
                       std::string name, std::optional<double> rotation, std::string filters)
    : DisplayObjectParams(x, y, width, height, std::move(name), rotation),
      _id(id), _text(std::move(text)), _fontName(std::move(fontName)), _fontSize(fontSize), _fontColor(fontColor),
      _fontBold(fontBold), _align(std::move(align)), _isHTML(isHTML), _filters(std::move(filters)) {}

TextParams TextParams::fromXML(const pugi::xml_node& e) {
  using C = ParamConversions;
  // The character data: CDATA sections and plain text, as written.
  std::string text;
  // Only direct children count, joined in document order. An element nested outside CDATA is
  // skipped together with its content.
  for (auto child : e.children())
    if (child.type() == pugi::node_cdata || child.type() == pugi::node_pcdata) text += child.value();
  // A missing rotation becomes 0 here, while a missing position or size stays not given. The
  // colour goes through parseInteger, so "0xFF0000" gives 16711680, but "#FF0000" has no leading
  // digit and gives 0.
  return TextParams(C::toInt(C::parseInteger(e.attribute("id"))), text, C::parseReal(e.attribute("x")),
                    C::parseReal(e.attribute("y")), C::parseReal(e.attribute("width")), C::parseReal(e.attribute("height")),
                    e.attribute("fontName").value(), C::toInt(C::parseInteger(e.attribute("fontSize"))),
                    C::toUint(C::parseInteger(e.attribute("fontColor"))), C::truthValue(e.attribute("fontBold")),
                    e.attribute("align").value(), C::truthValue(e.attribute("isHTML")), e.attribute("name").value(),
                    C::parseReal(e.attribute("rotation")).value_or(0), e.attribute("filters").value());
}

engine::TextFieldPtr TextParams::toDisplayTextField() {
  engine::TextFormat format;
  format.font = _fontName;
  format.size = _fontSize;
  format.color = _fontColor;
  format.bold = _fontBold;
  format.vAlign = engine::VAlign::Center;
  // The field starts as a square of the font size, and the pivot is taken from that square before
  // toDisplayObject applies the placement. With fontSize 20 the pivot is (10, 10), so an unscaled,
  // unrotated field at x = 100 has its left edge at 90.
  double box = _fontSize;
  auto field = engine::TextField::create(box, box, _text, format);
  field->setWordWrap(true);
  field->setAutoScale(true);
  field->setPivotX(box / 2);
  field->setPivotY(box / 2);
  toDisplayObject(*field);
  field->setIsHtml(_isHTML);
  // An empty align means centred, which differs from the constructor's default of "left".
  field->setHAlign(_align.empty() ? engine::HAlign::Center : engine::parseHAlign(_align));
  if (!_filters.empty()) applyFilters(*field, getFilters(_filters));
  return field;
}

// Each call builds a new field and replaces the one held before.
void TextParams::assignToDisplayObject() { _displayObject = toDisplayTextField(); }

std::vector<TextParams::Filter> TextParams::getFilters(const std::string& list) {
  std::vector<Filter> out;
  for (const std::string& item : split(list, ',')) {
    std::vector<std::string> pieces = split(trim(item), '_');
    const std::string& kind = pieces[0];
    // The count includes the kind word itself: shadow needs seven numbers after it, glow five.
    // Kinds are matched in lower case only, and pieces beyond the count are ignored.
    std::size_t needed = kind == "shadow" ? 8 : kind == "glow" ? 6 : 0;
    // Unknown kinds, and the empty item after a trailing comma, are dropped without a trace.
    if (needed == 0) continue;
    if (pieces.size() < needed) {
      engine::trace("TextParams, filter incomplete: ", item);
      continue;
    }
    std::vector<double> v;
    for (std::size_t i = 1; i < needed; ++i) {
      auto n = ParamConversions::toNumber(pieces[i]);
      // toNumber reads an empty piece as 0, so blanks are refused separately. Stopping early
      // leaves v short, which the size check below catches: "glow_0__4_4_1" is dropped as a whole,
      // while "glow_0xFF_1_4_4_2" gives colour 255, alpha 1, both blurs 4 and strength 2.
      if (!n || trim(pieces[i]).empty()) break;
      v.push_back(*n);
    }
    if (v.size() != needed - 1) {
      engine::trace("TextParams, filter not a number: ", item);
      continue;
    }
    Filter f;
    if (kind == "shadow") {
      f.kind = Filter::Kind::Shadow;
      f.distance = v[0];
      f.angleDegrees = v[1];
      f.color = ParamConversions::toUint(v[2]);
      f.alpha = v[3];
      f.blurX = v[4];
      f.blurY = v[5];
      f.strength = v[6];
    } else {
      f.kind = Filter::Kind::Glow;
      f.color = ParamConversions::toUint(v[0]);
      f.alpha = v[1];
      f.blurX = v[2];
      f.blurY = v[3];
      f.strength = v[4];
    }
    out.push_back(f);
  }
  return out;
}

void TextParams::applyFilters(engine::TextField& field, const std::vector<Filter>& filters) {
  for (const Filter& f : filters) {
    // The text effects take a single blur, so the two axes are averaged: 4 and 8 give 6.
    double blur = (f.blurX + f.blurY) / 2;
    if (f.kind == Filter::Kind::Glow) {
      field.setGlow(engine::TextGlow{f.color, f.alpha, blur, f.strength});
    } else {
      field.setDropShadow(engine::TextShadow{f.distance, f.angleDegrees * engine::kPi / 180, f.color, f.alpha, blur});
    }
  }
}

std::string TextParams::rewriteHtmlFontColor(const std::string& html, std::uint32_t color) {
  // Group 1 holds the tag up to and including the equals sign and its blanks, and group 2 the
  // opening quote, which \2 requires again at the end. Excluding ">" and line breaks keeps a match
  // inside one tag.
  static const std::regex fontColor(R"((<font\b[^>\n]*?\bcolor\s*=\s*)(["'])#[^"'\n]{1,6}\2)", std::regex::icase);
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(color));
  // The digits follow "#" and not "$2" directly, so they cannot be read as part of a group number.
  // With colour 255, color="#00ff00" becomes color="#FF".
  return std::regex_replace(html, fontColor, std::string("$1$2#") + hex + "$2");
}

std::string TextParams::toString() const {
  std::ostringstream out;
  out << "TextParams id: " << _id << ", text: " << _text << ", fontName: " << _fontName << ", fontSize: " << _fontSize
      << ", fontColor: " << _fontColor << ", fontBold: " << _fontBold << ", align: " << _align << ", isHTML: " << _isHTML
      << ", filters: " << _filters << ", " << DisplayObjectParams::toString();
  return out.str();
}

}  // namespace ebook
