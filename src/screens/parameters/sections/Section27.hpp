/*
 * Hands the posters row to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The three posters.
class Section27 : public SectionContainer {
 public:
  Section27(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section27") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
