#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 3, opened at once.
class Section14 : public SectionContainer {
 public:
  Section14(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section14") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
