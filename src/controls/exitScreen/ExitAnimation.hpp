#pragma once
// The exit scene: a clip animation whose children's eyes move all the time and whose
// reactions follow the finger or the pointer: one for the left half of the screen, one
// for the right half, one over the yes button and one over the no button. A see-through
// catcher over the whole stage, just below the two buttons, keeps every touch from the
// screens below.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/ClipAnimation.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

class ExitAnimation : public engine::Sprite {
 public:
  static constexpr const char* YES_BTN = "yes_btn";
  static constexpr const char* NO_BTN = "no_btn";
  static constexpr const char* KIDS_EYES = "kids_eyes_mc";
  static constexpr const char* YES_LEAVE = "yesLeave_mc";
  static constexpr const char* NO_STAY = "noStay_mc";
  static constexpr const char* GO_LEFT = "goLeft_mc";
  static constexpr const char* GO_RIGHT = "goRight_mc";
  static constexpr const char* CATCHER = "bgQuad";

  static std::shared_ptr<ExitAnimation> create(engine::ClipAnimationPtr timeline, std::function<void()> yes,
                                               std::function<void()> no);
  ExitAnimation(engine::ClipAnimationPtr timeline, std::function<void()> yes, std::function<void()> no);

  // Releases the catcher, the button handlers and the clip.
  void dispose() override;

  const engine::ClipAnimationPtr& timeline() const { return _timeline; }
  const std::shared_ptr<engine::Quad>& catcher() const { return _catcher; }
  engine::ClipAnimationClipPtr clip(const std::string& name) const;
  // The reaction that shows now (empty before the first).
  std::string currentReaction() const;
  std::string className() const override { return "ExitAnimation"; }

 private:
  enum class Last { None, Catcher, Yes, No };
  void setUp();
  void onButton(engine::TouchEvent& e, const engine::ClipAnimationClipPtr& button, bool yes);
  void onCatcher(engine::TouchEvent& e);
  void playReaction(const char* name);

  engine::ClipAnimationPtr _timeline;
  std::function<void()> _yes, _no;
  std::shared_ptr<engine::Quad> _catcher;
  engine::ClipAnimationClipPtr _yesBtn, _noBtn;
  Last _last = Last::None;
  std::optional<double> _previousX;
};

}  // namespace ebook
