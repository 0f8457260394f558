/*
 * Asks one question, overwrite or delete, and carries out the answer through the save system. The
 * constructor picks the pictures by isOverwrite and wires the two buttons to confirm() and
 * cancel(). confirm() starts the work and hands over a callback, which either shows a failure in
 * the message line or closes the window through the facade. saveMode has no part in the question:
 * it is carried along so that the save and load window can come back in the mode it was left in.
 */
#include "toolbar/core/ToolbarConfirmation.hpp"

#include <cmath>

#include "engine/core/Trace.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarArt.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"

namespace ebook::toolbar {

ToolbarConfirmation::ToolbarConfirmation(bool saveMode, const std::string& filename, bool isOverwrite)
    : saveMode(saveMode), filename(filename), isOverwrite(isOverwrite) {
  setName("ToolBar Confirmation Window");
  const ToolbarArt* art = ToolbarMain::instance().art();
  auto picture = [art](const char* name) { return art ? art->picture(name) : nullptr; };
  _background = engine::Image::create(picture(isOverwrite ? "bg_confirmSave" : "bg_confirmDelete"));
  addChild(_background);
  _confirm = engine::Button::create(picture(isOverwrite ? "save" : "delete"));
  _confirm->setName("confirm");
  _cancel = engine::Button::create(picture(isOverwrite ? "cancel" : "cancel2"));
  _cancel->setName("cancel");
  const double w = _background->width(), h = _background->height();
  // The buttons stand 20 points either side of the middle: on a picture 400 wide, a confirm button
  // 120 wide goes to x = 200 - 120 - 20 = 60 and cancel to 220.
  _confirm->setPosition(std::round(w / 2 - _confirm->width() - 20), std::round(h - _confirm->height() - 20));
  _cancel->setPosition(std::round(w / 2 + 20), std::round(h - _cancel->height() - 20));
  addChild(_confirm);
  addChild(_cancel);
  _confirm->addEventListener(engine::Event::TRIGGERED, "ToolbarConfirmation", [this](engine::Event& e) {
    e.stopPropagation();
    confirm();
  });
  _cancel->addEventListener(engine::Event::TRIGGERED, "ToolbarConfirmation", [this](engine::Event& e) {
    e.stopPropagation();
    cancel();
  });
  engine::TextFormat messageFormat;
  messageFormat.font = "Verdana";
  messageFormat.size = 15;
  messageFormat.color = 0xC0392B;
  _message = engine::TextField::create(w - 40, 22, "", messageFormat);
  _message->setName("message");
  _message->setPosition(20, std::round(h - _confirm->height() - 48));
  _message->setTouchable(false);
  addChild(_message);
  setPosition(std::round((ToolbarMain::instance().appWidth() - w) / 2), std::round((ToolbarMain::instance().appHeight() - h) / 2));
}

void ToolbarConfirmation::confirm() {
  auto& store = SaveSystem::instance();
  if (store.busy()) return;
  // The facade lets go of this window when the answer has been carried out: keep what
  // the answer needs.
  const bool mode = saveMode, overwrite = isOverwrite;
  const std::string name = filename;
  // Held weakly, so a pending report does not keep the window alive.
  std::weak_ptr<engine::DisplayObject> weak = self();
  auto report = [weak, mode, overwrite](const FileOutcome& outcome) {
    auto me = std::static_pointer_cast<ToolbarConfirmation>(weak.lock());
    auto& facade = ToolbarMain::instance();
    if (!outcome.ok) {
      if (me) me->_message->setText(outcome.message);
      return;
    }
    // A late report must not close a newer question that has taken this one's place.
    if (!me || facade.confirmWindow != me) return;
    facade.hideConfirmWindow();
    if (!overwrite) facade.showSaveLoadWindow(mode);
  };
  if (overwrite) {
    _message->setText("Saving...");
    store.saveBook(name, report);
  } else {
    engine::trace("NAME: ", name);
    _message->setText("Deleting...");
    // Without a save file the same callback is called directly, so this failure reaches the
    // message line too.
    if (store.file())
      store.file()->deleteBook(name, report);
    else
      report({false, SaveFile::MSG_DELETE_FAILED});
  }
}

void ToolbarConfirmation::cancel() {
  if (SaveSystem::instance().busy()) return;
  auto& facade = ToolbarMain::instance();
  // Copied first, because hiding may release this window.
  const bool mode = saveMode;
  facade.hideConfirmWindow();
  facade.showSaveLoadWindow(mode);
}

}  // namespace ebook::toolbar
