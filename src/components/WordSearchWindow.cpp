/*
 * Runs a vocabulary browser whose display tree is put together in build(), once the asset queue
 * reports completion, and taken down in unload(). The tab, letter and search handlers clear the
 * details and the list through initBackgroundSprite() and initClickableSprite(), then add the
 * matching shared rows to _container. A touch on a row passes through rowTouched(), which tells a
 * tap from a drag, to chooseRow(), which sets the texts, the picture and the recordings that
 * playRecording() plays. The rows outlive the window, so unload() has to undo the handlers and the
 * colour it gave them.
 */
#include "components/WordSearchWindow.hpp"

#include <cctype>
#include <cmath>

#include "Constants.hpp"
#include "base/Guard.hpp"
#include "components/EmbeddedDocuments.hpp"
#include "components/FilterByLesson.hpp"
#include "components/LessonSelector.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordSearchWindowAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

// These three are shared by all windows and set by build(), so they describe the window built
// last. unload() clears the two pointers only while they still name its own objects.
nlohmann::json WordSearchWindow::byLessonParams;
std::shared_ptr<FilterByLesson> WordSearchWindow::sprLesson;
engine::ImagePtr WordSearchWindow::wsImage;

namespace {
using A = WordSearchWindowAssets;
constexpr const char* ROW_KEY = "WordSearchWindow.row";
// A touch on a row that moved further than this scrolled the list instead of choosing.
constexpr double kTapSlop = 12;
// The order must match the Tab enum, because build() casts the index to a Tab. Index 2 is
// "letter", which becomes LETTER and takes its faces from "filter_letter_active" and
// "filter_letter_pressed".
const char* const kTabKeys[] = {"all", "lesson", "letter", "search"};

// Runs fn when a touch ends on o. The listener keeps a plain pointer to o, because a shared one
// held by o's own listener would keep the object alive for ever.
void onTouchEnded(engine::DisplayObject& o, std::function<void()> fn) {
  engine::DisplayObject* target = &o;
  o.addEventListener(engine::TouchEvent::TOUCH, [target, fn](engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (t && t->getTouch(target, engine::TouchPhase::Ended)) fn();
  });
}

// The text wraps at WORD_WIDTH and the field grows downwards from its first height of 24, which is
// why chooseRow() can read the height to place what stands below.
engine::TextFieldPtr wordField(std::uint32_t colour, bool bold) {
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 20;
  f.bold = bold;
  f.color = colour;
  f.hAlign = engine::HAlign::Left;
  f.vAlign = engine::VAlign::Top;
  auto t = engine::TextField::create(A::WORD_WIDTH, 24, "", f);
  t->setWordWrap(true);
  t->setAutoSize(engine::AutoSize::Vertical);
  t->setTouchable(false);
  return t;
}

// The size is set again after the texture, so the view measures VIEW_WIDTH by VIEW_HEIGHT whatever
// the texture's own size. With no view or no texture nothing changes.
void showInView(const engine::ImagePtr& view, const engine::TexturePtr& t) {
  if (!view || !t) return;
  view->setTexture(t);
  view->setWidth(A::VIEW_WIDTH);
  view->setHeight(A::VIEW_HEIGHT);
}
}  // namespace

std::string_view WordSearchWindow::ByLessonParams() { return EmbeddedDocuments::get(EmbeddedDocuments::LESSONS); }

// Characters are sorted one by one, not split at a position: "a1b2" would give "ab" and "12", and
// an empty key gives two empty strings.
std::pair<std::string, std::string> WordSearchWindow::getUnitAndNumber(const std::string& key) {
  std::pair<std::string, std::string> out;
  for (char c : key) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    if (std::isdigit(static_cast<unsigned char>(c))) out.second += c;
    else out.first += c;
  }
  return out;
}

std::string WordSearchWindow::recordingPath(const std::string& fileName, const std::string& kind, const std::string& number) {
  return "assets/wordlist/audio/" + kind + "/" + number + "/" + fileName + ".mp3";
}

std::shared_ptr<WordSearchWindow> WordSearchWindow::create() { return std::make_shared<WordSearchWindow>(); }

