/*
 * Declares read and write access to the caption and style of a text box, which Text implements.
 */
#pragma once
// A stored text box.
#include <cstdint>

#include "toolbar/savesystem/data/interfaces/IPageElement.hpp"

namespace ebook::toolbar {

// The virtual base lets an implementing class share a single IPageElement with another base that
// also inherits it virtually, so calls such as guid() stay unambiguous.
class IText : public virtual IPageElement {
 public:
  virtual const std::string& caption() const = 0;
  virtual void setCaption(const std::string& c) = 0;
  virtual std::uint32_t fontColour() const = 0;
  virtual const std::string& backgroundColour() const = 0;
  virtual bool isBold() const = 0;
  virtual bool isItalic() const = 0;
  virtual bool isUnderlined() const = 0;
  virtual std::uint32_t fontSize() const = 0;
  virtual void setFontColour(std::uint32_t c) = 0;
  virtual void setBackgroundColour(const std::string& key) = 0;
  virtual void setIsBold(bool b) = 0;
  virtual void setIsItalic(bool i) = 0;
  virtual void setIsUnderlined(bool u) = 0;
  virtual void setFontSize(std::uint32_t s) = 0;
};

}  // namespace ebook::toolbar
