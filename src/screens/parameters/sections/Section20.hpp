#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 9, opened at once.
class Section20 : public SectionContainer {
 public:
  Section20(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section20") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
