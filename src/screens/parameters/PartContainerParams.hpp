#pragma once
// The part screen's table: per unit type, unit number and part, the exercise buttons
// (centre and picture, which is also the button's type) and how they pulse. The number
// of buttons of a row is the number of objects of that part.
#include <string>
#include <vector>

#include "UnitType.hpp"
#include "engine/core/Geometry.hpp"

namespace ebook {

struct ExButtonsParams {
  double startScale = 0.666;
  double endScale = 1;
  int zoom1DurationMS = 1000;
  int zoom2DurationMS = 1000;
  int pauseDurationMS = 4000;
};

struct PartParameters {
  int delayTimer = 150;
  double delayTween = 0.3;
  bool loaderVisible = false;
  ExButtonsParams exButtonsParams;
  std::vector<engine::Point> exButtonsXY;
  // Empty for the rows that give positions only (hello, writing, starter, dictionary).
  std::vector<std::string> exButtonsType;
  int objsNo() const { return static_cast<int>(exButtonsXY.size()); }
};

class PartContainerParams {
 public:
  // The row for the unit type, the unit number and the open part of the home container.
  static PartParameters getParameters(const UnitType& unitType, int unitNo);
  // The same for a given part (the part matters for "unit", "work" and "hello" only).
  static PartParameters getParameters(const UnitType& unitType, int unitNo, int partNo);
  // The picture of a button whose row names none.
  static constexpr const char* DEFAULT_BUTTON = "exButton";
};

}  // namespace ebook
