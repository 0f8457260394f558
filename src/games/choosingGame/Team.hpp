#pragma once
// A team of the quiz. It is never shown itself: it governs the logo picture and the
// points counter that the game shows, and makes the logo glow while it is active.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class Team : public engine::Sprite {
 public:
  static constexpr std::uint32_t DEFAULT_FILTER_COLOR = 0x0000FF;
  static constexpr double GLOW_BLUR = 16;

  Team(engine::ImagePtr logo, engine::TextFieldPtr counter, int id, const std::string& name);

  const engine::ImagePtr& logo() const { return _logo; }
  const engine::TextFieldPtr& counter() const { return _counter; }
  int id() const { return _id; }
  std::uint32_t filterColor() const { return _filterColor; }
  void setFilterColor(std::uint32_t colour) { _filterColor = colour; }
  bool active() const { return _active; }
  // Active: the logo glows in the glow colour (full opacity, blur 16); else no glow.
  void setActive(bool on);
  int points() const { return _points; }
  // Shows the new total on the counter.
  void setPoints(int points);

  // Releases the logo and the counter; a failure is traced with the team's name.
  void unload();
  std::string className() const override { return "Team"; }

 private:
  engine::ImagePtr _logo;
  engine::TextFieldPtr _counter;
  bool _active = false;
  std::uint32_t _filterColor = DEFAULT_FILTER_COLOR;
  int _id;
  int _points = 0;
};

using TeamPtr = std::shared_ptr<Team>;

}  // namespace ebook
