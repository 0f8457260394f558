#include "unitTypes/PlaceholderPage.hpp"

#include "engine/text/TextField.hpp"

namespace ebook {

PlaceholderPage::PlaceholderPage(const std::string& fullName) : UnitTypeBase(fullName) {
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 28;
  f.color = 0x555555;
  auto label = engine::TextField::create(1024, 582, fullName, f);
  label->setName("pageName");
  addChild(label);
  initUnitTypeBase(false, true);
}

UnitTypeBasePtr PlaceholderPage::create(const std::string& fullName) { return std::make_shared<PlaceholderPage>(fullName); }

}  // namespace ebook
