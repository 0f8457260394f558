/*
 * Hands the row for unit 7 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 7, opened at once.
class Section8 : public SectionContainer {
 public:
  Section8(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section8") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
