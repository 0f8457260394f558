#pragma once
// Checks a page table against what its Part lists: every case with the kinds it builds,
// in order, and its top-bar texts; the spare cases; nothing more and nothing less.
// Kinds inside a container item are listed after it with a leading ">".
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "unitTypes/records/PageRecord.hpp"

namespace page_testing {

struct ExpectedCase {
  int part;
  int obj;
  std::vector<std::string> kinds;
  // Both lines; none for a case that sets no texts.
  std::optional<std::pair<std::string, std::string>> texts;
};

// Every listed case is in the table with those kinds and texts; the table has no other
// case; its spare cases are exactly those given.
void expectCases(const ebook::PageTable& table, const std::vector<ExpectedCase>& cases,
                 const std::vector<std::pair<int, int>>& spare = {});
// The kinds a case builds, containers' content after them with ">".
std::vector<std::string> kindsOf(const ebook::ObjectRecord& record);
// Item `index` of a case (fails the test and gives an empty record when there is none).
const ebook::ItemRecord& itemAt(const ebook::PageTable& table, int part, int obj, std::size_t index);
// A setting of an item, null when it has none.
nlohmann::json setting(const ebook::ItemRecord& item, const std::string& key);
// Every line of a scrolling karaoke lies in the view of the pane at the stop whose
// windows hold its own window.
void expectStoryLinesInView(const ebook::ItemRecord& scrollKaraoke);
// The case's texts pair, for messages.
std::string describe(const ebook::ObjectRecord& record);

}  // namespace page_testing
