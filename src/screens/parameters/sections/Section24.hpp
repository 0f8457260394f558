#pragma once
#include "screens/SectionContainer.hpp"

namespace ebook {

// The ten songs; a button's number is the song to open.
class Section24 : public SectionContainer {
 public:
  Section24(int num, bool onTopShapeVisible) : SectionContainer(num, onTopShapeVisible, "Section24") {}
  static SectionRow row();
  void addToStage() override;

 protected:
  void configure() override { applyRow(row()); }
};

}  // namespace ebook
