/*
 * Hands the row for unit 5 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 5, opened at once.
class Section6 : public SectionContainer {
 public:
  Section6(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section6") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
