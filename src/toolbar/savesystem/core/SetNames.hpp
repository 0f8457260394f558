#pragma once
// The rules for the names of annotation sets. A set takes its folder's name, so a
// name is a folder name. New names follow stricter rules than the folders already
// there: not empty, not "." or "..", none of "/", "\", ":" and no control character,
// at most 255 bytes, no trailing space or dot. A folder that exists is listed, loaded
// and deleted whatever its name, as long as it is a plain folder name (not empty, not
// "." or "..", none of "/", "\", ":" or NUL). A typed name means the set of exactly
// that name, else the only set whose name differs from it in letter case alone.
#include <cstddef>
#include <string>
#include <vector>

#include "toolbar/savesystem/data/interfaces/IUserData.hpp"

namespace ebook::toolbar {

class SetNames {
 public:
  static constexpr std::size_t MAX_NAME_BYTES = 255;

  // The messages the windows show under the name field when a new name is refused.
  static constexpr const char* MSG_EMPTY = "Type a name for the set.";
  static constexpr const char* MSG_BAD_SIGN = "A name cannot hold / \\ : or a tab.";
  static constexpr const char* MSG_TOO_LONG = "This name is too long.";
  static constexpr const char* MSG_TRAILING = "A name cannot end with a space or a dot.";
  static constexpr const char* MSG_DOTS = "This name cannot be used.";

  // A name that a new set may take: the empty text, else the message that refuses it.
  static std::string refusal(const std::string& name);
  // A name that may become a folder name at all (the rules of the older windows).
  static bool isPlainName(const std::string& name);
  // A title made into a plain folder name.
  static std::string safeFolderName(const std::string& title);
  // Letter case folded, for comparing names (ASCII, Latin-1, Greek and Cyrillic).
  static std::string foldCase(const std::string& name);
  // The names of the table that differ from the name in letter case alone (or not at all).
  static std::vector<std::string> caseMatches(const IUserData& table, const std::string& name);
};

}  // namespace ebook::toolbar
