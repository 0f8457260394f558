#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 2, opened at once.
class Section13 : public SectionContainer {
 public:
  Section13(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section13") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
