#pragma once
// One circle mark of the circling exercise: a picture over a right or a wrong place,
// invisible until a right place is found.
#include <memory>

#include "engine/display/Image.hpp"
#include "engine/events/EventDispatcher.hpp"

namespace ebook {

class CircleObject : public engine::Image {
 public:
  CircleObject(engine::TexturePtr texture, int id, bool answer);

  int id() const { return _id; }
  bool answer() const { return _answer; }
  void setAnswer(bool answer) { _answer = answer; }
  bool clicked() const { return _clicked; }
  // Clicking a right place solves it.
  void setClicked(bool clicked);
  bool solved() const { return _solved; }

  // Attaching the touch listener turns the hand cursor on, detaching it off.
  void addListener(const engine::Listener& listener);
  void removeListener();
  bool isListening() const { return _listening; }

  std::string className() const override { return "CircleObject"; }

 private:
  int _id;
  bool _answer;
  bool _clicked = false;
  bool _solved = false;
  bool _listening = false;
};

using CircleObjectPtr = std::shared_ptr<CircleObject>;

}  // namespace ebook
