/*
 * Holds elements in the order they were first added and gets its annotation pages from the
 * factory.
 */
#include "toolbar/savesystem/data/core/Page.hpp"

#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/interfaces/ISaveDataFactory.hpp"

namespace ebook::toolbar {

void Page::addPageElement(IPageElementPtr element) {
  if (!element) return;
  // The position noted is the one push_back fills below. A repeated identifier keeps its place in
  // the order and only the element is exchanged.
  auto [it, added] = _index.try_emplace(element->guid(), _elements.size());
  if (!added) {
    _elements[it->second] = std::move(element);
    return;
  }
  _elements.push_back(std::move(element));
}

void Page::updateAnnotations() {
  if (auto factory = SaveSystem::instance().factory()) _annotations = factory->createPageAnnotations();
}

void Page::constructAnnotations() {
  if (auto factory = SaveSystem::instance().factory()) factory->constructPageAnnotations(&_annotations);
}

}  // namespace ebook::toolbar
