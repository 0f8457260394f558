#pragma once
// An exercise button of a part screen: a picture that pulses for ever, growing from its
// start scale to its end scale and back, then resting; a button of the type "rotate"
// also makes one full clockwise turn per pulse, half while it grows and half while it
// shrinks. The first pulse starts at the next frame.
#include <memory>
#include <string>

#include "engine/anim/Juggler.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class ExerciseButton : public engine::Image {
 public:
  // Durations in whole milliseconds.
  static std::shared_ptr<ExerciseButton> create(engine::TexturePtr texture, const std::string& type, double startScale,
                                                double endScale, int zoom1DurationMS, int zoom2DurationMS,
                                                int pauseDurationMS);
  ExerciseButton(engine::TexturePtr texture, std::string type, double startScale, double endScale, int zoom1DurationMS,
                 int zoom2DurationMS, int pauseDurationMS);
  ~ExerciseButton() override;

  // One pulse: growth, shrinking, pause, then the next pulse.
  void startAnimation();
  // Ends the pulse in whatever phase it is and releases the button (its texture stays
  // with the part screen's asset manager).
  void unload();

  const std::string& type() const { return _type; }
  double startScale() const { return _startScale; }
  double endScale() const { return _endScale; }
  double zoom1Duration() const { return _zoom1Duration; }
  double zoom2Duration() const { return _zoom2Duration; }
  int pauseDuration() const { return _pauseDuration; }
  bool pausing() const { return _pauseTimer != nullptr; }
  std::string className() const override { return "ExerciseButton"; }

 private:
  void shrink();
  void pause();
  void stopPulse();

  std::string _type;
  double _startScale;
  double _endScale;
  double _zoom1Duration;  // seconds
  double _zoom2Duration;  // seconds
  int _pauseDuration;     // milliseconds
  engine::TimerPtr _pauseTimer;
  engine::DelayedCallPtr _firstPulse;
  engine::TweenPtr _tween;
  bool _unloaded = false;
};

using ExerciseButtonPtr = std::shared_ptr<ExerciseButton>;

}  // namespace ebook
