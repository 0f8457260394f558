#pragma once
// A section screen: the items of one section (units, songs, videos, games, posters,
// reviews, celebrations, writing tasks) as picture buttons; a tap opens the item's unit
// screen. A section that stands for a single unit draws no button and opens that unit
// as soon as its folder has loaded. Every section is a class of its own that holds its
// row of the section table.
#include <memory>
#include <string>
#include <vector>

#include "controls/TopBarTexts.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "screens/MenuScreen.hpp"

namespace ebook {

class UnitContainer;

// One section's row: its unit type, the unit it opens at once (0: none, it shows its
// buttons) and its buttons, whose links are the unit type, "_" and a number.
struct SectionRow {
  std::string unitType;
  int openUnitNo = 0;
  std::vector<engine::Point> unitButtonsXY;
  std::vector<std::string> unitButtonsLinks;
};

class SectionContainer : public MenuScreen {
 public:
  static constexpr const char* ATLAS = "section_atlas";
  static constexpr const char* BACKGROUND = "section_BG";
  static constexpr const char* BUTTON_PREFIX = "section_";

  struct SectionUnit {
    engine::ImagePtr image;
    engine::Point xy;
    std::string link;
  };

  // The folder of a section, below the application folder.
  static std::string folderOf(int bookNo, int section);

  int currentSection = 0;
  // The open unit screen (kept after it is unloaded, until the next replaces it).
  std::shared_ptr<UnitContainer> unitContainer;
  TopBarParams topBarParams;
  std::vector<SectionUnit> _sectionUnits;
  std::vector<int> inactiveUnitButtons;

  void setUnitButtonsXY(const std::vector<engine::Point>& positions);
  void setUnitButtonsLink(const std::vector<std::string>& links);
  // The build step; the section classes call the base first, then open their unit or
  // show their buttons.
  void addToStage() override;
  void initUnitButtons();
  void loadUnit(const UnitType& type, int num);
  void unload() override;

  bool isActive() const { return _active; }
  std::string className() const override { return _className; }

  // Construction in two steps (the section class's row is set after the base part);
  // SectionLoader does both.
  void init();

  // Only the object (the section classes give their number and name); init() builds it.
  explicit SectionContainer(int num = 0, bool onTopShapeVisible = false, std::string className = "SectionContainer");

 protected:
  // The section class sets its buttons, links, inactive list and top bar settings.
  virtual void configure() {}
  // The common part of configure: a row of the table and the settings every section
  // passes to the top bar (logo and link, no texts).
  void applyRow(const SectionRow& row);

 private:
  void buttonTouched(const std::string& name);
  bool _onTopShapeVisible;
  std::string _className;
  engine::TextureAtlasPtr _atlas;
  int _delayTimer = 150;
  double _delayTween = 0.3;
  bool _active = false;
};

}  // namespace ebook
