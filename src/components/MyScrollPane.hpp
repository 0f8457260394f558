#pragma once
// The vertical scroll pane of the book: a scroll container with a thin scroll bar of
// plain quads that is always shown at its right edge (a 10 by 50 thumb in the bar
// colour, a track and two 1-point step buttons in the track colour at 20% opacity).
// Pages put long content in it, the panels a tall picture, the word tools' lists their
// rows (with a vertical layout). Every change of the scroll value is traced.
#include <cstdint>
#include <memory>

#include "engine/display/Quad.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "base/Unloadable.hpp"

namespace ebook {

class MyScrollPane : public engine::ScrollContainer, public Unloadable {
 public:
  static constexpr double BAR_WIDTH = 10;
  static constexpr double THUMB_HEIGHT = 50;
  static constexpr double TRACK_ALPHA = 0.2;

  MyScrollPane(double x = 12, double y = 6, double width = 1000, double height = 570, bool verticalLayout = false,
               double verticalLayoutGap = 20, std::uint32_t scrollbarColor = 0x666666,
               std::uint32_t scrollbarBGColor = 0x999999);

  // Appends to the scrolled content, on top of what is there.
  void addToContainer(engine::DisplayObjectPtr child);
  // Takes every child out of the content without releasing it, and scrolls to the top.
  void removeContent();
  using engine::ScrollContainer::removeContent;

  // The scroll position in points from the top, through the scroll bar's value.
  double scrollValue() const;
  void setScrollValue(double value);
  const engine::ScrollBarPtr& scrollBar() const { return verticalScrollBar(); }

  // Writing true lets the user scroll, false stops it; reading gives the last value
  // written (false before any, although a new pane scrolls).
  bool isScrollable() const { return _scrollable; }
  void setIsScrollable(bool on);

  void setScrollbarColor(std::uint32_t colour);
  void setScrollbarBGColor(std::uint32_t colour);

  // Releases the bar, then each child of the content (released by its kind, or with
  // false only detached), then the pane.
  void unload(bool disposeChildren);
  void unload() override { unload(true); }

  std::string className() const override { return "MyScrollPane"; }

 private:
  std::shared_ptr<engine::Quad> _thumb, _track, _up, _down;
  bool _scrollable = false;
};

using MyScrollPanePtr = std::shared_ptr<MyScrollPane>;

}  // namespace ebook
