/*
 * Compares page tables with expectations written out in the tests and reports differences through
 * googletest. kindsOf flattens a case into strings, expectCases compares tables and expectations
 * in both directions, and describe prints a case in the failure messages. itemAt and setting fetch
 * single items and JSON settings for finer checks, such as the geometry in expectStoryLinesInView.
 */
#include "TableExpect.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace page_testing {

std::vector<std::string> kindsOf(const ebook::ObjectRecord& record) {
  std::vector<std::string> out;
  for (const auto& item : record.items) {
    out.push_back(item.kind);
    // Content is flattened one level deep: a pane holding a karaoke gives the pane's kind, then
    // ">" with the karaoke's kind.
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
      // The comparisons below dereference r, so an absent case is reported and skipped while the
      // remaining cases are still compared.
      continue;
    }
    EXPECT_EQ(kindsOf(*r), c.kinds) << page << " " << describe(*r);
    EXPECT_EQ(r->texts, c.texts) << page << " " << describe(*r);
  }
  for (const auto& o : table.objects)
    if (!listed.count({o.part, o.obj})) ADD_FAILURE() << page << " has a case its page does not list: " << describe(o);
  // Both lists are copied and sorted, so the order of spare cases does not matter but a duplicate
  // does.
  auto have = table.spareCases, want = spare;
  std::sort(have.begin(), have.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(have, want) << page << " spare cases";
}

const ebook::ItemRecord& itemAt(const ebook::PageTable& table, int part, int obj, std::size_t index) {
  // Static, because a reference to it is returned and the test goes on after the failure.
  static const ebook::ItemRecord none;
  const ebook::ObjectRecord* r = table.find(part, obj);
  if (!r || index >= r->items.size()) {
    ADD_FAILURE() << table.stem << table.number << " part " << part << " object " << obj << " has no item " << index;
    return none;
  }
  return r->items[index];
}

nlohmann::json setting(const ebook::ItemRecord& item, const std::string& key) {
  // A const json must not be indexed with an absent key, so contains is asked first.
  if (!item.settings.is_object() || !item.settings.contains(key)) return nullptr;
  return item.settings[key];
}

void expectStoryLinesInView(const ebook::ItemRecord& r) {
  const nlohmann::json lines = setting(r, "setKaraokeTexts"), times = setting(r, "setKaraokeTimes"),
                       stops = setting(r, "setScrollTimes"), ys = setting(r, "setScrollYs");
  ASSERT_EQ(lines.size(), times.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const auto& w : times[i]) {
      int stop = -1;
      for (std::size_t k = 0; k < stops.size(); ++k)
        for (const auto& held : stops[k])
          if (held[0] <= w[0] && w[1] <= held[1]) stop = static_cast<int>(k);
      ASSERT_GE(stop, 0) << "line " << i + 1 << " has a window no stop holds";
      // A line at y 900 under a stop scrolled to 600 stands at 300 in the view; 30 high, it ends
      // at 330, inside 582.
      const double top = lines[i][2].get<double>() - ys[static_cast<std::size_t>(stop)].get<double>();
      EXPECT_GE(top, 0) << "line " << i + 1 << " above the view at its stop";
      EXPECT_LE(top + lines[i][4].get<double>(), 582) << "line " << i + 1 << " below the view at its stop";
    }
  }
}

}  // namespace page_testing
