#pragma once
// The base of the gadgets: a rectangle on the gadget layer with a header window above
// it (title and delete button), one look while selected and one while not, moving by
// drag and, for some, resizing by a handle at the bottom right corner.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Canvas.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"
#include "toolbar/core/ToolbarWindow.hpp"

namespace ebook::toolbar {

class ABaseGadget : public engine::Sprite {
 public:
  static constexpr const char* TEXT = "Text";
  static constexpr const char* URL = "Url";
  static constexpr const char* HIDE = "Hide";
  static constexpr const char* SHOW = "Show";
  static constexpr const char* NEW_NAME = "unnamed";
  static constexpr double MIN_SIZE = 80;

  ABaseGadget(const engine::Rect& rect, const std::string& title, std::uint32_t headerColour, int headerHeight, bool movable,
              bool resizable, bool rotatable);

  const engine::Rect& rect() const { return _rect; }
  std::string gadgetType;

  // A new rectangle from the resize handle; accepted only by a resizable gadget and
  // only when both sides stay above 80. Says whether it was accepted.
  virtual bool update(const engine::Rect& rect);
  virtual void selectGadget(bool selected);
  bool isSelected() const { return _selected; }

  const std::shared_ptr<ToolbarWindow>& window() const { return _window; }
  const std::shared_ptr<engine::Sprite>& selectedContent() const { return _selectedContent; }
  const std::shared_ptr<engine::Sprite>& normalContent() const { return _normalContent; }
  const std::shared_ptr<engine::Quad>& resizeHandle() const { return _resizeHandle; }
  bool movable() const { return _movable; }
  bool resizable() const { return _resizable; }
  bool rotatable() const { return _rotatable; }
  bool resizing() const { return _resizing; }
  std::string className() const override { return "ABaseGadget"; }

 protected:
  void _updateResizeHandler();
  virtual void _onHeaderButtonTriggered(const std::string& buttonName);
  std::shared_ptr<engine::Canvas> _createSelectedWindowBorder(std::uint32_t colour, bool transparent) const;
  std::shared_ptr<engine::Canvas> _updateShape(const std::shared_ptr<engine::Canvas>& shape, std::uint32_t colour,
                                               bool transparent) const;
  virtual void _onMove(const engine::Point& move);
  // Whether a touch may drag the gadget (a text being edited takes its own drags).
  virtual bool _touchMovesGadget(const engine::Touch& /*touch*/) const { return true; }
  // Puts the handle back on top of the selected content.
  void _raiseHandle();

  engine::Rect _rect;
  int _headerHeight;

 private:
  void onTouch(engine::TouchEvent& e);
  void onHandleTouch(engine::TouchEvent& e);
  std::shared_ptr<ToolbarWindow> _window;
  std::shared_ptr<engine::Sprite> _selectedContent;
  std::shared_ptr<engine::Sprite> _normalContent;
  std::shared_ptr<engine::Quad> _resizeHandle;
  bool _movable, _resizable, _rotatable;
  bool _resizing = false;
  bool _selected = false;
  engine::Point _touchStart, _touchLast;
  bool _dragging = false;
};

using ABaseGadgetPtr = std::shared_ptr<ABaseGadget>;

}  // namespace ebook::toolbar
