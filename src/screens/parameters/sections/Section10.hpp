/*
 * Hands the row for unit 9 to applyRow in configure; being static, the row can be read without a
 * section object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 9, opened at once.
class Section10 : public SectionContainer {
 public:
  Section10(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section10") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