// Only starts the loading; the display objects come later in build(). That method needs a shared
// pointer to the window, so windows are to be made through create().
WordSearchWindow::WordSearchWindow() {
  engine::trace("wordsearch screen entered.");
  setName(NAME);
  _assets = engine::AssetManager::create(ScreenContext::scaleFactor(), ScreenContext::useMipMaps());
  _assets->verbose = true;
  A::atlas().addTo(*_assets, A::ATLAS);
  // The manager belongs to the window: once the window is gone no callback comes.
  _assets->loadQueue([this](double ratio) {
    // Ratios below 1 are only progress. The _unloaded test covers a window closed while its
    // pictures were still loading.
    if (ratio >= 1 && !_unloaded) build();
  });
}

WordSearchWindow::~WordSearchWindow() = default;

// Gives null before build() has fetched the atlas and after unload() has dropped it.
engine::TexturePtr WordSearchWindow::texture(const std::string& name) const {
  return _atlas ? _atlas->getTexture(name) : nullptr;
}

// Adds an image to parent, or returns null and adds nothing when the atlas has no such texture.
// Members set from it can therefore be null and are tested before use.
engine::ImagePtr WordSearchWindow::picture(const std::string& name, double x, double y,
                                           engine::DisplayObjectContainer& parent) {
  auto t = texture(name);
  if (!t) return nullptr;
  auto img = engine::Image::create(t);
  img->setName("wordsearch_" + name);
  img->setPosition(x, y);
  parent.addChild(img);
  return img;
}

