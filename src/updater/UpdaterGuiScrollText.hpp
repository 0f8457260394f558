#pragma once
// A text that scrolls vertically in a box of its own size: the text field is the box's
// width less the scroll bar and grows downwards with its text; the scroll bar at the
// right is always shown (a track and a thumb). Dragging the text or the thumb scrolls,
// a touch on the track pages towards it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"
#include "engine/text/TextField.hpp"
#include "base/Unloadable.hpp"

namespace ebook::updater {

class UpdaterGuiScrollText : public engine::Sprite, public Unloadable {
 public:
  static constexpr double BAR_WIDTH = 10;
  static constexpr double THUMB_HEIGHT = 50;
  static constexpr double TRACK_ALPHA = 0.2;

  static std::shared_ptr<UpdaterGuiScrollText> create(const std::string& text, double x, double y, double width = 400,
                                                      double height = 40, const std::string& fontName = "Verdana",
                                                      double fontSize = 22, std::uint32_t fontColor = 0xA6012B,
                                                      bool bold = false, const std::string& fontAlign = "left",
                                                      std::uint32_t scrollBarColor = 0x666666,
                                                      std::uint32_t scrollBarTrackColor = 0x999999);

  const engine::TextFieldPtr& textField() const { return _textField; }
  // Lays the scroll bar out again after the text or its HTML mode changed.
  void refresh();
  double verticalScrollPosition() const { return _scroll; }
  void setVerticalScrollPosition(double value);
  // 0 while the text fits the box.
  double maxVerticalScrollPosition() const;
  double boxWidth() const { return _w; }
  double boxHeight() const { return _h; }
  const engine::SpritePtr& thumb() const { return _thumb; }
  const engine::SpritePtr& track() const { return _track; }
  const engine::SpritePtr& scrollBar() const { return _scrollBar; }

  void unload() override { unload(true); }
  // The scroll bar first; then every child released (or, without disposeChildren, only
  // detached); then the container itself.
  void unload(bool disposeChildren);
  std::string className() const override { return "UpdaterGuiScrollText"; }

  UpdaterGuiScrollText() = default;

 private:
  void build(const std::string& text, double x, double y, double width, double height, const std::string& fontName,
             double fontSize, std::uint32_t fontColor, bool bold, const std::string& fontAlign, std::uint32_t barColor,
             std::uint32_t trackColor);
  void onTextTouch(engine::Event& e);
  void onThumbTouch(engine::Event& e);
  void onTrackTouch(engine::Event& e);
  void layoutBar();
  double thumbHeight() const;
  double _w = 400, _h = 40;
  double _scroll = 0;
  engine::SpritePtr _viewPort, _content, _scrollBar, _track, _thumb;
  std::shared_ptr<engine::Quad> _hitArea, _trackSkin, _thumbSkin;
  engine::TextFieldPtr _textField;
};

}  // namespace ebook::updater
