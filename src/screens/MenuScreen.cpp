/*
 * Carries the common life of a menu screen, from loading its folder to releasing its parts.
 * beginLoading() stacks the loader over the optional cover and starts the queue; the loader's
 * completion reaches loaded(), which calls the derived addToStage() once. That step can place its
 * pictures with addBackground() and insertButton(), which keep the layer order, and the release
 * helpers let a derived unload() choose its own order.
 */
#include "screens/MenuScreen.hpp"

#include <exception>

#include "Application.hpp"
#include "controls/loader/Loader.hpp"
#include "engine/core/Trace.hpp"
#include "screens/ScreenContext.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

MenuScreen::~MenuScreen() { _sequence.cancel(); }

void MenuScreen::beginLoading(const std::string& folder, bool loaderVisible, bool withCover, bool coverVisible) {
  // Both callbacks hold weak pointers, so a load that outlasts the screen or its loader does
  // nothing.
  std::weak_ptr<MenuScreen> weak = std::static_pointer_cast<MenuScreen>(self());
  _loader = std::make_shared<Loader>([weak] {
    if (auto s = weak.lock()) s->loaded();
  });
  _loader->setVisible(loaderVisible);
  addChild(_loader);
  if (withCover) {
    bgShape = engine::Quad::create(CONTENT_WIDTH, CONTENT_HEIGHT, 0xFFFFFF);
    bgShape->setName("bgShape");
    bgShape->setVisible(coverVisible);
    // Taking the loader's index pushes the loader up by one, which leaves the cover directly
    // beneath it.
    addChildAt(bgShape, getChildIndex(_loader.get()));
  }
  _assets = engine::AssetManager::create(ScreenContext::scaleFactor(), ScreenContext::useMipMaps());
  _assets->enqueueFolder(Application::applicationDirectory + "/" + folder);
  std::weak_ptr<Loader> loader = _loader;
  _assets->loadQueue([loader](double ratio) {
    if (auto l = loader.lock()) l->setPercent(ratio);
  });
}

void MenuScreen::loaded() {
  if (_unloaded || _built) return;
  // Set before the build, so the build cannot be entered twice. A build that throws is traced and
  // still counts as built.
  _built = true;
  try {
    addToStage();
  } catch (const std::exception& e) {
    engine::trace(name(), ", build error: ", e.what());
  }
}

engine::TexturePtr MenuScreen::quietTexture(const std::string& name) const {
  // Asks first, so an absent picture, or a screen without assets, gives null.
  if (!_assets || !_assets->hasTexture(name)) return nullptr;
  return _assets->getTexture(name);
}

void MenuScreen::addBackground(const engine::TexturePtr& texture, const std::string& name) {
  if (!texture) return;
  _background = engine::Image::create(texture);
  _background->setName(name);
  _background->setPosition(0, 0);
  addChildAt(_background, 0);
}

void MenuScreen::insertButton(const engine::DisplayObjectPtr& button) {
  const engine::DisplayObject* above = nullptr;
  // The cover counts while it is still a child of this screen, then the loader, and with neither
  // the button goes on top. Inserting at that object's index puts the new button above the earlier
  // ones.
  if (bgShape && bgShape->parent() == this) above = bgShape.get();
  else if (_loader && _loader->parent() == this) above = _loader.get();
  if (above) addChildAt(button, getChildIndex(above));
  else addChild(button);
}

void MenuScreen::releaseLoader() {
  if (!_loader) return;
  // The member is already null while the loader unloads, so a nested call returns at once.
  auto l = std::move(_loader);
  l->unload();
}

void MenuScreen::releaseCover() {
  if (!bgShape) return;
  Dispose::displayObj(bgShape);
}

void MenuScreen::releaseBackground() {
  if (!_background) return;
  Dispose::image(_background, false);
  _background.reset();
}

void MenuScreen::releaseAssets() {
  if (!_assets) return;
  _assets->dispose();
  _assets->purge();
}

void MenuScreen::releaseSelf() {
  removeEventListeners();
  removeFromParent();
  dispose();
}

void MenuScreen::traceUnloadError() { engine::trace(name(), ", unload error."); }

}  // namespace ebook
