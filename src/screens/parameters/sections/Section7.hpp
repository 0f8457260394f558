/*
 * Hands the row for unit 6 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 6, opened at once.
class Section7 : public SectionContainer {
 public:
  Section7(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section7") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
