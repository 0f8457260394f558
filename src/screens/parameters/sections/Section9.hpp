/*
 * Hands the row for unit 8 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 8, opened at once.
class Section9 : public SectionContainer {
 public:
  Section9(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section9") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
