/*
 * Loads one word picture at a time into a view through a shared asset manager, with all state
 * static. setTexture() first lets go of the held picture and of any load in progress, then queues
 * the new file; the queue's callback puts the texture into the view once loading is complete. A
 * request number tells a current callback from an outdated one.
 */
#include "components/WordSearchAssets.hpp"

#include <filesystem>

#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

engine::AssetManagerPtr WordSearchAssets::_assets;
std::vector<engine::TexturePtr> WordSearchAssets::_held;
std::uint64_t WordSearchAssets::_request = 0;
engine::TexturePtr WordSearchAssets::_empty;

namespace {
// Shows a picture in the view at the view's own size.
void showInBox(engine::Image& view, const engine::TexturePtr& picture) {
  // The box is measured before the swap and restored after it, so a picture of another shape is
  // stretched to fit. A view without a size is left as setTexture() leaves it.
  const double w = view.width(), h = view.height();
  view.setTexture(picture);
  if (w > 0 && h > 0) {
    view.setWidth(w);
    view.setHeight(h);
  }
}
}  // namespace

std::string WordSearchAssets::picturePath(const std::string& fileName, const std::string& kind, const std::string& number) {
  // Kind "work", number "3" and file "apple" give "assets/wordlist/images/unit/3/apple.jpg"; a
  // kind other than the two mapped here is itself the folder name.
  std::string folder = kind == "work" ? "unit" : kind == "revisionWork" ? "revision" : kind;
  return "assets/wordlist/images/" + folder + "/" + number + "/" + fileName + ".jpg";
}

bool WordSearchAssets::isLoading() { return _assets && _assets->isLoading(); }

void WordSearchAssets::setTexture(const engine::ImagePtr& view, const std::string& fileName, const std::string& kind,
                                  const std::string& number) {
  engine::trace("WordSearchAssets, pictures held: ", _held.size());
  if (!_held.empty()) {
    // The view gets a transparent placeholder before the held texture is disposed, so it does not
    // go on pointing at a disposed one.
    if (view) {
      if (!_empty) _empty = engine::Texture::fromColor(4, 4, 0x00000000);
      showInBox(*view, _empty);
    }
    disposeTextures();
  }
  // An earlier request still loading is dropped: its picture must not land after ours.
  if (_assets && _assets->isLoading()) _assets->purge();
  if (!view || fileName.empty()) return;
  const std::string path = Tools::append2AppURL(picturePath(fileName, kind, number));
  if (!engine::Host::instance().fileExists(path)) {
    engine::trace("WordSearchAssets, no picture ", picturePath(fileName, kind, number));
    return;
  }
  if (!_assets) {
    _assets = engine::AssetManager::create(1, false);
    _assets->verbose = false;
  }
  const std::uint64_t request = ++_request;
  const std::string name = std::filesystem::path(path).stem().string();
  // Held weakly, so a load in progress does not keep a closed view alive.
  std::weak_ptr<engine::Image> weakView = view;
  _assets->enqueueFile(path);
  _assets->loadQueue([request, name, weakView](double ratio) {
    // Progress calls below 1 are ignored, and so is a callback whose number is no longer the
    // latest.
    if (ratio < 1 || request != _request || !_assets) return;
    auto target = weakView.lock();
    if (!target || target->isDisposed() || !_assets->hasTexture(name)) return;
    engine::TexturePtr picture = _assets->getTexture(name);
    _held.push_back(picture);
    // Every picture is drawn into the view's box, whatever its own size.
    showInBox(*target, picture);
  });
}

void WordSearchAssets::disposeTextures() {
  engine::trace("WordSearchAssets, pictures released: ", _held.size());
  for (auto& t : _held)
    if (t) t->dispose();
  _held.clear();
  if (_assets) _assets->purge();
}

void WordSearchAssets::unload() {
  // Raising the number turns any callback still pending into one that does nothing.
  ++_request;
  for (auto& t : _held)
    if (t) t->dispose();
  _held.clear();
  if (_assets) _assets->dispose();
  _assets.reset();
  _empty.reset();
}

}  // namespace ebook
