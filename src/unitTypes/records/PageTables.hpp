#pragma once
// Every page table of the book. A page family that has its tables lists them in
// PageTables.cpp; a page class without a table is a placeholder page.
#include <string>
#include <vector>

#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

// Each family's list, in its own folder (src/unitTypes/<family>/<Family>Tables.cpp);
// each page class's table is a function of its own (unit1Table() in Unit1Table.cpp).
const std::vector<const PageTable*>& unitTables();
const std::vector<const PageTable*>& helloTables();
const std::vector<const PageTable*>& posterTables();
const std::vector<const PageTable*>& writingTables();
const std::vector<const PageTable*>& songTables();
const std::vector<const PageTable*>& gameTables();
const std::vector<const PageTable*>& grammarVideoTables();
const std::vector<const PageTable*>& celebrationTables();
const std::vector<const PageTable*>& revisionTables();
const std::vector<const PageTable*>& starterTables();
const std::vector<const PageTable*>& workTables();
const std::vector<const PageTable*>& revisionWorkTables();
const std::vector<const PageTable*>& dictionaryTables();

class PageTables {
 public:
  static const PageTable* find(const std::string& stem, int number);
  static const std::vector<const PageTable*>& all();
};

}  // namespace ebook
