/*
 * Lets the user choose a printer and a number of copies, then sends the stored picture as one
 * page. The constructor builds the parts and asks the host for its printers once; it selects the
 * first or, when there is none, leaves Cancel as the one visible button. Taps and buttons change
 * _selected and _copies, which print() reads later. print() has compose() make the page and closes
 * the dialog through the facade once the host has taken it. The printer list does not change after
 * construction, so a selected index stays valid.
 */
#include "toolbar/core/ToolbarPrintDialog.hpp"

#include <cmath>
#include <cstring>

#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

namespace {
constexpr double kListX = 30, kListY = 96, kListWidth = 400;
constexpr double kButtonsY = 300;
}  // namespace

ToolbarPrintDialog::ToolbarPrintDialog(std::shared_ptr<engine::PixelData> picture) : _picture(std::move(picture)) {
  setName("Toolbar Print Dialog");
  auto& facade = ToolbarMain::instance();
  const ToolbarArt* art = facade.art();
  auto pictureOf = [art](const char* name) { return art ? art->picture(name) : nullptr; };
  _background = engine::Image::create(pictureOf("bg_print"));
  addChild(_background);
  const double w = _background->width();

  // Added before the list, so the printer names are drawn over it. It is 8 points wider than a
  // row, which leaves 4 points on each side.
  _highlight = engine::Quad::create(kListWidth + 8, ROW_HEIGHT, 0xCFE0F7);
  _highlight->setVisible(false);
  _highlight->setTouchable(false);
  addChild(_highlight);
  engine::TextFormat rowFormat;
  rowFormat.font = "Verdana";
  rowFormat.size = 20;
  rowFormat.hAlign = engine::HAlign::Left;
  auto list = std::make_shared<engine::Sprite>();
  list->setName("printers");
  list->setPosition(kListX, kListY);
  auto hit = engine::Quad::create(kListWidth, ROW_HEIGHT * ROWS, 0xFFFFFF);
  // The transparent quad gives the list a touch area of 400 by 120 points, even where a row has no
  // text. The rows themselves take no touches.
  hit->setAlpha(0);
  list->addChild(hit);
  for (int i = 0; i < ROWS; ++i) {
    auto row = engine::TextField::create(kListWidth, ROW_HEIGHT, "", rowFormat);
    row->setY(i * ROW_HEIGHT);
    row->setTouchable(false);
    list->addChild(row);
    _rows.push_back(row);
  }
  list->addEventListener(engine::TouchEvent::TOUCH, "ToolbarPrintDialog.list", [this, list](engine::Event& e) {
    auto& te = static_cast<engine::TouchEvent&>(e);
    const engine::Touch* t = te.getTouch(list.get(), engine::TouchPhase::Ended);
    if (!t) return;
    // A touch at y = 65 gives floor(65 / 30) = 2, the third row. Rows without a printer are turned
    // down by selectDestination().
    selectDestination(static_cast<int>(std::floor(t->getLocation(list.get()).y / ROW_HEIGHT)));
  });
  addChild(list);
  engine::TextFormat emptyFormat = rowFormat;
  emptyFormat.hAlign = engine::HAlign::Center;
  _empty = engine::TextField::create(kListWidth, ROW_HEIGHT * ROWS, "", emptyFormat);
  _empty->setPosition(kListX, kListY);
  _empty->setTouchable(false);
  addChild(_empty);

  _copiesRow = engine::Image::create(pictureOf("print_copies"));
  _copiesRow->setPosition(24, 228);
  _copiesRow->setTouchable(false);
  addChild(_copiesRow);
  engine::TextFormat copiesFormat = rowFormat;
  copiesFormat.hAlign = engine::HAlign::Center;
  _copiesText = engine::TextField::create(56, 36, "1", copiesFormat);
  _copiesText->setName("copies");
  _copiesText->setPosition(190, 228);
  _copiesText->setTouchable(false);
  addChild(_copiesText);
  engine::TextFormat messageFormat;
  messageFormat.font = "Verdana";
  messageFormat.size = 15;
  messageFormat.color = 0xC0392B;
  _message = engine::TextField::create(w - 48, 22, "", messageFormat);
  _message->setName("message");
  _message->setPosition(24, 270);
  _message->setTouchable(false);
  addChild(_message);

  // The listener keeps its own copy of the action, so it still works after this constructor and
  // its local helper are gone.
  auto button = [&](const char* name, const char* pictureName, double x, double y, std::function<void()> action) {
    auto b = engine::Button::create(pictureOf(pictureName));
    b->setName(name);
    b->setPosition(x, y);
    b->addEventListener(engine::Event::TRIGGERED, "ToolbarPrintDialog", [action](engine::Event& e) {
      e.stopPropagation();
      action();
    });
    addChild(b);
    return b;
  };
  _minus = button("minus", "minus", 146, 228, [this] { changeCopies(-1); });
  _plus = button("plus", "plus", 254, 228, [this] { changeCopies(1); });
  _print = button("print", "print", 96, kButtonsY, [this] { print(); });
  _cancel = button("cancel", "cancel", 244, kButtonsY, [this] { cancel(); });

  _destinations = engine::Host::instance().printDestinations();
  // Six printers would fill the four rows; the other two stay in _destinations but cannot be
  // selected.
  for (std::size_t i = 0; i < _destinations.size() && i < _rows.size(); ++i) _rows[i]->setText(_destinations[i].description);
  if (_destinations.empty()) {
    _empty->setText(NO_PRINTER);
    _print->setVisible(false);
    _minus->setVisible(false);
    _plus->setVisible(false);
    _copiesText->setVisible(false);
    _copiesRow->setVisible(false);
    _cancel->setX(std::round((w - _cancel->width()) / 2));
  } else {
    selectDestination(0);
  }
  setPosition(std::round((facade.appWidth() - w) / 2), std::round((facade.appHeight() - _background->height()) / 2));
}

