/*
 * Reads numbers, whole numbers and truth values out of attribute text and narrows them to 32-bit
 * fields. The prefix readers scan by hand for the longest number at the start and ignore the rest;
 * toNumber and truthValue hand the whole text to XMLTools. Whole numbers travel as optional
 * doubles, so "not given" survives until toInt or toUint turns it into 0. The file name set by
 * FileScope is shared state, used only in the trace of inRange.
 */
#include "params/ParamConversions.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Trace.hpp"
#include "utilities/XMLTools.hpp"

namespace ebook {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the longest decimal number at the start of s ([+-]digits[.digits][e[+-]digits]),
// or 0 when there is none.
std::size_t decimalPrefix(std::string_view s) {
  std::size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && isDigit(s[i])) ++i, ++digits;
  // A dot counts only with a digit on at least one side: "5." has length 2 and ".5" has length 2,
  // but "." alone has length 0.
  if (i < n && s[i] == '.') {
    std::size_t j = i + 1, frac = 0;
    while (j < n && isDigit(s[j])) ++j, ++frac;
    if (digits + frac > 0) {
      i = j;
      digits += frac;
    }
  }
  if (digits == 0) return 0;
  // The exponent is taken only when digits follow it, so "3e2" has length 3 while "3em" has length
  // 1 and reads as 3.
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t exp = 0;
    while (j < n && isDigit(s[j])) ++j, ++exp;
    if (exp > 0) i = j;
  }
  return i;
}

std::optional<double> decimalValue(std::string_view s) {
  bool negative = false;
  // std::from_chars accepts no leading plus, so the sign is taken off here and put back at the
  // end.
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // On this error from_chars leaves v untouched, so the result is chosen from the text: "1e400"
  // becomes HUGE_VAL, which inRange later turns into none, and "1e-400" becomes 0.
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the sign of infinity or zero, as the
    // number would read.
    bool tiny = s.find("e-") != std::string_view::npos || s.find("E-") != std::string_view::npos;
    v = tiny ? 0.0 : HUGE_VAL;
  } else if (r.ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

// The hexadecimal digits at the start of s, or none.
std::optional<double> hexDigits(std::string_view s) {
  double v = 0;
  std::size_t n = 0;
  // Adding up in a double lets long digit runs grow without integer overflow; "FF8800zz" stops at
  // the first z and gives 16746496.
  for (char c : s) {
    int h = hexValue(c);
    if (h < 0) break;
    v = v * 16 + h;
    ++n;
  }
  if (n == 0) return std::nullopt;
  return v;
}
}  // namespace

std::optional<double> ParamConversions::parseReal(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  std::size_t len = decimalPrefix(text);
  if (len == 0) return std::nullopt;
  return decimalValue(text.substr(0, len));
}

namespace {
const std::string* gReadFile = nullptr;
// No position, size, scale, angle or time of a page comes near this.
constexpr double kLargestReal = 1e8;
}  // namespace

// Only the address of the name is kept, so the string must outlive the scope. Scopes must end in
// reverse order of creation, because each one puts back the pointer it found.
ParamConversions::FileScope::FileScope(const std::string& file) : _outer(gReadFile) { gReadFile = &file; }
ParamConversions::FileScope::~FileScope() { gReadFile = _outer; }

std::optional<double> ParamConversions::inRange(std::optional<double> v, std::string_view key) {
  // A missing value passes through without a trace. Exactly 1e8 is still accepted; NaN fails the
  // comparison and is refused along with the infinities.
  if (!v || std::fabs(*v) <= kLargestReal) return v;
  engine::trace("Params, ", gReadFile ? *gReadFile : std::string("a parameter file"), ": ", key, "=", *v,
                " is out of range; taken as not given");
  return std::nullopt;
}

std::optional<double> ParamConversions::parseReal(const pugi::xml_attribute& a) {
  if (!a) return std::nullopt;
  return inRange(parseReal(std::string_view(a.value())), a.name());
}

std::optional<double> ParamConversions::parseInteger(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  std::optional<double> v;
  // The sign is already gone here, so "-0x10" gives -16. A "0x" without a hexadecimal digit after
  // it gives none, not 0.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    v = hexDigits(text.substr(2));
  } else {
    double d = 0;
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n])) d = d * 10 + (text[n++] - '0');
    if (n > 0) v = d;
  }
  if (v && negative) *v = -*v;
  return v;
}

std::optional<double> ParamConversions::parseInteger(const pugi::xml_attribute& a) {
  if (!a) return std::nullopt;
  return parseInteger(std::string_view(a.value()));
}

std::optional<double> ParamConversions::toNumber(std::string_view text) {
  double v = 0;
  if (!XMLTools::parseNumber(std::string(text), v)) return std::nullopt;
  return v;
}

bool ParamConversions::truthValue(std::string_view text) {
  // The attribute's converted value as a Boolean: a number counts when it is not 0, a
  // list always, "false" never, any other text when it is not empty.
  nlohmann::json v = XMLTools::convertAttribute(std::string(text));
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_string()) return !v.get<std::string>().empty();
  // What is left is null, which is false, or a list or object, which is true even when empty.
  return !v.is_null();
}

bool ParamConversions::truthValue(const pugi::xml_attribute& a) {
  if (!a) return false;
  return truthValue(std::string_view(a.value()));
}

std::int32_t ParamConversions::toInt(std::optional<double> value) {
  // Going through toUint gives the same wrapping for both signs: -1 becomes 4294967295 there, and
  // the cast brings it back to -1.
  return static_cast<std::int32_t>(toUint(value));
}

std::uint32_t ParamConversions::toUint(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return 0;
  double t = std::trunc(*value);
  // Casting a double outside the target's range is undefined, so the value is first reduced modulo
  // 2^32. fmod keeps the sign of its input, hence the correction below: -1 becomes 4294967295, and
  // 4294967297 becomes 1.
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<std::uint32_t>(m);
}

}  // namespace ebook
