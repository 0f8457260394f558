#pragma once
// The caption bubble of a toolbar button: it fades in 5 points above its target after
// the pointer has rested on it for a second, holds for 1.2 s and fades away; it shows
// again only after the pointer has left and come back. It is a child of its target.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::toolbar {

class ToolbarToolTip : public engine::Sprite {
 public:
  static constexpr double HOVER_SECONDS = 1.0;
  static constexpr double FADE_SECONDS = 0.4;
  static constexpr double HOLD_SECONDS = 1.2;

  // Two phases: the watching needs the tooltip's own pointer. The caller adds it to
  // the target.
  static std::shared_ptr<ToolbarToolTip> create(engine::DisplayObject& target, const std::string& text, double scaleX = 1,
                                                double scaleY = 1, const std::string& fontName = "Arial", int fontSize = 16,
                                                std::uint32_t colour = 0, bool bold = false, double offsetX = 0);
  ToolbarToolTip(engine::DisplayObject& target, const std::string& text, double scaleX, double scaleY,
                 const std::string& fontName, int fontSize, std::uint32_t colour, bool bold, double offsetX);
  ~ToolbarToolTip() override;

  void setToolTip(const std::string& text);
  const std::string& toolTip() const { return _text->text(); }
  const std::shared_ptr<engine::Image>& background() const { return _background; }
  bool timing() const { return _timer && !_timer->isAnimationDone(); }
  std::string className() const override { return "ToolbarToolTip"; }

 private:
  void watch();
  void onStart(engine::TouchEvent& e);
  void onLeave(engine::TouchEvent& e);
  void showNow();
  void stopAll();
  engine::DisplayObject* _target;
  std::weak_ptr<engine::DisplayObject> _targetWeak;
  std::shared_ptr<engine::Image> _background;
  std::shared_ptr<engine::TextField> _text;
  engine::DelayedCallPtr _timer;
  std::string _key;
};

}  // namespace ebook::toolbar
