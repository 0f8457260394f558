#pragma once
// The update dialog: composes the message from the running book's record and the update
// list's entry, opens the update panel on top of the dialog settings' container (no
// backdrop), and runs the button pressed: "auto" starts the updater program and quits
// (when the updater does not start, the panel closes and the completion is called),
// "manual" opens the download page in the browser, turns every button off and quits
// once, 5 seconds later; "skip" closes the panel and calls the completion. With neither
// update kind to offer it shows nothing and calls the completion at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Timer.hpp"
#include "updater/BookID.hpp"
#include "updater/UpdaterGuiParams.hpp"

namespace ebook::updater {

class UpdaterGuiAlert;

class UpdaterGUI : public std::enable_shared_from_this<UpdaterGUI> {
 public:
  static constexpr const char* LABEL_AUTO = "Automatic";
  static constexpr const char* LABEL_MANUAL = "Manual";
  static constexpr const char* LABEL_SKIP = "Skip";
  static constexpr const char* TITLE = "There is an update available";
  static constexpr double PANEL_WIDTH = 512;
  static constexpr double PANEL_HEIGHT = 384;
  static constexpr double MANUAL_QUIT_MS = 5000;
  // The textures of the alert atlas the dialog draws with.
  static constexpr const char* TEXTURE_HEADER = "header";
  static constexpr const char* TEXTURE_WINDOW = "window";
  static constexpr const char* TEXTURE_EXIT = "exit";
  static constexpr const char* TEXTURE_BUTTON_ENABLED = "button_enabled";
  static constexpr const char* TEXTURE_BUTTON_DISABLED = "button_disabled";

  // The dialog settings, stored by the update check before its request starts.
  static std::optional<UpdaterGuiParams> params;

  static std::shared_ptr<UpdaterGUI> create(const BookID& current, const BookID& updated, std::function<void()> onComplete,
                                            bool addManualButton = false, bool addAutoButton = false);
  ~UpdaterGUI();

  // The message of the panel (HTML; "\n" breaks the line).
  static std::string composeMessage(const BookID& current, const BookID& updated, bool addManualButton, bool addAutoButton);
  // The update list's change text as the panel shows it: only b, i, u, br, p and font
  // with a colour are kept (other elements give their text alone, no face or size);
  // a text that is no markup shows as it stands.
  static std::string safeChangeText(const std::string& changes);
  // The arguments the updater program gets: the automatic-update address and, when
  // given, the bare file name of the running program.
  static std::vector<std::string> updaterArguments(const std::string& autoURL, const std::string& executableName);

  // Releases the panel (nothing when none is open).
  void unload();
  // The action of a button by its name ("auto", "manual"; anything else skips).
  void choose(const std::string& buttonName);

  const std::shared_ptr<UpdaterGuiAlert>& panel() const { return _panel; }
  // Manual-download timers started and not yet fired.
  std::size_t pendingQuitTimers() const;

 private:
  UpdaterGUI() = default;
  void open(bool addManualButton, bool addAutoButton);
  void automaticUpdate();
  void manualUpdate();
  std::optional<BookID> _current, _updated;
  std::function<void()> _onComplete;
  std::shared_ptr<UpdaterGuiAlert> _panel;
  std::vector<std::shared_ptr<engine::Timer>> _quitTimers;
};

}  // namespace ebook::updater
