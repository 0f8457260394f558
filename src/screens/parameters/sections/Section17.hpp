#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 6, opened at once.
class Section17 : public SectionContainer {
 public:
  Section17(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section17") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
