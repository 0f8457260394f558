/*
 * Shows the home menu or opens a book directly, and turns the navigation position into a screen
 * identifier. init() either loads the home folder, after which the loader's completion calls
 * buildHome(), or goes straight to loadBook(). A tap on a book button and the timer lead to
 * loadBook() as well, which replaces the open book and its navigation bar. The public position
 * fields and state are shared with the other screens and are what getScreenID() reads.
 */
#include "screens/HomeContainer.hpp"

#include "Constants.hpp"
#include "Main.hpp"
#include "base/Guard.hpp"
#include "controls/loader/Loader.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "screens/BookContainer.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

HomeContainer::HomeContainer() : HomeContainer(HomeContainerParams::getParameters()) {}

HomeContainer::HomeContainer(const HomeContainerParams::Record& table) : _table(table) {
  setName("HomeContainer");
  // Must come before the timer is created, since it fills _timerDelay from the table.
  getParameters();
  setPosition(0, Main::TopBarHeight);
  state = Constants::HOME;
  timer = engine::Timer::create(_timerDelay, 1);
  // The timer belongs to this container, so its handler never outlives it.
  timer->addEventListener(engine::Event::TIMER, "openBook", [this](engine::Event&) {
    stopTimer();
    loadBook(1);
  });
}

void HomeContainer::getParameters() {
  booksNo = _table.booksNo;
  autoLoadBook1 = _table.autoLoadBook1;
  _loaderVisible = _table.loaderVisible;
  _timerDelay = _table.timerDelay;
  // Cleared first, so reading the table again rebuilds the list instead of doubling it.
  _books.clear();
  for (const auto& [x, y] : _table.booksXY) _books.push_back({nullptr, x, y});
}

void HomeContainer::init() {
  // A home menu is needed for several books, or for a single one that must not open by itself.
  // With one book and autoLoadBook1 set, no loader, asset manager or book button is created.
  if (booksNo > 1 || (booksNo == 1 && !autoLoadBook1)) {
    // The completion holds the container weakly, so a load ending after its destruction does
    // nothing. shared_from_this() also means init() needs a container already owned by a shared
    // pointer.
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _loader = Loader::create([weak] {
      if (auto me = std::static_pointer_cast<HomeContainer>(weak.lock())) me->buildHome();
    });
    _loader->setVisible(_loaderVisible);
    addChild(_loader);
    _assets = engine::AssetManager::create(scaleFactor, useMipMaps);
    _assets->enqueueFolder(Tools::append2AppURL(HOME_FOLDER));
    std::weak_ptr<Loader> loader = _loader;
    _assets->loadQueue([loader](double ratio) {
      if (auto l = loader.lock()) l->setPercent(ratio);
    });
  } else {
    engine::trace("Home, autoloading Book 1");
    loadBook(1);
  }
}

void HomeContainer::buildHome() {
  // unload() resets _assets, so a completion that arrives late stops here.
  if (isDisposed() || !_assets) return;
  auto insertBelowLoader = [this](const engine::DisplayObjectPtr& o) {
    // The index is looked up for each insertion because the loader moves up by one every time. New
    // objects thus land above the earlier ones and still under the loader; without a loader in the
    // list they go on top.
    int at = _loader ? getChildIndex(_loader.get()) : -1;
    if (at < 0)
      addChild(o);
    else
      addChildAt(o, at);
  };
  _atlas = _assets->getTextureAtlas(HOME_ATLAS);
  if (_assets->hasTexture(HOME_BG)) {
    _background = engine::Image::create(_assets->getTexture(HOME_BG));
    _background->setName(HOME_BG);
    insertBelowLoader(_background);
  }
  for (std::size_t i = 0; i < _books.size(); ++i) {
    // Pictures count from 1 and button names from 0: _books[0] shows home_book_1 and is named
    // book_0.
    std::string picture = HOME_BOOK_PREFIX + std::to_string(i + 1);
    engine::TexturePtr texture = _atlas ? _atlas->getTexture(picture) : nullptr;
    if (!texture && _assets->hasTexture(picture)) texture = _assets->getTexture(picture);
    if (!texture) {
      engine::trace("Home, missing book picture ", picture);
      // The entry stays in _books with a null image, so the indexes of later books do not shift.
      // The loops over _books test for that null.
      continue;
    }
    auto button = engine::Image::create(texture);
    button->setName("book_" + std::to_string(i));
    button->setSmoothing(true);
    button->alignPivotCenter();
    button->setPosition(_books[i].x, _books[i].y);
    insertBelowLoader(button);
    _books[i].image = button;
  }
  if (_loader) _loader->unload();
}

void HomeContainer::addBookListeners() {
  for (auto& b : _books) {
    if (!b.image) continue;
    // A raw pointer is captured because a shared one inside the button's own listener would keep
    // the button alive for ever.
    engine::Image* raw = b.image.get();
    b.image->addEventListener(engine::TouchEvent::TOUCH, "bookTouch", [this, raw](engine::Event& e) { onBookTouch(e, raw); });
    b.image->setUseHandCursor(true);
  }
}

