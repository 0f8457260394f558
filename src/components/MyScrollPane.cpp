/*
 * Builds a scroll container whose bar is made of four plain quads, kept as members so that their
 * colours can be changed later. Scroll positions are read and written through the bar while there
 * is one, otherwise straight through the container. Unloading takes the bar off first, then
 * empties the content, then releases the pane.
 */
#include "components/MyScrollPane.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

MyScrollPane::MyScrollPane(double x, double y, double width, double height, bool verticalLayout, double verticalLayoutGap,
                           std::uint32_t scrollbarColor, std::uint32_t scrollbarBGColor)
    : engine::ScrollContainer(width, height) {
  setName("MyScrollPane");
  setPosition(x, y);
  _thumb = engine::Quad::create(BAR_WIDTH, THUMB_HEIGHT, scrollbarColor);
  _thumb->setName("thumb");
  _track = engine::Quad::create(BAR_WIDTH, BAR_WIDTH, scrollbarBGColor);
  _track->setName("track");
  _up = engine::Quad::create(BAR_WIDTH, 1, scrollbarBGColor);
  _up->setName("decrementButton");
  _down = engine::Quad::create(BAR_WIDTH, 1, scrollbarBGColor);
  _down->setName("incrementButton");
  for (const auto& q : {_track, _up, _down}) q->setAlpha(TRACK_ALPHA);
  auto bar = engine::ScrollBar::create(BAR_WIDTH, height, _thumb, _track, _up, _down);
  // The listener belongs to the bar, so it captures a raw pointer; a shared one would make the bar
  // keep itself alive.
  bar->addEventListener(engine::Event::CHANGE, "myScrollPane.trace",
                        [raw = bar.get()](engine::Event&) { engine::trace("value = ", raw->value()); });
  setVerticalScrollBar(bar);
  if (verticalLayout) setVerticalLayout(true, verticalLayoutGap);
}

// A null child is ignored.
void MyScrollPane::addToContainer(engine::DisplayObjectPtr child) {
  if (child) addContent(std::move(child));
}

void MyScrollPane::removeContent() {
  if (isDisposed()) return;
  content()->removeChildren(0, -1, false);
  setScrollValue(0);
}

double MyScrollPane::scrollValue() const { return scrollBar() ? scrollBar()->value() : verticalScrollPosition(); }

void MyScrollPane::setScrollValue(double value) {
  refresh();
  if (scrollBar())
    scrollBar()->setValue(value);
  else
    setVerticalScrollPosition(value);
}

void MyScrollPane::setIsScrollable(bool on) {
  _scrollable = on;
  setVerticalScrollEnabled(on);
}

void MyScrollPane::setScrollbarColor(std::uint32_t colour) {
  if (_thumb) _thumb->setColor(colour);
}

void MyScrollPane::setScrollbarBGColor(std::uint32_t colour) {
  for (const auto& q : {_track, _up, _down})
    if (q) q->setColor(colour);
}

// The pane must be owned by a shared pointer, which shared_from_this needs; the copy also keeps it
// alive until the end of the release.
void MyScrollPane::unload(bool disposeChildren) {
  if (isDisposed()) return;
  auto keep = std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this());
  guarded("MyScrollPane unload", [&] {
    stopAnimation();
    // A local copy holds the bar after the pane lets go of it, so that it can be released once its
    // quads are.
    auto bar = scrollBar();
    setVerticalScrollBar(nullptr);
    // The list holds copies of the pointers, so the members are cleared one by one afterwards.
    for (auto& q : {_thumb, _track, _up, _down}) Dispose::displayObj(q);
    _thumb.reset();
    _track.reset();
    _up.reset();
    _down.reset();
    Dispose::displayObj(bar);

    const auto& box = content();
    // Children are taken from the front until none is left, as each release shortens the list.
    while (box->numChildren() > 0) {
      auto child = box->getChildAt(0);
      if (disposeChildren)
        Dispose::dispose(child);
      else
        child->removeFromParent();
      // A release that failed before detaching the child must not hold the loop.
      if (box->numChildren() > 0 && box->getChildAt(0) == child) box->removeChildAt(0);
    }
    Dispose::scroll(keep, disposeChildren);
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
