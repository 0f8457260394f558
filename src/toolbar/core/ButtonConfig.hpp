#pragma once
// One entry of the toolbar's button configuration: where a main-bar element stands,
// whether it shows, and its tooltip. The bar, the restore button, the windows and the
// gadgets read the map when they are built.
#include <map>
#include <memory>
#include <string>

namespace ebook::toolbar {

// The keys of the main bar's tools: the configuration map's keys, and the tools the
// bar selects (Toolbar carries them too).
struct ToolKeys {
  static constexpr const char* TOOL_SAVE_EXISTS = "SaveExists";
  static constexpr const char* TOOL_MOUSE = "Mouse";
  static constexpr const char* TOOL_PENCIL = "Pencil";
  static constexpr const char* TOOL_MARKER = "Marker";
  static constexpr const char* TOOL_ERASER = "Eraser";
  static constexpr const char* TOOL_CLEAR_SCREEN = "ClearScreen";
  static constexpr const char* TOOL_ZOOM = "Zoom";
  static constexpr const char* TOOL_HIDE = "Hide";
  static constexpr const char* TOOL_SHOW = "Show";
  static constexpr const char* TOOL_UNDO = "Undo";
  static constexpr const char* TOOL_REDO = "Redo";
  static constexpr const char* TOOL_TEXT = "Text";
  static constexpr const char* TOOL_ANNOTATIONS = "Annotations";
  static constexpr const char* TOOL_URL = "Url";
  static constexpr const char* TOOL_SAVE = "Save";
  static constexpr const char* TOOL_LOAD = "Load";
  static constexpr const char* TOOL_PRINT = "Print";
  static constexpr const char* TOOL_TIMER = "Timer";
  static constexpr const char* TOOL_HIDE_TOOLBAR = "HideToolbar";
  static constexpr const char* TOOL_RESTORE_TOOLBAR = "RestoreToolbar";
  static constexpr const char* TOOL_LABEL_FONTCOLOR = "FontColor";
  static constexpr const char* TOOL_LABEL_BACKGROUNDCOLOR = "BackgroundColor";
};

class ButtonConfig : public ToolKeys {
 public:
  explicit ButtonConfig(double posX = 0, bool visible = true, std::string tooltipCaption = "",
                        std::string tooltipFontName = "Arial", int tooltipFontSize = 16, double tooltipScaleX = 1,
                        double tooltipScaleY = 1);

  double posX;
  bool visible;
  std::string tooltipCaption;
  std::string tooltipFontName;
  int tooltipFontSize;
  double tooltipScaleX;
  double tooltipScaleY;

  using Map = std::map<std::string, std::shared_ptr<ButtonConfig>>;
  // Completes a map with the default entries: a missing key gets its whole default
  // entry, a present one only its default x when its own x is 0.
  static void defaultConfigs(Map& map);
};

using ButtonConfigPtr = std::shared_ptr<ButtonConfig>;

}  // namespace ebook::toolbar
