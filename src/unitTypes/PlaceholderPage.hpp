#pragma once
// A page whose class has not been built yet: one display exercise on the object's own
// folder (its rubric, its background picture and a text naming the page), so the page
// sound, the panels and the video of the folder still reach the navigation bar.
#include <string>

#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

class PlaceholderPage : public UnitTypeBase {
 public:
  explicit PlaceholderPage(const std::string& fullName);
  static UnitTypeBasePtr create(const std::string& fullName);
  std::string className() const override { return "PlaceholderPage"; }

  // Where its pieces stand; the demo book sizes its pictures from the same numbers.
  struct Layout {
    static constexpr double RUBRIK_X = 62, RUBRIK_Y = 10, RUBRIK_W = 900, RUBRIK_H = 56;
    static constexpr double BG_X = 162, BG_Y = 76, BG_W = 700, BG_H = 400;
    static constexpr double TEXT_X = 112, TEXT_Y = 486, TEXT_W = 800, TEXT_H = 86;
  };
  // The line under the picture: "UnitTypes.Unit.Unit7, part 4, object 2".
  static std::string caption(const std::string& fullName, int partNo, int objNo);
};

}  // namespace ebook
