#include "unitTypes/records/TextMetrics.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "Fonts.hpp"
#include "engine/text/HtmlText.hpp"
#include "engine/text/TextLayout.hpp"

namespace ebook::tables {

double textWidth(const std::string& html, const std::string& font, double size, bool bold) {
  // The tables measure many short texts more than once; the faces do not change while
  // the program runs (the fonts folder is read before the first table is built).
  static std::map<std::tuple<std::string, std::string, double, bool>, double> measured;
  auto key = std::make_tuple(html, font, size, bold);
  if (auto it = measured.find(key); it != measured.end()) return it->second;
  Fonts::installStandIns();
  engine::TextStyle style;
  style.font = font;
  style.size = size;
  style.bold = bold;
  double w = 0;
  for (const auto& line : engine::TextLayout::measureLines(engine::HtmlText::parse(html, style)))
    w = std::max(w, line.fitted);
  measured.emplace(std::move(key), w);
  return w;
}

}  // namespace ebook::tables
