#pragma once
// Identifiers of stored elements: 36 upper-case characters, hexadecimal digits in
// groups of 8, 4, 4, 4 and 12 joined by hyphens. They only have to be new; nothing
// parses them. A display object whose name is exactly 36 characters long counts as
// identified.
#include <cstdint>
#include <string>
#include <string_view>

namespace ebook::toolbar {

class GUID {
 public:
  static constexpr std::size_t LENGTH = 36;
  static std::string create();
  // The SHA-1 digest of the bytes, as 40 lower-case hexadecimal digits.
  static std::string sha1Hex(std::string_view bytes);
  // The shortest decimal text that reads back as the same double: integers without a
  // point, very large values in exponent form ("1.7976931348623157e+308").
  static std::string shortestNumber(double value);
};

}  // namespace ebook::toolbar
