#pragma once
// The set table: every annotation set found in the save folder, and the sets that
// hold something for the current screen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolbar/savesystem/data/interfaces/IBook.hpp"

namespace ebook::toolbar {

class IUserData {
 public:
  virtual ~IUserData() = default;
  virtual const std::map<std::string, IBookPtr>& books() const = 0;
  virtual void addBook(IBookPtr book) = 0;
  virtual const std::vector<IBookPtr>& getBooksThatContainCurrentPage() const = 0;
  virtual const std::vector<IBookPtr>& getBooksThatContainCurrentPageAnnotations() const = 0;
  virtual const std::vector<IBookPtr>& getBooksThatContainCurrentPageBoth() const = 0;
  virtual IBookPtr getBook(const std::string& name) const = 0;
  virtual void removeBook(const std::string& name) = 0;
  // The table as a scan of the save folder found it, in place of what it held.
  virtual void setBooks(std::map<std::string, IBookPtr> books) = 0;
  virtual void update(const std::string& screenId) = 0;
};

using IUserDataPtr = std::shared_ptr<IUserData>;

}  // namespace ebook::toolbar
