/*
 * One table of kinds and keys serves both directions, by linear search; the views it gives out
 * point to literals and stay valid.
 */
#include "UnitType.hpp"

#include <array>
#include <utility>

namespace ebook {

namespace {
constexpr std::array<std::pair<UnitKind, std::string_view>, 13> KEYS{{
    {UnitKind::UNIT, "unit"},
    {UnitKind::WORK, "work"},
    {UnitKind::HELLO, "hello"},
    {UnitKind::REVISION, "revision"},
    {UnitKind::REVISION_WORK, "revisionWork"},
    {UnitKind::CELEBRATION, "celebration"},
    {UnitKind::SONG, "song"},
    {UnitKind::GRAMMAR_VIDEO, "grammarVideo"},
    {UnitKind::GAME, "game"},
    {UnitKind::POSTER, "poster"},
    {UnitKind::DICTIONARY, "dictionary"},
    {UnitKind::STARTER, "starter"},
    {UnitKind::WRITING, "Writing"},
}};
}  // namespace

std::string_view keyOf(UnitKind kind) {
  for (const auto& [k, key] : KEYS)
    if (k == kind) return key;
  return {};
}

// The match is exact: "Writing" gives WRITING, while "writing" matches no row and stays OTHER with
// its text.
UnitType::UnitType(std::string_view key) : _text(key) {
  for (const auto& [k, known] : KEYS)
    if (known == key) _kind = k;
}

}  // namespace ebook
