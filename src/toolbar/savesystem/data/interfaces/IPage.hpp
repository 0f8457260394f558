#pragma once
// The stored annotations of one screen, or of one of its annotation pages.
#include <memory>
#include <string>
#include <vector>

#include "toolbar/savesystem/data/interfaces/IPageElement.hpp"

namespace ebook::toolbar {

class IPage;
using IPagePtr = std::shared_ptr<IPage>;

class IPage {
 public:
  virtual ~IPage() = default;
  virtual const std::string& pageName() const = 0;
  virtual const std::vector<IPageElementPtr>& pageElements() const = 0;
  virtual std::vector<IPagePtr>& annotations() = 0;
  virtual const std::vector<IPagePtr>& annotations() const = 0;
  // An element whose identifier is on the page already takes that element's place.
  virtual void addPageElement(IPageElementPtr element) = 0;
  virtual void updateAnnotations() = 0;
  virtual void constructAnnotations() = 0;
};

}  // namespace ebook::toolbar
