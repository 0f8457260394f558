#pragma once
// Stand-in for a part screen until the menu screens land: the open page lives in
// `exerciseContainer`, and `loadExercise` shows the page of the current object.
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class UnitTypeBase;

class PartContainer : public engine::Sprite {
 public:
  PartContainer() { setName("PartContainer"); }
  std::shared_ptr<UnitTypeBase> exerciseContainer;
  // Unloads the open page, creates the page of the current position and adds it on top.
  void loadExercise();
  void unload();
  std::string className() const override { return "PartContainer"; }
};

}  // namespace ebook
