#include "controls/exitScreen/ExitScreen.hpp"

#include "base/Guard.hpp"
#include "controls/AssetProblemScreen.hpp"

#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarShell.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::function<void()>& ExitScreen::quitAction() {
  static std::function<void()> action = [] { engine::Host::instance().exit(0); };
  return action;
}

std::shared_ptr<ExitScreen> ExitScreen::create() { return std::make_shared<ExitScreen>(); }

ExitScreen::ExitScreen() {
  setName("ExitScreen");
  start();
}

ExitScreen::~ExitScreen() {
  if (_assets) _assets->dispose();
}

void ExitScreen::start() {
  engine::SoundMixer::stopAll();
  // The page's player must not go on showing "isPlaying" over a silenced sound, nor
  // the listening exercises their playing look.
  guarded("ExitScreen start", [&] {
    if (auto bar = NaviBarShell::current().naviBar()) {
      if (bar->audioPlayer) bar->audioPlayer->stopAudio();
      bar->resetExAudioButtons();
    }
  });
  _assets = engine::AssetManager::create();
  _assets->enqueueFolder(Tools::append2AppURL(FOLDER));
  if (!engine::Runtime::current()) return;
  // The manager is ours; releasing it cancels this callback.
  _assets->loadQueue([this](double ratio) {
    if (ratio >= 1) converted();
  });
}

void ExitScreen::converted() {
  if (_unloaded || _animation) return;
  std::string error;
  auto timeline = engine::ClipAnimation::fromAssets(*_assets, DESCRIPTION, error);
  if (!timeline) {
    engine::trace("ExitScreen, animation error: ", error);
    // In full screen this screen is the way out of the book: without its scene the
    // message names the file, and its Quit button leads out.
    AssetProblemScreen::show(problemFile());
    return;
  }
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  _animation = ExitAnimation::create(
      timeline, [] {
        auto quit = quitAction();
        if (quit) quit();
      },
      [weak] {
        if (auto me = std::static_pointer_cast<ExitScreen>(weak.lock())) me->unload();
      });
  addChild(_animation);
}

std::string ExitScreen::problemFile() const {
  const std::string folder = Tools::append2AppURL(FOLDER);
  // A description that did not load is the problem; one that loaded names frames or
  // clips the atlas does not give, unless the atlas itself did not load.
  if (!_assets->hasXml(DESCRIPTION)) return AssetProblemScreen::blame(*_assets, folder, DESCRIPTION, ".xml");
  if (!_assets->getTextureAtlas(ATLAS)) return AssetProblemScreen::blame(*_assets, folder, ATLAS, ".xml");
  return folder + "/" + DESCRIPTION + ".xml";
}

void ExitScreen::unload() {
  if (_unloaded) return;
  _unloaded = true;
  guarded("ExitScreen unload", [&] {
    auto guard = weak_from_this().lock();
    if (_animation) {
      _animation->dispose();
      _animation.reset();
    }
    if (_assets) _assets->dispose();
    removeFromParent(true);
  }, [&] {
    engine::trace("ExitScreen, unload error.");
  });
}

}  // namespace ebook
