#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 4, opened at once.
class Section15 : public SectionContainer {
 public:
  Section15(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section15") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
