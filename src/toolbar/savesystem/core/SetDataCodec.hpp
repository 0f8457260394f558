#pragma once
// The codec of a set's "data.xml": its screens and elements. Stored files are outside
// input: numbers are taken only when finite, box sizes and font sizes are kept within
// what the toolbar can show, and a text that is not a set decodes to none. Thread-safe
// and silent, so the file worker can run it.
#include <cstddef>
#include <string>
#include <string_view>

#include "toolbar/savesystem/core/SetImageCodec.hpp"
#include "toolbar/savesystem/data/interfaces/IBook.hpp"

namespace ebook::toolbar {

class SetDataCodec {
 public:
  // The data.xml text of a set; the stroke records of its graphic elements go into the
  // library, encoded.
  static std::string encode(const IBook& book, SetImageCodec::ImageLibrary& library);
  // The set of a data.xml text, or none. With a library, graphic elements take their
  // stroke records from it; with a budget of points, a record that would pass it is
  // left out and overBudget is set.
  static IBookPtr decode(std::string_view xml, const SetImageCodec::ImageLibrary* library, std::size_t* pointsLeft,
                         bool* overBudget);
  // Whether the text is a whole XML document with the set's root element.
  static bool isSetDocument(std::string_view xml);
};

}  // namespace ebook::toolbar
