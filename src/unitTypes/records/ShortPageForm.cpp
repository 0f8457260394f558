#include "unitTypes/records/ShortPageForm.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/records/TextMetrics.hpp"

namespace ebook::tables {

PageTable shortTable(const std::string& stem, int number, const std::string& unitType, const std::string& loadingTrace,
                     const std::string& objectDefaultTrace, bool switchOnPart) {
  PageTable t;
  t.stem = stem;
  t.number = number;
  t.unitType = unitType;
  t.switchOnPart = switchOnPart;
  t.loadingTrace = loadingTrace;
  t.objectDefaultTrace = objectDefaultTrace;
  return t;
}

json pictureAt(double x, double y, double scale) { return {{"x", x}, {"y", y}, {"scale", scale}}; }

json staticText(const std::string& text, double x, double y, double width, double height, const TextStyle& style) {
  return {{"text", text},         {"x", x},       {"y", y},          {"width", width},        {"height", height},
          {"font", style.font},   {"size", style.size}, {"color", style.color}, {"bold", style.bold},
          {"hAlign", style.hAlign}, {"vAlign", style.vAlign}};
}

TextLine::TextLine(double x, double y, TextStyle style) : _x(x), _y(y), _style(std::move(style)) {}

double TextLine::end() const { return _x + textWidth(_html, _style.font, _style.size, _style.bold); }

double TextLine::add(const std::string& html) {
  double at = end();
  _html += html;
  return at;
}

double TextLine::addAt(double x, const std::string& html) {
  // A run of spaces is not as wide as one space times their count (a run keeps the
  // advances' fractions that a lone space rounds away), so each count is measured as
  // the line draws it, and the one that ends nearest x is kept.
  double at = end();
  for (;;) {
    const double further = _x + textWidth(_html + "&nbsp;", _style.font, _style.size, _style.bold);
    if (further <= at || further - x >= x - at) break;  // no nearer (or a face with no width)
    _html += "&nbsp;";
    at = further;
  }
  return add(html);
}

json TextLine::record(double width, double height) const { return staticText(_html, _x, _y, width, height, _style); }

std::string underscores(int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), '_'); }

double underscoresWidth(int n, const TextStyle& style) {
  return textWidth(underscores(n), style.font, style.size, style.bold);
}

int underscoresCovering(double boxWidth, const TextStyle& style) {
  int n = 1;
  while (n < 200 && underscoresWidth(n, style) < boxWidth - 2) ++n;
  return n;
}

ObjectRecord videoObject(int part, int obj, const nlohmann::json& captions) {
  ItemRecord video = item("VideoExercise");
  video.demo = {{"video", captions}};
  ObjectRecord o = untitled(part, obj, {video});
  o.videoHook = true;
  return o;
}

}  // namespace ebook::tables
