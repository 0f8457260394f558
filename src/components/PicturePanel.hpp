#pragma once
// A full-page reference panel of a page object: a white cover of the content area, a
// scroll pane of the default place and size over it, and one picture in the pane. The
// show-text and grammar panels are such panels; they differ only in the width a picture
// wider than the pane is brought to.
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

 protected:
  // autoAlign: a picture wider than the pane is scaled (aspect kept) to widthWhenWider
  // and put at x 0, else centred across; one that then fits the pane's height is
  // centred vertically, else it stands at the top and scrolls. Without autoAlign it
  // stands at (x, y), scaled by scale.
  PicturePanel(const std::string& name, engine::TexturePtr texture, bool autoAlign, double x, double y, double scale,
               double widthWhenWider);

 private:
  std::shared_ptr<engine::Quad> _cover;
  std::shared_ptr<MyScrollPane> _pane;
  std::shared_ptr<engine::Image> _picture;
};

}  // namespace ebook
