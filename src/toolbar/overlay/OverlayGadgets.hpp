#pragma once
// The upper child of an overlay. It holds the gadgets of the history's shown range as
// its children, turns touches into new gadgets (a dragged rectangle for text, hiding
// and spotlight gadgets, a tap for a link), keeps the selected gadget and moves the
// bar into the matching edit mode, zooms the host's layers into a dragged rectangle
// and pans them, draws the spotlight cover and passes the font bar's choices on to the
// selected text gadget.
//
// The zoom acts on the host's layers, which every overlay shares, so the zoom in force
// and the places the layers had before it are kept once for all overlays: an overlay
// that becomes active while the screen is zoomed (a new screen, an annotation page)
// can still zoom out.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Canvas.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/events/TouchEvent.hpp"
#include "toolbar/overlay/BandPicture.hpp"

namespace ebook::toolbar {

class Overlay;
class ABaseGadget;

class OverlayGadgets : public engine::Sprite {
 public:
  static constexpr double MIN_SIZE = 80;

  static std::shared_ptr<OverlayGadgets> create(int appWidth, int appHeight, int canvasYOffset, int canvasLength,
                                                Overlay* overlay);
  OverlayGadgets(int appWidth, int appHeight, int canvasYOffset, int canvasLength, Overlay* overlay);

  // Re-syncs the children with the history's shown range.
  void update();
  void selectGadget(std::shared_ptr<ABaseGadget> gadget);
  void setShow(bool enabled, std::optional<engine::Rect> rect = std::nullopt, ABaseGadget* showGadget = nullptr);
  void onZoom(bool zoomIn);
  void onPan(const engine::Point& movement);
  void setFontColour(const std::string& key);
  void setFontBackgroundColour(const std::string& key);
  void setFontWeight(const std::string& key);
  void destroy();

  // The texture holds only the spotlight's cover: it is made when the spotlight first
  // comes on (or the texture is asked for), so a layer that never shows it has none.
  const engine::RenderTexturePtr& renderTexture() {
    ensureTexture();
    return _texture;
  }
  bool hasTexture() const { return static_cast<bool>(_texture); }
  std::shared_ptr<engine::Image> renderTextureContainer;
  std::shared_ptr<ABaseGadget> selectedGadget;
  std::shared_ptr<ABaseGadget> gadgetClicked;
  bool showToolActivated = false;
  std::weak_ptr<ABaseGadget> showGadget;
  bool zoomedIn() const;
  const engine::Rect& selectionRect() const { return _selection; }
  // The selection rectangle the next zoom or gadget uses (tests, and the drag).
  void setSelectionRect(const engine::Rect& r) { _selection = r; }
  bool previewShown() const { return static_cast<bool>(_preview); }
  const std::shared_ptr<engine::Canvas>& preview() const { return _preview; }
  const engine::Rect& spotlightCut() const { return _cut; }

  static const std::map<std::string, std::uint32_t>& fontColours();
  static const std::map<std::string, std::uint32_t>& fontBackgroundColours();
  static std::uint32_t fontColour(const std::string& key);
  // Forgets the zoom in force (the toolbar is being taken down).
  static void resetZoom();
  std::string className() const override { return "OverlayGadgets"; }

 private:
  void onTouch(engine::TouchEvent& e);
  bool formRect();
  void drawPreview();
  void createGadget(const engine::Rect& rect);
  void redrawSpotlight();
  void ensureTexture();
  double _pixelScale = 1;
  Overlay* _overlay;
  int _width, _length;
  engine::RenderTexturePtr _texture;
  engine::Point _start, _end;
  engine::Rect _selection;
  std::shared_ptr<engine::Canvas> _preview;
  engine::Rect _cut;
  bool _destroyed = false;
};

using OverlayGadgetsPtr = std::shared_ptr<OverlayGadgets>;

}  // namespace ebook::toolbar
