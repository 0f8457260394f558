#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 10, opened at once.
class Section21 : public SectionContainer {
 public:
  Section21(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section21") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
