/*
 * Loads the overlay's atlas and then builds the list once: the current page decides whether there
 * is one, and each matching word becomes a row in the scroll pane. Rows report to the overlay
 * through leaveRow and currentItem, which is how the picture of one row is cleared when another is
 * used. The static atlas and picture view are what the rows draw with, so the atlas is set before
 * the first row is made. Closing only hides the overlay; unload takes it apart.
 */
#include "components/Wordlist.hpp"

#include <algorithm>

#include "Constants.hpp"
#include "base/Guard.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordlistAssets.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

engine::TextureAtlasPtr Wordlist::frameAtlas;
engine::ImagePtr Wordlist::imgExample;
std::string Wordlist::unitType;

namespace {
using A = WordlistAssets;
}

Wordlist::Wordlist() {
  setName(NAME);
  setY(Y);
  _assets = engine::AssetManager::create(ScreenContext::scaleFactor(), ScreenContext::useMipMaps());
  _assets->verbose = false;
  A::atlas().addTo(*_assets, A::ATLAS);
  // The manager belongs to the overlay: once the overlay is gone no callback comes.
  _assets->loadQueue([this](double ratio) {
    // The callback reports progress, so only a ratio of 1 means that the atlas can be fetched.
    if (ratio >= 1 && !_unloaded) build();
  });
}

Wordlist::~Wordlist() = default;

// Gives null when the atlas lacks the picture, which is why the code that wires and repaints these
// buttons checks for null.
std::shared_ptr<engine::Button> Wordlist::makeButton(const std::string& texture, double x, double y) {
  auto t = _atlas ? _atlas->getTexture(texture) : nullptr;
  if (!t) return nullptr;
  auto b = engine::Button::create(t);
  b->setPosition(x, y);
  b->setUseHandCursor(true);
  addChild(b);
  return b;
}

void Wordlist::build() {
  if (_built || _unloaded) return;
  // Set before the checks that follow, so isBuilt is also true on a page that gets no list, and a
  // second callback changes nothing.
  _built = true;
  if (!_assets->getTextureAtlas(A::ATLAS)) return;
  _atlas = _assets->getTextureAtlas(A::ATLAS);
  frameAtlas = _atlas;

  auto* home = ScreenContext::home();
  NaviBar* bar = ScreenContext::naviBar();
  // Kept as members because the recordings and pictures of the rows are looked up with them long
  // after the build. Without a home screen the number is 0.
  _pageUnitType = home ? home->unitType : UnitType();
  _pageUnitNo = home ? home->unitNo : 0;
  // Leaving here means that the frame, pane, view and buttons stay null and there are no rows.
  if (_pageUnitType != UnitKind::UNIT && _pageUnitType != UnitKind::WORK && _pageUnitType != UnitKind::HELLO) {
    if (bar && bar->naviBar_wordlist) bar->naviBar_wordlist->setState(ButtonState::Disabled);
    return;
  }
  // A work page lists the words of the unit with the same number, while _pageUnitType keeps the
  // page's real kind.
  unitType = _pageUnitType == UnitKind::WORK ? std::string(keyOf(UnitKind::UNIT)) : _pageUnitType.text();
  if (bar && bar->naviBar_wordlist) bar->naviBar_wordlist->setState(ButtonState::Enabled);

  _frame = engine::Image::create(_atlas->getTexture("background"));
  _frame->setName("wordlist_frame");
  _frame->setPosition(A::FRAME_X, A::FRAME_Y);
  addChild(_frame);
  _pane = std::make_shared<MyScrollPane>(A::PANE_X, A::PANE_Y, A::PANE_WIDTH, A::PANE_HEIGHT, true, A::PANE_GAP);
  _pane->setIsScrollable(true);
  addChild(_pane);

  // The English pair stands at 161 and 239, the Greek pair at 476 and 554, each step being the
  // button width of 70 plus the gap of 8.
  const double englishX = A::PANE_X + A::TOGGLE_OFFSET, greekX = A::PANE_X + A::ROW_SOUND2_X + A::TOGGLE_OFFSET;
  const double step = A::TOGGLE_WIDTH + A::TOGGLE_GAP;
  // These first looks must agree with how a new row starts: English shown, Greek hidden.
  _showEnglish = makeButton("show_active", englishX, A::TOGGLE_Y);
  _hideEnglish = makeButton("hide_inactive", englishX + step, A::TOGGLE_Y);
  _showGreek = makeButton("show_inactive", greekX, A::TOGGLE_Y);
  _hideGreek = makeButton("hide_active", greekX + step, A::TOGGLE_Y);
  // Comes to x 953 and y 96, so the button sticks out of the frame's top right corner by 10 points
  // each way.
  _close = makeButton("close", A::FRAME_X + A::FRAME_WIDTH - A::CLOSE_SIZE + 10, A::FRAME_Y - 10);
  auto on = [](const std::shared_ptr<engine::Button>& b, std::function<void()> fn) {
    if (b) b->addEventListener(engine::Event::TRIGGERED, [fn](engine::Event&) { fn(); });
  };
  on(_showEnglish, [this] { showHidePressed(true, true); });
  on(_hideEnglish, [this] { showHidePressed(true, false); });
  on(_showGreek, [this] { showHidePressed(false, true); });
  on(_hideGreek, [this] { showHidePressed(false, false); });
  on(_close, [this] { closePressed(); });

  _view = engine::Image::create(_atlas->getTexture("transparent"));
  _view->setName("wordlist_picture");
  _view->setPosition(A::VIEW_X, A::VIEW_Y);
  // The empty picture is only 4 by 4, so the view is stretched to its full area.
  _view->setWidth(A::VIEW_WIDTH);
  _view->setHeight(A::VIEW_HEIGHT);
  addChild(_view);
  imgExample = _view;

  // Unit 3 gives a key such as "unit3", which must equal the record's unit text exactly.
  const std::string key = unitType + std::to_string(_pageUnitNo);
  std::vector<WordSearchItemPtr> records;
  for (const auto& r : WordSearchData::array())
    if (r && r->unit() == key) records.push_back(r);
  // Stable, so records sharing a number stay in the order of the data.
  std::stable_sort(records.begin(), records.end(),
                   [](const WordSearchItemPtr& a, const WordSearchItemPtr& b) { return a->num() < b->num(); });
  auto me = std::static_pointer_cast<Wordlist>(self());
  for (const auto& r : records) {
    auto row = std::make_shared<WordlistItem>(
        r->num(), WordlistItemData{r->word(), r->translation(), r->sound(), r->image(), r->example()}, me,
        _atlas->getTexture("transparent"));
    // Kept here as well as in the pane, so that glow and show or hide passes can reach the rows
    // directly.
    _rows.push_back(row);
    _pane->addToContainer(row);
  }
  engine::trace("Wordlist, ", _rows.size(), " words of ", key);
}

