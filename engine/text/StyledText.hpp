#pragma once
// Text as lines of styled runs: what the HTML reader produces and the layout consumes.
// A line here is a hard line (a paragraph or a break); word wrap may split it further.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextFormat.hpp"

namespace engine {

struct TextStyle {
  std::string font = "Arial";
  double size = 12;
  std::uint32_t color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const TextStyle&) const = default;
};

struct StyledText {
  struct Run {
    std::string text;  // UTF-8, no line breaks
    TextStyle style;
  };
  struct Line {
    std::vector<Run> runs;
    TextStyle style;               // the style at the line's end (sets an empty line's height)
    std::optional<HAlign> align;   // a paragraph's own alignment, else the field's
  };
  std::vector<Line> lines;

  // Plain text: "\n", "\r\n" and "\r" break lines; everything else is shown as it is.
  static StyledText plain(const std::string& text, const TextStyle& style);
  // The characters without styles, lines joined by "\n".
  std::string plainText() const;
};

}  // namespace engine
