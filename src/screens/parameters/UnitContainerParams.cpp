/*
 * Decides how many parts a unit has and where their buttons stand, from its type and number. Each
 * branch checks the number and hands the points and one common scale to setParts or onePart. A
 * unit that matches nothing is traced and returns zero parts with the default timings.
 */
#include "screens/parameters/UnitContainerParams.hpp"

#include "engine/core/Trace.hpp"

namespace ebook {
namespace {

void setParts(UnitParameters& p, std::vector<engine::Point> xy, double scale) {
  // Sized before xy is moved away, so there is exactly one scale per position.
  p.partButtonsScale.assign(xy.size(), scale);
  p.partButtonsXY = std::move(xy);
}

// A unit of one part draws no button; the entry only says that the unit has one part.
void onePart(UnitParameters& p, engine::Point xy = {512, 291}, double scale = 1) { setParts(p, {xy}, scale); }

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

UnitParameters UnitContainerParams::getParameters(const UnitType& unitType, int unitNo) {
  UnitParameters p;
  // Two flags keep the two failures apart: an unknown type is reported as such, and only a known
  // type can be reported for its number.
  bool known = true;
  bool found = true;
  if (unitType == UnitKind::UNIT) {
    if (between(unitNo, 1, 10)) {
      std::vector<engine::Point> xy{{160, 195}, {395, 195}, {630, 195}, {855, 195},
                                    {160, 460}, {395, 460}, {630, 460}, {855, 460}};
      // Even units have the last two buttons closer together. Unit 4 puts part 7 at x 670 and part
      // 8 at x 820, where unit 3 has 630 and 855.
      if (unitNo % 2 == 0) {
        xy[6] = {670, 460};
        xy[7] = {820, 460};
      }
      setParts(p, xy, 0.37);
    } else {
      found = false;
    }
  } else if (unitType == UnitKind::WORK) {
    if (between(unitNo, 1, 10))
      setParts(p, {{220, 195}, {512, 195}, {795, 195}, {220, 460}, {512, 460}, {795, 460}}, 0.37);
    else
      found = false;
  } else if (unitType == UnitKind::HELLO) {
    if (unitNo == 1)
      setParts(p, {{275, 275}, {750, 275}}, 0.45);
    else
      found = false;
  } else if (unitType == UnitKind::REVISION || unitType == UnitKind::REVISION_WORK) {
    if (between(unitNo, 1, 6))
      onePart(p, {45, 130}, 0.57);
    else
      found = false;
  } else if (unitType == UnitKind::WRITING) {
    if (between(unitNo, 1, 2)) onePart(p);
    else found = false;
  } else if (unitType == UnitKind::POSTER) {
    if (between(unitNo, 1, 6)) onePart(p);
    else found = false;
  } else if (unitType == UnitKind::CELEBRATION) {
    if (between(unitNo, 1, 3)) onePart(p);
    else found = false;
  } else if (unitType == UnitKind::SONG || unitType == UnitKind::GAME || unitType == UnitKind::GRAMMAR_VIDEO) {
    // Any unit number is accepted for these three types.
    onePart(p);
  } else {
    known = false;
  }
  if (!known) engine::trace("Parts Unit Type Parameters Error !!!");
  else if (!found) engine::trace("Parts Unit No Parameters Error !!!");
  return p;
}

}  // namespace ebook
