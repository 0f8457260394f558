#pragma once
// One annotation set (nothing to do with the course book): its name, which is also its
// folder's name, and its screen pages by screen identifier.
#include "toolbar/savesystem/data/interfaces/IBook.hpp"

namespace ebook::toolbar {

class Book : public IBook {
 public:
  explicit Book(std::string name) : _name(std::move(name)) {}

  const std::string& bookName() const override { return _name; }
  void setBookName(const std::string& name) override { _name = name; }
  const std::map<std::string, IPagePtr>& pages() const override { return _pages; }
  void addPage(IPagePtr page) override;
  IPagePtr getPage(const std::string& screenId) const override;
  void updatePage(const std::string& screenId, Overlay& overlay) override;
  void constructScreenFromPage(const std::string& screenId, Overlay& overlay) override;
  void updateAnnotations(const std::string& screenId) override;
  void constructAnnotations(const std::string& screenId) override;

 private:
  std::string _name;
  std::map<std::string, IPagePtr> _pages;
};

}  // namespace ebook::toolbar
