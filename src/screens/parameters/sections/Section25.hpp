/*
 * Hands the grammar videos row to applyRow in configure; being static, the row can be read without
 * an object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The twelve grammar videos.
class Section25 : public SectionContainer {
 public:
  Section25(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section25") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
