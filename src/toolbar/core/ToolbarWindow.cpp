/*
 * Builds a header strip above a content container and keeps the strip's drawing and buttons in
 * step with the window's width. The constructor creates the parts once; drawHeader() and
 * placeButtons() then lay them out from _rect, and updateWindow() runs both again for a new
 * rectangle. A press on a header button passes through a virtual method, which by default turns it
 * into an event for the window's listeners.
 */
#include "toolbar/core/ToolbarWindow.hpp"

#include <cmath>

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

ToolbarWindow::ToolbarWindow(const engine::Rect& rect, const std::string& title, std::uint32_t headerColor, int headerHeight,
                             int roundCorners, bool deleteButton, bool exitButton, std::uint32_t borderColor,
                             double borderThickness)
    : _rect(rect),
      _headerColor(headerColor),
      _headerHeight(headerHeight),
      _roundCorners(roundCorners),
      _borderColor(borderColor),
      _borderThickness(borderThickness) {
  setName("ToolbarWindow");
  setPosition(rect.x, rect.y);
  _header = std::make_shared<engine::Sprite>();
  _header->setName("header");
  _header->setUseHandCursor(true);
  addChild(_header);
  _headerBackground = engine::Canvas::create();
  _header->addChild(_headerBackground);
  engine::TextFormat f;
  f.font = "Verdana";
  f.size = 24;
  f.color = 0x000000;
  _title = engine::TextField::create(rect.width, headerHeight, title, f);
  _title->setAutoScale(true);
  _title->setTouchable(false);
  _header->addChild(_title);
  const ToolbarArt* art = ToolbarMain::instance().art();
  auto makeButton = [&](const char* name, const char* picture) {
    auto b = engine::Button::create(art ? art->picture(picture) : nullptr);
    b->setName(name);
    b->setScale(0.7);
    std::string n = name;
    b->addEventListener(engine::Event::TRIGGERED, "ToolbarWindow.header", [this, n](engine::Event& e) {
      // The button's own event ends here; the outside hears of the press through
      // _onHeaderButtonTriggered().
      e.stopPropagation();
      _onHeaderButtonTriggered(n);
    });
    _header->addChild(b);
    return b;
  };
  if (deleteButton) _delete = makeButton(BUTTON_DELETE, ToolbarArt::WINDOW_DELETE);
  if (exitButton) _exit = makeButton(BUTTON_EXIT, ToolbarArt::WINDOW_EXIT);
  windowContainer = std::make_shared<engine::Sprite>();
  windowContainer->setName("windowContainer");
  windowContainer->setY(headerHeight);
  addChild(windowContainer);
  drawHeader();
  placeButtons();
}

void ToolbarWindow::drawHeader() {
  const double w = _rect.width, h = _headerHeight;
  // The radius is held to half the shorter side so that the two corner arcs cannot overlap: 20 on
  // a 200 by 30 header becomes 15.
  const double r = std::clamp(static_cast<double>(_roundCorners), 0.0, std::min(w, h) / 2);
  std::vector<engine::Point> outline{{0, h}};
  const int n = 6;
  for (int i = 0; i <= n; ++i) {
    // With y pointing down, this arc runs from (0, r) to (r, 0); the next one runs from (w - r, 0)
    // to (w, r). Only the top corners are rounded.
    double a = engine::kPi + engine::kPi / 2 * i / n;
    outline.push_back({r + r * std::cos(a), r + r * std::sin(a)});
  }
  for (int i = 0; i <= n; ++i) {
    double a = -engine::kPi / 2 + engine::kPi / 2 * i / n;
    outline.push_back({w - r + r * std::cos(a), r + r * std::sin(a)});
  }
  outline.push_back({w, h});
  _headerBackground->clear();
  _headerBackground->fillPolygon(outline, _headerColor);
  auto closed = outline;
  closed.push_back(outline.front());
  _headerBackground->drawPolyline(closed, _borderThickness, _borderColor);
}

void ToolbarWindow::placeButtons() {
  // Works from right to left, exit first. With a width of 200 and two buttons 20 wide, exit lands
  // at 178 and delete at 154; a missing button takes up no room.
  double right = _rect.width - 2;
  for (auto* b : {&_exit, &_delete}) {
    if (!*b) continue;
    double bw = (*b)->width(), bh = (*b)->height();
    right -= bw;
    (*b)->setPosition(right, (_headerHeight - bh) / 2);
    right -= 4;
  }
}

void ToolbarWindow::updateWindow(const engine::Rect& rect) {
  _rect = rect;
  drawHeader();
  _title->setBoxSize(rect.width, _headerHeight);
  placeButtons();
}

std::shared_ptr<engine::Button> ToolbarWindow::headerButton(const std::string& name) const {
  if (name == BUTTON_DELETE) return _delete;
  if (name == BUTTON_EXIT) return _exit;
  return nullptr;
}

void ToolbarWindow::_onHeaderButtonTriggered(const std::string& buttonName) {
  // The data must stay a std::string, since ABaseGadget reads it back with an any_cast to exactly
  // that type.
  dispatchEventWith(HEADER_CLICKED, false, buttonName);
}

}  // namespace ebook::toolbar
