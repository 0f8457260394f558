#pragma once
// The loader of word pictures that the word list and the word search share. It holds at
// most one picture: every request releases the pictures held before and loads its own
// afresh into the given view, drawn at the view's size. A later request wins over an
// earlier one that has not finished loading.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class WordSearchAssets {
 public:
  // "assets/wordlist/images/" + folder for the kind ("work" reads "unit", "revisionWork"
  // "revision") + "/" + number + "/" + file name + ".jpg".
  static std::string picturePath(const std::string& fileName, const std::string& kind, const std::string& number);

  static void setTexture(const engine::ImagePtr& view, const std::string& fileName, const std::string& kind,
                         const std::string& number);
  // Releases every picture held and empties the loader (the view showing one is
  // emptied by the next request before it lets go).
  static void disposeTextures();
  static void unload();

  static std::size_t heldCount() { return _held.size(); }
  static bool isLoading();

 private:
  static engine::AssetManagerPtr _assets;
  static std::vector<engine::TexturePtr> _held;
  static std::uint64_t _request;
  static engine::TexturePtr _empty;
};

}  // namespace ebook
