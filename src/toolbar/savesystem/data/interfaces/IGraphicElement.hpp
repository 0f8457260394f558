#pragma once
// A stored stroke: its stroke record (absent when it could not be read) and its blend
// mode, "normal" or "erase".
#include <memory>

#include "toolbar/savesystem/data/interfaces/IPageElement.hpp"

namespace ebook::toolbar {

class ShapeData;

class IGraphicElement : public virtual IPageElement {
 public:
  virtual const std::shared_ptr<ShapeData>& shapeData() const = 0;
  virtual void setShapeData(std::shared_ptr<ShapeData> s) = 0;
  virtual const std::string& blendMode() const = 0;
  virtual void setBlendMode(const std::string& m) = 0;
};

}  // namespace ebook::toolbar