void WordSearchWindow::build() {
  if (_built || _unloaded) return;
  _atlas = _assets->getTextureAtlas(A::ATLAS);
  // Without an atlas _built stays false, so activateTab() and rowTouched() go on doing nothing.
  if (!_atlas) return;
  _built = true;
  auto me = std::static_pointer_cast<WordSearchWindow>(self());

  // Children are added from back to front: the background comes first and the lesson pop-up last,
  // so that it covers the rest.
  _background = picture("background", 0, 0, *this);
  _filterLine = picture("filter_line", A::RULE_X, A::FILTER_LINE_Y, *this);
  _lessonLine = picture("lesson_line", A::RULE_X, A::LESSON_LINE_Y, *this);
  _word = wordField(0x000000, true);
  _word->setPosition(A::WORD_X, A::WORD_Y);
  addChild(_word);
  _translation = wordField(0x018CC5, false);
  _translation->setPosition(A::WORD_X, A::WORD_Y + 60);
  addChild(_translation);
  for (int i = 0; i < 4; ++i) {
    const std::string key = kTabKeys[i];
    auto tab = MyButton::create(texture("filter_" + key + "_active"), "", texture("filter_" + key + "_pressed"));
    if (!tab) continue;
    tab->setName("wordsearch_tab_" + key);
    tab->setPosition(A::TAB_X + i * A::TAB_STEP, A::TAB_Y);
    MyButton* raw = tab.get();
    const Tab which = static_cast<Tab>(i);
    tab->addEventListener(engine::TouchEvent::TOUCH, [this, raw, which](engine::Event& e) {
      auto* t = dynamic_cast<engine::TouchEvent*>(&e);
      // _tabsReact is false until the first activateTab() has finished and again during each later
      // switch, so a touch arriving in between is ignored.
      if (t && t->getTouch(raw, engine::TouchPhase::Ended) && _tabsReact) activateTab(which);
    });
    addChild(tab);
    _tabs.push_back(tab);
  }
  _view = picture("transparent", A::VIEW_X, A::VIEW_Y, *this);
  if (_view) {
    _view->setWidth(A::VIEW_WIDTH);
    _view->setHeight(A::VIEW_HEIGHT);
    _view->setSmoothing(true);
  }
  // A second reference to the picture view, reachable without the window; unload() has to drop it
  // too.
  wsImage = _view;
  _exit = picture("exit", A::EXIT_X, A::EXIT_Y, *this);
  if (_exit) {
    _exit->setUseHandCursor(true);
    onTouchEnded(*_exit, [this] { exitClicked(); });
  }

  // The search panel.
  _searchPanel = std::make_shared<engine::Sprite>();
  _searchPanel->setName("wordsearch_searchPanel");
  addChild(_searchPanel);
  _searchBg = picture("search_bg", A::SEARCH_X, A::SEARCH_Y, *_searchPanel);
  engine::TextFormat inputFormat;
  inputFormat.font = "JuniorMyriadFont";
  inputFormat.size = 24;
  inputFormat.bold = true;
  inputFormat.color = 0x333333;
  inputFormat.hAlign = engine::HAlign::Left;
  _input = engine::TextInput::create(A::INPUT_WIDTH, A::INPUT_HEIGHT, inputFormat);
  _input->setName("wordsearch_input");
  _input->setMaxChars(MAX_CHARS);
  // Half the difference of the two heights centres the input vertically in its box: a box of 40
  // and an input of 30 would leave 5 above and below.
  _input->setPosition(A::SEARCH_X + 10, A::SEARCH_Y + (A::SEARCH_HEIGHT - A::INPUT_HEIGHT) / 2);
  _searchPanel->addChild(_input);

  // The "all" panel.
  _allPanel = std::make_shared<engine::Sprite>();
  _allPanel->setName("wordsearch_allPanel");
  addChild(_allPanel);
  engine::TextFormat allFormat;
  allFormat.font = "Verdana";
  allFormat.size = 23;
  allFormat.bold = true;
  allFormat.color = 0x3399CC;
  allFormat.hAlign = engine::HAlign::Left;
  _allCaption = engine::TextField::create(300, A::GROUP_HEIGHT, "All", allFormat);
  _allCaption->setPosition(A::RULE_X + 4, A::PANEL_Y);
  _allCaption->setTouchable(false);
  _allPanel->addChild(_allCaption);

  // The letter panel: a button over every letter of the alphabet but x.
  _letterPanel = std::make_shared<engine::Sprite>();
  _letterPanel->setName("wordsearch_letterPanel");
  addChild(_letterPanel);
  _lettersPicture = picture("letters", A::LETTERS_X, A::LETTERS_Y, *_letterPanel);
  // The position comes from the letter, not from a running count, so the gap for x remains and y
  // sits at 24 widths, over its drawn letter, although it is entry 23 of _letters.
  for (char c = 'a'; c <= 'z'; ++c) {
    if (c == 'x') continue;
    // The buttons are transparent images stretched over the cells of the "letters" picture; they
    // only catch touches.
    auto b = engine::Image::create(texture("transparent"));
    b->setName(std::string(1, c));
    b->setPosition(A::LETTERS_X + (c - 'a') * A::LETTER_WIDTH, A::LETTERS_Y);
    b->setWidth(A::LETTER_WIDTH);
    b->setHeight(A::LETTERS_HEIGHT);
    b->setUseHandCursor(true);
    onTouchEnded(*b, [this, c] { letterClicked(c); });
    _letterPanel->addChild(b);
    _letters.push_back(b);
  }

  // The lesson panel.
  byLessonParams = Tools::getObjectFromJSON(std::string(ByLessonParams()));
  _lessonPanel = std::make_shared<FilterByLesson>(me, byLessonParams);
  sprLesson = _lessonPanel;
  addChild(_lessonPanel);

  // The list panel.
  _listPanel = std::make_shared<engine::Sprite>();
  _listPanel->setName("wordsearch_listPanel");
  addChild(_listPanel);
  _container = std::make_shared<MyScrollPane>(A::LIST_X, A::LIST_Y, A::LIST_WIDTH, A::LIST_HEIGHT, true, 0);
  _container->setIsScrollable(true);
  _listPanel->addChild(_container);
  _sound1 = picture("audio", A::SOUND_X, A::WORD_Y - 6, *_listPanel);
  _sound2 = picture("audio", A::SOUND_X, A::WORD_Y + 54, *_listPanel);
  // The numbers 1 and 2 are the ones playRecording() takes: 1 for the word's recording and 2 for
  // the example's. Both buttons stay hidden until chooseRow() finds a file for them.
  for (int which : {1, 2}) {
    auto& b = which == 1 ? _sound1 : _sound2;
    if (!b) continue;
    b->setUseHandCursor(true);
    b->setVisible(false);
    onTouchEnded(*b, [this, which] { playRecording(which); });
  }
  _lessonPanel->init();
  initClickableSprite();

  _popup = std::make_shared<LessonSelector>(texture(A::selectorName(1)), texture("transparent"));
  // The pop-up only reports the key of the lesson touched; the lesson panel acts on it. The test
  // covers a call after unload() has released the panel.
  _popup->onLesson = [this](const std::string& key) {
    if (_lessonPanel) _lessonPanel->lessonClicked(key);
  };
  _popup->setVisible(false);
  addChild(_popup);

  // Binding replaces a row's earlier handler, so the rows answer to the window built last. The
  // plain row pointer is sound because the handler is stored in that same row.
  for (const auto& row : WordSearchData::buttonsArray()) {
    if (!row) continue;
    WordSearchScrollButton* raw = row.get();
    row->setOnClickFunction([this, raw](engine::TouchEvent& e) { rowTouched(*raw, e); });
  }
  // Has to come last: it uses the panels, the list and the input made above, and it is what first
  // lets the tabs react.
  activateTab(ALL);
}

