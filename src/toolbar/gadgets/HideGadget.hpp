#pragma once
// An opaque blue box that hides part of the screen, selected or not.
#include <memory>

#include "toolbar/gadgets/ABaseGadget.hpp"

namespace ebook::toolbar {

class HideGadget : public ABaseGadget {
 public:
  static constexpr std::uint32_t COLOUR = 0x0000FF;

  static std::shared_ptr<HideGadget> create(const engine::Rect& rect) { return std::make_shared<HideGadget>(rect); }
  explicit HideGadget(const engine::Rect& rect);

  bool update(const engine::Rect& rect) override;
  void selectGadget(bool selected) override;
  std::string className() const override { return "HideGadget"; }

 private:
  std::shared_ptr<engine::Canvas> _background;
  std::shared_ptr<engine::Canvas> _border;
};

}  // namespace ebook::toolbar
