// A page's static text laid out the way the exercise base draws it: the record's face,
// size and alignment, the face's width fit over the record's room, one line only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/text/HtmlText.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"
#include "utilities/Tools.hpp"

namespace testing_support {

inline engine::TextFormat staticTextFormat(const nlohmann::json& t) {
  engine::TextFormat f;
  f.font = t.value("font", std::string("Arial"));
  f.size = t.value("size", 14.0);
  f.bold = t.value("bold", false);
  f.hAlign = engine::parseHAlign(t.value("hAlign", std::string("center")));
  return f;
}

// Lays `html` out in a box `room` wide and `height` high. False for a text that is more
// than one line (a wrapped paragraph), which the callers leave out. `squeeze` is the
// horizontal scale it is drawn at and `plain` its characters, indexed as the carets are.
inline bool layOutStaticText(const std::string& html, const engine::TextFormat& f, double room, double height,
                             engine::TextLayout& layout, double& squeeze, std::u32string& plain) {
  squeeze = ebook::Tools::customTextSqueeze(html, room, f);
  engine::TextStyle st;
  st.font = f.font;
  st.size = f.size;
  st.bold = f.bold;
  const engine::StyledText styled = engine::HtmlText::parse(html, st);
  if (styled.lines.size() != 1) return false;
  engine::TextLayout::Options o;
  o.boxWidth = room / squeeze;
  o.wordWrap = true;
  layout.build(styled, o);
  if (layout.lines().size() != 1) return false;
  layout.place(room / squeeze, height, f.hAlign, engine::VAlign::Top);
  plain = engine::utf8::decode(styled.plainText());
  return true;
}

}  // namespace testing_support
