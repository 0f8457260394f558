#pragma once
// Every page table written out as JSON, for proving that a change to the table helpers
// changes no table. The demo-only part of an item (`demo`) is left out, so changes to
// the demo book never touch the dump. One item per line, keys in a fixed order and
// setting names sorted, so the same tables always give the same text and a difference
// shows as a changed line.
#include <string>
#include <vector>

#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

// The dump of the given tables, in their order; ends with a newline.
std::string dumpTables(const std::vector<const PageTable*>& tables);
// The dump of every table of PageTables::all().
std::string dumpAllTables();

}  // namespace ebook
