#pragma once
// A spotlight frame: while it owns its layer's spotlight, the band is covered in blue
// except inside its rectangle. The cover belongs to the gadget layer.
#include <memory>

#include "toolbar/gadgets/ABaseGadget.hpp"

namespace ebook::toolbar {

class OverlayGadgets;

class ShowGadget : public ABaseGadget {
 public:
  // Switches the spotlight of the layer (the active overlay's when none is given) on
  // for the rectangle while it is made.
  static std::shared_ptr<ShowGadget> create(const engine::Rect& rect, OverlayGadgets* layer = nullptr);
  explicit ShowGadget(const engine::Rect& rect);

  bool update(const engine::Rect& rect) override;
  void selectGadget(bool selected) override;
  std::string className() const override { return "ShowGadget"; }

 protected:
  void _onHeaderButtonTriggered(const std::string& buttonName) override;
  void _onMove(const engine::Point& move) override;

 private:
  OverlayGadgets* layer() const;
  void spotlightOn();
  std::shared_ptr<engine::Canvas> _selectedOutline;
  std::shared_ptr<engine::Canvas> _normalOutline;
  OverlayGadgets* _madeOn = nullptr;
};

}  // namespace ebook::toolbar
