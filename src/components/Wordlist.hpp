#pragma once
// A page's word list: an overlay above the page's exercises listing the words of the
// page's lesson in numbered rows (English on the left half, the Greek translation on the
// right, each with its recording, and the word's picture on request), with show and
// hide buttons for all English words and all translations, and a close button. The page
// base makes it hidden; the navigation bar's word-list button shows and hides it.
//
// It builds itself once its pictures (an atlas the program carries) have loaded: on a
// page of the unit types "unit", "work" and "hello" it lists the words whose lesson key
// is the kind ("unit" for "work") followed by the unit number, in the order of their
// numbers, and enables the word-list button; on any other page it disables the button
// and stays empty.
#include <memory>
#include <string>
#include <vector>

#include "UnitType.hpp"
#include "components/MyScrollPane.hpp"
#include "components/WordlistItem.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class Wordlist : public engine::Sprite {
 public:
  static constexpr const char* NAME = "components.Wordlist.Wordlist";
  static constexpr double Y = -85;

  Wordlist();
  ~Wordlist() override;

  // Removes the glow of every row's picture button.
  void removeGlow();
  void unload();

  // One word list exists at a time: its atlas, picture view and listed kind.
  static engine::TextureAtlasPtr frameAtlas;
  static engine::ImagePtr imgExample;
  static std::string unitType;

  // The number of the row last operated on (0 at first), and whether a show or hide
  // button is passing over the rows.
  int currentItem = 0;
  bool showAll = false;

  bool isBuilt() const { return _built; }
  const std::vector<WordlistItemPtr>& rows() const { return _rows; }
  const MyScrollPanePtr& pane() const { return _pane; }
  const std::shared_ptr<engine::Button>& showEnglishButton() const { return _showEnglish; }
  const std::shared_ptr<engine::Button>& hideEnglishButton() const { return _hideEnglish; }
  const std::shared_ptr<engine::Button>& showGreekButton() const { return _showGreek; }
  const std::shared_ptr<engine::Button>& hideGreekButton() const { return _hideGreek; }
  const std::shared_ptr<engine::Button>& closeButton() const { return _close; }

  // What the rows use: leaving the current row (an operation of row `number` begins),
  // the empty view, and the addresses of the recordings and the page's position.
  void leaveRow(int number);
  void emptyView();
  std::string recordingPath(const std::string& fileName) const;
  const UnitType& pageUnitType() const { return _pageUnitType; }
  int pageUnitNo() const { return _pageUnitNo; }

  std::string className() const override { return "Wordlist"; }

 private:
  void build();
  std::shared_ptr<engine::Button> makeButton(const std::string& texture, double x, double y);
  void showHidePressed(bool english, bool show);
  void closePressed();

  engine::AssetManagerPtr _assets;
  bool _built = false;
  bool _unloaded = false;
  UnitType _pageUnitType;
  int _pageUnitNo = 0;
  engine::ImagePtr _frame;
  engine::ImagePtr _view;
  engine::TextureAtlasPtr _atlas;
  std::shared_ptr<engine::Button> _showEnglish, _hideEnglish, _showGreek, _hideGreek, _close;
  MyScrollPanePtr _pane;
  std::vector<WordlistItemPtr> _rows;
};

}  // namespace ebook
