#pragma once
// The countdown clock the teacher shows over any screen: minutes and seconds with
// their arrows, Start, Pause and Reset, and a ring at zero. There is one for the whole
// run; it belongs to no screen, is never stored and the zoom leaves it as it is.
// Hiding it does not stop a countdown.
#include <memory>

#include "engine/anim/Timer.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Button.hpp"
#include "toolbar/gadgets/ABaseGadget.hpp"
#include "toolbar/gadgets/TimerCounter.hpp"

namespace ebook::toolbar {

class TimerGadget : public ABaseGadget {
 public:
  static std::shared_ptr<TimerGadget> create(const engine::Rect& rect) { return std::make_shared<TimerGadget>(rect); }
  explicit TimerGadget(const engine::Rect& rect);
  ~TimerGadget() override;

  void selectGadget(bool selected) override;
  void start();
  void pause();
  void reset();

  std::shared_ptr<TimerCounter> minutesDisplay;
  std::shared_ptr<TimerCounter> secondsDisplay;
  unsigned minutes = 0;
  unsigned seconds = 0;
  unsigned totalSeconds = 0;

  const std::shared_ptr<engine::Button>& startButton() const { return _start; }
  const std::shared_ptr<engine::Button>& pauseButton() const { return _pause; }
  const std::shared_ptr<engine::Button>& resetButton() const { return _reset; }
  bool running() const { return _countdown && _countdown->running(); }
  // The channel of the ring last played.
  const engine::SoundChannelPtr& ringChannel() const { return _ringChannel; }
  void dispose() override;
  std::string className() const override { return "TimerGadget"; }

 protected:
  void _onHeaderButtonTriggered(const std::string& buttonName) override;

 private:
  void tick();
  void end();
  void setButtons(bool running);
  std::shared_ptr<engine::Canvas> _background;
  std::shared_ptr<engine::Canvas> _border;
  std::shared_ptr<engine::Sprite> _face;
  std::shared_ptr<engine::Button> _start, _pause, _reset;
  engine::TimerPtr _countdown;
  engine::SoundPtr _soundClass;
  engine::SoundChannelPtr _ringChannel;
};

}  // namespace ebook::toolbar
