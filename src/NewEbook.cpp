/*
 * Carries the program from launch to the moment the book may open, then calls the completion
 * callback once. The first step of the runtime leads to onInvoke(), which reads the launch
 * arguments and calls connect(); that probes the server over https and, if this fails, once more
 * over plain http. Desktops go on to checkUpdate(), other systems directly to startBook(), where
 * the paths meet. The callbacks hold weak pointers, so the sequence goes on only while an owner,
 * such as Main, keeps the object.
 */
#include "NewEbook.hpp"

#include "Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/host/Host.hpp"
#include "net/InternetAccess.hpp"
#include "net/LoadingScreen.hpp"
#include "updater/BookID.hpp"
#include "updater/UpdateChecker.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::shared_ptr<NewEbook> NewEbook::create(std::weak_ptr<engine::DisplayObjectContainer> container,
                                           std::function<void()> onComplete, std::string uuid, std::string isbn,
                                           std::string updaterFont) {
  std::shared_ptr<NewEbook> s(new NewEbook());
  s->_container = std::move(container);
  s->_onComplete = std::move(onComplete);
  s->_uuid = std::move(uuid);
  s->_isbn = std::move(isbn);
  s->_font = std::move(updaterFont);
  if (engine::Runtime* rt = engine::Runtime::current()) {
    std::weak_ptr<NewEbook> weak = s;
    // Waiting for a step lets the caller store the returned pointer first. The stepper removes
    // itself on its first run, so the arguments are read once.
    s->_invokeStepper = rt->addStepper(
        [weak](double) {
          auto me = weak.lock();
          if (!me) return;
          if (engine::Runtime* now = engine::Runtime::current()) now->removeStepper(me->_invokeStepper);
          me->onInvoke(engine::Host::instance().invokeArguments());
        },
        s);
  }
  return s;
}

NewEbook::~NewEbook() {
  // Matters when the object goes before startBook() has run; after that the pointer is already
  // null.
  if (_loadingScreen) _loadingScreen->unload();
}

bool NewEbook::isDesktop() {
  const std::string os = Tools::getOS();
  return os == "WIN" || os == "MAC" || os == "LIN";
}

void NewEbook::onInvoke(const std::vector<std::string>& arguments) {
  if (_invoked) {
    engine::trace("NewEbook, invoked again: the book is already under way");
    return;
  }
  _invoked = true;
  // Arguments must match exactly and others are ignored. With "offline" there is no probe at all;
  // with "skipUpdate" the probe still runs and only the update check is left out.
  for (const auto& a : arguments) {
    if (a == "offline") _offline = true;
    if (a == "skipUpdate") _skipUpdate = true;
  }
  connect(net::InternetAccess::HTTP_SECURE);
}

void NewEbook::loadAtlases() {
  // The flag records the attempt, not the result, so the second connect() does not look again for
  // an atlas that was not found.
  if (!_alertAtlasTried) {
    _alertAtlasTried = true;
    _alertAtlas = CarriedAssets::atlas(CarriedAssets::ALERT_ATLAS);
  }
}

void NewEbook::connect(const std::string& scheme) {
  net::InternetAccess::HTTP_TYPE_ACTIVE = scheme;
  loadAtlases();
  _book = std::make_shared<updater::BookID>(
      updater::BookID::fromAppDescriptor(engine::Host::instance().descriptor(), _uuid, _isbn));
  engine::trace("Internet Access Version : ", net::InternetAccess::VERSION, ", HTTP Security: ", scheme);
  if (!_loadingAtlasTried) {
    _loadingAtlasTried = true;
    _loadingAtlas = CarriedAssets::atlas(CarriedAssets::LOADING_ATLAS);
  }
  const bool secure = scheme == net::InternetAccess::HTTP_SECURE;
  _loadingText = std::string("Trying to connect to server (") + (secure ? "1" : "2") + ")...";
  // Leaves before a loading screen or probe is made; startBook() copes with a null screen.
  if (_offline) {
    startBook();
    return;
  }
  // The pass over plain http finds the screen already made and only changes its text. The box is
  // centred on the 1024 by 768 layout: 362 + 150 = 512 and 294 + 90 = 384.
  if (!_loadingScreen) {
    engine::DisplayObjectPtr animation;
    if (_loadingAtlas) {
      auto frames = _loadingAtlas->getTextures(CarriedAssets::LOADING_PREFIX);
      if (!frames.empty()) animation = engine::FrameClip::create(frames, 12);
    }
    _loadingScreen = net::LoadingScreen::create(engine::Rect(362, 294, 300, 180), animation, _loadingText, _font, 20, 0x000000,
                                                false, "center", "center");
    if (auto c = _container.lock()) c->addChild(_loadingScreen);
  }
  _loadingScreen->setText(_loadingText);
  std::weak_ptr<NewEbook> weak = weak_from_this();
  // The second callback handles failure: under https it starts over with the plain scheme, under
  // http it goes on as if connected, so an absent server delays the book but does not stop it.
  _probe = net::InternetAccess::create(
      [weak] {
        auto me = weak.lock();
        if (!me) return;
        if (isDesktop())
          me->checkUpdate();
        else
          me->startBook();
      },
      [weak, secure] {
        auto me = weak.lock();
        if (!me) return;
        if (secure)
          me->connect(net::InternetAccess::HTTP_NORMAL);
        else if (isDesktop())
          me->checkUpdate();
        else
          me->startBook();
      },
      {}, PROBE_TICK_MS, PROBE_TICKS);
}

void NewEbook::checkUpdate() {
  // The probe may have got through over plain http; that says only that the server is
  // there. The list itself is always fetched over https, and the book starts when that
  // fails.
  const bool online = _probe && _probe->online();
  if (!online && _loadingScreen) _loadingScreen->setText("Server connection was not established!");
  if (online && !_skipUpdate) {
    if (_loadingScreen) _loadingScreen->setText("Checking for updates...");
    engine::trace("Update Checker Version : ", updater::UpdateChecker::VERSION);
    std::weak_ptr<NewEbook> weak = weak_from_this();
    // From here the book waits for the checker's callback, hence the return before startBook().
    _checker = updater::UpdateChecker::start(
        *_book,
        [weak] {
          if (auto me = weak.lock()) me->startBook();
        },
        updater::UpdaterGuiParams(_container, engine::Rect(0, 0, 1024, 768), _alertAtlas, _font),
        Application::applicationDirectory, engine::traceEnabled());
    return;
  }
  startBook();
}

void NewEbook::startBook() {
  if (_finished) return;
  _finished = true;
  // The screen goes before the atlases, since its animation draws frames from _loadingAtlas.
  if (_loadingScreen) _loadingScreen->unload();
  _loadingScreen.reset();
  Dispose::atlas(_loadingAtlas);
  Dispose::atlas(_alertAtlas);
  _loadingAtlas.reset();
  _alertAtlas.reset();
  // Called last, when the start-up pictures are released, and through a local copy that stays
  // valid even if the call lets go of this object.
  if (auto done = _onComplete) done();
}

}  // namespace ebook
