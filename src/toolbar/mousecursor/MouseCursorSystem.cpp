/*
 * Registers the tools' cursor pictures with the host and switches the pointer between them. init()
 * comes first; after that cursorForTool() turns a tool key into a cursor name and
 * changeMouseCursor() sets it. A name the host does not know falls back to the system pointer, so
 * a cursor skipped for want of a picture does no harm to the switching.
 */
#include "toolbar/mousecursor/MouseCursorSystem.hpp"

#include "engine/host/Host.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

namespace {
struct CursorRow {
  const char* name;
  int hotX, hotY;
};
// The three drawing tools act at a point 30 down from the top of their picture, the others close
// to its top left corner.
constexpr CursorRow kCursors[] = {
    {MouseCursorSystem::PENCIL, 1, 30}, {MouseCursorSystem::MARKER, 1, 30}, {MouseCursorSystem::ERASER, 1, 30},
    {MouseCursorSystem::ZOOM, 1, 1},    {MouseCursorSystem::ZOOM_PAN, 1, 1}, {MouseCursorSystem::HIDE, 1, 1},
    {MouseCursorSystem::SHOW, 1, 1},    {MouseCursorSystem::TEXT, 1, 1},     {MouseCursorSystem::URL, 1, 1},
};
}  // namespace

// Registration and lookup both go through this prefix: "pencil" becomes "toolbar.pencil". NORMAL
// is passed to the host without it.
std::string MouseCursorSystem::hostName(const std::string& name) { return "toolbar." + name; }

void MouseCursorSystem::init(const ToolbarArt& art) {
  engine::Host& host = engine::Host::instance();
  for (const CursorRow& row : kCursors) {
    auto pixels = art.cursorPixels(row.name);
    if (pixels && pixels->width > 0) host.registerCursor(hostName(row.name), *pixels, row.hotX, row.hotY);
  }
  _initialised = true;
}

void MouseCursorSystem::changeMouseCursor(const std::string& name) {
  engine::Host& host = engine::Host::instance();
  if (name == NORMAL || !host.hasCursor(hostName(name))) {
    host.setCursor(NORMAL);
    return;
  }
  host.setCursor(hostName(name));
}

std::string MouseCursorSystem::cursorForTool(const std::string& key) {
  if (key == "Mouse" || key == "TextEdit" || key == "GenericEdit") return NORMAL;
  if (key == "ZoomEdit") return ZOOM_PAN;
  if (key == "Pencil") return PENCIL;
  if (key == "Marker") return MARKER;
  if (key == "Eraser") return ERASER;
  if (key == "Zoom") return ZOOM;
  if (key == "Hide") return HIDE;
  if (key == "Show") return SHOW;
  if (key == "Text") return TEXT;
  if (key == "Url") return URL;
  return {};
}

}  // namespace ebook::toolbar
