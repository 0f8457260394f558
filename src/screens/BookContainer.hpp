#pragma once
// Stand-in for the book menu until the menu screens land: it sets the state BOOK,
// loads the book's menu folder (behind a hidden progress loader), and when the folder
// has loaded shows the home container and the top bar, its background ("book_BG", if
// the folder has one) and the words "Book menu", then refreshes the navigation bar.
// The real menu keeps this shape: create(num, flag), the public fields below, loadSection
// and unload.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class SectionContainer;
class Loader;

class BookContainer : public engine::Sprite {
 public:
  static constexpr const char* BOOK_BG = "book_BG";
  // "assets/books/book" + number + "/book_menu"
  static std::string folderFor(int bookNo);

  // Builds the menu of book num and starts loading its folder; the flag shows the
  // white cover from the start.
  static std::shared_ptr<BookContainer> create(int num, bool onTopShapeVisible = false);
  BookContainer(int num, bool onTopShapeVisible);

  void loadSection(int num, bool onTopShapeVisible = false);
  void unload();

  std::shared_ptr<SectionContainer> sectionContainer;
  std::shared_ptr<engine::Quad> bgShape;
  engine::DisplayObjectPtr flashCards;
  engine::DisplayObjectPtr wordSearch;
  std::vector<std::string> unitTitles;
  std::vector<std::string> unitDetails;

  bool built() const { return _built; }
  std::string className() const override { return "BookContainer"; }

 private:
  void start();
  void build();
  int _num;
  bool _built = false;
  bool _unloaded = false;
  std::shared_ptr<Loader> _loader;
  engine::AssetManagerPtr _assets;
  std::shared_ptr<engine::Image> _background;
};

}  // namespace ebook
