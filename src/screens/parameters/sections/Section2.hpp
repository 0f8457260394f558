/*
 * Hands the row for unit 1 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 1, opened at once.
class Section2 : public SectionContainer {
 public:
  Section2(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section2") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