// The null tests let this run on a window that is only partly built or already closed.
void WordSearchWindow::initBackgroundSprite() {
  if (_word) _word->setText("");
  if (_translation) _translation->setText("");
  if (_atlas) showInView(_view, texture("transparent"));
}

void WordSearchWindow::initClickableSprite() {
  if (_container) _container->removeContent();
  if (_sound1) _sound1->setVisible(false);
  if (_sound2) _sound2->setVisible(false);
  // _chosen is a weak reference, so a row that no longer exists is simply passed over. The colour
  // must be undone here because the same row object will be shown again in other lists.
  if (auto row = _chosen.lock()) row->setColor(0x000000);
  _chosen.reset();
  if (_container) _container->setScrollValue(0);
}

// First brings the window to a neutral state, whatever tab was open, then shows the panel of the
// new one. Activating the open tab again therefore resets it.
void WordSearchWindow::activateTab(Tab tab) {
  if (_unloaded || !_built) return;
  _tabsReact = false;
  if (_input) {
    // The listener goes before the text is emptied; otherwise that change could call
    // searchChanged() in the middle of the switch. Its name is the key by which it was added.
    _input->removeEventListener(engine::Event::CHANGE, "WordSearchWindow.search");
    _input->setText("");
    _input->clearFocus();
    _input->setEditable(false);
    _input->setEnabled(false);
  }
  initBackgroundSprite();
  initClickableSprite();
  if (_popup) _popup->setVisible(false);
  for (auto& t : _tabs) t->setPressed(false);
  for (auto* panel : {&_allPanel, &_letterPanel, &_searchPanel})
    if (*panel) (*panel)->setVisible(false);
  if (_lessonPanel) _lessonPanel->setVisible(false);
  _activeTab = tab;
  // ALL and SEARCH start with the full list, as an empty search matches every row. LETTER and
  // LESSON start with an empty one, which fills once a letter or lesson is chosen.
  switch (tab) {
    case ALL:
      _allPanel->setVisible(true);
      for (const auto& row : WordSearchData::buttonsArray()) _container->addToContainer(row);
      break;
    case LETTER:
      _letterPanel->setVisible(true);
      break;
    case SEARCH:
      _searchPanel->setVisible(true);
      for (const auto& row : WordSearchData::buttonsArray()) _container->addToContainer(row);
      _input->setEditable(true);
      _input->setEnabled(true);
      _input->addEventListener(engine::Event::CHANGE, "WordSearchWindow.search", [this](engine::Event&) { searchChanged(); });
      break;
    case LESSON:
      _lessonPanel->setVisible(true);
      break;
  }
  // The size test keeps the index in range when a tab's button could not be made in build().
  if (static_cast<std::size_t>(tab) < _tabs.size()) _tabs[static_cast<std::size_t>(tab)]->setPressed(true);
  _tabsReact = true;
}

// Lists the rows whose definition() begins with the letter in either case, so 'b' finds both "Bag"
// and "bag". Rows with an empty definition are left out.
void WordSearchWindow::letterClicked(char letter) {
  if (_unloaded) return;
  engine::trace("Letter ", letter, " Clicked");
  initBackgroundSprite();
  initClickableSprite();
  for (const auto& row : WordSearchData::buttonsArray()) {
    const std::string& plain = row->item()->definition();
    if (!plain.empty() && WordSearchData::lowerCase(plain.substr(0, 1)) == std::string(1, letter))
      _container->addToContainer(row);
  }
}

