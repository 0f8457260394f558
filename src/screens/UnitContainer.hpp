#pragma once
// The unit screen: the parts of one unit as picture buttons on the unit's background;
// a tap opens the part screen. A unit of one part shows no button and opens its part
// screen at once.
#include <memory>
#include <string>
#include <vector>

#include "UnitType.hpp"
#include "screens/MenuScreen.hpp"

namespace ebook {

class PartContainer;

class UnitContainer : public MenuScreen {
 public:
  static constexpr const char* BACKGROUND = "parts_BG";
  static constexpr const char* PART_BACKGROUND = "parts_BG2";
  static constexpr const char* PART_PREFIX = "parts_part_";

  struct PartButton {
    engine::ImagePtr image;
    engine::Point xy;
    double scale = 1;
    std::string picture;  // "parts_part_" + part number
  };

  // The folder of a unit, below the application folder.
  static std::string folderOf(int bookNo, const UnitType& unitType, int unitNo);

  static std::shared_ptr<UnitContainer> create(const UnitType& unitType, int unitNo);
  // Only the object: create() also reads the table and starts loading.
  explicit UnitContainer(UnitType unitType = {}, int unitNo = 0);

  std::shared_ptr<PartContainer> partContainer;

  // Opens part num (from 1) above the unit screen, unloading the open one first.
  void loadPart(int num);
  // Every part button back to its table scale.
  void resetPartButtonsScale();
  void unload() override;
  void getPartParameters(const UnitType& unitType, int unitNo);

  const std::vector<PartButton>& partButtons() const { return _partButtons; }
  bool isActive() const { return _active; }
  const UnitType& unitType() const { return _unitType; }
  int unitNo() const { return _unitNo; }
  std::string className() const override { return "UnitContainer"; }

 protected:
  void addToStage() override;

 private:
  void init();
  void partTouched(const engine::DisplayObject& button);
  UnitType _unitType;
  int _unitNo;
  std::vector<PartButton> _partButtons;
  std::vector<int> _inactiveParts;
  int _delayTimer = 150;
  double _delayTween = 0.3;
  bool _loaderVisible = false;
  bool _active = false;
};

}  // namespace ebook
