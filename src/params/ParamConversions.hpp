#pragma once
// The three conversions of attribute text that the placement readers share. A value
// that is not given is std::nullopt, never NaN: a position that a file leaves out
// stays "not given" all the way to the display object.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace ebook {

class ParamConversions {
 public:
  // The decimal number at the start of the text: blanks skipped, an optional sign,
  // digits, fraction and exponent; reading stops at the first character that does not
  // fit ("12px" gives 12). No number there gives none.
  static std::optional<double> parseReal(std::string_view text);
  // An attribute's value that is not finite or beyond 1e8 either way is out of what a
  // page can use: none, with a trace naming the attribute and the file being read.
  static std::optional<double> parseReal(const pugi::xml_attribute& attribute);

  // The value when it is finite and within 1e8 either way; none otherwise, with a trace
  // naming the key and the file being read.
  static std::optional<double> inRange(std::optional<double> value, std::string_view key);

  // While one is alive, the traces of parseReal and inRange name this file (scopes nest).
  class FileScope {
   public:
    explicit FileScope(const std::string& file);
    ~FileScope();
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

   private:
    const std::string* _outer;
  };

  // The whole number at the start of the text: hexadecimal after "0x" (either case),
  // decimal otherwise (a leading 0 is not octal). No number gives none.
  static std::optional<double> parseInteger(std::string_view text);
  static std::optional<double> parseInteger(const pugi::xml_attribute& attribute);

  // The attribute's converted value taken as a Boolean: "true" and non-zero numbers
  // are true; "false", "0" and an absent or empty attribute are false; other text is
  // true.
  static bool truthValue(std::string_view text);
  static bool truthValue(const pugi::xml_attribute& attribute);

  // The whole text as a number: blanks around it allowed, "0x" hexadecimal accepted,
  // the empty text is 0; anything else gives none.
  static std::optional<double> toNumber(std::string_view text);

  // Storing a conversion into an integer field: none becomes 0, a fraction is cut,
  // values wrap round 2^32 as 32-bit integers do.
  static std::int32_t toInt(std::optional<double> value);
  static std::uint32_t toUint(std::optional<double> value);
};

}  // namespace ebook
