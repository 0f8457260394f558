/*
 * Stacks a white cover, a scroll pane and one picture in that pane, and fits the picture to the
 * pane when asked to. The picture's place is worked out once, in the constructor, and unload()
 * releases the parts from the picture outwards.
 */
#include "components/PicturePanel.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

PicturePanel::PicturePanel(const std::string& name, engine::TexturePtr texture, bool autoAlign, double x, double y,
                           double scale) {
  setName(name);
  _cover = engine::Quad::create(COVER_WIDTH, COVER_HEIGHT, 0xFFFFFF);
  _cover->setName("cover");
  addChild(_cover);
  _pane = std::make_shared<MyScrollPane>();
  addChild(_pane);
  if (!texture) return;
  _picture = engine::Image::create(std::move(texture));
  _picture->setName("picture");
  _picture->setSmoothing(true);
  const double view = viewWidth(), paneHeight = _pane->boxHeight();
  if (autoAlign) {
    // With a view of 990 points, a picture 1980 wide is scaled by 0.5 and put at x 0, while one
    // 700 wide keeps its size and stands at x 145. The scale must be set before the height is read
    // below.
    if (_picture->width() > view) {
      _picture->setScale(view / _picture->width());
      _picture->setX(0);
    } else {
      _picture->setX((view - _picture->width()) / 2);
    }
    _picture->setY(_picture->height() <= paneHeight ? (paneHeight - _picture->height()) / 2 : 0);
  } else {
    _picture->setPosition(x, y);
    _picture->setScale(scale);
  }
  _pane->addToContainer(_picture);
}

double PicturePanel::viewWidth() const { return _pane ? _pane->boxWidth() - MyScrollPane::BAR_WIDTH : 0; }

void PicturePanel::unload() {
  if (isDisposed()) return;
  auto keep = std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this());
  guarded("PicturePanel unload", [&] {
    Dispose::image(_picture);
    _picture.reset();
    Dispose::displayObj(_cover);
    _cover.reset();
    if (_pane) _pane->unload();
    _pane.reset();
    Dispose::sprite(keep);
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
