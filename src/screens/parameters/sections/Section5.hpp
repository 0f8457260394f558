/*
 * Hands the row for unit 4 to applyRow in configure; being static, the row can be read without an
 * object.
 */
#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// Coursebook unit 4, opened at once.
class Section5 : public SectionContainer {
 public:
  Section5(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section5") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