// Sets the size again along with the texture, so the view returns to its full area whatever it
// showed before.
void Wordlist::emptyView() {
  if (_view && _atlas) {
    _view->setTexture(_atlas->getTexture("transparent"));
    _view->setWidth(A::VIEW_WIDTH);
    _view->setHeight(A::VIEW_HEIGHT);
  }
}

void Wordlist::removeGlow() {
  for (auto& r : _rows)
    if (r) r->removeImageGlow();
}

// Rows must call this before they write currentItem. With row 4 current, a press in row 7 clears
// the picture and all glows, while another press in row 4 leaves them, so that its picture button
// can still tell it is on.
void Wordlist::leaveRow(int number) {
  if (currentItem == number || showAll) return;
  emptyView();
  removeGlow();
}

std::string Wordlist::recordingPath(const std::string& fileName) const {
  // Work pages share the unit folder: file "cat" of work 3 is looked up as
  // assets/wordlist/audio/unit/3/cat.mp3. The other kinds use a folder of their own name.
  if (_pageUnitType == UnitKind::WORK)
    return "assets/wordlist/audio/unit/" + std::to_string(_pageUnitNo) + "/" + fileName + ".mp3";
  return "assets/wordlist/audio/" + _pageUnitType.text() + "/" + std::to_string(_pageUnitNo) + "/" + fileName + ".mp3";
}

// The two buttons of a column act as a pair, and the one matching the present state is drawn
// active. Up and down states both change, so a press does not flash the former look.
void Wordlist::showHidePressed(bool english, bool show) {
  auto& showButton = english ? _showEnglish : _showGreek;
  auto& hideButton = english ? _hideEnglish : _hideGreek;
  auto look = [&](const std::shared_ptr<engine::Button>& b, const char* texture) {
    auto t = _atlas ? _atlas->getTexture(texture) : nullptr;
    if (!b || !t) return;
    b->setUpState(t);
    b->setDownState(t);
  };
  look(showButton, show ? "show_active" : "show_inactive");
  look(hideButton, show ? "hide_inactive" : "hide_active");
  // Marks the pass for leaveRow, which clears nothing meanwhile. Each row writes its number to
  // currentItem, so the last row is the current one afterwards.
  showAll = true;
  for (auto& r : _rows) {
    if (!r) continue;
    if (english) r->showEnglish(show);
    else r->showGreek(show);
  }
  showAll = false;
}

void Wordlist::closePressed() {
  NaviBar* bar = ScreenContext::naviBar();
  if (bar && bar->naviBar_wordlist) bar->naviBar_wordlist->setState(ButtonState::Enabled);
  // The rows stay alive, so the words hidden or shown are the same when the list is opened again.
  setVisible(false);
  if (bar) {
    bar->listenersActive(true, false, true, false);
    // The player's buttons are switched on again only if they had been deactivated.
    if (bar->audioPlayer && bar->audioPlayer->deactivatedBtns()) bar->audioPlayer->enableButtons();
  }
  ToolbarMain::instance().setPageLayerVisible(true);
  ScreenContext::setState(Constants::OBJECT);
}

void Wordlist::unload() {
  if (_unloaded) return;
  _unloaded = true;
  // Gives null instead of throwing when no shared owner is left; otherwise it keeps the overlay
  // alive through its own disposal.
  auto keep = weak_from_this().lock();
  guarded("Wordlist unload", [&] {
    Dispose::image(_frame, false);
    Dispose::image(_view, false);
    // Goes through the addresses of the members, so that reset clears the members and not copies.
    for (auto* b : {&_showEnglish, &_hideEnglish, &_showGreek, &_hideGreek, &_close}) {
      Dispose::button(*b);
      b->reset();
    }
    // The statics are cleared only while they are this overlay's own, so a newer word list that
    // has already set them keeps its view and atlas. The comparison has to come before the members
    // are reset.
    if (imgExample == _view) imgExample.reset();
    if (frameAtlas == _atlas) frameAtlas.reset();
    Dispose::atlas(_atlas);
    _atlas.reset();
    _frame.reset();
    _view.reset();
    WordSearchAssets::unload();
    // The pane goes before _rows is cleared, so the rows still have an owner while it lets go of
    // them.
    if (_pane) _pane->unload(true);
    _pane.reset();
    _rows.clear();
    Dispose::assets(_assets);
    _assets.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
