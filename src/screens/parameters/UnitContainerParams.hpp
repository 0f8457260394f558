#pragma once
// The unit screen's table: per unit type and unit number, the part buttons (one per
// part: centre and scale) and the parts that never react.
#include <string>
#include <vector>

#include "UnitType.hpp"
#include "engine/core/Geometry.hpp"

namespace ebook {

struct UnitParameters {
  int delayTimer = 150;
  double delayTween = 0.3;
  bool loaderVisible = false;
  // One entry per part, in part order: its length is the number of parts.
  std::vector<engine::Point> partButtonsXY;
  std::vector<double> partButtonsScale;
  std::vector<int> inactiveParts;
  int partsNo() const { return static_cast<int>(partButtonsXY.size()); }
};

class UnitContainerParams {
 public:
  static UnitParameters getParameters(const UnitType& unitType, int unitNo);
};

}  // namespace ebook
