#pragma once
// The navigation root: keeps the position in the book and the screen state, owns the
// chain of screens from the book menu down to the page, shows the home screen (one
// button per book) and names the screen on show (getScreenID).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenState.hpp"
#include "UnitType.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "screens/parameters/HomeContainerParams.hpp"

namespace ebook {

class BookContainer;
class NaviBar;
class Loader;

class HomeContainer : public engine::Sprite {
 public:
  // The home screen's folder and what it takes from it.
  static constexpr const char* HOME_FOLDER = "assets/home";
  static constexpr const char* HOME_ATLAS = "home_atlas";
  static constexpr const char* HOME_BG = "home_BG";
  static constexpr const char* HOME_BOOK_PREFIX = "home_book_";  // + book number from 1

  // Reads the table; `init` then loads the home screen or opens book 1. The container
  // must be Main.homeContainer before `init`.
  HomeContainer();
  explicit HomeContainer(const HomeContainerParams::Record& table);
  void init();

  void loadBook(int num);
  void addBookListeners();
  // The identifier of the current state, or none (traced) for a state outside 1..11.
  std::optional<std::string> getScreenID(bool silent = false) const;
  void getParameters();
  void homeVisible(bool value) { setVisible(value); }
  void unloadGraphics();
  void unload();

  // Position in the book.
  int bookNo = 0;
  int booksNo = 0;
  int sectionNo = 0;
  UnitType unitType;
  int unitNo = 0;
  int partNo = 0;
  int partsNo = 0;
  int objNo = 0;
  int objsNo = 0;
  int objOverride = 0;
  std::string currentScreenID;
  ScreenState state{};

  double scaleFactor = 1;
  bool useMipMaps = false;
  std::shared_ptr<BookContainer> bookContainer;
  std::shared_ptr<NaviBar> naviBar;
  bool autoLoadBook1 = false;
  std::shared_ptr<engine::Timer> timer;

  // The home screen's book buttons (tests and the release read them).
  struct BookButton {
    std::shared_ptr<engine::Image> image;
    double x = 0, y = 0;
  };
  const std::vector<BookButton>& bookButtons() const { return _books; }
  std::string className() const override { return "HomeContainer"; }

 private:
  void buildHome();
  void onBookTouch(engine::Event& e, engine::Image* button);
  void stopTimer();
  HomeContainerParams::Record _table;
  std::shared_ptr<engine::Image> _background;
  engine::TextureAtlasPtr _atlas;
  std::vector<BookButton> _books;
  bool _loaderVisible = false;
  int _timerDelay = 0;
  std::shared_ptr<Loader> _loader;
  engine::AssetManagerPtr _assets;
};

}  // namespace ebook
