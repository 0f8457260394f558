/*
 * Hands the revisions row to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The five reviews.
class Section23 : public SectionContainer {
 public:
  Section23(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section23") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
