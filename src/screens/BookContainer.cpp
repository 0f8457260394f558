/*
 * Builds the book menu, brings its buttons in and routes their touches. create runs init, which
 * reads the book's table and starts loading; addToStage then places the background and unit
 * buttons and starts the first sequence, whose end starts the second with the work buttons, whose
 * end attaches the touch handlers. A touched button is identified by its name alone, and the
 * number in it picks a window, the sibling program or a section screen. The callbacks hold the
 * menu weakly and check _unloaded, which unload sets before it releases anything.
 */
#include "screens/BookContainer.hpp"

#include <algorithm>
#include <exception>

#include "Application.hpp"
#include "Constants.hpp"
#include "base/Guard.hpp"
#include "components/FlashCardsWindow.hpp"
#include "components/WordSearchWindow.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "controls/TopBar.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/MenuButtonTouch.hpp"
#include "screens/ScreenContext.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/SectionLoader.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
// Empty pieces are kept, so the number stays at its fixed place in the name.
std::vector<std::string> splitName(const std::string& s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = s.find('_', start);
    parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return parts;
}

bool listed(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }
}  // namespace

std::string BookContainer::folderFor(int bookNo) {
  return "assets/books/book" + std::to_string(bookNo) + "/" + FOLDER_NAME;
}

BookContainer::BookContainer(int num, bool onTopShapeVisible) : _num(num), _onTopShapeVisible(onTopShapeVisible) {
  setName(className());
}

std::shared_ptr<BookContainer> BookContainer::create(int num, bool onTopShapeVisible) {
  auto b = std::make_shared<BookContainer>(num, onTopShapeVisible);
  // This runs outside the constructor because shared ownership of the object exists only once
  // make_shared has returned.
  b->init();
  return b;
}

void BookContainer::init() {
  const int num = _num;
  getBookParameters(num);
  ScreenContext::setState(Constants::BOOK);
  setPosition(0, 0);
  // Home's book number, when there is a home, chooses the folder, while num chooses the table.
  // With num 2 and home at book 3, table 2 is used with assets/books/book3/book_menu.
  int bookNo = ScreenContext::home() ? ScreenContext::home()->bookNo : num;
  // The book menu keeps its loader hidden whatever its table says: the menu appears
  // under the top bar as soon as it is ready, and the white cover is enough meanwhile.
  beginLoading(folderFor(bookNo), false, true, _onTopShapeVisible);
}

void BookContainer::getBookParameters(int num) {
  BookParameters p = BookContainerParams::getParameters(num);
  _delayTimer = p.delayTimer;
  _delayTween = p.delayTween;
  _unitButtons.clear();
  // The positions decide how many buttons there are: a position without a link gets an empty one,
  // and surplus links are ignored. The picture stays null until makeButtons. The work buttons
  // follow the same rule.
  for (std::size_t i = 0; i < p.unitButtonsXY.size(); ++i)
    _unitButtons.push_back({nullptr, p.unitButtonsXY[i], i < p.unitButtonsLinks.size() ? p.unitButtonsLinks[i] : ""});
  _inactiveUnitButtons = p.inactiveUnitButtons;
  _workButtons.clear();
  for (std::size_t i = 0; i < p.workButtonsXY.size(); ++i)
    _workButtons.push_back({nullptr, p.workButtonsXY[i], i < p.workButtonsLinks.size() ? p.workButtonsLinks[i] : ""});
  _inactiveWorkButtons = p.inactiveWorkButtons;
  unitTitles = p.unitTitles;
  unitDetails = p.unitDetails;
}