void HomeContainer::onBookTouch(engine::Event& e, engine::Image* button) {
  guarded("HomeContainer onBookTouch", [&] {
    auto& te = static_cast<engine::TouchEvent&>(e);
    const engine::Touch* touch = te.getTouch(button);
    button->setScale(touch ? 1.05 : 1);
    // The scale above follows any touch on the button, while opening a book takes a touch that has
    // ended with a tap count below 2.
    if (!touch || touch->phase != engine::TouchPhase::Ended || touch->tapCount >= 2) return;
    const std::string& n = button->name();
    // Reads the index back from the name: "book_2" gives 2, which opens book 3. Renaming the
    // buttons in buildHome() would break this.
    int index = std::stoi(n.substr(n.find('_') + 1));
    engine::trace("Home, Book ", index + 1, " Clicked");
    // Stopped before the book opens, so the timer cannot replace the chosen book with book 1
    // afterwards.
    stopTimer();
    loadBook(index + 1);
  }, silently);
}

void HomeContainer::stopTimer() {
  if (!timer) return;
  timer->stop();
  timer->removeEventListeners();
}

void HomeContainer::loadBook(int num) {
  bookNo = num;
  // One bar per open book: a second book replaces the bar of the first.
  if (naviBar) naviBar->unload();
  naviBar = std::make_shared<NaviBar>();
  if (Main::naviBarSprite) Main::naviBarSprite->addChild(naviBar);
  if (bookContainer) {
    // A failure while the old book unloads is swallowed, so the new one still opens.
    guarded("HomeContainer loadBook", [&] {
      bookContainer->unload();
    }, silently);
  }
  bookContainer = BookContainer::create(bookNo);
  addChild(bookContainer);
}

std::optional<std::string> HomeContainer::getScreenID(bool /*silent*/) const {
  const std::string book = "0|" + std::to_string(bookNo);
  auto upTo = [&](ScreenState level) {
    // Relies on the state values rising from SECTION through UNIT and PARTS to OBJECT, as each
    // deeper level adds its field. With book 2, section 3, unit type "unit", unit 7, part 1 and
    // object 4, PARTS gives "0|2|3|unit|7|1" and OBJECT adds "|4".
    std::string id = book;
    if (level >= Constants::SECTION) id += "|" + std::to_string(sectionNo);
    if (level >= Constants::UNIT) id += "|" + unitType.text() + "|" + std::to_string(unitNo);
    if (level >= Constants::PARTS) id += "|" + std::to_string(partNo);
    if (level >= Constants::OBJECT) id += "|" + std::to_string(objNo);
    return id;
  };
  switch (state) {
    case Constants::HOME: return "0";
    case Constants::BOOK:
    case Constants::SECTION:
    case Constants::UNIT:
    case Constants::PARTS:
    case Constants::OBJECT: return upTo(state);
    // The overlays of a page carry the full page position plus a suffix, so their own state value
    // must not be passed to upTo().
    case Constants::SHOW_TEXT: return upTo(Constants::OBJECT) + "|ST";
    case Constants::GRAMMAR_REFERENCE: return upTo(Constants::OBJECT) + "|GR";
    case Constants::WORDLIST: return upTo(Constants::OBJECT) + "|WL";
    case Constants::WORDSEARCH: return upTo(Constants::OBJECT) + "|WS";
    // This search belongs to the book, so section and unit are left out: book 2 gives "0|2|WS".
    case Constants::BOOK_WORDSEARCH: return book + "|WS";
    default: engine::trace("get ScreenID Error."); return std::nullopt;
  }
}

void HomeContainer::unloadGraphics() {
  guarded("HomeContainer unloadGraphics, the whole release", [&] {
    if (bookContainer) {
      // Guarded on its own, so a book that fails to unload does not stop the release of the home
      // pictures below.
      guarded("HomeContainer unloadGraphics", [&] {
        bookContainer->unload();
      }, silently);
    }
    Dispose::assets(_assets);
    Dispose::image(_background, true);
    _background.reset();
    Dispose::atlas(_atlas);
    _atlas.reset();
    for (auto& b : _books) {
      if (!b.image) continue;
      b.image->setUseHandCursor(false);
      Dispose::image(b.image, true);
      b.image.reset();
    }
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

void HomeContainer::unload() {
  // Holds the container until the method ends, even if the release drops the last other reference.
  // lock() gives null, not an exception, when no shared pointer owns it, and the final dispose is
  // then skipped.
  auto keep = weak_from_this().lock();
  guarded("HomeContainer unload", [&] {
    unloadGraphics();
    if (_loader) _loader->unload();
    _loader.reset();
    Dispose::assets(_assets);
    _assets.reset();
    stopTimer();
    if (naviBar) naviBar->unload();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
