#pragma once
// One item of the click-to-show exercise: a transparent tap area and the text and
// picture it reveals, once and for good. The item draws nothing itself: the exercise
// adds its parts so that every tap area lies above every text and picture.
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ClickShowRecords.hpp"

namespace ebook {

class ClickShowObject : public engine::Sprite {
 public:
  ClickShowObject(const ClickShowClickRecord& click, engine::TexturePtr clickTexture,
                  const std::optional<ClickShowPictureRecord>& picture, engine::TexturePtr pictureTexture,
                  const std::optional<ClickShowTextRecord>& text, bool allVisible = false,
                  std::function<void()> onComplete = nullptr);

  // Each adds that part, when there is one, to the container.
  void addText(engine::DisplayObjectContainer& container);
  void addPicture(engine::DisplayObjectContainer& container);
  void addClick(engine::DisplayObjectContainer& container);

  // true: the tap area opaque, text and picture shown; false: area transparent, hidden.
  void setShowObject(bool show);
  // Shows or hides text and picture.
  void setShowAnswers(bool show);
  bool active() const { return _active; }
  void setActive(bool active);

  void addListener();
  void removeListener();
  bool isListening() const { return _listening; }

  const engine::ImagePtr& click() const { return _click; }
  const engine::ImagePtr& picture() const { return _picture; }
  const engine::TextFieldPtr& text() const { return _text; }
  int id() const { return _id; }

  // Drops the callback and releases tap area, picture and text, then itself.
  void unload();
  std::string className() const override { return "ClickShowObject"; }

 private:
  void touched(engine::Event& event);

  engine::ImagePtr _click;
  engine::ImagePtr _picture;
  engine::TextFieldPtr _text;
  int _id;
  bool _active = false;
  bool _listening = false;
  bool _unloaded = false;
  std::function<void()> _onComplete;
};

using ClickShowObjectPtr = std::shared_ptr<ClickShowObject>;

}  // namespace ebook
