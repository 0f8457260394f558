/*
 * Joins the identifier, box and visibility of the base element with a shared stroke record and a
 * blend mode.
 */
#pragma once
// A stored pencil, marker or eraser stroke. A position gives the box (x, y, 0, 0).
#include "toolbar/savesystem/data/core/APageElement.hpp"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.hpp"

namespace ebook::toolbar {

class GraphicElement : public APageElement, public IGraphicElement {
 public:
  // Every argument may be left out: the empty identifier makes the base create one, and no
  // position gives the default box. The stroke record is shared, not copied, so a change made
  // through another pointer to it shows here too.
  GraphicElement(std::shared_ptr<ShapeData> shape = nullptr, const std::string& guid = "", const std::string& blendMode = "",
                 std::optional<engine::Point> position = std::nullopt)
      : APageElement(guid, position ? std::optional<engine::Rect>(engine::Rect(position->x, position->y, 0, 0)) : std::nullopt,
                     true),
        _shape(std::move(shape)),
        _blendMode(blendMode) {}
  const std::shared_ptr<ShapeData>& shapeData() const override { return _shape; }
  void setShapeData(std::shared_ptr<ShapeData> s) override { _shape = std::move(s); }
  const std::string& blendMode() const override { return _blendMode; }
  void setBlendMode(const std::string& m) override { _blendMode = m; }

 private:
  std::shared_ptr<ShapeData> _shape;
  std::string _blendMode;
};

}  // namespace ebook::toolbar
