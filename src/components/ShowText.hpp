#pragma once
// The show-text panel of a page object: its picture "showText" over a white cover of
// the content area, in a scroll pane, no wider than the pane's view. The page's overlay
// layer keeps it hidden until the navigation bar's show-text button shows it.
#include "components/PicturePanel.hpp"

namespace ebook {

class ShowText : public PicturePanel {
 public:
  explicit ShowText(engine::TexturePtr texture = nullptr, bool autoAlign = true, double x = 0, double y = 0,
                    double scale = 1)
      : PicturePanel("ShowText", std::move(texture), autoAlign, x, y, scale) {}
  std::string className() const override { return "ShowText"; }
};

}  // namespace ebook
