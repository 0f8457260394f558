#pragma once
// Every page class of the book by its full name: "UnitTypes", the family's stem and the
// stem followed by the class number, joined by ".". Exactly these 113 names resolve.
#include <functional>
#include <string>
#include <vector>

#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

class PageRegistry {
 public:
  using Factory = std::function<UnitTypeBasePtr()>;
  struct Family {
    const char* key;   // the unit type key
    const char* stem;  // the key with its first letter capitalised
    int count;         // classes stem1 .. stem<count>
  };

  static const std::vector<Family>& families();
  // "UnitTypes.Unit.Unit7"
  static std::string fullName(const std::string& stem, int number);
  // The factory of a full name, or an empty one when no such class exists (a number of
  // a family without its table included).
  static Factory find(const std::string& fullName);
  static std::vector<std::string> names();
};

}  // namespace ebook
