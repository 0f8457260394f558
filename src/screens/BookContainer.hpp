#pragma once
// The book menu: one button per unit of the book and buttons for the revision,
// celebration, song, grammar video, game and poster sections and the flash cards. A
// button opens its section screen above the menu; the flash-card button opens the
// flash-card window. The unit buttons appear one after another, then the extra buttons;
// only after both sequences do the buttons react.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/parameters/BookContainerParams.hpp"

namespace ebook {

class SectionContainer;
class FlashCardsWindow;
class WordSearchWindow;

class BookContainer : public MenuScreen {
 public:
  // Targets the menu handles itself rather than a section screen.
  static constexpr int FLASH_CARDS = 28;
  static constexpr int WORD_SEARCH = 44;
  static constexpr int SIBLING_APP = 51;
  static constexpr const char* FOLDER_NAME = "book_menu";
  static constexpr const char* ATLAS = "book_atlas";
  static constexpr const char* BACKGROUND = "book_BG";
  static constexpr const char* BOOK_BG = BACKGROUND;
  static constexpr const char* BUTTON_PREFIX = "book_";

  struct ButtonRecord {
    engine::ImagePtr image;
    engine::Point xy;
    std::string link;
  };

  // "assets/books/book" + number + "/book_menu"
  static std::string folderFor(int bookNo);

  // Builds the book menu of book num and starts loading its folder; the flag shows the
  // white cover from the start.
  static std::shared_ptr<BookContainer> create(int num, bool onTopShapeVisible = false);
  // Only the object: create() also reads the table and starts loading.
  explicit BookContainer(int num = 1, bool onTopShapeVisible = false);

  // The open section screen (kept after it is unloaded, until the next replaces it).
  std::shared_ptr<SectionContainer> sectionContainer;
  std::shared_ptr<FlashCardsWindow> flashCards;
  std::shared_ptr<WordSearchWindow> wordSearch;
  std::vector<std::string> unitTitles;
  std::vector<std::string> unitDetails;

  // Opens section screen num above the menu (it does not unload an open one).
  void loadSection(int num, bool onTopShapeVisible = false);
  void unload() override;
  void getBookParameters(int num);

  const std::vector<ButtonRecord>& unitButtons() const { return _unitButtons; }
  const std::vector<ButtonRecord>& workButtons() const { return _workButtons; }
  // Whether both sequences have ended and the buttons react.
  bool isActive() const { return _active; }
  bool built() const { return isBuilt(); }
  // "Quillabo.app/..." for the running system's code, or empty where there is none.
  static std::string siblingProgram(const std::string& osCode);
  std::string className() const override { return "BookContainer"; }

 protected:
  void addToStage() override;

 private:
  void init();
  void makeButtons(std::vector<ButtonRecord>& records, bool trilinear);
  // A picture the menu cannot do without did not load: the message names its file.
  void problem(const std::string& name, const std::string& extension);
  void activate(std::vector<ButtonRecord>& records, const std::vector<int>& inactive);
  void buttonTouched(const std::string& name);
  void openFlashCards();
  void openWordSearch();
  void startSibling();

  int _num;
  bool _onTopShapeVisible;
  int _delayTimer = 150;
  double _delayTween = 0.3;
  std::vector<ButtonRecord> _unitButtons;
  std::vector<ButtonRecord> _workButtons;
  std::vector<int> _inactiveUnitButtons;
  std::vector<int> _inactiveWorkButtons;
  engine::TextureAtlasPtr _atlas;
  bool _active = false;
};

}  // namespace ebook
