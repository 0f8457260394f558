#pragma once
// The root of the display list and its shared layers. After the start-up sequence it
// builds, bottom to top: the main container (home container and top bar), the
// toolbar's page layer, the navigation bar layer, the overlay layer, the toolbar's own
// hidden layers and the touch blocker; then it plays the intro video, after which book
// 1 opens.
#include <memory>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class HomeContainer;
class TopBar;
class OnTopSprite;
class NewEbook;
class MyVideoPlayer;

class Main : public engine::Sprite {
 public:
  static constexpr double TopBarHeight = 70;
  static constexpr const char* BOOK_UUID = "5f0c2e91-4b7d-4a60-9c3e-1d8b2a7f6e05";
  static constexpr const char* BOOK_ISBN = "978-4410-872-15-6";
  static constexpr const char* UPDATER_FONT = "Myriad Pro";
  static constexpr const char* INTRO_DESCRIPTION = "assets/books/intro.xml";

  static std::shared_ptr<engine::Sprite> mainContainer;
  static std::shared_ptr<HomeContainer> homeContainer;
  static std::shared_ptr<TopBar> topBar;
  static std::shared_ptr<engine::Sprite> naviBarSprite;
  static std::shared_ptr<OnTopSprite> onTopSprite;
  // A 1024 by 768 cover at alpha 0.1 above everything, hidden unless the shell shows it.
  static std::shared_ptr<engine::Quad> touchBlocker;

  // Registers the fonts, fits the root to a large stage and starts the start-up sequence.
  static std::shared_ptr<Main> create();
  Main();
  ~Main() override;
  // Forgets the layers and every shared object (the application is ending).
  static void shutdown();

  const std::shared_ptr<NewEbook>& startUp() const { return _startUp; }
  const std::shared_ptr<MyVideoPlayer>& introPlayer() const { return _introPlayer; }
  bool ebookStarted() const { return _started; }
  bool introOver() const { return _introOver; }

  // The intro ended: the home screen, its book buttons and timer, the top bar and the
  // toolbar come. (A missing description or a failed video counts as ended.)
  void onVideoComplete();
  // The intro was tapped: book 1 opens at once.
  void onVideoTouched();
  std::string className() const override { return "Main"; }

 private:
  void startEbook();
  void introLoaded();
  void closeIntro();

  std::shared_ptr<NewEbook> _startUp;
  engine::AssetManagerPtr _introAssets;
  std::shared_ptr<MyVideoPlayer> _introPlayer;
  bool _started = false;
  bool _introOver = false;
};

}  // namespace ebook
