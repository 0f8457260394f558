#pragma once
// The question before a save into an existing set or before a delete. The question is
// in its picture; it is made anew for each question and put on top of everything. It
// stays open, ignoring its buttons, until the save or delete it started has ended; it
// closes when that succeeded and otherwise tells why in its message line.
#include <memory>
#include <string>

#include "engine/display/Button.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::toolbar {

class ToolbarConfirmation : public engine::Sprite {
 public:
  ToolbarConfirmation(bool saveMode, const std::string& filename, bool isOverwrite);
  void confirm();
  void cancel();

  bool saveMode;
  std::string filename;
  bool isOverwrite;
  const std::shared_ptr<engine::Button>& confirmButton() const { return _confirm; }
  const std::shared_ptr<engine::Button>& cancelButton() const { return _cancel; }
  const std::shared_ptr<engine::TextField>& message() const { return _message; }
  std::string className() const override { return "ToolbarConfirmation"; }

 private:
  std::shared_ptr<engine::Image> _background;
  std::shared_ptr<engine::Button> _confirm, _cancel;
  std::shared_ptr<engine::TextField> _message;
};

}  // namespace ebook::toolbar
