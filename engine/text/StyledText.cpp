/*
 * Breaks text into hard lines that all carry one style, and joins such lines back into a plain
 * string.
 */
#include "engine/text/StyledText.hpp"

namespace engine {

StyledText StyledText::plain(const std::string& text, const TextStyle& style) {
  StyledText out;
  Line line;
  line.style = style;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) line.runs.push_back({current, style});
    current.clear();
    out.lines.push_back(line);
    line.runs.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      flush();
    } else if (c == '\n') {
      flush();
    } else {
      current.push_back(c);
    }
  }
  // The last line is flushed even when empty, so "" gives one line without runs and "a\n" gives
  // two lines.
  flush();
  return out;
}

std::string StyledText::plainText() const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out.push_back('\n');
    for (auto& r : lines[i].runs) out += r.text;
  }
  return out;
}

}  // namespace engine
