#pragma once
// Stand-in for a unit screen until the menu screens land: the link in the chain of
// screens that others walk (book menu, section, unit, part, page).
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class PartContainer;

class UnitContainer : public engine::Sprite {
 public:
  UnitContainer() { setName("UnitContainer"); }
  std::shared_ptr<PartContainer> partContainer;
  void unload();
  std::string className() const override { return "UnitContainer"; }
};

}  // namespace ebook
