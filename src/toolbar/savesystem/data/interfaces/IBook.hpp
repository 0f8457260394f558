/*
 * Declares an annotation set that is shared through IBookPtr and reached by screen identifier. The
 * two page methods also take the live Overlay by reference, while the two annotation methods
 * receive the identifier alone.
 */
#pragma once
// One annotation set: a named collection of screen pages keyed by screen identifier.
#include <map>
#include <memory>
#include <string>

#include "toolbar/savesystem/data/interfaces/IPage.hpp"

namespace ebook::toolbar {

class Overlay;

class IBook {
 public:
  virtual ~IBook() = default;
  virtual const std::string& bookName() const = 0;
  virtual void setBookName(const std::string& name) = 0;
  virtual const std::map<std::string, IPagePtr>& pages() const = 0;
  virtual void addPage(IPagePtr page) = 0;
  // Callers must allow for null: UserData::update skips a set whose page is null.
  virtual IPagePtr getPage(const std::string& screenId) const = 0;
  virtual void updatePage(const std::string& screenId, Overlay& overlay) = 0;
  virtual void constructScreenFromPage(const std::string& screenId, Overlay& overlay) = 0;
  virtual void updateAnnotations(const std::string& screenId) = 0;
  virtual void constructAnnotations(const std::string& screenId) = 0;
};

using IBookPtr = std::shared_ptr<IBook>;

}  // namespace ebook::toolbar
