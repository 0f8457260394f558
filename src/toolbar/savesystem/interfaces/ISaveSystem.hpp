/*
 * Gathers the annotation store behind one interface: the set table, the current set and page name,
 * the record factory and the file layer. Calls on whole sets go by set name, calls on screens by
 * screen identifier.
 */
#pragma once
// The annotation store's services.
#include <optional>
#include <string>

#include "toolbar/savesystem/data/interfaces/IUserData.hpp"
#include "toolbar/savesystem/interfaces/ISaveDataFactory.hpp"
#include "toolbar/savesystem/interfaces/ISaveFile.hpp"

namespace engine {
class DisplayObjectContainer;
}

namespace ebook::toolbar {

class ISaveSystem {
 public:
  virtual ~ISaveSystem() = default;
  virtual void init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& main) = 0;
  // Neither this nor loadBook returns an outcome or takes a callback; the ISaveFile methods
  // reached through file() accept a Done for that.
  virtual void saveBook(const std::string& name) = 0;
  virtual void loadBook(const std::string& name) = 0;
  virtual void saveUserData() = 0;
  virtual void updateAnotationsFromScreen(const std::string& screenId) = 0;
  virtual void updatePageFromScreen(const std::string& screenId, Overlay& overlay) = 0;
  virtual void constructScreenFromPage(const std::string& screenId, Overlay& overlay) = 0;
  virtual const IBookPtr& currentBook() const = 0;
  virtual void setCurrentBook(IBookPtr book) = 0;
  virtual const ISaveDataFactoryPtr& factory() const = 0;
  virtual const ISaveFilePtr& file() const = 0;
  // A raw pointer, so unlike the reference given to init it can be null.
  virtual engine::DisplayObjectContainer* main() const = 0;
  virtual const std::optional<std::string>& currentPageName() const = 0;
  virtual void setCurrentPageName(std::optional<std::string> name) = 0;
  virtual const IUserDataPtr& userData() const = 0;
};

}  // namespace ebook::toolbar
