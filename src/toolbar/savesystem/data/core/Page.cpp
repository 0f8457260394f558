#include "toolbar/savesystem/data/core/Page.hpp"

#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/interfaces/ISaveDataFactory.hpp"

namespace ebook::toolbar {

void Page::addPageElement(IPageElementPtr element) {
  if (!element) return;
  for (auto& e : _elements) {
    if (e && e->guid() == element->guid()) {
      e = std::move(element);
      return;
    }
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
