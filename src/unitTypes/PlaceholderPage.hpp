#pragma once
// A page whose class has not been built yet: the white page with its class name on it,
// a celebration, and no exercise.
#include <string>

#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

class PlaceholderPage : public UnitTypeBase {
 public:
  explicit PlaceholderPage(const std::string& fullName);
  static UnitTypeBasePtr create(const std::string& fullName);
  std::string className() const override { return "PlaceholderPage"; }
};

}  // namespace ebook
