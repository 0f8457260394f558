#pragma once
// A web link over the screen: an address field and a globe button that opens the
// address in the system browser (the host opens only http and https addresses).
#include <memory>

#include "engine/display/Button.hpp"
#include "engine/display/Image.hpp"
#include "engine/ui/TextInput.hpp"
#include "toolbar/gadgets/ABaseGadget.hpp"

namespace ebook::toolbar {

class UrlGadget : public ABaseGadget {
 public:
  static constexpr double URL_WIDTH = 400;
  static constexpr double URL_HEIGHT = 30;
  static constexpr const char* FIRST_TEXT = "http://";

  static std::shared_ptr<UrlGadget> create(const engine::Rect& rect) { return std::make_shared<UrlGadget>(rect); }
  explicit UrlGadget(const engine::Rect& rect);

  // The globe button: opens the field's text as it stands.
  void openAddress();

  std::shared_ptr<engine::TextInput> textInput;
  const std::shared_ptr<engine::Button>& globeButton() const { return _globeButton; }
  const std::shared_ptr<engine::Image>& globeIcon() const { return _globeIcon; }
  std::string className() const override { return "UrlGadget"; }

 private:
  std::shared_ptr<engine::Canvas> _border;
  std::shared_ptr<engine::Button> _globeButton;
  std::shared_ptr<engine::Image> _globeIcon;
};

}  // namespace ebook::toolbar
