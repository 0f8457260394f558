/*
 * Keeps the sets in a map ordered by name and derives three lists from it for one screen. The
 * lists are snapshots: adding, removing or replacing sets leaves them as they were until update
 * runs again.
 */
#include "toolbar/savesystem/data/core/UserData.hpp"

#include <algorithm>

namespace ebook::toolbar {

void UserData::addBook(IBookPtr book) {
  // A set of the same name is replaced. The key is the name at this moment, so a later setBookName
  // does not move the entry.
  if (book) _books[book->bookName()] = std::move(book);
}

IBookPtr UserData::getBook(const std::string& name) const {
  auto it = _books.find(name);
  return it == _books.end() ? nullptr : it->second;
}

void UserData::update(const std::string& screenId) {
  _pageList.clear();
  _annotationList.clear();
  _both.clear();
  for (auto& [name, book] : _books) {
    IPagePtr page = book->getPage(screenId);
    if (!page) continue;
    if (!page->pageElements().empty()) {
      _pageList.push_back(book);
      _both.push_back(book);
    }
    for (auto& annotation : page->annotations()) {
      if (annotation && !annotation->pageElements().empty()) {
        _annotationList.push_back(book);
        if (std::find(_both.begin(), _both.end(), book) == _both.end()) _both.push_back(book);
        // One non-empty annotation page is enough; going on could list the set twice in
        // _annotationList.
        break;
      }
    }
  }
}

}  // namespace ebook::toolbar
