#pragma once
// A piece of the picture puzzle: one atlas region, with its final place (where it lies
// once placed), its start place, its selection glow and its pixel mask. Touches hit it
// only over mask pixels whose alpha exceeds 10; without a mask it is never hit, so a
// touch passes to what lies beneath.
#include <cstdint>
#include <memory>

#include "engine/assets/Texture.hpp"
#include "engine/display/Image.hpp"
#include "games/puzzle/PuzzlePieceParams.hpp"

namespace ebook {

class PuzzlePiece : public engine::Image {
 public:
  static constexpr double GLIDE_SECONDS = 0.2;
  static constexpr double GLOW_BLUR = 15;
  static constexpr std::uint8_t ALPHA_THRESHOLD = 10;

  PuzzlePiece(engine::TexturePtr texture, PuzzlePieceParams params, std::uint32_t selectionColour = 0x0000FF);

  const PuzzlePieceParams& params() const { return _params; }
  int id() const { return _id; }
  double finalX() const { return _finalX; }
  double finalY() const { return _finalY; }
  double initX() const { return _initX; }
  double initY() const { return _initY; }
  // Writing a start place also moves the piece there.
  void setInitX(double v);
  void setInitY(double v);
  bool selected() const { return _selected; }
  // The glow in the selection colour (full opacity, blur 15), or none.
  void setSelected(bool on);
  bool placed() const { return _placed; }
  void setPlaced(bool on) { _placed = on; }
  // Glides in 0.2 s (ease-out) to the final or the start place; a new glide replaces
  // the one running.
  void goToFinalPlace();
  void goToInitPlace();
  // The pixel mask (the piece's region with its alpha).
  void setBitmapData(std::shared_ptr<engine::PixelData> mask) { _mask = std::move(mask); }
  const std::shared_ptr<engine::PixelData>& bitmapData() const { return _mask; }

  engine::DisplayObject* hitTest(const engine::Point& local) override;
  // Stops its glides and releases it; a second call does nothing.
  void unload();
  std::string className() const override { return "PuzzlePiece"; }

 private:
  void glideTo(double x, double y);

  PuzzlePieceParams _params;
  int _id;
  double _finalX, _finalY;
  double _initX = 0, _initY = 0;
  bool _selected = false;
  bool _placed = false;
  std::uint32_t _selectionColour;
  std::shared_ptr<engine::PixelData> _mask;
  bool _unloaded = false;
};

using PuzzlePiecePtr = std::shared_ptr<PuzzlePiece>;

}  // namespace ebook
