#pragma once
// The annotation pages window: extra blank white pages for the current screen, shown
// one at a time with a counter and buttons to add, remove and step through them. The
// pages themselves belong to the current toolbar page, so every screen has its own.
#include <memory>

#include "engine/display/Button.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/text/TextField.hpp"
#include "toolbar/core/ToolbarWindow.hpp"

namespace ebook::toolbar {

class ToolbarAnnotation : public ToolbarWindow {
 public:
  static constexpr const char* BUTTON_ADD = "Add";
  static constexpr const char* BUTTON_REMOVE = "Remove";
  static constexpr const char* BUTTON_NEXT = "Next";
  static constexpr const char* BUTTON_PREVIOUS = "Previous";
  static constexpr double ANNOTATION_WIDTH_PERC = 0.9;
  static constexpr double ANNOTATION_HEIGHT_PERC = 0.83;
  static constexpr double ANNOTATION_Y_PERC = 0.03;
  static constexpr int ANNOTATION_HEADER_HEIGHT = 35;
  static constexpr std::uint32_t ANNOTATION_HEADER_COLOUR = 0xFF9A00;
  static constexpr int ANNOTATION_HEADER_ROUND_CORNERS = 8;
  static constexpr std::uint32_t ANNOTATION_BORDER_COLOR = 0x035F9F;
  static constexpr double ANNOTATION_BORDER_THICKNESS = 1.5;

  // The window's rectangle on a stage of that size; its top lies at 3 % of the width.
  static engine::Rect rectFor(double stageWidth, double stageHeight);

  ToolbarAnnotation();
  void show();
  void hide();
  int createNewAnnotation();
  void selectAnnotation(int index);
  // Runs the page button of that name ("Add", "Remove", "Previous", "Next").
  void pageButton(const std::string& name);

  engine::Rect rect;
  std::shared_ptr<engine::Sprite> annotationMain;
  std::shared_ptr<engine::Sprite> annotationOverlayContainer;
  const std::shared_ptr<engine::TextField>& counterLabel() const { return _label; }
  std::shared_ptr<engine::Button> button(const std::string& name) const;
  std::string className() const override { return "ToolbarAnnotation"; }

 protected:
  void _onHeaderButtonTriggered(const std::string& buttonName) override;

 private:
  void refreshLabel();
  std::shared_ptr<engine::TextField> _label;
  std::vector<std::shared_ptr<engine::Button>> _buttons;
};

}  // namespace ebook::toolbar
