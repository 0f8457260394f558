#include "demo/UpdaterAssets.hpp"

#include <cmath>

#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiButton.hpp"
#include "updater/UpdaterGuiWindow.hpp"
#include "utilities/CarriedAssets.hpp"

namespace ebook {

namespace {
// The size a texture of a nine-slice grid is drawn for: the grid with equal borders.
int spanOf(double offset, double length) { return static_cast<int>(std::lround(2 * offset + length)); }
}  // namespace

void declareUpdaterAssets(AssetDeclarations& out) {
  using updater::UpdaterGUI;
  const std::string res = CarriedAssets::FOLDER;
  const std::string atlas = CarriedAssets::ALERT_ATLAS;
  const engine::Rect header = updater::UpdaterGuiWindow::HEADER_GRID;
  const engine::Rect window = updater::UpdaterGuiWindow::WINDOW_GRID;
  const engine::Rect button = updater::UpdaterGuiButton::GRID;
  // The dialog writes its own texts on this art: light on the bars, dark on the sheet.
  out.picture({res, UpdaterGUI::TEXTURE_HEADER, spanOf(header.x, header.width), spanOf(header.y, header.height), atlas,
               "Header", "bar"});
  out.picture({res, UpdaterGUI::TEXTURE_WINDOW, spanOf(window.x, window.width), spanOf(window.y, window.height), atlas,
               "Window", "sheet"});
  out.picture({res, UpdaterGUI::TEXTURE_EXIT, 40, 40, atlas, "X", "button"});
  out.picture({res, UpdaterGUI::TEXTURE_BUTTON_ENABLED, spanOf(button.x, button.width), spanOf(button.y, button.height),
               atlas, "Button", "bar"});
  out.picture({res, UpdaterGUI::TEXTURE_BUTTON_DISABLED, spanOf(button.x, button.width), spanOf(button.y, button.height),
               atlas, "Button (disabled)", "bar"});
}

}  // namespace ebook
