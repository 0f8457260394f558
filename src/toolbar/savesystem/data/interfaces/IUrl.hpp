#pragma once
// A stored link box: the address the teacher typed.
#include "toolbar/savesystem/data/interfaces/IPageElement.hpp"

namespace ebook::toolbar {

class IUrl : public virtual IPageElement {
 public:
  virtual const std::string& caption() const = 0;
  virtual void setCaption(const std::string& c) = 0;
};

}  // namespace ebook::toolbar
