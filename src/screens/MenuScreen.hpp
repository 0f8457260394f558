#pragma once
// What the book menu, the section, unit and part screens share: an asset manager of
// their own on their folder, a progress loader whose completion is the screen's build
// step, an optional white cover over the content area, an optional background, buttons
// inserted above the background and below the cover, and the appearance sequence. The
// release helpers end their part of an unload; after unload no callback of the screen
// runs any more.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "screens/ButtonSequence.hpp"

namespace ebook {

class Loader;

class MenuScreen : public engine::Sprite {
 public:
  static constexpr double CONTENT_WIDTH = 1024;
  static constexpr double CONTENT_HEIGHT = 582;

  ~MenuScreen() override;

  // The white cover (none on the part screen).
  std::shared_ptr<engine::Quad> bgShape;

  // Releases the screen and everything below it. A second call does nothing.
  virtual void unload() = 0;
  bool isUnloaded() const { return _unloaded; }
  // Whether the folder has loaded and the build step has run.
  bool isBuilt() const { return _built; }
  const engine::AssetManagerPtr& assets() const { return _assets; }

 protected:
  MenuScreen() = default;
  // The build step, called once when the folder has loaded (while the loader still
  // covers the screen).
  virtual void addToStage() = 0;

  // Creates the loader (shown or hidden) with the build step as its completion, the
  // cover below it when asked, and the asset manager on the folder, and starts loading.
  void beginLoading(const std::string& folder, bool loaderVisible, bool withCover, bool coverVisible);
  // The picture as the screen's background at (0, 0), below everything; none when the
  // folder has no such picture.
  void addBackground(const engine::TexturePtr& texture, const std::string& name);
  // Above the background and the buttons added before, below the cover and the loader.
  void insertButton(const engine::DisplayObjectPtr& button);
  engine::TexturePtr quietTexture(const std::string& name) const;

  // Release steps of an unload.
  void releaseLoader();
  void releaseCover();
  void releaseBackground();
  void releaseAssets();
  // Removes and disposes the screen itself (its remaining children with it).
  void releaseSelf();
  void traceUnloadError();

  engine::AssetManagerPtr _assets;
  std::shared_ptr<Loader> _loader;
  engine::ImagePtr _background;
  ButtonSequence _sequence;
  bool _unloaded = false;
  bool _built = false;

 private:
  void loaded();
};

}  // namespace ebook
