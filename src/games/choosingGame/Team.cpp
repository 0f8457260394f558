/*
 * Keeps a team's points and active state in step with the counter and logo it was given, either of
 * which may be null.
 */
#include "games/choosingGame/Team.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"

namespace ebook {

Team::Team(engine::ImagePtr logo, engine::TextFieldPtr counter, int id, const std::string& name)
    : _logo(std::move(logo)), _counter(std::move(counter)), _id(id) {
  setName(name);
}

void Team::setActive(bool on) {
  _active = on;
  if (!_logo) return;
  // The old glow is removed on each call, so a new colour takes effect at the next
  // setActive(true).
  if (_logo->filter()) {
    _logo->filter()->dispose();
    _logo->setFilter(nullptr);
  }
  if (on) _logo->setFilter(std::make_shared<engine::GlowFilter>(_filterColor, 1.0, GLOW_BLUR));
}

void Team::setPoints(int points) {
  _points = points;
  if (_counter) _counter->setText(std::to_string(points));
}

void Team::unload() {
  guarded("Team unload", [&] {
    if (_logo) _logo->removeFromParent(true);
    if (_counter) _counter->removeFromParent(true);
    _logo.reset();
    _counter.reset();
    dispose();
  }, [&] {
    engine::trace(name(), ",unload error");
  });
}

}  // namespace ebook
