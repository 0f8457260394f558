/*
 * Loads one background picture through its own asset manager and, when the queue reports 1, adds
 * the picture and a text field over it; unload releases both and the manager.
 */
#include "controls/loadingScreen/LoadingScreen.hpp"

#include "Main.hpp"
#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

std::shared_ptr<LoadingScreen> LoadingScreen::create(std::string text) {
  auto s = std::make_shared<LoadingScreen>(std::move(text));
  s->load();
  return s;
}

LoadingScreen::LoadingScreen(std::string text) : _text(std::move(text)) { setName("LoadingScreen"); }

void LoadingScreen::load() {
  double scale = Main::homeContainer ? Main::homeContainer->scaleFactor : 1;
  bool mips = Main::homeContainer ? Main::homeContainer->useMipMaps : false;
  _assets = engine::AssetManager::create(scale, mips);
  _assets->enqueueFile(CarriedAssets::path(CarriedAssets::LOADING_SCREEN_BG, "png"));
  // shared_from_this needs an owning shared_ptr, which is why create calls load after
  // construction; the callback holds the screen weakly, so one released during loading is not
  // built.
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  _assets->loadQueue([weak](double ratio) {
    if (ratio < 1) return;
    if (auto me = std::static_pointer_cast<LoadingScreen>(weak.lock())) me->build();
  });
}

void LoadingScreen::build() {
  if (isDisposed()) return;
  // Should the picture be lacking, the text still shows by itself.
  if (_assets->hasTexture(CarriedAssets::LOADING_SCREEN_BG)) {
    _picture = engine::Image::create(_assets->getTexture(CarriedAssets::LOADING_SCREEN_BG));
    addChild(_picture);
  }
  engine::TextFormat f;
  f.font = "GillInfant";
  f.size = 30;
  f.color = 0x1C4FA0;
  _field = engine::TextField::create(440, 210, _text, f);
  _field->setWordWrap(true);
  _field->setAutoScale(true);
  // Centred across a stage 1024 wide: 292 + 440 / 2 = 512.
  _field->setPosition(292, 256);
  addChild(_field);
}

void LoadingScreen::unload() {
  if (isDisposed()) return;
  auto keep = weak_from_this().lock();
  guarded("LoadingScreen unload", [&] {
    Dispose::image(_picture, true);
    Dispose::displayObj(_field);
    // The manager goes last, after the picture that draws its texture.
    Dispose::assets(_assets);
    _picture.reset();
    _field.reset();
    _assets.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ",unload error");
  });
}

}  // namespace ebook
