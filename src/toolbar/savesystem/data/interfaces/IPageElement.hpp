#pragma once
// A stored element of an annotation page: its identifier, its box (text and link
// boxes; all zero for strokes) and whether it shows.
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"

namespace ebook::toolbar {

class IPageElement {
 public:
  virtual ~IPageElement() = default;
  virtual const std::string& guid() const = 0;
  virtual const engine::Rect& rect() const = 0;
  virtual void setRect(const engine::Rect& r) = 0;
  virtual bool visible() const = 0;
  virtual void setVisible(bool v) = 0;
};

using IPageElementPtr = std::shared_ptr<IPageElement>;

}  // namespace ebook::toolbar
