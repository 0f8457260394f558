#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Activity book unit 7, opened at once.
class Section18 : public SectionContainer {
 public:
  Section18(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section18") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
