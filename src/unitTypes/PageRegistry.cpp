#include "unitTypes/PageRegistry.hpp"

#include "unitTypes/PageFamilies.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/RecordPage.hpp"

namespace ebook {

const std::vector<PageRegistry::Family>& PageRegistry::families() {
  static const std::vector<Family> table = {
      {"unit", "Unit", 12, &createUnitPage},
      {"hello", "Hello", 1, &createHelloPage},
      {"poster", "Poster", 1, &createPosterPage},
      {"Writing", "Writing", 2, &createWritingPage},
      {"song", "Song", 1, &createSongPage},
      {"game", "Game", 1, &createGamePage},
      {"grammarVideo", "GrammarVideo", 1, &createGrammarVideoPage},
      {"celebration", "Celebration", 4, &createCelebrationPage},
      {"revision", "Revision", 6, &createRevisionPage},
      {"starter", "Starter", 29, &createStarterPage},
      {"work", "Work", 12, &createWorkPage},
      {"revisionWork", "RevisionWork", 6, &createRevisionWorkPage},
      {"dictionary", "Dictionary", 37, &createDictionaryPage},
  };
  return table;
}

std::string PageRegistry::fullName(const std::string& stem, int number) {
  return "UnitTypes." + stem + "." + stem + std::to_string(number);
}

PageRegistry::Factory PageRegistry::find(const std::string& name) {
  for (const auto& f : families())
    for (int n = 1; n <= f.count; ++n)
      if (fullName(f.stem, n) == name) {
        // A page with a table is built from it; the others by their family's builder.
        if (const PageTable* table = PageTables::find(f.stem, n))
          return [table, name] { return RecordPage::create(name, *table); };
        auto create = f.create;
        return [create, n] { return create(n); };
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
