#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

const ObjectRecord* PageTable::find(int part, int obj) const {
  if (!switchOnPart) part = 1;
  for (const auto& o : objects)
    if (o.part == part && o.obj == obj) return &o;
  return nullptr;
}

bool PageTable::isSpare(int part, int obj) const {
  if (!switchOnPart) part = 1;
  for (const auto& [p, o] : spareCases)
    if (p == part && o == obj) return true;
  return false;
}

}  // namespace ebook
