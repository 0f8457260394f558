/*
 * Joins the page families' table lists into one and searches it by stem and number. Each family's
 * function is called once, when the joined list is first asked for.
 */
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

using TableList = const std::vector<const PageTable*>& (*)();

namespace {
const std::vector<TableList>& providers() {
  static const std::vector<TableList> list{&unitTables,      &helloTables,   &posterTables,       &writingTables,
                                           &songTables,      &gameTables,    &grammarVideoTables, &celebrationTables,
                                           &revisionTables,  &starterTables, &workTables,         &revisionWorkTables,
                                           &dictionaryTables};
  return list;
}
}  // namespace

// The list holds plain pointers and owns no table, so the tables must stay alive as long as it is
// used.
const std::vector<const PageTable*>& PageTables::all() {
  static const std::vector<const PageTable*> tables = [] {
    std::vector<const PageTable*> out;
    for (TableList provider : providers())
      for (const PageTable* t : provider()) out.push_back(t);
    return out;
  }();
  return tables;
}

// The search is linear and the first match in provider order wins.
const PageTable* PageTables::find(const std::string& stem, int number) {
  for (const PageTable* t : all())
    if (t->stem == stem && t->number == number) return t;
  return nullptr;
}

}  // namespace ebook
