#include "updater/UpdaterGUI.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "updater/ChangeText.hpp"
#include "updater/UpdateChecker.hpp"
#include "updater/UpdaterGuiAlert.hpp"
#include "updater/UpdaterGuiButton.hpp"

namespace ebook::updater {

std::optional<UpdaterGuiParams> UpdaterGUI::params;

namespace {

std::string labelOr(const std::string& label, const char* fallback) { return label.empty() ? fallback : label; }

std::string quotedBold(const std::string& text) { return "'<b>" + escapedText(text) + "</b>'"; }

}  // namespace

std::shared_ptr<UpdaterGUI> UpdaterGUI::create(const BookID& current, const BookID& updated, std::function<void()> onComplete,
                                               bool addManualButton, bool addAutoButton) {
  std::shared_ptr<UpdaterGUI> gui(new UpdaterGUI());
  gui->_current = current;
  gui->_updated = updated;
  gui->_onComplete = std::move(onComplete);
  gui->open(addManualButton, addAutoButton);
  return gui;
}

UpdaterGUI::~UpdaterGUI() {
  for (auto& t : _quitTimers) t->stop();
}

std::string UpdaterGUI::composeMessage(const BookID& current, const BookID& updated, bool addManualButton,
                                       bool addAutoButton) {
  std::string m;
  m += "Current version: <b>" + escapedText(current.version()) + "</b>\n";
  m += "Updated version: <b>" + escapedText(updated.version()) + "</b>\n";
  m += "\n";
  if (addManualButton)
    m += quotedBold(labelOr(updated.manualLabel(), LABEL_MANUAL)) +
         " opens a link to your default browser to download and install by yourself (Application will close after 5 "
         "seconds).\n";
  if (addAutoButton) m += quotedBold(labelOr(updated.autoLabel(), LABEL_AUTO)) + " tries to self-update.\n";
  m += quotedBold(labelOr(updated.skipLabel(), LABEL_SKIP)) + " continues with the current version.";
  if (!updated.changes().empty()) m += "\n\n<b>Changes:</b>\n" + safeChangeText(updated.changes());
  return m;
}

std::string UpdaterGUI::safeChangeText(const std::string& changes) { return updater::safeChangeText(changes); }

std::vector<std::string> UpdaterGUI::updaterArguments(const std::string& autoURL, const std::string& executableName) {
  std::vector<std::string> args{autoURL};
  if (!executableName.empty()) args.push_back(executableName);
  return args;
}

void UpdaterGUI::open(bool addManualButton, bool addAutoButton) {
  if (!addManualButton && !addAutoButton && _onComplete) {
    auto done = _onComplete;
    done();
    return;
  }
  std::shared_ptr<engine::DisplayObjectContainer> host = params ? params->container() : nullptr;
  if (!host) {
    // Nowhere to show the choice: the book starts with the current version.
    engine::trace("UpdaterGUI, no container for the update dialog");
    if (auto done = _onComplete) done();
    return;
  }
  const UpdaterGuiParams& p = *params;
  _panel = UpdaterGuiAlert::create(*_updated, TITLE, composeMessage(*_current, *_updated, addManualButton, addAutoButton),
                                   PANEL_WIDTH, PANEL_HEIGHT, addManualButton, addAutoButton, p.texture(TEXTURE_HEADER),
                                   p.texture(TEXTURE_WINDOW), p.texture(TEXTURE_EXIT), p.texture(TEXTURE_BUTTON_ENABLED),
                                   p.texture(TEXTURE_BUTTON_DISABLED));
  std::weak_ptr<UpdaterGUI> weak = weak_from_this();
  _panel->setButtonsTrigger([weak](engine::Event& e) {
    auto me = weak.lock();
    auto* button = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
    if (me && button) me->choose(button->name());
  });
  host->addChild(_panel);
}

void UpdaterGUI::choose(const std::string& name) {
  if (name == UpdaterGuiAlert::AUTO) {
    automaticUpdate();
  } else if (name == UpdaterGuiAlert::MANUAL) {
    manualUpdate();
  } else if (_onComplete) {
    unload();
    auto done = _onComplete;
    done();
  }
}

void UpdaterGUI::automaticUpdate() {
  engine::Host& host = engine::Host::instance();
  const std::string updater = UpdateChecker::updater();
  UpdateChecker::log(updater.empty() ? "Updater=null" : updater);
  const bool updaterExists = !updater.empty() && host.fileExists(updater);
  engine::trace("updaterExists : ", updaterExists ? "true" : "false");

  // Only the bare file name of the running program, looked for in the application folder.
  const std::string exeName = std::filesystem::path(_current->executable()).filename().string();
  const bool exeExists =
      !exeName.empty() && host.fileExists((std::filesystem::path(UpdateChecker::applicationDirectory()) / exeName).string());
  engine::trace("executableExists : ", exeExists ? "true" : "false");

  const std::string& address = _updated->autoURL();
  bool started = false;
  if (updaterExists && UpdateChecker::isAllowedAddress(address))
    started = host.startProgram(updater, updaterArguments(address, exeExists ? exeName : ""));
  else if (updaterExists)
    engine::trace("UpdaterGUI, no automatic-update address to hand to the updater");
  if (started) {
    host.exit(0);
    return;
  }
  // Nothing took over the update: the book goes on with the version it has.
  engine::trace("UpdaterGUI, the updater did not start; the book starts with the current version");
  unload();
  if (auto done = _onComplete) done();
}

void UpdaterGUI::manualUpdate() {
  // One way out: the buttons stop answering, so that nothing can follow the quit that
  // is announced.
  if (_panel)
    for (const auto& button : {_panel->manualButton(), _panel->autoButton(), _panel->skipButton()})
      if (button) button->enable(false);
  if (!_quitTimers.empty()) return;
  const std::string& page = UpdateChecker::manualURL();
  if (!page.empty()) engine::Host::instance().openUrl(page);
  auto timer = engine::Timer::create(MANUAL_QUIT_MS, 1);
  std::weak_ptr<engine::Timer> weakTimer = timer;
  timer->addEventListener(engine::Event::TIMER_COMPLETE, [weakTimer](engine::Event&) {
    if (auto t = weakTimer.lock()) t->stop();
    engine::Host::instance().exit(0);
  });
  timer->start();
  _quitTimers.push_back(timer);
}

std::size_t UpdaterGUI::pendingQuitTimers() const {
  std::size_t n = 0;
  for (const auto& t : _quitTimers)
    if (t->running()) ++n;
  return n;
}

void UpdaterGUI::unload() {
  if (!_panel) return;
  guarded("UpdaterGUI unload", [&] {
    _panel->unload();
    _panel.reset();
  }, [&](const std::exception* e) {
    if (e) engine::trace("UpdaterGUI, unload error :", e->what());
    else engine::trace("UpdaterGUI, unload error :", "unknown");
  });
}

}  // namespace ebook::updater
