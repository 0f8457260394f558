#pragma once
// The print dialog: the system's printers (the default one first, selected), the
// number of copies, Print and Cancel. It holds the picture of the stage taken when the
// bar's Print was pressed (after any zoom-out ended, before the dialog opened). Print
// fits the picture to the chosen printer's printable area, aspect kept, on one page
// from its top left corner; Cancel prints nothing. Without printers it says so and
// offers Cancel only. A page that could not be sent keeps the dialog open with a
// message.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/host/Host.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::toolbar {

class ToolbarPrintDialog : public engine::Sprite {
 public:
  static constexpr int ROWS = 4;
  static constexpr double ROW_HEIGHT = 30;
  static constexpr int MAX_COPIES = 99;
  static constexpr const char* NO_PRINTER = "No printer found";
  static constexpr const char* PRINT_FAILED = "The page could not be printed.";

  explicit ToolbarPrintDialog(std::shared_ptr<engine::PixelData> picture);

  void selectDestination(int index);
  void changeCopies(int by);
  void print();
  void cancel();

  const std::vector<engine::Host::PrintDestination>& destinations() const { return _destinations; }
  int selected() const { return _selected; }
  int copies() const { return _copies; }
  const std::shared_ptr<engine::Button>& printButton() const { return _print; }
  const std::shared_ptr<engine::Button>& cancelButton() const { return _cancel; }
  const std::shared_ptr<engine::Button>& plusButton() const { return _plus; }
  const std::shared_ptr<engine::Button>& minusButton() const { return _minus; }
  const std::shared_ptr<engine::TextField>& message() const { return _message; }
  const std::vector<std::shared_ptr<engine::TextField>>& rows() const { return _rows; }
  std::string className() const override { return "ToolbarPrintDialog"; }

  // The page that goes to a printer of that printable area (in points): the picture
  // scaled to fit it, aspect kept, at its top left; white elsewhere. In the picture's
  // own pixels: the area is the page's width and height over the fitting scale.
  static std::shared_ptr<engine::PixelData> compose(const engine::PixelData& picture, double pageWidth, double pageHeight);

 private:
  std::shared_ptr<engine::PixelData> _picture;
  std::vector<engine::Host::PrintDestination> _destinations;
  int _selected = -1;
  int _copies = 1;
  std::shared_ptr<engine::Image> _background, _copiesRow;
  std::shared_ptr<engine::Quad> _highlight;
  std::vector<std::shared_ptr<engine::TextField>> _rows;
  std::shared_ptr<engine::TextField> _copiesText, _message, _empty;
  std::shared_ptr<engine::Button> _print, _cancel, _plus, _minus;
};

}  // namespace ebook::toolbar
