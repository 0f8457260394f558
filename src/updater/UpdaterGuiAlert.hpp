#pragma once
// The update panel: a window with the title in its header, the scrolled message and up
// to three buttons in a row: "manual" at the left, "auto" in the middle, "skip" at the
// right (always there). An absent button leaves its place empty. No close button.
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.hpp"
#include "updater/BookID.hpp"
#include "updater/UpdaterGuiWindow.hpp"

namespace ebook::updater {

class UpdaterGuiAlert : public UpdaterGuiWindow {
 public:
  static constexpr const char* SKIP = "skip";
  static constexpr const char* AUTO = "auto";
  static constexpr const char* MANUAL = "manual";
  static constexpr double MESSAGE_SIZE = 16;
  static constexpr std::uint32_t MESSAGE_COLOR = 0x222222;
  static constexpr double BUTTON_WIDTH = 150;
  static constexpr double BUTTON_HEIGHT = 40;
  static constexpr double BUTTON_Y = 300;
  static constexpr double MANUAL_X = 90;
  static constexpr double SKIP_X = 422;

  static std::shared_ptr<UpdaterGuiAlert> create(const BookID& entry, const std::string& title = "",
                                                 const std::string& message = "", double width = 768, double height = 576,
                                                 bool addManualButton = false, bool addAutoButton = false,
                                                 engine::TexturePtr header = nullptr, engine::TexturePtr window = nullptr,
                                                 engine::TexturePtr close = nullptr,
                                                 engine::TexturePtr buttonEnabled = nullptr,
                                                 engine::TexturePtr buttonDisabled = nullptr);

  // One handler for the "triggered" event of every button present.
  void setButtonsTrigger(engine::Listener handler);

  const std::shared_ptr<UpdaterGuiScrollText>& message() const { return _message; }
  const std::shared_ptr<UpdaterGuiButton>& skipButton() const { return _skip; }
  const std::shared_ptr<UpdaterGuiButton>& autoButton() const { return _auto; }
  const std::shared_ptr<UpdaterGuiButton>& manualButton() const { return _manual; }

  void unload() override;
  std::string className() const override { return "UpdaterGuiAlert"; }

  UpdaterGuiAlert() = default;

 private:
  std::shared_ptr<UpdaterGuiScrollText> _message;
  std::shared_ptr<UpdaterGuiButton> _skip, _auto, _manual;
  engine::Listener _handler;
};

}  // namespace ebook::updater
