/*
 * Runs one celebration as a small state machine: showBravo moves Hidden to Waiting, its delayed
 * call to initBravo moves Waiting to Shown, and hideBravo returns to Hidden. The phase guards each
 * step, so a repeated show or hide does nothing. The constructor queues the sound and animation
 * files and onLoaded picks them up; a showing that begins earlier goes on without them. The
 * navigation bar loses its listeners on entering Waiting, and both hideBravo and unload give them
 * back.
 */
#include "components/BravoBase.hpp"

#include "Main.hpp"
#include "base/Guard.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
// Names the completion listener so that stopSound can remove exactly that one from the channel.
constexpr const char* COMPLETE_KEY = "bravo.soundComplete";

// Null while there is no home container or it has no bar, so callers test it before use.
NaviBar* naviBar() { return Main::homeContainer ? Main::homeContainer->naviBar.get() : nullptr; }
}  // namespace

const std::vector<std::string>& BravoBase::soundNames() {
  static const std::vector<std::string> names{"bravo1", "bravo2", "bravo3", "bravo4", "bravo5", "bravo6"};
  return names;
}

BravoBase::BravoBase() : _soundFilenames(soundNames()) {
  setName("BravoBase");
  _cover = engine::Quad::create(COVER_WIDTH, COVER_HEIGHT, 0xFFFFFF);
  _cover->setName("bravoCover");
  addChild(_cover);
  setVisible(false);
  setUseHandCursor(true);
  addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& e) {
    if (_phase != Phase::Shown) return;
    if (static_cast<engine::TouchEvent&>(e).getTouch(this, engine::TouchPhase::Ended)) {
      engine::trace("Notification Pressed");
      hideBravo();
    }
  });

  // The page keeps one of the six sounds for all its celebrations.
  std::vector<std::string> names = _soundFilenames;
  // Works on a copy, so _soundFilenames keeps its order from bravo1 to bravo6.
  _soundName = Tools::randomiseArray(names).front();

  double scale = Main::homeContainer ? Main::homeContainer->scaleFactor : 1;
  bool mipMaps = Main::homeContainer ? Main::homeContainer->useMipMaps : false;
  _assets = engine::AssetManager::create(scale, mipMaps);
  // The file's stem is _soundName, the same name onLoaded asks the asset manager for.
  _assets->enqueueFile(Tools::append2AppURL(std::string(SOUND_FOLDER) + "/" + _soundName + ".mp3"));
  _assets->enqueueFile(CarriedAssets::path(ATLAS, "xml"));
  _assets->enqueueFile(CarriedAssets::path(ATLAS, "png"));
  _assets->enqueueFile(CarriedAssets::path(DESCRIPTION, "xml"));
  // Without a runtime the files stay queued and unloaded, so _sound and _animation remain null.
  if (engine::Runtime::current()) {
    auto* raw = this;
    _assets->loadQueue([raw](double ratio) {
      if (ratio >= 1) raw->onLoaded();
    });
  }
}

BravoBase::~BravoBase() {
  cancelTimer();
  if (_assets) _assets->dispose();
}

void BravoBase::onLoaded() {
  // Loading can finish after the overlay was unloaded, when there is nothing left to fill.
  if (isDisposed() || !_assets) return;
  // A file that could not be read gives a silent sound of no length: none, then.
  if (_assets->hasSound(_soundName)) _sound = _assets->getSound(_soundName);
  // Dropping a silent sound sends initBravo down its timer branch; the overlay then hides after 3
  // seconds instead of depending on a completion event.
  if (_sound && (_sound->isSilent() || _sound->length() <= 0)) _sound.reset();
  std::string error;
  // The sound is taken before this step, so a failed animation still leaves a celebration with
  // cover and sound.
  _animation = engine::ClipAnimation::fromAssets(*_assets, DESCRIPTION, error);
  if (!_animation) {
    engine::trace("BravoBase, no celebration animation: ", error);
    return;
  }
  _animation->setName("bravoAnimation");
  _animation->setTouchable(false);
  // It waits on its first frame until the celebration shows.
  for (const auto& clip : _animation->clips()) clip->gotoAndStop(1);
  addChild(_animation);
}

void BravoBase::showBravo() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || isDisposed()) return;
  if (_phase != Phase::Hidden) {
    engine::trace("BravoBase, a celebration is on already");
    return;
  }
  NaviBar* bar = naviBar();
  if (bar && bar->audioPlayer && bar->audioPlayer->state() == "isPlaying") bar->audioPlayer->stopAudio();
  if (bar) bar->listenersActive(false);
  _phase = Phase::Waiting;
  // The callback holds a weak pointer and does nothing if the overlay is gone when the 2000 / 1000
  // = 2 seconds are over.
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  _timer = rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<BravoBase>(weak.lock())) me->initBravo();
      },
      WAIT_MS / 1000.0, shared_from_this());
}

void BravoBase::initBravo() {
  if (isDisposed()) return;
  // This call has fired, so its handle is dropped; the silent branch below may store a new one for
  // hiding.
  _timer.reset();
  _phase = Phase::Shown;
  setVisible(true);
  stopSound();
  if (_sound) {
    _channel = _sound->play();
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    if (_channel)
      _channel->addEventListener(engine::Event::SOUND_COMPLETE, COMPLETE_KEY, [weak](engine::Event&) {
        if (auto me = std::static_pointer_cast<BravoBase>(weak.lock())) me->hideBravo();
      });
  } else if (engine::Runtime* rt = engine::Runtime::current()) {
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _timer = rt->juggler().delayedCall(
        [weak] {
          if (auto me = std::static_pointer_cast<BravoBase>(weak.lock())) me->hideBravo();
        },
        SILENT_SHOW_MS / 1000.0, shared_from_this());
  }
  if (_animation)
    for (const auto& clip : _animation->clips()) clip->gotoAndPlay(1);
}

// Works from Waiting as well as Shown: cancelling the timer keeps a pending initBravo from showing
// the overlay afterwards. In Hidden it returns at once, so the bar's listeners are not switched on
// a second time.
void BravoBase::hideBravo() {
  if (_phase == Phase::Hidden) return;
  cancelTimer();
  _phase = Phase::Hidden;
  setVisible(false);
  stopSound();
  if (NaviBar* bar = naviBar()) bar->listenersActive(true);
}

void BravoBase::stopSound() {
  if (!_channel) return;
  // The listener comes off before the stop, so a completion event raised by stopping could not
  // lead back into hideBravo.
  _channel->removeEventListener(engine::Event::SOUND_COMPLETE, COMPLETE_KEY);
  _channel->stop();
  _channel.reset();
}

void BravoBase::cancelTimer() {
  if (_timer) _timer->cancel();
  _timer.reset();
}

void BravoBase::unload() {
  if (isDisposed()) return;
  // Holds the overlay alive until the last step, since disposing it may drop the other references
  // to it.
  auto keep = std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this());
  guarded("BravoBase unload", [&] {
    // Timer and sound go first because their callbacks call back into this object.
    cancelTimer();
    stopSound();
    // A page left while its celebration waited or showed leaves the bar working.
    if (_phase != Phase::Hidden) {
      _phase = Phase::Hidden;
      if (NaviBar* bar = naviBar()) bar->listenersActive(true);
    }
    Dispose::displayObj(_cover);
    _cover.reset();
    if (_animation) Dispose::sprite(_animation);
    _animation.reset();
    _sound.reset();
    Dispose::assets(_assets);
    _assets.reset();
    Dispose::sprite(keep);
  }, [&] {
    engine::trace("Bravo unload error.");
  });
}

}  // namespace ebook
