#pragma once
// Every page table of the book. A page family that has its tables lists them in
// PageTables.cpp; a page class without a table is a placeholder page.
#include <string>
#include <vector>

#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

class PageTables {
 public:
  static const PageTable* find(const std::string& stem, int number);
  static const std::vector<const PageTable*>& all();
};

}  // namespace ebook
