#pragma once
// The loader of flash-card pictures ("assets/flashcards/images/" + name + ".png"). It
// holds one picture at a time: each request releases what was loaded before (a load
// still under way included) and puts the new picture into the picture box when it has
// loaded, at the box's own size about its centre.
#include <memory>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class FlashCardsAssets {
 public:
  static std::string picturePath(const std::string& name) { return "assets/flashcards/images/" + name + ".png"; }

  FlashCardsAssets();
  ~FlashCardsAssets();
  FlashCardsAssets(const FlashCardsAssets&) = delete;
  FlashCardsAssets& operator=(const FlashCardsAssets&) = delete;

  void getTexture(const std::string& name, const engine::ImagePtr& box);
  bool isLoading() const { return _assets && _assets->isLoading(); }
  // The picture on show, or none.
  const engine::TexturePtr& picture() const { return _picture; }
  void unload();

 private:
  void release();
  engine::AssetManagerPtr _assets;
  engine::TexturePtr _picture;
  std::uint64_t _request = 0;
};

}  // namespace ebook
