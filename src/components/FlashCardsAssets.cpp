/*
 * Loads one flash-card picture at a time and puts it into the caller's image box. Each request
 * first releases the previous picture and raises a counter, by which a late load callback
 * recognises that it is out of date.
 */
#include "components/FlashCardsAssets.hpp"

#include <filesystem>

#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

FlashCardsAssets::FlashCardsAssets() {
  _assets = engine::AssetManager::create(1, false);
  _assets->verbose = false;
}

FlashCardsAssets::~FlashCardsAssets() { unload(); }

void FlashCardsAssets::release() {
  // Makes callbacks of earlier loads stale. A load started as request 4 finds 5 here and leaves
  // the box alone.
  ++_request;
  if (_picture) _picture->dispose();
  _picture.reset();
  if (_assets) _assets->purge();
}

void FlashCardsAssets::getTexture(const std::string& name, const engine::ImagePtr& box) {
  // Runs even when the name is empty or the file is missing, so such a request still drops the old
  // picture.
  release();
  if (!_assets || name.empty() || !box) return;
  const std::string path = Tools::append2AppURL(picturePath(name));
  if (!engine::Host::instance().fileExists(path)) {
    engine::trace("FlashCardsAssets, no picture ", picturePath(name));
    return;
  }
  const std::uint64_t request = _request;
  const std::string stem = std::filesystem::path(path).stem().string();
  std::weak_ptr<engine::Image> weakBox = box;
  // The box keeps the size it was given: every picture is drawn at it.
  const double w = box->width(), h = box->height();
  _assets->enqueueFile(path);
  _assets->loadQueue([this, request, stem, weakBox, w, h](double ratio) {
    if (ratio < 1 || request != _request || !_assets->hasTexture(stem)) return;
    auto target = weakBox.lock();
    if (!target || target->isDisposed()) return;
    _picture = _assets->getTexture(stem);
    target->setTexture(_picture);
    // The pivot is the new picture's centre, so pictures of different sizes stay centred on the
    // same point.
    target->setPivotX(_picture->width() / 2);
    target->setPivotY(_picture->height() / 2);
    target->setWidth(w);
    target->setHeight(h);
  });
}

void FlashCardsAssets::unload() {
  release();
  if (_assets) _assets->dispose();
  _assets.reset();
}

}  // namespace ebook
