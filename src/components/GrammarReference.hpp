#pragma once
// The grammar panel of a page object: its picture "grammar" over a white cover of the
// content area, in a scroll pane. A picture wider than the pane is brought to the
// pane's 1000 points. The navigation bar's grammar button shows and hides it.
#include "components/PicturePanel.hpp"

namespace ebook {

class GrammarReference : public PicturePanel {
 public:
  static constexpr double WIDTH_WHEN_WIDER = 1000;
  explicit GrammarReference(engine::TexturePtr texture = nullptr, bool autoAlign = true, double x = 0, double y = 0,
                            double scale = 1)
      : PicturePanel("GrammarReference", std::move(texture), autoAlign, x, y, scale, WIDTH_WHEN_WIDER) {}
  std::string className() const override { return "GrammarReference"; }
};

}  // namespace ebook
