/*
 * Merges a built-in button layout into a configuration map supplied by the caller. A single pass
 * walks one static table, so afterwards each key of the table has a non-null entry in the map, and
 * whatever the caller had set, apart from an x of 0, is left as it was.
 */
#include "toolbar/core/ButtonConfig.hpp"

#include <vector>

namespace ebook::toolbar {

ButtonConfig::ButtonConfig(double posX, bool visible, std::string tooltipCaption, std::string tooltipFontName,
                           int tooltipFontSize, double tooltipScaleX, double tooltipScaleY)
    : posX(posX),
      visible(visible),
      tooltipCaption(std::move(tooltipCaption)),
      tooltipFontName(std::move(tooltipFontName)),
      tooltipFontSize(tooltipFontSize),
      tooltipScaleX(tooltipScaleX),
      tooltipScaleY(tooltipScaleY) {}

void ButtonConfig::defaultConfigs(Map& map) {
  struct Row {
    const char* key;
    double posX;
    bool visible;
    const char* caption;
    int fontSize;
    double scaleX;
  };
  // The table is built on the first call and reused afterwards. Font name and vertical scale are
  // the same for all rows, so they are passed as constants below instead of taking a column.
  static const std::vector<Row> rows{
      {TOOL_SAVE_EXISTS, 13, true, "", 16, 1},
      {TOOL_MOUSE, 70, true, "Mouse", 16, 1},
      {TOOL_PENCIL, 125, true, "Pencil", 16, 1},
      {TOOL_MARKER, 165, true, "Marker", 16, 1},
      {TOOL_ERASER, 215, true, "Eraser", 16, 1},
      {TOOL_CLEAR_SCREEN, 280, true, "Clear Screen", 16, 1.6},
      {TOOL_ZOOM, 325, true, "Zoom", 16, 1},
      {TOOL_HIDE, 375, true, "Hide Screen", 16, 1.5},
      {TOOL_SHOW, 425, true, "Show Screen", 16, 1.6},
      {TOOL_UNDO, 488, true, "Undo", 16, 1},
      {TOOL_REDO, 538, true, "Redo", 16, 1},
      {TOOL_TEXT, 601, true, "Text", 16, 1},
      {TOOL_ANNOTATIONS, 650, true, "Annotations", 16, 1.5},
      {TOOL_URL, 700, true, "Url", 16, 1},
      {TOOL_SAVE, 752, true, "Save", 16, 1},
      {TOOL_LOAD, 804, true, "Load", 16, 1},
      {TOOL_PRINT, 870, true, "Print", 16, 1},
      {TOOL_TIMER, 922, true, "Timer", 16, 1},
      {TOOL_HIDE_TOOLBAR, 984, true, "Hide Toolbar", 16, 1.7},
      {TOOL_RESTORE_TOOLBAR, 0, true, "Restore Toolbar", 16, 1.8},
      {TOOL_LABEL_FONTCOLOR, 0, false, "Font Colour", 14, 1.3},
      {TOOL_LABEL_BACKGROUNDCOLOR, 0, false, "Background Colour", 14, 1.6},
  };
  for (const Row& r : rows) {
    auto it = map.find(r.key);
    // A key that holds a null pointer counts as missing and gets a whole new entry.
    if (it == map.end() || !it->second) {
      map[r.key] = std::make_shared<ButtonConfig>(r.posX, r.visible, r.caption, "Arial", r.fontSize, r.scaleX, 1);
    } else if (it->second->posX == 0) {
      // An x of 0 means "not set": a Pencil entry with its own caption and x 0 moves to 125 and
      // keeps the caption. An entry therefore cannot ask for x 0 where the table has another
      // value.
      it->second->posX = r.posX;
    }
  }
}

}  // namespace ebook::toolbar
