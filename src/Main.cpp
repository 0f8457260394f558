/*
 * Builds the book's layers and passes control from the start-up sequence to the intro, then to the
 * home screen or book 1. create() starts NewEbook, whose completion callback runs startEbook();
 * that queues the intro description and adds the layers in stacking order. introLoaded() then
 * plays the video or, without one, goes straight to onVideoComplete(). The video's end and a tap
 * compete for one flag, _introOver, and the first to set it decides how the book opens. The layers
 * are static, so they outlive the root until shutdown() releases them.
 */
#include "Main.hpp"

#include "Application.hpp"
#include "Fonts.hpp"
#include "NewEbook.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/WordSearchData.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "net/InternetAccess.hpp"
#include "screens/HomeContainer.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "updater/UpdateChecker.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::shared_ptr<engine::Sprite> Main::mainContainer;
std::shared_ptr<HomeContainer> Main::homeContainer;
std::shared_ptr<TopBar> Main::topBar;
std::shared_ptr<engine::Sprite> Main::naviBarSprite;
std::shared_ptr<OnTopSprite> Main::onTopSprite;
std::shared_ptr<engine::Quad> Main::touchBlocker;

namespace {
// Both intro listeners are registered under this key, and closeIntro() removes them by it.
constexpr const char* INTRO_KEY = "intro";
}

Main::Main() { setName("Main"); }

Main::~Main() = default;

std::shared_ptr<Main> Main::create() {
  auto root = std::make_shared<Main>();
  Fonts::registerFonts();
  // On the large stage the 1024 by 768 layout is scaled to fill it.
  if (Application::resolution.scale() > 1) root->setScale(Application::resolution.stageWidth() / static_cast<double>(Application::WIDTH));
  // The root owns _startUp, which keeps this callback; a shared pointer here would close a cycle
  // and neither would be freed.
  std::weak_ptr<Main> weak = root;
  root->_startUp = NewEbook::create(
      std::static_pointer_cast<engine::DisplayObjectContainer>(root),
      [weak] {
        if (auto me = weak.lock()) me->startEbook();
      },
      BOOK_UUID, BOOK_ISBN, UPDATER_FONT);
  return root;
}

void Main::shutdown() {
  AssetProblemScreen::reset();
  // The timer is stopped while homeContainer still holds it; the resets follow.
  if (homeContainer) homeContainer->timer->stop();
  mainContainer.reset();
  homeContainer.reset();
  topBar.reset();
  naviBarSprite.reset();
  onTopSprite.reset();
  touchBlocker.reset();
  ToolbarMain::instance().reset();
  WordSearchData::reset();
  Tools::releaseSounds();
  Fonts::reset();
  // NewEbook::connect() may have left the plain scheme here, and a static value would carry over
  // to a later start in the same process.
  net::InternetAccess::HTTP_TYPE_ACTIVE = net::InternetAccess::HTTP_SECURE;
}

void Main::startEbook() {
  if (_started) return;
  _started = true;

  // The intro description arrives on a later frame.
  _introAssets = engine::AssetManager::create(1, false);
  _introAssets->enqueueFile(Tools::append2AppURL(INTRO_DESCRIPTION));
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  // Ratios below 1 only report progress. The callback must come after the layers below exist:
  // onVideoComplete() skips a null homeContainer yet sets _introOver, so the home screen would
  // stay hidden.
  _introAssets->loadQueue([weak](double ratio) {
    if (ratio < 1) return;
    if (auto me = std::static_pointer_cast<Main>(weak.lock())) me->introLoaded();
  });

  mainContainer = std::make_shared<engine::Sprite>();
  mainContainer->setName("mainContainer");
  addChild(mainContainer);

  homeContainer = std::make_shared<HomeContainer>();
  homeContainer->setVisible(false);
  mainContainer->addChild(homeContainer);
  homeContainer->init();

  topBar = std::make_shared<TopBar>();
  topBar->setVisible(false);
  mainContainer->addChild(topBar);

  naviBarSprite = std::make_shared<engine::Sprite>();
  naviBarSprite->setName("naviBarSprite");
  addChild(naviBarSprite);
  // A home table that opens book 1 at once has made its bar before this layer existed.
  if (homeContainer->naviBar && !homeContainer->naviBar->parent()) naviBarSprite->addChild(homeContainer->naviBar);

  onTopSprite = OnTopSprite::create(0, 0);
  onTopSprite->setName("OnTopSprite");
  addChild(onTopSprite);

  WordSearchData::initData();
  // The last argument is the index just above mainContainer: with that at 0 it is 1, the place
  // naviBarSprite holds so far, which puts the page layer between the two.
  ToolbarMain::instance().init(Application::bookName, Application::publisherName, *this, Application::WIDTH,
                               Application::HEIGHT, static_cast<int>(TopBarHeight), 582,
                               getChildIndex(mainContainer.get()) + 1);

  // Added after the toolbar's init, so that it also covers the layers added there.
  touchBlocker = engine::Quad::create(Application::WIDTH, Application::HEIGHT, 0xFFFFFF);
  touchBlocker->setName("touchBlocker");
  touchBlocker->setAlpha(0.1);
  touchBlocker->setVisible(false);
  addChild(touchBlocker);
}

