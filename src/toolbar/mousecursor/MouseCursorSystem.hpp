#pragma once
// The pointer shows the selected tool: a native cursor made from each tool's picture,
// with the point where the tool acts as its hotspot. "auto" is the system's own
// pointer and needs nothing registered.
#include <memory>
#include <string>

namespace ebook::toolbar {

class ToolbarArt;

class MouseCursorSystem {
 public:
  static constexpr const char* NORMAL = "auto";
  static constexpr const char* PENCIL = "pencil";
  static constexpr const char* MARKER = "marker";
  static constexpr const char* ERASER = "eraser";
  static constexpr const char* ZOOM = "zoom";
  static constexpr const char* ZOOM_PAN = "zoomPan";
  static constexpr const char* HIDE = "hide";
  static constexpr const char* SHOW = "show";
  static constexpr const char* TEXT = "text";
  static constexpr const char* URL = "url";

  // Registers the nine cursors with the host from the toolbar's pictures.
  static void init(const ToolbarArt& art);
  static void changeMouseCursor(const std::string& name);
  // The cursor for a selected tool or edit mode; empty for a key that keeps the cursor.
  static std::string cursorForTool(const std::string& toolKey);
  // The host name a cursor is registered under.
  static std::string hostName(const std::string& name);
  static bool initialised() { return _initialised; }
  static void reset() { _initialised = false; }

 private:
  static inline bool _initialised = false;
};

}  // namespace ebook::toolbar
