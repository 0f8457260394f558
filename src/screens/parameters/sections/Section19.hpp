#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 8, opened at once.
class Section19 : public SectionContainer {
 public:
  Section19(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section19") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
