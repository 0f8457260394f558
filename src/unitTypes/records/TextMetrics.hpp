#pragma once
// How wide a line of static text is, so a table can stand a gap, an input box or a
// choice mark exactly over the words a line prints for it. The widths are those of the
// stand-in fonts the book ships (a publisher's own fonts draw a little differently).
#include <string>

namespace ebook::tables {

// The width in points of the text (HTML: tags take no room, "&nbsp;" is a no-break
// space) in the family and size.
double textWidth(const std::string& html, const std::string& font = "VAG Rounded Std Light", double size = 20);

}  // namespace ebook::tables
