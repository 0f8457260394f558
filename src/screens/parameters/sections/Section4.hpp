/*
 * Hands the row for unit 3 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 3, opened at once.
class Section4 : public SectionContainer {
 public:
  Section4(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section4") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
