/*
 * Turns full page names into factories, using a table of families and their class counts. find and
 * names walk that table in the same order and build each name with fullName, so both follow a
 * changed count. A listed name can still yield an empty factory, when PageTables has no table for
 * it.
 */
#include "unitTypes/PageRegistry.hpp"

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/RecordPage.hpp"

namespace ebook {

const std::vector<PageRegistry::Family>& PageRegistry::families() {
  static const std::vector<Family> table = {
      {"unit", "Unit", 12},
      {"hello", "Hello", 1},
      {"poster", "Poster", 1},
      {"Writing", "Writing", 2},
      {"song", "Song", 1},
      {"game", "Game", 1},
      {"grammarVideo", "GrammarVideo", 1},
      {"celebration", "Celebration", 4},
      {"revision", "Revision", 6},
      {"starter", "Starter", 29},
      {"work", "Work", 12},
      {"revisionWork", "RevisionWork", 6},
      {"dictionary", "Dictionary", 37},
  };
  return table;
}

std::string PageRegistry::fullName(const std::string& stem, int number) {
  return "UnitTypes." + stem + "." + stem + std::to_string(number);
}

PageRegistry::Factory PageRegistry::find(const std::string& name) {
  // The name is compared whole, not parsed, so "UnitTypes.Unit.Unit07" and "UnitTypes.Unit.Unit13"
  // match nothing. The returned factory holds the table's pointer and its own copy of the name, so
  // the table must outlive it.
  for (const auto& f : families())
    for (int n = 1; n <= f.count; ++n)
      if (fullName(f.stem, n) == name) {
        // A page is built from its table; a number without one has no class.
        if (const PageTable* table = PageTables::find(f.stem, n))
          return [table, name] { return RecordPage::create(name, *table); };
        return {};
      }
  return {};
}

std::vector<std::string> PageRegistry::names() {
  std::vector<std::string> out;
  for (const auto& f : families())
    for (int n = 1; n <= f.count; ++n) out.push_back(fullName(f.stem, n));
  return out;
}

}  // namespace ebook
