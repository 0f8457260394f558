#include "screens/BookContainer.hpp"

#include "Constants.hpp"
#include "Main.hpp"
#include "controls/TopBar.hpp"
#include "controls/loader/Loader.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "engine/text/TextField.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::string BookContainer::folderFor(int bookNo) { return "assets/books/book" + std::to_string(bookNo) + "/book_menu"; }

std::shared_ptr<BookContainer> BookContainer::create(int num, bool onTopShapeVisible) {
  auto b = std::make_shared<BookContainer>(num, onTopShapeVisible);
  b->start();
  return b;
}

BookContainer::BookContainer(int num, bool onTopShapeVisible) : _num(num) {
  setName("BookContainer");
  if (Main::homeContainer) Main::homeContainer->state = Constants::BOOK;
  bgShape = engine::Quad::create(1024, 582, 0xFFFFFF);
  bgShape->setName("bgShape");
  bgShape->setVisible(onTopShapeVisible);
  addChild(bgShape);
}

void BookContainer::start() {
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  _loader = Loader::create([weak] {
    if (auto me = std::static_pointer_cast<BookContainer>(weak.lock())) me->build();
  });
  _loader->setVisible(false);
  addChild(_loader);
  double scale = Main::homeContainer ? Main::homeContainer->scaleFactor : 1;
  bool mips = Main::homeContainer ? Main::homeContainer->useMipMaps : false;
  _assets = engine::AssetManager::create(scale, mips);
  _assets->enqueueFolder(Tools::append2AppURL(folderFor(_num)));
  std::weak_ptr<Loader> loader = _loader;
  _assets->loadQueue([loader](double ratio) {
    if (auto l = loader.lock()) l->setPercent(ratio);
  });
}

void BookContainer::build() {
  if (_unloaded) return;
  if (Main::homeContainer) Main::homeContainer->setVisible(true);
  if (Main::topBar) Main::topBar->setVisible(true);
  if (_assets->hasTexture(BOOK_BG)) {
    _background = engine::Image::create(_assets->getTexture(BOOK_BG));
    _background->setName(BOOK_BG);
    addChildAt(_background, 0);
  } else {
    // Without its picture the menu still covers the home screen.
    auto plain = engine::Quad::create(1024, 582, 0xFFFFFF);
    plain->setName("bookMenuPlain");
    addChildAt(plain, 0);
  }
  engine::TextFormat f;
  f.font = "VAG Rounded Std Bold";
  f.size = 40;
  f.color = 0x2D6CB5;
  auto label = engine::TextField::create(1024, 582, "Book menu", f);
  label->setName("bookMenuPlaceholder");
  addChildAt(label, getChildIndex(bgShape.get()));
  _built = true;
  if (Main::homeContainer && Main::homeContainer->naviBar) Main::homeContainer->naviBar->handleNaviBar();
}

void BookContainer::loadSection(int num, bool /*onTopShapeVisible*/) {
  if (Main::homeContainer) Main::homeContainer->sectionNo = num;
  engine::trace("BookContainer, section ", num, " opens with the menu screens");
}

void BookContainer::unload() {
  if (_unloaded) return;
  _unloaded = true;
  auto keep = weak_from_this().lock();
  try {
    if (sectionContainer) {
      try {
        sectionContainer->unload();
      } catch (...) {
      }
    }
    if (_loader) _loader->unload();
    Dispose::image(_background, true);
    Dispose::displayObj(bgShape);
    Dispose::assets(_assets);
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  } catch (...) {
    engine::trace(name(), ", unload error.");
  }
}

}  // namespace ebook
