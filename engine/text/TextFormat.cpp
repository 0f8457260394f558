/*
 * Reads alignment words regardless of case and outer blanks; unmatched words mean center.
 */
#include "engine/text/TextFormat.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // For a blank string npos clears it all, and the next erase starts at npos + 1, which is 0.
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  return s;
}
}  // namespace

HAlign parseHAlign(const std::string& s) {
  std::string v = lower(s);
  if (v == "left") return HAlign::Left;
  if (v == "right") return HAlign::Right;
  return HAlign::Center;
}

VAlign parseVAlign(const std::string& s) {
  std::string v = lower(s);
  if (v == "top") return VAlign::Top;
  if (v == "bottom") return VAlign::Bottom;
  return VAlign::Center;
}

}  // namespace engine
