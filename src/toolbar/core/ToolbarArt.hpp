#pragma once
// The toolbar's own pictures. They belong to the program, not to the book's asset
// folder, so a publisher's folder needs none of them: they are drawn once, when the
// toolbar is built, into two sheets. The bar's sheet is the toolbar atlas (its buttons,
// option-bar swatches and labels, the notes indicator and the restore button); the
// other sheet holds the tooltip bubble, the cursor pictures and the pictures of the
// windows, the gadgets and the timer.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/RenderTexture.hpp"

#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"

namespace ebook::toolbar {

class ToolbarArt {
 public:
  // Names of the pictures outside the toolbar atlas.
  static constexpr const char* TOOLTIP = "tooltip_background";
  static constexpr const char* WINDOW_DELETE = "window_delete";
  static constexpr const char* WINDOW_EXIT = "window_exit";
  static constexpr const char* CORNER_TOP = "annotation_corner_top";
  static constexpr const char* CORNER_BOTTOM = "annotation_corner_bottom";
  static constexpr const char* PAGE_ADD = "annotation_add";
  static constexpr const char* PAGE_REMOVE = "annotation_remove";
  static constexpr const char* PAGE_PREVIOUS = "annotation_previous";
  static constexpr const char* PAGE_NEXT = "annotation_next";
  static constexpr const char* GLOBE = "globe";
  static constexpr const char* TIMER_FACE = "timer_face";
  static constexpr const char* TIMER_START = "timer_start";
  static constexpr const char* TIMER_PAUSE = "timer_pause";
  static constexpr const char* TIMER_RESET = "timer_reset";
  static constexpr const char* TIMER_UP = "timer_up";
  static constexpr const char* TIMER_DOWN = "timer_down";
  static constexpr const char* CURSOR_PREFIX = "cursor_";

  // Draws both sheets (needs the renderer; without one the pictures are blank).
  static std::shared_ptr<ToolbarArt> create();

  // A new atlas over the bar's sheet: each owner holds its own.
  engine::TextureAtlasPtr toolbarAtlas() const;
  // A picture of the other sheet (the save and load windows' pictures by their own
  // names: "bg_save", "save", "cancel2" ...), or none.
  engine::TexturePtr picture(const std::string& name) const;
  // The pixels of a cursor picture ("pencil", "zoomPan" ...), or none.
  std::shared_ptr<engine::PixelData> cursorPixels(const std::string& cursorName) const;
  // Every name of the bar's sheet.
  std::vector<std::string> toolbarNames() const;

 private:
  ToolbarArt() = default;
  engine::TextureAtlasPtr _bar;
  engine::TextureAtlasPtr _pictures;
  std::shared_ptr<engine::PixelData> _picturePixels;
  std::vector<std::pair<std::string, engine::Rect>> _barRegions;
  // The two drawn sheets, kept with a copy of their pixels for a GPU reset.
  std::vector<engine::RenderTexturePtr> _sheets;
};

using ToolbarArtPtr = std::shared_ptr<ToolbarArt>;

}  // namespace ebook::toolbar
