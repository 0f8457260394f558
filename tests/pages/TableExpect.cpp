#include "TableExpect.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace page_testing {

std::vector<std::string> kindsOf(const ebook::ObjectRecord& record) {
  std::vector<std::string> out;
  for (const auto& item : record.items) {
    out.push_back(item.kind);
    for (const auto& inner : item.content) out.push_back(">" + inner.kind);
  }
  return out;
}

std::string describe(const ebook::ObjectRecord& record) {
  std::string k;
  for (const auto& s : kindsOf(record)) k += (k.empty() ? "" : ", ") + s;
  return "part " + std::to_string(record.part) + " object " + std::to_string(record.obj) + " [" + k + "]";
}

void expectCases(const ebook::PageTable& table, const std::vector<ExpectedCase>& cases,
                 const std::vector<std::pair<int, int>>& spare) {
  const std::string page = table.stem + std::to_string(table.number);
  std::set<std::pair<int, int>> listed;
  for (const auto& c : cases) {
    listed.insert({c.part, c.obj});
    const ebook::ObjectRecord* r = nullptr;
    for (const auto& o : table.objects)
      if (o.part == c.part && o.obj == c.obj) r = &o;
    if (!r) {
      ADD_FAILURE() << page << " has no case part " << c.part << " object " << c.obj;
      continue;
    }
    EXPECT_EQ(kindsOf(*r), c.kinds) << page << " " << describe(*r);
    EXPECT_EQ(r->texts, c.texts) << page << " " << describe(*r);
  }
  for (const auto& o : table.objects)
    if (!listed.count({o.part, o.obj})) ADD_FAILURE() << page << " has a case its page does not list: " << describe(o);
  auto have = table.spareCases, want = spare;
  std::sort(have.begin(), have.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(have, want) << page << " spare cases";
}

const ebook::ItemRecord& itemAt(const ebook::PageTable& table, int part, int obj, std::size_t index) {
  static const ebook::ItemRecord none;
  const ebook::ObjectRecord* r = table.find(part, obj);
  if (!r || index >= r->items.size()) {
    ADD_FAILURE() << table.stem << table.number << " part " << part << " object " << obj << " has no item " << index;
    return none;
  }
  return r->items[index];
}

nlohmann::json setting(const ebook::ItemRecord& item, const std::string& key) {
  if (!item.settings.is_object() || !item.settings.contains(key)) return nullptr;
  return item.settings[key];
}

}  // namespace page_testing
