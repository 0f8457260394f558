#pragma once
// One texture drawn at any size without distorting its borders: a centre rectangle cuts
// it into a three-by-three grid; corners keep their size, edges stretch one way and the
// centre both. Pieces are stretched, not tiled.
#include <array>
#include <memory>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class Scale9Image : public engine::Sprite {
 public:
  // Pieces in the order they are added.
  enum Piece { TopLeft, TopCentre, TopRight, CentreLeft, Centre, CentreRight, BottomLeft, BottomCentre, BottomRight };

  Scale9Image(engine::TexturePtr texture, const engine::Rect& centre);
  static std::shared_ptr<Scale9Image> create(engine::TexturePtr texture, const engine::Rect& centre) {
    return std::make_shared<Scale9Image>(std::move(texture), centre);
  }

  // The requested size, not the drawn bounds.
  double width() const override { return _width; }
  double height() const override { return _height; }
  void setWidth(double value) override;
  void setHeight(double value) override;
  bool scaleIfSmaller() const { return _scaleIfSmaller; }
  void setScaleIfSmaller(bool on) { _scaleIfSmaller = on; }

  const std::shared_ptr<engine::Image>& piece(Piece p) const { return _pieces[p]; }
  // Releases the nine pieces with their textures, then the image itself.
  void unload();
  std::string className() const override { return "Scale9Image"; }

 private:
  void layout();
  engine::Rect _centre;
  double _tw, _th;
  double _width, _height;
  bool _scaleIfSmaller = true;
  std::array<std::shared_ptr<engine::Image>, 9> _pieces;
};

}  // namespace ebook
