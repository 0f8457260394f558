#pragma once
// The kinds of target an object link of the linked karaoke form points at.
#include <string>

namespace ebook {

class ObjectLinkType {
 public:
  static constexpr const char* IMAGE = "image";
  static constexpr const char* TEXT = "text";
  // The type itself when it is one of the two, else the empty text (a void link).
  static std::string validateType(const std::string& type) { return type == IMAGE || type == TEXT ? type : std::string(); }
};

}  // namespace ebook