void BookContainer::addToStage() {
  if (auto* home = ScreenContext::home()) home->setVisible(true);
  if (auto* bar = ScreenContext::topBar()) bar->setVisible(true);
  _atlas = _assets->getTextureAtlas(ATLAS);
  // The menu is the way into the book: without its pictures the screen would be empty.
  if (!_atlas) problem(ATLAS, ".xml");
  // problem only reports, and building goes on. Without the atlas, makeButtons still tries to find
  // each picture as a texture of its own.
  if (!quietTexture(BACKGROUND)) problem(BACKGROUND, ".png");
  addBackground(quietTexture(BACKGROUND), BACKGROUND);
  makeButtons(_unitButtons, true);
  std::vector<engine::DisplayObjectPtr> unitImages;
  for (auto& r : _unitButtons)
    if (r.image) unitImages.push_back(r.image);
  // A strong pointer in the callbacks would keep the menu alive for as long as a sequence holds
  // them. The _unloaded check is needed as well, since others may still own a menu that has been
  // unloaded.
  std::weak_ptr<BookContainer> weak = std::static_pointer_cast<BookContainer>(self());
  _sequence.start(unitImages, _delayTimer, _delayTween, [weak] {
    auto s = weak.lock();
    if (!s || s->_unloaded) return;
    // The work buttons are created only now, so until the unit sequence ends their records have no
    // picture.
    s->makeButtons(s->_workButtons, false);
    std::vector<engine::DisplayObjectPtr> extra;
    for (auto& r : s->_workButtons)
      if (r.image) extra.push_back(r.image);
    s->_sequence.start(extra, s->_delayTimer, s->_delayTween, [weak] {
      auto b = weak.lock();
      if (!b || b->_unloaded) return;
      // Handlers are attached to both groups in the same step, just before _active is set, so
      // isActive never reports a half-connected menu.
      b->activate(b->_unitButtons, b->_inactiveUnitButtons);
      b->activate(b->_workButtons, b->_inactiveWorkButtons);
      b->_active = true;
      b->releaseLoader();
      ScreenContext::handleNaviBar();
    });
  });
}

void BookContainer::makeButtons(std::vector<ButtonRecord>& records, bool trilinear) {
  for (auto& r : records) {
    // The name doubles as the message to buttonTouched: a link "unit_5" gives "book_unit_5", whose
    // third piece is the section number. Changing the prefix or its underscore would shift that
    // piece.
    std::string name = BUTTON_PREFIX + r.link;
    engine::TexturePtr t = _atlas ? _atlas->getTexture(name) : nullptr;
    if (!t) t = quietTexture(name);
    if (!t) {
      engine::trace(className(), ", missing button picture ", name);
      // The record stays in the list without a picture, because activate matches the inactive
      // numbers by position; removing it would shift the buttons after it.
      problem(ATLAS, ".xml");
      continue;
    }
    r.image = engine::Image::create(t);
    r.image->setName(name);
    // Unit buttons get smoothing in any case; work buttons keep what the new image already has.
    r.image->setSmoothing(trilinear || r.image->smoothing());
    r.image->alignPivotCenter();
    r.image->setPosition(r.xy.x, r.xy.y);
    r.image->setAlpha(0);
    insertButton(r.image);
  }
}

void BookContainer::problem(const std::string& name, const std::string& extension) {
  // The same choice of number as in init, so the message names the folder that was really loaded.
  int bookNo = ScreenContext::home() ? ScreenContext::home()->bookNo : _num;
  std::string folder = Application::applicationDirectory + "/" + folderFor(bookNo);
  AssetProblemScreen::show(AssetProblemScreen::blame(*_assets, folder, name, extension));
}

void BookContainer::activate(std::vector<ButtonRecord>& records, const std::vector<int>& inactive) {
  std::weak_ptr<BookContainer> weak = std::static_pointer_cast<BookContainer>(self());
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto& r = records[i];
    if (!r.image) continue;
    // The handler is given the button and passes on only its name, so no record index has to stay
    // valid in the callback.
    MenuButtonTouch::activate(r.image, [weak](engine::DisplayObject& button) {
      if (auto s = weak.lock()) s->buttonTouched(button.name());
    });
    // The inactive lists count from 1: a 3 there means records[2]. The button is activated first
    // and then switched off.
    if (listed(inactive, static_cast<int>(i) + 1)) MenuButtonTouch::deactivate(*r.image);
  }
}

