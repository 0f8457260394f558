/*
 * Hands the writing row to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The two writing tasks.
class Section45 : public SectionContainer {
 public:
  Section45(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section45") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