void Main::introLoaded() {
  std::shared_ptr<pugi::xml_document> description;
  if (_introAssets && _introAssets->hasXml("intro")) description = _introAssets->getXml("intro");
  if (!description || !description->document_element().child("video")) {
    engine::trace("Main, no intro video in ", INTRO_DESCRIPTION, ": the book opens");
    onVideoComplete();
    return;
  }
  const StageResolution& r = Application::resolution;
  // On the large stage the area is the viewport in pixels, otherwise the logical stage. A 2560 by
  // 1600 screen gives 2134 by 1600 at scale 1.0417; a 1920 by 1080 screen keeps 1024 by 768.
  engine::Rect area = r.scale() > 1 ? engine::Rect(0, 0, r.viewportWidth(), r.viewportHeight())
                                    : engine::Rect(0, 0, r.stageWidth(), r.stageHeight());
  _introPlayer = MyVideoPlayer::create(description, area);
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  _introPlayer->addVideoEventListener(engine::Event::COMPLETE, INTRO_KEY, [weak](engine::Event&) {
    if (auto me = std::static_pointer_cast<Main>(weak.lock())) me->onVideoComplete();
  });
  MyVideoPlayer::nativeLayer()->addEventListener(engine::TouchEvent::TOUCH, INTRO_KEY, [weak](engine::Event& e) {
    auto& te = static_cast<engine::TouchEvent&>(e);
    // The first finger lifted settles it; onVideoTouched() removes this very listener, so the loop
    // ends there.
    for (const auto& t : te.touches())
      if (t.phase == engine::TouchPhase::Ended) {
        if (auto me = std::static_pointer_cast<Main>(weak.lock())) me->onVideoTouched();
        return;
      }
  });
}

// Without a description there is no player, hence the check. The player is unloaded but not reset,
// so introPlayer() still returns it.
void Main::closeIntro() {
  if (_introPlayer) {
    _introPlayer->removeVideoEventListener(engine::Event::COMPLETE, INTRO_KEY);
    MyVideoPlayer::nativeLayer()->removeEventListener(engine::TouchEvent::TOUCH, INTRO_KEY);
    _introPlayer->unload(true);
  }
  if (_introAssets) _introAssets->dispose();
}

void Main::onVideoComplete() {
  if (_introOver) return;
  // Set before closeIntro(), so an event raised while the player unloads cannot open the book a
  // second time.
  _introOver = true;
  engine::trace("OnVideoComplete");
  closeIntro();
  if (homeContainer) {
    homeContainer->setVisible(true);
    homeContainer->addBookListeners();
    homeContainer->timer->start();
  }
  if (topBar) topBar->setVisible(true);
  ToolbarMain::instance().show();
}

// The other way out of the intro: it loads book 1 instead of starting the home timer and book
// buttons. A COMPLETE that comes later finds _introOver set and does nothing.
void Main::onVideoTouched() {
  if (_introOver) return;
  _introOver = true;
  engine::trace("OnVideoClick");
  if (homeContainer) homeContainer->loadBook(1);
  closeIntro();
  ToolbarMain::instance().show();
}

}  // namespace ebook
