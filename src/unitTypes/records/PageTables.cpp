#include "unitTypes/records/PageTables.hpp"

namespace ebook {

// Each family's tables, from its own folder. (None yet: their pages are placeholders.)
using TableList = const std::vector<PageTable>& (*)();

namespace {
const std::vector<TableList>& providers() {
  static const std::vector<TableList> list{};
  return list;
}
}  // namespace

const std::vector<const PageTable*>& PageTables::all() {
  static const std::vector<const PageTable*> tables = [] {
    std::vector<const PageTable*> out;
    for (TableList provider : providers())
      for (const PageTable& t : provider()) out.push_back(&t);
    return out;
  }();
  return tables;
}

const PageTable* PageTables::find(const std::string& stem, int number) {
  for (const PageTable* t : all())
    if (t->stem == stem && t->number == number) return t;
  return nullptr;
}

}  // namespace ebook
