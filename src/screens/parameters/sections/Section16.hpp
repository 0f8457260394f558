#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 5, opened at once.
class Section16 : public SectionContainer {
 public:
  Section16(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section16") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
