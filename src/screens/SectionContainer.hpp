#pragma once
// Stand-in for a section screen until the menu screens land: the link in the chain of
// screens that others walk (book menu, section, unit, part, page).
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class UnitContainer;

class SectionContainer : public engine::Sprite {
 public:
  SectionContainer() { setName("SectionContainer"); }
  std::shared_ptr<UnitContainer> unitContainer;
  void unload();
  std::string className() const override { return "SectionContainer"; }
};

}  // namespace ebook
