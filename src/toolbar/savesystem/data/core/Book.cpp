/*
 * Keeps a set's pages by screen identifier and leaves making pages and constructing screens to the
 * save system's factory; while there is no factory, those calls do nothing.
 */
#include "toolbar/savesystem/data/core/Book.hpp"

#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/interfaces/ISaveDataFactory.hpp"

namespace ebook::toolbar {

void Book::addPage(IPagePtr page) {
  // std::move is only a cast, so the name is read as the key before the assignment empties the
  // pointer. A page already held under that name is replaced.
  if (page) _pages[page->pageName()] = std::move(page);
}

IPagePtr Book::getPage(const std::string& screenId) const {
  auto it = _pages.find(screenId);
  return it == _pages.end() ? nullptr : it->second;
}

void Book::updatePage(const std::string& screenId, Overlay& overlay) {
  if (auto factory = SaveSystem::instance().factory()) _pages[screenId] = factory->createPage(screenId, overlay);
}

void Book::constructScreenFromPage(const std::string& screenId, Overlay& overlay) {
  if (auto factory = SaveSystem::instance().factory()) factory->constructScreenFromPage(screenId, overlay, nullptr);
}

void Book::updateAnnotations(const std::string& screenId) {
  if (auto page = getPage(screenId)) page->updateAnnotations();
}

void Book::constructAnnotations(const std::string& screenId) {
  if (auto page = getPage(screenId)) {
    page->constructAnnotations();
  } else if (auto factory = SaveSystem::instance().factory()) {
    factory->constructPageAnnotations(nullptr);
  }
}

}  // namespace ebook::toolbar
