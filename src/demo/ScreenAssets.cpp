// The files the menu screens and the top bar ask for, declared from their own tables so
// the demo book always holds what the screens load.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UnitType.hpp"
#include "controls/TopBar.hpp"
#include "controls/TopBarTexts.hpp"
#include "demo/ScreenAssets.hpp"
#include "screens/BookContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/SectionLoader.hpp"
#include "screens/UnitContainer.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "screens/parameters/BookContainerParams.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "screens/parameters/UnitContainerParams.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

namespace {

constexpr int kBook = 1;
constexpr double kW = MenuScreen::CONTENT_WIDTH;
constexpr double kH = MenuScreen::CONTENT_HEIGHT;

struct Size {
  int w, h;
};

// A button as large as its neighbours and the screen's edges allow: a gap to the next
// button of its row and of its column, at most maxW by maxH.
std::vector<Size> fitSizes(const std::vector<engine::Point>& xy, double maxW, double maxH) {
  std::vector<Size> out;
  for (std::size_t i = 0; i < xy.size(); ++i) {
    const auto& p = xy[i];
    double w = std::min({maxW, 2 * p.x - 8, 2 * (kW - p.x) - 8});
    for (std::size_t j = 0; j < xy.size(); ++j)
      if (j != i && std::abs(xy[j].y - p.y) < 30) w = std::min(w, std::abs(xy[j].x - p.x) - 20);
    double h = std::min({maxH, 2 * p.y - 8, 2 * (kH - p.y) - 8});
    for (std::size_t j = 0; j < xy.size(); ++j)
      if (j != i && std::abs(xy[j].x - p.x) < w) h = std::min(h, std::abs(xy[j].y - p.y) - 10);
    out.push_back({std::max(40, static_cast<int>(w)), std::max(30, static_cast<int>(h))});
  }
  return out;
}

std::string typeLabel(const std::string& type) {
  static const std::map<std::string, std::string> labels{
      {"unit", "Unit"},       {"work", "Activity Book"}, {"hello", "Hello"},   {"revision", "Review"},
      {"celebration", "Celebration"}, {"song", "Song"},  {"grammarVideo", "Video"}, {"game", "Game"},
      {"poster", "Poster"},   {"Writing", "Writing"}};
  auto it = labels.find(type);
  return it == labels.end() ? type : it->second;
}

// What a book-menu link shows: the unit of a one-unit section, else the section's kind.
std::string bookButtonLabel(const std::string& link) {
  int n = std::atoi(link.substr(link.rfind('_') + 1).c_str());
  if (n == BookContainer::FLASH_CARDS) return "Flash cards";
  if (n == BookContainer::WORD_SEARCH) return "Word search";
  auto row = SectionLoader::rowOf(n);
  if (!row) return link;
  if (row->openUnitNo > 0) return typeLabel(row->unitType) + " " + std::to_string(row->openUnitNo);
  static const std::map<std::string, std::string> plural{{"revision", "Review"},  {"celebration", "Celebrations"},
                                                         {"song", "Songs"},       {"grammarVideo", "Grammar videos"},
                                                         {"game", "Games"},       {"poster", "Posters"},
                                                         {"Writing", "Writing"}};
  auto it = plural.find(row->unitType);
  return it == plural.end() ? row->unitType : it->second;
}

std::string itemLabel(const std::string& type, int n) {
  auto title = [n](const std::vector<std::string>& list) {
    return n >= 1 && n <= static_cast<int>(list.size()) ? list[n - 1] : std::string();
  };
  std::string t;
  if (type == "celebration") t = title(TopBarTexts::celebrationTitles());
  else if (type == "poster") t = title(TopBarTexts::posterTitles());
  else if (type == "Writing") t = title(TopBarTexts::writingTitles());
  return t.empty() ? typeLabel(type) + " " + std::to_string(n) : t;
}

void background(AssetDeclarations& d, const std::string& folder, const std::string& name, const std::string& label) {
  d.picture({folder, name, static_cast<int>(kW), static_cast<int>(kH), "", label, "background"});
}

struct Unit {
  std::string type;
  int no;
  bool operator<(const Unit& o) const { return type != o.type ? type < o.type : no < o.no; }
};

// Every unit a section leads to, and every unit of the page families, which the page
// viewer and the walk open through their unit screen even where no menu leads there.
std::set<Unit> reachableUnits() {
  std::set<Unit> units;
  for (const auto& family : PageRegistry::families()) {
    const std::string type = family.key;
    bool item = UnitType(type).isFixed();
    for (int n = 1; n <= (item ? 1 : family.count); ++n) units.insert({type, n});
  }
  for (auto& e : SectionLoader::registry()) {
    SectionRow row = e.row();
    for (auto& link : row.unitButtonsLinks) {
      std::string type = link.substr(0, link.rfind('_'));
      int n = std::atoi(link.substr(link.rfind('_') + 1).c_str());
      bool item = UnitType(type).isFixed();
      units.insert({type, item ? 1 : n});
    }
  }
  // The page viewer and the walk open the pages of every table through their unit
  // screen, menus or not.
  for (const PageTable* t : PageTables::all()) {
    const std::string& type = t->unitType;
    bool item = UnitType(type).isFixed();
    units.insert({type, item ? 1 : t->number});
  }
  return units;
}

void declareBookMenu(AssetDeclarations& d) {
  BookParameters p = BookContainerParams::getParameters(kBook);
  std::string folder = BookContainer::folderFor(kBook);
  background(d, folder, BookContainer::BACKGROUND, "My English book");
  auto unitSizes = fitSizes(p.unitButtonsXY, 220, 90);
  for (std::size_t i = 0; i < p.unitButtonsLinks.size(); ++i)
    d.picture({folder, BookContainer::BUTTON_PREFIX + p.unitButtonsLinks[i], unitSizes[i].w, unitSizes[i].h,
               BookContainer::ATLAS, bookButtonLabel(p.unitButtonsLinks[i]), "button"});
  // The extra buttons share the screen with the unit buttons.
  std::vector<engine::Point> all = p.unitButtonsXY;
  all.insert(all.end(), p.workButtonsXY.begin(), p.workButtonsXY.end());
  auto allSizes = fitSizes(all, 200, 150);
  for (std::size_t i = 0; i < p.workButtonsLinks.size(); ++i) {
    Size s = allSizes[p.unitButtonsXY.size() + i];
    d.picture({folder, BookContainer::BUTTON_PREFIX + p.workButtonsLinks[i], s.w, s.h, BookContainer::ATLAS,
               bookButtonLabel(p.workButtonsLinks[i]), "button"});
  }
}

void declareSections(AssetDeclarations& d) {
  for (auto& e : SectionLoader::registry()) {
    SectionRow row = e.row();
    std::string folder = SectionContainer::folderOf(kBook, e.number);
    background(d, folder, SectionContainer::BACKGROUND, typeLabel(row.unitType));
    if (row.openUnitNo > 0) continue;  // opens its unit at once: no buttons
    auto sizes = fitSizes(row.unitButtonsXY, 300, 300);
    for (std::size_t i = 0; i < row.unitButtonsLinks.size() && i < sizes.size(); ++i) {
      const std::string& link = row.unitButtonsLinks[i];
      int n = std::atoi(link.substr(link.rfind('_') + 1).c_str());
      d.picture({folder, SectionContainer::BUTTON_PREFIX + link, sizes[i].w, sizes[i].h, SectionContainer::ATLAS,
                 itemLabel(row.unitType, n), "button"});
    }
  }
}

void declareUnitsAndParts(AssetDeclarations& d) {
  std::set<std::string> pictures{PartContainerParams::DEFAULT_BUTTON};
  for (auto& u : reachableUnits()) {
    UnitParameters p = UnitContainerParams::getParameters(u.type, u.no);
    std::string folder = UnitContainer::folderOf(kBook, u.type, u.no);
    std::string name = typeLabel(u.type) + " " + std::to_string(u.no);
    background(d, folder, UnitContainer::BACKGROUND, name);
    if (p.partsNo() > 1) background(d, folder, UnitContainer::PART_BACKGROUND, name);
    for (int k = 1; k <= p.partsNo(); ++k) {
      // The part's page, drawn whole on its part screen and small on the unit screen.
      d.picture({folder, UnitContainer::PART_PREFIX + std::to_string(k), 560, 540, "",
                 p.partsNo() > 1 ? name + " - Part " + std::to_string(k) : name, "photo"});
      PartParameters row = PartContainerParams::getParameters(u.type, u.no, k);
      pictures.insert(row.exButtonsType.begin(), row.exButtonsType.end());
    }
  }
  std::string folder = PartContainer::folderOf(kBook);
  for (auto& name : pictures) {
    std::string label = name == "rotate" ? "Go" : "Ex" + name.substr(std::string("exButton").size());
    d.picture({folder, name, 100, 100, "", label, "icon"});
  }
}

void declareTopBar(AssetDeclarations& d) {
  const std::string folder = TopBar::FOLDER;
  // The bar's texts are white: its strip is dark.
  d.picture({folder, TopBar::BACKGROUND, static_cast<int>(TopBar::WIDTH), static_cast<int>(TopBar::HEIGHT), "", " ",
             "bar"});
  d.picture({folder, TopBar::LOGO, 170, 56, "", "My English", "button"});
  d.picture({folder, TopBar::LINK, 150, 34, "", "Our website", "button"});
  d.picture({folder, TopBar::TOOLTIP, 110, 44, "", " ", "frame"});
  DeclaredFrames exit;
  exit.folder = folder;
  exit.atlas = TopBar::EXIT_ATLAS;
  exit.prefix = TopBar::EXIT_FRAMES;
  exit.count = 2;
  exit.digits = 2;
  exit.width = 56;
  exit.height = 56;
  exit.label = "Exit";
  exit.frameLabels = {"X", "X"};
  d.frames(exit);
}

}  // namespace

void declareScreenAssets(AssetDeclarations& d) {
  declareBookMenu(d);
  declareSections(d);
  declareUnitsAndParts(d);
  declareTopBar(d);
}

}  // namespace ebook
