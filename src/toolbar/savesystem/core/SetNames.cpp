/*
 * Checks, repairs and compares set names, working on their UTF-8 bytes. refusal holds the strict
 * rules for a new name and hands back the message to show, while isPlainName asks only whether a
 * text can name a folder at all; safeFolderName turns a title into one that passes this looser
 * test. caseMatches compares names through foldCase, which folds one code point at a time with
 * foldPoint. Nothing here touches the disk or keeps state.
 */
#include "toolbar/savesystem/core/SetNames.hpp"

#include <cstdint>

namespace ebook::toolbar {

namespace {

// UTF-8 code points folded to lower case where the name's letters have a simple pair.
std::uint32_t foldPoint(std::uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  // The gap at 0xD7 is the multiplication sign, which has no case; 0x3A2 below is unassigned.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 0x20;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  return cp;
}

}  // namespace

bool SetNames::isPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 4 keeps the NUL among the refused characters; without it the set would end
  // at the colon.
  return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string SetNames::refusal(const std::string& name) {
  if (name.empty()) return MSG_EMPTY;
  if (name == "." || name == "..") return MSG_DOTS;
  if (name.size() > MAX_NAME_BYTES) return MSG_TOO_LONG;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return MSG_BAD_SIGN;
    // The C1 control characters, U+0080 to U+009F.
    if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0 &&
        static_cast<unsigned char>(name[i + 1]) >= 0x80)
      return MSG_BAD_SIGN;
  }
  if (name.back() == ' ' || name.back() == '.') return MSG_TRAILING;
  return "";
}

std::string SetNames::safeFolderName(const std::string& title) {
  std::string out = title;
  for (char& c : out)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
  if (out.empty() || out == ".") return "_";
  if (out == "..") return "__";
  return out;
}

std::string SetNames::foldCase(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x80) {
      out += static_cast<char>(foldPoint(c));
      ++i;
      continue;
    }
    // Two-byte sequences hold every letter folded here; anything else stays as it is.
    if ((c & 0xE0) == 0xC0 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
      // A folded code point still fits two bytes, so the length never changes. For example C3 89
      // (É) gives 0xC9, folds to 0xE9 and is written as C3 A9.
      std::uint32_t cp = foldPoint(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu));
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
      i += 2;
      continue;
    }
    out += name[i++];
  }
  return out;
}

std::vector<std::string> SetNames::caseMatches(const IUserData& table, const std::string& name) {
  std::vector<std::string> out;
  const std::string folded = foldCase(name);
  for (const auto& [key, book] : table.books())
    if (foldCase(key) == folded) out.push_back(key);
  return out;
}

}  // namespace ebook::toolbar