void WordSearchWindow::searchChanged() {
  if (_unloaded || !_input) return;
  std::string typed = _input->text();
  // The word data writes its apostrophes as U+2019; a typed one becomes that too (the
  // change it makes brings this handler back with the new text).
  if (typed.find('\'') != std::string::npos) {
    // The replacement holds no plain apostrophe, so the repeated call gets past this test and the
    // exchange cannot go round in circles.
    _input->setText(Tools::replace(typed, "'", "\xE2\x80\x99"));
    return;
  }
  initBackgroundSprite();
  initClickableSprite();
  const std::string text = WordSearchData::lowerCase(typed);
  for (const auto& row : WordSearchData::buttonsArray()) {
    // rfind with position 0 looks at the start only: "ca" finds "cat" but not "scar". Both sides
    // are in lower case, so the case typed does not matter.
    if (text.empty() || WordSearchData::lowerCase(row->item()->definition()).rfind(text, 0) == 0)
      _container->addToContainer(row);
  }
}

// Remembers where a press began and decides at its end. A move of 9 by 9 is about 12.7 long, over
// kTapSlop, and counts as a drag; 8 by 8 is about 11.3 and chooses the row.
void WordSearchWindow::rowTouched(WordSearchScrollButton& row, engine::TouchEvent& e) {
  if (_unloaded || !_built) return;
  if (const engine::Touch* t = e.getTouch(&row, engine::TouchPhase::Began)) {
    // The pointer serves only for comparison and is never followed, so it need not keep the row
    // alive.
    _pressedRow = &row;
    _pressedAt = {t->globalX, t->globalY};
    return;
  }
  const engine::Touch* t = e.getTouch(&row, engine::TouchPhase::Ended);
  if (!t) return;
  const bool dragged = _pressedRow == &row && std::hypot(t->globalX - _pressedAt.x, t->globalY - _pressedAt.y) > kTapSlop;
  _pressedRow = nullptr;
  if (!dragged) chooseRow(row);
}

void WordSearchWindow::chooseRow(WordSearchScrollButton& row) {
  // A failing step ends the choice; what it did before stays done.
  guarded("WordSearchWindow chooseRow", [&] {
    const auto item = row.item();
    if (!item) return;
    engine::trace(item->data());
    // The old row turns black before the new one is coloured. In the other order, choosing the
    // same row twice would leave it black.
    if (auto before = _chosen.lock()) before->setColor(0x000000);
    initBackgroundSprite();
    _chosen = std::static_pointer_cast<WordSearchScrollButton>(row.shared_from_this());
    row.setColor(CHOSEN_COLOUR);
    _word->setText(item->word());
    _translation->setText(item->translation());
    // The word is set first because its height decides this position. A word 24 high counts as 30
    // and puts the translation 44 below WORD_Y; one 50 high puts it 64 below.
    _translation->setY(A::WORD_Y + std::max(30.0, _word->height()) + 14);
    // Keeps the button 6 above its text, the same offset build() uses with 54 and 60.
    if (_sound2) _sound2->setY(_translation->y() - 6);
    _sound1->setVisible(false);
    _sound2->setVisible(false);
    // Plain names, not a structured binding: lambdas capture those from C++20 on only,
    // which the fuzz build's clang does not take yet.
    const auto unitAndNumber = getUnitAndNumber(item->unit());
    const auto& kind = unitAndNumber.first;
    const auto& number = unitAndNumber.second;
    // Loads one recording and shows its button. An empty name or a missing file leaves the slot
    // empty and the button hidden, which is an ordinary case and not a failure.
    auto prepare = [&](const std::string& file, engine::SoundPtr& slot, const engine::ImagePtr& button) {
      if (file.empty()) return;
      if (_channel) _channel->stop();
      const std::string relative = recordingPath(file, kind, number);
      const std::string path = Tools::append2AppURL(relative);
      if (!engine::Host::instance().fileExists(path)) {
        engine::trace("WordSearchWindow, no recording ", relative);
        return;
      }
      if (slot) slot->close();
      slot = engine::Sound::fromFile(path);
      if (button) button->setVisible(true);
    };
    // Both slots are emptied before loading, so a row without recordings cannot play those of the
    // row chosen before.
    if (_recording1) _recording1->close();
    if (_recording2) _recording2->close();
    _recording1.reset();
    _recording2.reset();
    prepare(item->sound(), _recording1, _sound1);
    prepare(item->example(), _recording2, _sound2);
    // A row without a picture keeps the transparent one that initBackgroundSprite() has just put
    // in the view.
    if (!item->image().empty()) WordSearchAssets::setTexture(_view, item->image(), kind, number);
  }, silently);
}

