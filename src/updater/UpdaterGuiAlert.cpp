#include "updater/UpdaterGuiAlert.hpp"

#include "base/Guard.hpp"
#include "updater/Dispose.hpp"
#include "updater/UpdaterGUI.hpp"

namespace ebook::updater {

std::shared_ptr<UpdaterGuiAlert> UpdaterGuiAlert::create(const BookID& entry, const std::string& title,
                                                         const std::string& message, double width, double height,
                                                         bool addManualButton, bool addAutoButton, engine::TexturePtr header,
                                                         engine::TexturePtr window, engine::TexturePtr close,
                                                         engine::TexturePtr buttonEnabled,
                                                         engine::TexturePtr buttonDisabled) {
  auto a = std::make_shared<UpdaterGuiAlert>();
  // The update panel has no close button.
  a->buildWindow(title, width, height, {}, std::move(header), std::move(window), std::move(close));
  a->setName("UpdaterGuiAlert");
  const std::string font = UpdaterGUI::params ? UpdaterGUI::params->font() : std::string("Verdana");

  a->_message = a->createScrollText(message, 10, 10, 480, 257, font, MESSAGE_SIZE, MESSAGE_COLOR, false, "left");
  a->_message->setName("message");
  a->_message->textField()->setIsHtml(true);
  a->_message->refresh();

  auto label = [](const std::string& given, const char* fallback) { return given.empty() ? std::string(fallback) : given; };
  auto button = [&](const char* name, const std::string& caption, double x) {
    auto b = a->createButton(caption, x, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, buttonEnabled, buttonDisabled, true, font);
    b->setName(name);
    return b;
  };
  a->_skip = button(SKIP, label(entry.skipLabel(), UpdaterGUI::LABEL_SKIP), SKIP_X);
  if (addAutoButton) a->_auto = button(AUTO, label(entry.autoLabel(), UpdaterGUI::LABEL_AUTO), width / 2);
  if (addManualButton) a->_manual = button(MANUAL, label(entry.manualLabel(), UpdaterGUI::LABEL_MANUAL), MANUAL_X);
  a->guiCenter();
  return a;
}

void UpdaterGuiAlert::setButtonsTrigger(engine::Listener handler) {
  _handler = std::move(handler);
  for (const auto& b : {_skip, _auto, _manual})
    if (b) b->addEventListener(engine::Event::TRIGGERED, "UpdaterGuiAlert.buttonsTrigger", _handler);
}

void UpdaterGuiAlert::unload() {
  guarded("UpdaterGuiAlert unload", [&] {
    if (_message) {
      _message->setVisible(false);
      _message->unload();
      _message.reset();
    }
    for (auto* b : {&_skip, &_auto, &_manual}) {
      if (*b) (*b)->unload();
      b->reset();
    }
    _handler = nullptr;
  }, silently);
  UpdaterGuiWindow::unload();
}

}  // namespace ebook::updater
