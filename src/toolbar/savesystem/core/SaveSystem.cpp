/*
 * Follows the screen the book shows and keeps the current annotation set in step with it. A timer
 * drives poll(), which on a changed identifier stores the old screen, swaps the toolbar page and
 * fills the new one from the set. The shared state is _currentPageName, the screen the toolbar
 * page was built for; clearing it makes the next poll that finds a screen rebuild. init() must run
 * first, as it makes the file store, the set table and the first set, which reset() drops.
 */
#include "toolbar/savesystem/core/SaveSystem.hpp"

#include "Main.hpp"
#include "screens/HomeContainer.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"
#include "toolbar/savesystem/core/SaveDataFactory.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/data/core/UserData.hpp"
#include "toolbar/savesystem/data/interfaces/IUserData.hpp"

namespace ebook::toolbar {

SaveSystem& SaveSystem::instance() {
  static SaveSystem store;
  return store;
}

void SaveSystem::init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& main) {
  _main = std::static_pointer_cast<engine::DisplayObjectContainer>(main.self());
  _factory = std::make_shared<SaveDataFactory>();
  auto file = std::make_shared<SaveFile>();
  _file = file;
  _userData = std::make_shared<UserData>();
  _currentBook = _factory->createBook(FIRST_SET_NAME);
  _currentPageName.reset();
  _timer = engine::Timer::create(POLLING_DELAY, 0);
  // The callback holds a bare this, which stays valid because the only store is the static in
  // instance().
  _timer->addEventListener(engine::Event::TIMER, [this](engine::Event&) { poll(); });
  _timer->start();
  file->init(bookTitle, companyTitle);
  isRunning = true;
}

void SaveSystem::poll() {
  std::optional<std::string> id;
  if (screenIdSource) {
    id = screenIdSource();
  } else if (Main::homeContainer) {
    id = Main::homeContainer->getScreenID(true);
  }
  // Nearly every tick ends here. Two empty identifiers count as equal, while going from a screen
  // to none does not, so the screen left is still stored.
  if (id == _currentPageName) return;
  auto& facade = ToolbarMain::instance();
  // After rebuildAfterWrite() the name is empty but the toolbar page still shows the remembered
  // screen. Putting the name back for this one call files the marks where they were drawn: written
  // on "p3" with "p4" now open, they go to "p3".
  if (_storeBeforeRebuild && !_currentPageName) {
    _currentPageName = _storeBeforeRebuild;
    storeOpenScreen();
    _currentPageName.reset();
  }
  _storeBeforeRebuild.reset();
  // Reads the overlay of the old toolbar page, so it must run before that page is destroyed. After
  // the branch above it does nothing, the name being empty again.
  storeOpenScreen();
  facade.destroyCurrentToolbarPage();
  facade.createNewToolbarPage();
  auto page = facade.toolbarPage();
  if (id && page && page->toolbarOverlay) {
    constructScreenFromPage(*id, *page->toolbarOverlay);
    constructScreenFromAnnotations(*id);
  }
  _currentPageName = id;
  if (_userData) _userData->update(id.value_or(""));
  if (auto bar = facade.toolbar()) {
    bar->highlightNotesExist(id && _userData && !_userData->getBooksThatContainCurrentPage().empty());
    bar->highlightAnnotationsExist(id && _userData && !_userData->getBooksThatContainCurrentPageAnnotations().empty());
  }
  // An open annotation window showed a page of the toolbar page just released: it
  // goes on with the rebuilt one.
  if (facade.annotationsVisible) facade.showAnnotationWindow();
}

void SaveSystem::rebuildAfterWrite() {
  _storeBeforeRebuild = _currentPageName;
  _currentPageName.reset();
}

void SaveSystem::rebuildAfterLoad() {
  // With both names empty, storeOpenScreen() returns early at the next poll, which keeps marks
  // drawn for the old set out of the loaded one.
  _storeBeforeRebuild.reset();
  _currentPageName.reset();
}

void SaveSystem::refreshIndicators() {
  if (!_currentPageName || !_userData) return;
  _userData->update(*_currentPageName);
  if (auto bar = ToolbarMain::instance().toolbar()) {
    bar->highlightNotesExist(!_userData->getBooksThatContainCurrentPage().empty());
    bar->highlightAnnotationsExist(!_userData->getBooksThatContainCurrentPageAnnotations().empty());
  }
}

void SaveSystem::storeOpenScreen() {
  auto page = ToolbarMain::instance().toolbarPage();
  if (!_currentPageName || !page || !page->toolbarOverlay) return;
  updatePageFromScreen(*_currentPageName, *page->toolbarOverlay);
  updateAnotationsFromScreen(*_currentPageName);
}

void SaveSystem::saveBook(const std::string& typed, ISaveFile::Done done) {
  // Usable only until done is moved into the file store at the end.
  auto fail = [&done](const std::string& message) {
    if (done) done({false, message});
  };
  if (!_currentBook || !_file) return fail(SaveFile::MSG_SAVE_FAILED);
  std::string name = typed;
  if (auto existing = _file->findSet(typed)) {
    name = *existing;  // the set on disk keeps its spelling
  } else {
    // The name rules bind new names only, so a listed set can be saved again whatever its name.
    if (_userData && SaveFile::caseMatches(*_userData, typed).size() > 1) return fail(SaveFile::MSG_AMBIGUOUS);
    const std::string refused = SaveFile::refusal(typed);
    if (!refused.empty()) return fail(refused);
  }
  // poll() stores a screen only when it is left, so the open one has to be added before writing.
  storeOpenScreen();
  _currentBook->setBookName(name);
  _file->saveBook(_currentBook, name, std::move(done));
}

void SaveSystem::loadBook(const std::string& name, ISaveFile::Done done) {
  if (_file)
    _file->loadBook(name, std::move(done));
  else if (done)
    done({false, SaveFile::MSG_LOAD_FAILED});
}

void SaveSystem::updateAnotationsFromScreen(const std::string& screenId) {
  if (_currentBook) _currentBook->updateAnnotations(screenId);
}

void SaveSystem::updatePageFromScreen(const std::string& screenId, Overlay& overlay) {
  if (_currentBook) _currentBook->updatePage(screenId, overlay);
}

void SaveSystem::constructScreenFromPage(const std::string& screenId, Overlay& overlay) {
  if (_currentBook) _currentBook->constructScreenFromPage(screenId, overlay);
}

void SaveSystem::constructScreenFromAnnotations(const std::string& screenId) {
  if (_currentBook) _currentBook->constructAnnotations(screenId);
}

void SaveSystem::reset() {
  // Stopped and unhooked first, so that no tick runs poll() on the members emptied below.
  if (_timer) {
    _timer->stop();
    _timer->removeEventListeners();
  }
  _timer.reset();
  _factory.reset();
  _file.reset();
  _userData.reset();
  _currentBook.reset();
  _currentPageName.reset();
  _storeBeforeRebuild.reset();
  _main.reset();
  screenIdSource = nullptr;
  isRunning = false;
}

}  // namespace ebook::toolbar
