#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 1, opened at once.
class Section12 : public SectionContainer {
 public:
  Section12(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section12") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
