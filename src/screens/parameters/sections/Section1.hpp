#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The hello unit, opened at once.
class Section1 : public SectionContainer {
 public:
  Section1(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section1") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
