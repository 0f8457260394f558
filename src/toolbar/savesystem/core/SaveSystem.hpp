#pragma once
// The annotation store: keeps the teacher's annotations screen by screen in the
// current annotation set. It polls the shell's screen identifier every 5 ms; when the
// identifier changes it stores what the toolbar page shows for the screen left,
// replaces the toolbar page by a fresh one, rebuilds in it what the current set holds
// for the new screen and lights the bar's two indicators when saved sets hold
// annotations for it. It also saves the current set under a name and loads a set.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Timer.hpp"
#include "toolbar/savesystem/interfaces/ISaveSystem.hpp"

namespace ebook::toolbar {

class SaveSystem : public ISaveSystem {
 public:
  static constexpr int POLLING_DELAY = 5;
  static constexpr const char* FIRST_SET_NAME = "new";

  static SaveSystem& instance();
  static inline bool isRunning = false;

  void init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& main) override;
  void saveBook(const std::string& name) override { saveBook(name, {}); }
  void loadBook(const std::string& name) override { loadBook(name, {}); }
  // The same, reporting how they ended once they have (on the event thread). A typed
  // name means the set of the table that differs from it in letter case alone, when
  // there is one and none of exactly that name; a new name must pass the rules of new
  // names (SaveFile::refusal).
  void saveBook(const std::string& name, ISaveFile::Done done);
  void loadBook(const std::string& name, ISaveFile::Done done);
  // A save, load or delete is under way: the windows ignore their buttons meanwhile.
  bool busy() const { return _file && _file->busy(); }
  // Stores what the open screen shows into the current set (before every write).
  void storeOpenScreen();
  // Sets the two indicators for the current screen from the set table as it is now.
  void refreshIndicators();
  // A set was written: the next tick rebuilds the open screen from the current set,
  // storing first what was drawn on it since (nothing drawn in between is lost).
  void rebuildAfterWrite();
  // A set was loaded as the current set: the next tick rebuilds the open screen from
  // it without storing what the screen showed.
  void rebuildAfterLoad();
  void saveUserData() override {}
  void updateAnotationsFromScreen(const std::string& screenId) override;
  void updatePageFromScreen(const std::string& screenId, Overlay& overlay) override;
  void constructScreenFromPage(const std::string& screenId, Overlay& overlay) override;
  void constructScreenFromAnnotations(const std::string& screenId);
  const IBookPtr& currentBook() const override { return _currentBook; }
  void setCurrentBook(IBookPtr book) override { _currentBook = std::move(book); }
  const ISaveDataFactoryPtr& factory() const override { return _factory; }
  const ISaveFilePtr& file() const override { return _file; }
  engine::DisplayObjectContainer* main() const override { return _main.lock().get(); }
  const std::optional<std::string>& currentPageName() const override { return _currentPageName; }
  void setCurrentPageName(std::optional<std::string> name) override { _currentPageName = std::move(name); }
  const IUserDataPtr& userData() const override { return _userData; }

  // One poll of the screen identifier (the timer runs it every 5 ms).
  void poll();
  // Where the screen identifier comes from; the shell's home container unless replaced.
  std::function<std::optional<std::string>()> screenIdSource;
  // Stops the poll and forgets everything (the toolbar is being taken down).
  void reset();

 private:
  SaveSystem() = default;
  ISaveDataFactoryPtr _factory;
  ISaveFilePtr _file;
  IUserDataPtr _userData;
  IBookPtr _currentBook;
  std::optional<std::string> _currentPageName;
  std::optional<std::string> _storeBeforeRebuild;
  std::weak_ptr<engine::DisplayObjectContainer> _main;
  engine::TimerPtr _timer;
};

}  // namespace ebook::toolbar
