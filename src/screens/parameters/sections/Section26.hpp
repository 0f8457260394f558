#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The ten games, placed as the songs.
class Section26 : public SectionContainer {
 public:
  Section26(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section26") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