void BookContainer::buttonTouched(const std::string& name) {
  if (_unloaded) return;
  auto parts = splitName(name);
  // A name with fewer than three pieces has no number and is ignored.
  if (parts.size() < 3) return;
  int number = 0;
  try {
    // std::stoi reads leading digits, so "12a" gives 12. It throws when there are none or the
    // number does not fit an int, and both cases end the touch quietly.
    number = std::stoi(parts[2]);
  } catch (const std::exception&) {
    return;
  }
  switch (number) {
    case FLASH_CARDS:
      openFlashCards();
      return;
    case WORD_SEARCH:
      openWordSearch();
      return;
    case SIBLING_APP:
      startSibling();
      return;
    default:
      engine::trace("Book, ", parts[1], " ", number, " Clicked");
      Tools::playButtonSound();
      loadSection(number);
  }
}

void BookContainer::openFlashCards() {
  engine::trace("--FLASH CARD CLICKED--");
  // The pointer itself marks the window as open: while it is set, another touch adds no second
  // window. openWordSearch does the same.
  if (flashCards) return;
  flashCards = FlashCardsWindow::create();
  addChild(flashCards);
}

void BookContainer::openWordSearch() {
  engine::trace("--WORD SEARCH CLICKED--");
  if (wordSearch) return;
  // The state changes only after the check above, so a repeated touch leaves it alone.
  ScreenContext::setState(Constants::BOOK_WORDSEARCH);
  wordSearch = WordSearchWindow::create();
  addChild(wordSearch);
}

std::string BookContainer::siblingProgram(const std::string& osCode) {
  if (osCode == "WIN") return "Quillabo.app/Contents/Resources/Quillabo.exe";
  if (osCode == "MAC") return "Quillabo.app/Contents/MacOS/Quillabo";
  return {};
}

void BookContainer::startSibling() {
  std::string program = siblingProgram(Tools::getOS());
  engine::trace("Book, sibling application: ", program.empty() ? "none on this system" : program);
  if (program.empty()) return;
  std::string path = Application::applicationDirectory + "/" + program;
  auto& host = engine::Host::instance();
  // The program file is ours to start; it gets no arguments and nobody waits for it.
  if (host.fileExists(path)) host.startProgram(path, {});
}

void BookContainer::loadSection(int num, bool onTopShapeVisible) {
  // The number is recorded before the loader runs, so whatever the loader starts can already read
  // it. Without a home the section is still loaded.
  if (auto* home = ScreenContext::home()) home->sectionNo = num;
  SectionLoader::load(*this, num, onTopShapeVisible);
}

void BookContainer::unload() {
  if (_unloaded) return;
  // Set before anything is released, so a second call returns at once and late touches or sequence
  // callbacks find the menu closed.
  _unloaded = true;
  // The sequences hold the button pictures, so they are stopped before those are disposed of.
  _sequence.cancel();
  guarded("BookContainer unload", [&] {
    if (sectionContainer) {
      // The open section screen goes first, under a guard and error handler of its own, apart from
      // the menu's own release.
      guarded("BookContainer unload of its open child", [&] {
        sectionContainer->unload();
      }, silently);
    }
    releaseLoader();
    if (_atlas) {
      _atlas.reset();
    }
    releaseBackground();
    releaseCover();
    // Both lists are cleared of pictures before releaseAssets lets go of the assets their textures
    // came from. The records keep their positions and links.
    for (auto* list : {&_unitButtons, &_workButtons})
      for (auto& r : *list)
        if (r.image) {
          Dispose::image(r.image, false);
          r.image.reset();
        }
    releaseAssets();
    if (wordSearch) wordSearch->unload();
    if (flashCards) flashCards->unload();
    // This comes last, after the steps that still use the menu's members.
    releaseSelf();
  }, [&] {
    traceUnloadError();
  });
}

}  // namespace ebook
