/*
 * Hands the row for unit 10 to applyRow in configure; being static, the row can be read without a
 * section object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 10, opened at once.
class Section11 : public SectionContainer {
 public:
  Section11(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section11") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