void ToolbarPrintDialog::selectDestination(int index) {
  // The limit is the smaller of the printer count and the row count. With two printers, a tap on
  // the third row leaves the selection as it was.
  if (index < 0 || index >= static_cast<int>(std::min<std::size_t>(_destinations.size(), ROWS))) return;
  _selected = index;
  _highlight->setPosition(kListX - 4, kListY + index * ROW_HEIGHT);
  _highlight->setVisible(true);
}

void ToolbarPrintDialog::changeCopies(int by) {
  // Minus at 1 stays at 1 and plus at 99 stays at 99, so print() never asks for zero copies.
  _copies = std::clamp(_copies + by, 1, MAX_COPIES);
  _copiesText->setText(std::to_string(_copies));
}

// The picture is not resampled: the page is made larger around it. A picture of 1000 by 600 on an
// area of 500 by 700 has the scale min(0.5, 1.17) = 0.5, so the page is 1000 by 1400 pixels, with
// the picture in the top 600 rows and 800 white rows below.
std::shared_ptr<engine::PixelData> ToolbarPrintDialog::compose(const engine::PixelData& picture, double pageWidth,
                                                              double pageHeight) {
  // Keeps zero sizes out of the divisions below; print() shows the null result as a failed print.
  if (picture.width <= 0 || picture.height <= 0 || pageWidth <= 0 || pageHeight <= 0) return nullptr;
  const double scale = std::min(pageWidth / picture.width, pageHeight / picture.height);
  auto page = std::make_shared<engine::PixelData>();
  // The page may not be smaller than the picture, whatever the rounding gives, or the row copies
  // below would run past its rows.
  page->width = std::max(picture.width, static_cast<int>(std::lround(pageWidth / scale)));
  page->height = std::max(picture.height, static_cast<int>(std::lround(pageHeight / scale)));
  // 0xFF in all four bytes of a pixel is opaque white.
  page->rgba.assign(static_cast<std::size_t>(page->width) * page->height * 4, 0xFF);
  // Copied row by row, since a page row can be longer than a picture row. The picture must hold
  // width * height * 4 bytes.
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(&page->rgba[static_cast<std::size_t>(y) * page->width * 4], &picture.rgba[static_cast<std::size_t>(y) * picture.width * 4],
                static_cast<std::size_t>(picture.width) * 4);
  return page;
}

void ToolbarPrintDialog::print() {
  // _selected is still -1 when no printer was found.
  if (_selected < 0 || !_picture) return;
  auto& host = engine::Host::instance();
  const auto& dest = _destinations[static_cast<std::size_t>(_selected)];
  const auto area = host.pageArea(dest.name);
  if (!area) {
    engine::trace("Toolbar, the printer ", dest.name, " gives no page size");
    _message->setText(PRINT_FAILED);
    return;
  }
  const double width = _picture->width, height = _picture->height;
  engine::trace("before printSprite width: ", width, " printJob.pageWidth: ", area->width);
  // This scale is for the trace alone; compose() works out its own from the same sizes.
  const double scale = std::min(area->width / width, area->height / height);
  engine::trace("after printSprite width: ", width * scale, " printJob.pageWidth: ", area->width);
  engine::trace("Toolbar, printing on ", dest.name, ": a page of ", area->width, " by ", area->height, " points (",
                area->media, "), the stage at scale ", scale, ", ", _copies, " copies");
  auto page = compose(*_picture, area->width, area->height);
  // The null test has to come first, because the page is dereferenced for printOn(). Either
  // failure leaves the dialog open, with the selection and copies kept for another try.
  if (!page || !host.printOn(dest.name, *page, ToolbarMain::instance().bookTitle(), _copies)) {
    _message->setText(PRINT_FAILED);
    return;
  }
  engine::trace("print done");
  ToolbarMain::instance().hidePrintDialog();
}

void ToolbarPrintDialog::cancel() { ToolbarMain::instance().hidePrintDialog(); }

}  // namespace ebook::toolbar
