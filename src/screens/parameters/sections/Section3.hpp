/*
 * Hands the row for unit 2 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 2, opened at once.
class Section3 : public SectionContainer {
 public:
  Section3(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section3") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
