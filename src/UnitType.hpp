#pragma once
// The type of the open unit: which family of pages, which folder of the book and which
// rows of the screens' tables it takes. Files, tables, section links and traces write
// it as its key ("unit", "revisionWork", "Writing", ...); the shell compares kinds.
// A key the book does not know stays a unit type of kind OTHER that keeps its text, so
// the traces and folder names that carry it still say what was asked for.
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace ebook {

enum class UnitKind {
  UNIT,
  WORK,
  HELLO,
  REVISION,
  REVISION_WORK,
  CELEBRATION,
  SONG,
  GRAMMAR_VIDEO,
  GAME,
  POSTER,
  DICTIONARY,
  STARTER,
  WRITING,
  OTHER,
};

// The key of a kind as files write it; OTHER has none ("").
std::string_view keyOf(UnitKind kind);

// Songs, games, posters and grammar videos: each forms one unit (number 1) whose
// objects are the items, and the part screen opens the chosen item at once.
constexpr bool isFixedType(UnitKind kind) {
  return kind == UnitKind::SONG || kind == UnitKind::GAME || kind == UnitKind::POSTER ||
         kind == UnitKind::GRAMMAR_VIDEO;
}

class UnitType {
 public:
  // No unit open yet: an OTHER type with an empty key.
  UnitType() = default;
  UnitType(UnitKind kind) : _kind(kind), _text(keyOf(kind)) {}  // NOLINT: a kind is a type
  // Read from a key, where files, tables and links name the type.
  UnitType(std::string_view key);                      // NOLINT: keys are the edge form
  UnitType(const char* key) : UnitType(std::string_view(key)) {}  // NOLINT
  UnitType(const std::string& key) : UnitType(std::string_view(key)) {}  // NOLINT

  UnitKind kind() const { return _kind; }
  // The key, for folder names, class stems, section links and traces.
  const std::string& text() const { return _text; }
  bool isFixed() const { return isFixedType(_kind); }

  friend bool operator==(const UnitType& a, const UnitType& b) { return a._kind == b._kind && a._text == b._text; }
  friend bool operator==(const UnitType& a, UnitKind k) { return a._kind == k; }
  // Compare kinds, not keys: a key is read once, where it enters.
  template <class S>
    requires std::convertible_to<const S&, std::string_view>
  friend bool operator==(const UnitType&, const S&) = delete;

 private:
  UnitKind _kind = UnitKind::OTHER;
  std::string _text;
};

inline std::ostream& operator<<(std::ostream& out, const UnitType& t) { return out << t.text(); }
inline std::ostream& operator<<(std::ostream& out, UnitKind k) { return out << keyOf(k); }

}  // namespace ebook
