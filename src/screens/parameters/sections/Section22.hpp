/*
 * Hands the celebrations row to applyRow in configure; being static, the row can be read without
 * an object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The three celebrations.
class Section22 : public SectionContainer {
 public:
  Section22(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section22") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
