#pragma once
// A letter cell of the word-grid game: the highlight picture "letter", centred on the
// cell. It is invisible (opacity 0, still taking touches) unless it is the first letter
// of an attempt under way.
#include <memory>

#include "engine/display/Image.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "exercises/wordGrid/CryptexParams.hpp"

namespace ebook {

class CryptexLetter : public engine::Image {
 public:
  static constexpr const char* QUALIFIED_NAME = "exercises.wordGrid.CryptexLetter";

  CryptexLetter(engine::TexturePtr texture, int id, double x, double y, double width, double height);

  int id() const { return _id; }
  void setId(int id) { _id = id; }
  bool clicked() const { return _clicked; }
  // True shows the highlight (opacity 1), false hides it (opacity 0).
  void setClicked(bool on);
  // Adding turns the hand cursor on, removing turns it off; the listener is kept.
  void addTouchListener(engine::Listener listener);
  void removeTouchListener();
  bool listening() const { return _listening; }

  void unload();
  std::string className() const override { return "CryptexLetter"; }

 private:
  int _id;
  bool _clicked = false;
  bool _listening = false;
  engine::Listener _listener;
};

using CryptexLetterPtr = std::shared_ptr<CryptexLetter>;

}  // namespace ebook
