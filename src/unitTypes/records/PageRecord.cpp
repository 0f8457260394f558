/*
 * Answers what a page does at a given part and object: which record it builds, whether it stays
 * silent, or which trace it writes. A table that does not switch on the part treats any part
 * passed in as part 1, so its cases must be stored under part 1 to be found.
 */
#include "unitTypes/records/PageRecord.hpp"

#include <algorithm>
#include <set>

namespace ebook {

const ObjectRecord* PageTable::find(int part, int obj) const {
  // This wins over the listed cases, so such a table never reaches a default trace.
  if (anyObject) return &*anyObject;
  if (!switchOnPart) part = 1;
  for (const auto& o : objects)
    if (o.part == part && o.obj == obj) return &o;
  return nullptr;
}

bool PageTable::isSpare(int part, int obj) const {
  if (!switchOnPart) part = 1;
  if (switchOnPart && std::find(silentParts.begin(), silentParts.end(), part) != silentParts.end()) return true;
  for (const auto& [p, o] : spareCases)
    if (p == part && o == obj) return true;
  return false;
}

bool PageTable::partHasCases(int part) const {
  if (!switchOnPart) return true;
  for (const auto& o : objects)
    if (o.part == part) return true;
  for (const auto& s : spareCases)
    if (s.first == part) return true;
  return std::find(silentParts.begin(), silentParts.end(), part) != silentParts.end();
}

std::string PageTable::defaultTraceFor(int unit, int part, int obj) const {
  // Built and silent positions are ruled out first; what remains picks the object's or the part's
  // default line. No object total is known here, so "{objs}" would print 0.
  if (find(part, obj) || isSpare(part, obj)) return "";
  if (!switchOnPart || partHasCases(part)) return fill(objectDefaultTrace, unit, part, obj, 0);
  return fill(partDefaultTrace, unit, part, obj, 0);
}

std::string PageTable::fill(const std::string& pattern, int unit, int part, int obj, int objs) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '{') {
      std::size_t end = pattern.find('}', i);
      if (end != std::string::npos) {
        std::string key = pattern.substr(i + 1, end - i - 1);
        int value = key == "unit" ? unit : key == "part" ? part : key == "obj" ? obj : key == "objs" ? objs : -1;
        // A known name is replaced even when its number is negative. An unknown name or an
        // unclosed brace is copied one character at a time, so in "{a{unit}" the inner placeholder
        // is still filled.
        if (value >= 0 || key == "unit" || key == "part" || key == "obj" || key == "objs") {
          out += std::to_string(value);
          i = end + 1;
          continue;
        }
      }
    }
    out += pattern[i++];
  }
  return out;
}

std::vector<int> PageTable::parts() const {
  std::set<int> s;
  if (!switchOnPart) return {1};
  for (const auto& o : objects) s.insert(o.part);
  for (const auto& p : spareCases) s.insert(p.first);
  for (int p : silentParts) s.insert(p);
  return {s.begin(), s.end()};
}

// This is the highest number, not a tally: cases 1 and 2 with a spare case 5 give 5. Silent parts
// and `anyObject` add nothing.
int PageTable::objectCount(int part) const {
  int n = 0;
  if (!switchOnPart) part = 1;
  for (const auto& o : objects)
    if (o.part == part || !switchOnPart) n = std::max(n, o.obj);
  for (const auto& p : spareCases)
    if (p.first == part || !switchOnPart) n = std::max(n, p.second);
  return n;
}

}  // namespace ebook
