#pragma once
// How the checkable exercises take their parallel configuration lists: the first list
// of a group makes the records, each later one adds its entry i to record i (entries
// beyond the records are ignored, records beyond the list keep their defaults).
#include <cstddef>
#include <vector>

namespace ebook {

template <class Record, class Value, class Apply>
void appendTo(std::vector<Record>& records, const std::vector<Value>& values, Apply apply) {
  for (std::size_t n = 0; n < records.size() && n < values.size(); ++n) apply(records[n], values[n]);
}

}  // namespace ebook
