#pragma once
// The toolbar's window frame: a coloured header with a title and a delete or exit
// button over a content container. Gadgets use it as their header; the annotation
// window is one.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Button.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::toolbar {

class ToolbarWindow : public engine::Sprite {
 public:
  static constexpr const char* BUTTON_EXIT = "Exit";
  static constexpr const char* BUTTON_DELETE = "Delete";
  // Dispatched from the window (not bubbling) when a header button is triggered; the
  // event's data is the button's name.
  static constexpr const char* HEADER_CLICKED = "HeaderClicked";

  ToolbarWindow(const engine::Rect& rect, const std::string& title, std::uint32_t headerColor, int headerHeight,
                int roundCorners, bool deleteButton, bool exitButton, std::uint32_t borderColor, double borderThickness);

  // A new width: the header is drawn again and its buttons move to its right end.
  void updateWindow(const engine::Rect& rect);

  std::shared_ptr<engine::Sprite> windowContainer;
  const std::shared_ptr<engine::Sprite>& header() const { return _header; }
  const std::shared_ptr<engine::TextField>& title() const { return _title; }
  std::shared_ptr<engine::Button> headerButton(const std::string& name) const;
  const engine::Rect& rect() const { return _rect; }
  int headerHeight() const { return _headerHeight; }
  std::string className() const override { return "ToolbarWindow"; }

 protected:
  // The base dispatches HeaderClicked.
  virtual void _onHeaderButtonTriggered(const std::string& buttonName);

 private:
  void drawHeader();
  void placeButtons();
  engine::Rect _rect;
  std::uint32_t _headerColor;
  int _headerHeight;
  int _roundCorners;
  std::uint32_t _borderColor;
  double _borderThickness;
  std::shared_ptr<engine::Sprite> _header;
  std::shared_ptr<engine::Canvas> _headerBackground;
  std::shared_ptr<engine::TextField> _title;
  std::shared_ptr<engine::Button> _delete, _exit;
};

}  // namespace ebook::toolbar
