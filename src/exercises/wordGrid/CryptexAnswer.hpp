#pragma once
// A hidden word of the word-grid game: its highlight picture "answer_<id>" and the check
// mark by its clue, both hidden until the word is found (touching its letter `from`
// and then its letter `to`).
#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class CryptexAnswer : public engine::Sprite {
 public:
  static constexpr const char* QUALIFIED_NAME = "exercises.wordGrid.CryptexAnswer";

  CryptexAnswer(engine::TexturePtr texture, int id, double x, double y, double width, double height, int from, int to,
                engine::TextFieldPtr check);

  int id() const { return _id; }
  void setId(int id) { _id = id; }
  int from() const { return _from; }
  int to() const { return _to; }
  const engine::TextFieldPtr& check() const { return _check; }
  bool solved() const { return _solved; }
  // True shows the highlight and the check mark, false hides both.
  void setSolved(bool on);

  void unload();
  std::string className() const override { return "CryptexAnswer"; }

 private:
  int _id;
  int _from;
  int _to;
  engine::ImagePtr _picture;
  engine::TextFieldPtr _check;
  bool _solved = false;
};

using CryptexAnswerPtr = std::shared_ptr<CryptexAnswer>;

}  // namespace ebook
