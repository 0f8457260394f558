#pragma once
// The show-text panel of a page object: its picture "showText" over a white cover of
// the content area, in a scroll pane. A picture wider than the pane is brought to 1024
// points wide. The page's overlay layer keeps it hidden until the navigation bar's
// show-text button shows it.
#include "components/PicturePanel.hpp"

namespace ebook {

class ShowText : public PicturePanel {
 public:
  static constexpr double WIDTH_WHEN_WIDER = 1024;
  explicit ShowText(engine::TexturePtr texture = nullptr, bool autoAlign = true, double x = 0, double y = 0,
                    double scale = 1)
      : PicturePanel("ShowText", std::move(texture), autoAlign, x, y, scale, WIDTH_WHEN_WIDER) {}
  std::string className() const override { return "ShowText"; }
};

}  // namespace ebook
