#pragma once
// A full-page reference panel of a page object: a white cover of the content area, a
// scroll pane of the default place and size over it, and one picture in the pane. The
// show-text and grammar panels are such panels.
#include <memory>
#include <string>

#include "components/MyScrollPane.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class PicturePanel : public engine::Sprite {
 public:
  static constexpr double COVER_WIDTH = 1024;
  static constexpr double COVER_HEIGHT = 582;

  // Releases the picture, the cover, the pane and the panel.
  void unload();

  const std::shared_ptr<engine::Image>& picture() const { return _picture; }
  const std::shared_ptr<MyScrollPane>& scrollPane() const { return _pane; }
  const std::shared_ptr<engine::Quad>& cover() const { return _cover; }
  // The width the picture is shown in: the pane's, less its scroll bar (990 points).
  double viewWidth() const;

 protected:
  // autoAlign: a picture wider than the view (the pane less its scroll bar) is scaled
  // (aspect kept) to the view's width and put at x 0, so that nothing of it is cut off
  // or lies under the bar, else centred in the view; one that then fits the pane's
  // height is centred vertically, else it stands at the top and scrolls. Without
  // autoAlign it stands at (x, y), scaled by scale.
  PicturePanel(const std::string& name, engine::TexturePtr texture, bool autoAlign, double x, double y, double scale);

 private:
  std::shared_ptr<engine::Quad> _cover;
  std::shared_ptr<MyScrollPane> _pane;
  std::shared_ptr<engine::Image> _picture;
};

}  // namespace ebook
