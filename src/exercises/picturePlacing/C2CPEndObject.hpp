#pragma once
// A target picture of the picture-placing game: invisible (opacity 0, still taking
// touches) until its pair is solved, then fully shown and no longer reacting. It keeps
// the last touch listener it was given, so solving can take it away and unsolving give
// it back.
#include <memory>

#include "engine/display/Image.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "exercises/picturePlacing/C2CPObjectParams.hpp"

namespace ebook {

class C2CPEndObject : public engine::Image {
 public:
  static constexpr const char* QUALIFIED_NAME = "exercises.picturePlacing.C2CPEndObject";

  C2CPEndObject(engine::TexturePtr texture, const C2CPObjectParams& params);

  int id() const { return _id; }
  void setId(int id) { _id = id; }
  bool solved() const { return _solved; }
  void setSolved(bool on);
  // Adding turns the hand cursor on; removing turns it off (the listener is kept).
  void addTouchListener(engine::Listener listener);
  void removeTouchListener();
  bool listening() const { return _listening; }

  void unload();
  std::string className() const override { return "C2CPEndObject"; }

 private:
  int _id;
  bool _solved = false;
  bool _listening = false;
  engine::Listener _listener;
};

using C2CPEndObjectPtr = std::shared_ptr<C2CPEndObject>;

}  // namespace ebook
