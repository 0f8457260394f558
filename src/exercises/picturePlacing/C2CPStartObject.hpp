#pragma once
// A start picture of the picture-placing game. Selected ("clicked") it glows blue;
// solved it is dimmed to 0.3 and stops reacting. It keeps the last touch listener it was
// given, so solving can take it away and unsolving give it back.
#include <memory>

#include "engine/display/Image.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "exercises/picturePlacing/C2CPObjectParams.hpp"

namespace ebook {

class C2CPStartObject : public engine::Image {
 public:
  static constexpr std::uint32_t GLOW_COLOUR = 0x0000FF;
  static constexpr double GLOW_BLUR = 15;
  static constexpr double SOLVED_ALPHA = 0.3;

  C2CPStartObject(engine::TexturePtr texture, const C2CPObjectParams& params);

  int id() const { return _id; }
  void setId(int id) { _id = id; }
  bool clicked() const { return _clicked; }
  void setClicked(bool on);
  bool solved() const { return _solved; }
  void setSolved(bool on);
  // Adding turns the hand cursor on; removing turns it off (the listener is kept).
  void addTouchListener(engine::Listener listener);
  void removeTouchListener();
  bool listening() const { return _listening; }
  // Shows the glow or not without changing the selection.
  void showGlow(bool on);

  void unload();
  std::string className() const override { return "C2CPStartObject"; }

 private:
  int _id;
  bool _clicked = false;
  bool _solved = false;
  bool _listening = false;
  engine::Listener _listener;
};

using C2CPStartObjectPtr = std::shared_ptr<C2CPStartObject>;

}  // namespace ebook
