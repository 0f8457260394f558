#pragma once
// What every unit page table shares: its traces, the switch on part then object (units
// 11 and 12 on the object alone), and the top bar's lesson texts.
#include <string>

#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables {

// An empty table of the page class UnitN.
PageTable unitTable(int number, bool switchOnPart = true);
// "Lesson 3".
std::string lesson(int part);

}  // namespace ebook::tables
