#pragma once
// The small HTML subset of classic text fields: <b> <strong> <i> <em> <u>, <br> and
// <br/>, <p> (with align) as a line of its own, <font face color size>, the entities
// &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones. Attribute values may be single-
// or double-quoted or bare. Spaces are kept as typed. Tags it does not know are skipped,
// never shown. A line break in the source breaks the line, as in the plain text.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/StyledText.hpp"

namespace engine {

class HtmlText {
 public:
  static StyledText parse(const std::string& html, const TextStyle& base);
  // A colour written "#" and hexadecimal digits, read as one number ("#FF" is 0x0000FF);
  // "0x" is taken as well. None when there are no digits.
  static std::optional<std::uint32_t> parseColor(const std::string& value);
};

}  // namespace engine
