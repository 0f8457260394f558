#pragma once
// How wide a line of static text is, so a table can stand a gap, an input box or a
// choice mark exactly over the words a line prints for it. The width is measured by the
// text layout from the face that will draw the text (a publisher's face from the fonts
// folder, else its stand-in), narrowed by the stand-in's width fit as the text is drawn.
#include <string>

namespace ebook::tables {

// The width in points of the text (HTML: tags take no room, "&nbsp;" is a no-break
// space; trailing blanks count) in the family and size, as it is drawn.
double textWidth(const std::string& html, const std::string& font = "VAG Rounded Std Light", double size = 20,
                 bool bold = false);

}  // namespace ebook::tables
