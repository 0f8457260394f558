/*
 * Gives attribute texts a type by trying number, list and boolean in that order and keeping the
 * text when none fits. List items go through the same number test as single values, so both follow
 * the same number rules. The record builders apply this conversion to the attributes of each
 * element they are given, either merging elements into one record or making a list of records.
 */
#include "utilities/XMLTools.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Trace.hpp"

namespace ebook {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Decimal with optional sign, fraction and exponent: [+-](d+[.d*]|.d+)([eE][+-]d+)?
bool isDecimal(const std::string& s) {
  std::size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < n && isDigit(s[i])) ++i, ++intDigits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && isDigit(s[i])) ++i, ++fracDigits;
  }
  // "5." and ".5" pass, while a lone sign or point has no digits and fails.
  if (intDigits + fracDigits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == n;
}
}  // namespace

bool XMLTools::parseNumber(const std::string& text, double& out) {
  std::string s = trim(text);
  if (s.empty()) {
    out = 0;
    return true;
  }
  // "0x1F" gives 31. A bare "0x" or a signed "-0x10" does not enter here and then fails the
  // decimal test.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    for (std::size_t i = 2; i < s.size(); ++i)
      if (!isHex(s[i])) return false;
    out = static_cast<double>(std::strtoull(s.c_str() + 2, nullptr, 16));
    return true;
  }
  // strtod alone would also accept "inf", "nan" or the start of "12px", so the whole text is
  // checked first.
  if (!isDecimal(s)) return false;
  out = std::strtod(s.c_str(), nullptr);
  // A value too large for a double, such as "1e999", becomes infinite and is refused. out has been
  // written by then, so it counts only when the result is true.
  return std::isfinite(out);
}

nlohmann::json XMLTools::numberValue(double v) {
  // Whole values become JSON integers, so "5.0" is stored as 5; the bound keeps the cast inside
  // the 64-bit range.
  if (std::floor(v) == v && std::abs(v) < 9e15) return static_cast<std::int64_t>(v);
  return v;
}

nlohmann::json XMLTools::splitList(const std::string& s) {
  nlohmann::json list = nlohmann::json::array();
  // The first and last characters are dropped without a look at them, so the text has to come with
  // its brackets.
  std::string inner = s.size() >= 2 ? trim(s.substr(1, s.size() - 2)) : std::string();
  std::size_t from = 0;
  while (true) {
    std::size_t at = inner.find(',', from);
    std::string piece = inner.substr(from, at == std::string::npos ? std::string::npos : at - from);
    double d;
    // An empty piece reads as 0, so "[4,,x]" gives 4, 0 and "x". Spaces around a number are
    // ignored, but " true" stays a text because pieces are compared untrimmed.
    if (parseNumber(piece, d))
      list.push_back(numberValue(d));
    else if (piece == "true")
      list.push_back(true);
    else if (piece == "false")
      list.push_back(false);
    else
      list.push_back(piece);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return list;
}

nlohmann::json XMLTools::convertAttribute(const std::string& s) {
  double d;
  if (parseNumber(s, d)) return numberValue(d);
  nlohmann::json list = splitList(s);
  // Splitting always yields at least one piece, so a single one does not mark a list: "[5]" stays
  // the text "[5]", and "true" goes on to the boolean test.
  if (list.size() > 1) return list;
  if (s == "true") return true;
  if (s == "false") return false;
  return s;
}

nlohmann::json XMLTools::convertAttribute(const pugi::xml_attribute& a) { return convertAttribute(std::string(a.value())); }

nlohmann::json XMLTools::createArray(const std::string& text) { return splitList(text); }

std::vector<int> XMLTools::createIntArray(const std::string& text) {
  std::vector<int> out;
  std::size_t from = 0;
  while (true) {
    std::size_t at = text.find(',', from);
    std::string piece = trim(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    // strtol takes the leading digits and gives 0 when there are none: "3, 4px,x" becomes 3, 4 and
    // 0. No brackets are expected, and an empty text gives a single 0.
    out.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

nlohmann::json XMLTools::objectFromXMLAttributes(const std::vector<pugi::xml_node>& elements) {
  nlohmann::json record = nlohmann::json::object();
  for (const auto& e : elements)
    for (const auto& a : e.attributes()) record[a.name()] = convertAttribute(a);
  return record;
}

nlohmann::json XMLTools::objectFromXMLAttributes(const pugi::xml_object_range<pugi::xml_named_node_iterator>& elements) {
  // The nodes are light handles into their document, so this copies no XML, but the document must
  // outlive the call.
  std::vector<pugi::xml_node> list(elements.begin(), elements.end());
  return objectFromXMLAttributes(list);
}

nlohmann::json XMLTools::objectFromXML(const pugi::xml_node& element) { return objectFromXMLAttributes(std::vector{element}); }

nlohmann::json XMLTools::objectArrayFromXMLList(const std::vector<pugi::xml_node>& elements) {
  nlohmann::json list = nlohmann::json::array();
  // Each element gets a record of its own, so equal attribute names do not overwrite each other
  // across elements.
  for (const auto& e : elements) list.push_back(objectFromXML(e));
  return list;
}

void XMLTools::showList(const std::vector<pugi::xml_node>& elements) {
  for (const auto& e : elements) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks to the traced element.
    e.print(out, "", pugi::format_raw);
    engine::trace(out.str());
  }
}

nlohmann::json XMLTools::xmlToObject(const std::vector<pugi::xml_node>& elements) {
  std::ostringstream all;
  for (const auto& e : elements) e.print(all, "", pugi::format_raw);
  for (const auto& e : elements)
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) engine::trace(all.str());
  return nlohmann::json::object();
}

}  // namespace ebook