// The two buttons share one channel, so starting a recording stops the other, and touching the
// same button again starts it from a fresh play().
void WordSearchWindow::playRecording(int which) {
  if (_unloaded) return;
  const auto& sound = which == 1 ? _recording1 : _recording2;
  if (_channel) _channel->stop();
  if (sound) _channel = sound->play();
}

void WordSearchWindow::exitClicked() {
  if (_unloaded) return;
  engine::trace("Exit Button Clicked");
  // The window may be destroyed when this returns, so nothing after it may touch a member; the
  // state change below uses only static calls.
  unload();
  ScreenContext::setState(Constants::BOOK);
}

void WordSearchWindow::unload() {
  if (_unloaded) return;
  // Set before anything is released, so that handlers called during the teardown return at once
  // and a second unload() does nothing.
  _unloaded = true;
  // Holds the window until this method ends, since clearing the book container's pointer at the
  // bottom may drop its last other owner. It is null when no shared pointer owns the window.
  auto keep = weak_from_this().lock();
  guarded("WordSearchWindow unload", [&] {
    if (_channel) _channel->stop();
    _channel.reset();
    for (auto* s : {&_recording1, &_recording2}) {
      if (*s) (*s)->close();
      s->reset();
    }
    WordSearchAssets::unload();
    if (_input) _input->removeEventListeners();
    Dispose::image(_lettersPicture, false);
    Dispose::image(_searchBg, false);
    Dispose::displayObj(_allCaption);
    for (auto& b : _letters) Dispose::image(b, false);
    _letters.clear();
    Dispose::displayObj(_input);
    for (auto* panel : {&_allPanel, &_letterPanel, &_searchPanel}) {
      Dispose::sprite(*panel);
      panel->reset();
    }
    if (_lessonPanel) _lessonPanel->unload();
    // Compared before _lessonPanel is reset, or the test would be against null. A panel that
    // belongs to another window stays in place.
    if (sprLesson == _lessonPanel) sprLesson.reset();
    _lessonPanel.reset();
    Dispose::image(_sound1, false);
    Dispose::image(_sound2, false);
    // The rows go back to the word data, uncoloured and without this window's handler.
    if (auto row = _chosen.lock()) row->setColor(0x000000);
    _chosen.reset();
    if (_container) _container->unload(false);
    _container.reset();
    // The handlers hold a plain pointer to this window, so a row left bound would call into a
    // destroyed object at its next touch.
    for (const auto& row : WordSearchData::buttonsArray())
      if (row) row->setOnClickFunction(nullptr);
    Dispose::sprite(_listPanel);
    _listPanel.reset();
    if (_popup) _popup->unload();
    _popup.reset();
    if (wsImage == _view) wsImage.reset();
    for (auto* img : {&_background, &_view, &_filterLine, &_lessonLine, &_exit}) {
      Dispose::image(*img, false);
      img->reset();
    }
    Dispose::displayObj(_word);
    Dispose::displayObj(_translation);
    for (auto& t : _tabs) Dispose::myButton(t);
    _tabs.clear();
    // The atlas and then the asset manager follow the images and buttons that draw from their
    // textures.
    Dispose::atlas(_atlas);
    _atlas.reset();
    Dispose::assets(_assets);
    _assets.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ", unload error");
  });
  // The comparison with this leaves alone a different window that the book container may hold by
  // now.
  if (auto* home = ScreenContext::home())
    if (home->bookContainer && home->bookContainer->wordSearch.get() == this) home->bookContainer->wordSearch.reset();
}

}  // namespace ebook
