#pragma once
// The grammar panel of a page object: its picture "grammar" over a white cover of the
// content area, in a scroll pane, no wider than the pane's view. The navigation bar's
// grammar button shows and hides it.
#include "components/PicturePanel.hpp"

namespace ebook {

class GrammarReference : public PicturePanel {
 public:
  explicit GrammarReference(engine::TexturePtr texture = nullptr, bool autoAlign = true, double x = 0, double y = 0,
                            double scale = 1)
      : PicturePanel("GrammarReference", std::move(texture), autoAlign, x, y, scale) {}
  std::string className() const override { return "GrammarReference"; }
};

}  // namespace ebook
