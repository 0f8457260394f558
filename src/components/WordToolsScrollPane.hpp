#pragma once
// The vertical scroll pane of the word list, the word search and the flash-cards window:
// a clipped content column, optionally stacked with a gap, beside a thin fixed scroll bar
// of plain quads (a 10 by 50 thumb over a track at 20% opacity). It scrolls by dragging
// while scrolling is on, and by `setScrollValue` (which may be animated) at any time.
//
// It stands in for the shared scroll pane of the reference tools until that one is in
// the program; its interface is the part of that pane these windows use.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

class WordToolsScrollPane : public engine::Sprite {
 public:
  static constexpr double BAR_WIDTH = 10;
  static constexpr double THUMB_HEIGHT = 50;

  WordToolsScrollPane(double x = 12, double y = 6, double width = 1000, double height = 570, bool verticalLayout = false,
                      double verticalLayoutGap = 20, std::uint32_t scrollbarColor = 0x666666,
                      std::uint32_t scrollbarBGColor = 0x999999);

  // Appends to the content (stacked under the last child with a vertical layout).
  void addToContainer(engine::DisplayObjectPtr child);
  // Takes every child out of the content without releasing it, and scrolls to the top.
  void removeContent();
  const std::vector<engine::DisplayObjectPtr>& content() const;
  int numContent() const;

  // Points scrolled from the top, between 0 and maxScrollValue.
  double scrollValue() const { return _scroll; }
  void setScrollValue(double value);
  double maxScrollValue() const;
  double viewWidth() const { return _width - BAR_WIDTH; }
  double viewHeight() const { return _height; }

  // Whether the user may scroll by dragging (programmatic scrolling always works).
  bool isScrollable() const { return _scrollable; }
  void setIsScrollable(bool value);
  void setScrollbarColor(std::uint32_t color);
  void setScrollbarBGColor(std::uint32_t color);
  const std::shared_ptr<engine::Quad>& thumb() const { return _thumb; }

  // Releases the pane; with the flag its content children are released by their kind,
  // without it they are only detached.
  void unload(bool disposeChildren = true);
  std::string className() const override { return "WordToolsScrollPane"; }

 private:
  void onTouch(engine::TouchEvent& e);
  void updateBar();
  double _width, _height;
  bool _layout;
  double _gap;
  double _scroll = 0;
  double _contentBottom = 0;
  bool _scrollable = false;
  bool _dragEnabled = true;
  bool _unloaded = false;
  std::shared_ptr<engine::Sprite> _view;
  std::shared_ptr<engine::Sprite> _content;
  std::shared_ptr<engine::Quad> _hitArea;
  std::shared_ptr<engine::Quad> _track;
  std::shared_ptr<engine::Quad> _thumb;
};

using WordToolsScrollPanePtr = std::shared_ptr<WordToolsScrollPane>;

}  // namespace ebook
