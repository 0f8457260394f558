#pragma once
// The set table: the annotation sets found in the save folder, by name, and the three
// lists of the sets that hold something for the current screen (computed by update).
#include "toolbar/savesystem/data/interfaces/IUserData.hpp"

namespace ebook::toolbar {

class UserData : public IUserData {
 public:
  const std::map<std::string, IBookPtr>& books() const override { return _books; }
  void addBook(IBookPtr book) override;
  const std::vector<IBookPtr>& getBooksThatContainCurrentPage() const override { return _pageList; }
  const std::vector<IBookPtr>& getBooksThatContainCurrentPageAnnotations() const override { return _annotationList; }
  const std::vector<IBookPtr>& getBooksThatContainCurrentPageBoth() const override { return _both; }
  IBookPtr getBook(const std::string& name) const override;
  void removeBook(const std::string& name) override { _books.erase(name); }
  void setBooks(std::map<std::string, IBookPtr> books) override { _books = std::move(books); }
  void update(const std::string& screenId) override;

 private:
  std::map<std::string, IBookPtr> _books;
  std::vector<IBookPtr> _pageList, _annotationList, _both;
};

}  // namespace ebook::toolbar
