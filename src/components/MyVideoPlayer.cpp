/*
 * Plays the videos named in an XML description on a layer of its own above the rest of the stage.
 * create constructs the player from the first entry, puts it on the layer and then builds the
 * playback with its optional background, skin, captions, exit button and step buttons. The
 * playback's events drive the rest: readiness reveals the buttons, playing and stopping switch the
 * captions. Stepping to another entry reuses the same playback with a new source. While the player
 * is shown the home container takes no touches; unload releases the parts and gives the touches
 * back.
 */
#include "components/MyVideoPlayer.hpp"

#include <cmath>
#include <exception>

#include "Application.hpp"
#include "Main.hpp"
#include "base/Guard.hpp"
#include "components/VideoSkin.hpp"
#include "components/VideoStepButton.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/VideoExercise.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"
#include "utilities/XMLTools.hpp"

namespace ebook {

namespace {
// Held weakly, so the stage's child list, not this variable, keeps the layer alive.
std::weak_ptr<engine::Sprite> gNativeLayer;

constexpr const char* READY_KEY = "myVideoPlayer.ready";
constexpr const char* PLAYING_KEY = "myVideoPlayer.playing";
constexpr const char* STOPPED_KEY = "myVideoPlayer.stopped";
constexpr const char* EXIT_KEY = "myVideoPlayer.exit";
constexpr const char* HOVER_KEY = "myVideoPlayer.hover";

// Just the exact text "true" counts; a missing attribute, "1" or "TRUE" reads as false.
bool boolAttribute(const pugi::xml_node& n, const char* name) { return std::string(n.attribute(name).as_string()) == "true"; }

// A missing or unreadable number reads as 0.
double numberAttribute(const pugi::xml_node& n, const char* name) {
  double v = 0;
  return XMLTools::parseNumber(n.attribute(name).as_string(), v) ? v : 0;
}

// A video's area must be a size a page can show: positive, finite and no larger than
// four stages of the layout; otherwise the size of the book's media area is taken.
double areaSide(const pugi::xml_node& video, const char* name, double fallback) {
  const pugi::xml_attribute a = video.attribute(name);
  double v = 0;
  // An absent attribute gives 0 without a trace; the fallback is for one that is present but
  // unusable, such as "abc" or 5000.
  if (!a) return 0;
  if (XMLTools::parseNumber(a.as_string(), v) && std::isfinite(v) && v >= 1 && v <= 4096) return v;
  engine::trace("MyVideoPlayer, video.xml entry ", video.text().as_string(), ": ", name, "=\"", a.value(),
                "\" is not a size between 1 and 4096; ", fallback, " taken");
  return fallback;
}

// The raw pointer is borrowed from the home container and is null when there is none, so callers
// test it.
NaviBar* naviBar() { return Main::homeContainer ? Main::homeContainer->naviBar.get() : nullptr; }

UnitTypeBase* openPage() { return ScreenContext::openPage().get(); }

void setHomeTouchable(bool on) {
  guarded("setHomeTouchable", [&] {
    if (Main::homeContainer) Main::homeContainer->setTouchable(on);
  }, silently);
}
}  // namespace

std::shared_ptr<engine::Sprite> MyVideoPlayer::nativeLayer() {
  engine::Runtime* rt = engine::Runtime::current();
  auto layer = gNativeLayer.lock();
  // The old layer is reused only while it sits on the current runtime's stage; otherwise a new one
  // is made. Without a runtime the new layer has no parent, and the returned pointer is its only
  // owner.
  if (layer && rt && layer->parent() == &rt->stage()) return layer;
  layer = std::make_shared<engine::Sprite>();
  layer->setName("NativeVideoLayer");
  if (rt) rt->stage().addChild(layer);
  gNativeLayer = layer;
  return layer;
}

// An empty node is accepted: pugixml then yields empty strings, so the flags are false and the
// numbers 0.
MyVideoPlayer::Settings MyVideoPlayer::readEntry(const pugi::xml_node& video) {
  Settings s;
  s.file = Tools::append2AppURL(video.text().as_string());
  s.hasCaption = boolAttribute(video, "hasCaption");
  s.hasSkin = boolAttribute(video, "hasSkin");
  if (s.hasSkin) s.skinName = video.attribute("skinName").as_string();
  // Raised to 0 before the cast, because converting a negative double to an unsigned integer is
  // undefined.
  s.skinColor = static_cast<std::uint32_t>(std::max(0.0, numberAttribute(video, "skinColor")));
  s.skinAutohide = boolAttribute(video, "skinAutohide");
  s.autoRewind = boolAttribute(video, "autoRewind");
  s.videoWidth = areaSide(video, "videoWidth", 1024);
  s.videoHeight = areaSide(video, "videoHeight", 540);
  // On the large stage the area grows with the stage; the cut to whole points follows.
  if (Application::resolution.scale() > 1) {
    // On a stage 2048 points wide a width of 800 becomes 800 * 2048 / 1024 = 1600. initializeVideo
    // divides by _k, here 2, and gets 800 again in the player's own points.
    s.videoWidth = s.videoWidth * Application::resolution.stageWidth() / 1024.0;
    s.videoHeight = s.videoHeight * Application::resolution.stageHeight() / 768.0;
  }
  s.videoWidth = std::trunc(s.videoWidth);
  s.videoHeight = std::trunc(s.videoHeight);
  // The position stays in layout points; whoever places the player multiplies it by _k.
  s.videoX = std::trunc(numberAttribute(video, "videoX"));
  s.videoY = std::trunc(numberAttribute(video, "videoY"));
  s.addShapeBG = boolAttribute(video, "addShapeBG");
  s.addExitButton = boolAttribute(video, "addExitButton");
  s.autoPlay = boolAttribute(video, "autoPlay");
  return s;
}

// Swaps the last four characters for ".xml", so "clip.mp4" gives "clip.xml". The file's extension
// must therefore be a dot and three characters; a name shorter than four characters gives just
// ".xml".
std::string MyVideoPlayer::captionFileOf(const std::string& videoFile) {
  std::string stem = videoFile.size() >= 4 ? videoFile.substr(0, videoFile.size() - 4) : "";
  return stem + ".xml";
}

// show and initializeVideo need shared_from_this and weak_from_this, which do not work inside a
// constructor, so they run here once the shared pointer exists.
std::shared_ptr<MyVideoPlayer> MyVideoPlayer::create(std::shared_ptr<pugi::xml_document> description,
                                                     std::optional<engine::Rect> mask) {
  auto p = std::make_shared<MyVideoPlayer>(std::move(description), mask);
  p->show();
  p->initializeVideo();
  return p;
}

MyVideoPlayer::MyVideoPlayer(std::shared_ptr<pugi::xml_document> description, std::optional<engine::Rect> mask)
    : _description(std::move(description)) {
  setName("MyVideoPlayer");
  if (Application::resolution.scale() > 1) _k = Application::resolution.stageWidth() / 1024.0;
  setScale(_k);
  pugi::xml_node root = _description ? _description->document_element() : pugi::xml_node();
  // Counts the child elements and skips text and comments, as applyEntry does, so that an index
  // below _totalVideos always finds an entry.
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) ++_totalVideos;
  pugi::xml_node first = root.child("video");
  if (!first) engine::trace("MyVideoPlayer, the description names no video");
  _settings = readEntry(first);
  setPosition(_settings.videoX * _k, _settings.videoY * _k);
  if (Main::homeContainer) {
    UnitTypeBase* page = openPage();
    _settings.addExitButton = exitButtonRule(Main::homeContainer->state, _settings.addExitButton,
                                             page && page->exercise ? page->exercise.get() : nullptr);
  }
  if (mask) addMask(mask->x, mask->y, mask->width, mask->height);
}

MyVideoPlayer::~MyVideoPlayer() {
  // Covers a player destroyed without unload; after unload _playback is already null.
  if (_playback) _playback->close();
}

// Up to PARTS the description decides. In later states the button is shown unless the page's
// exercise is a VideoExercise, so a null exercise gives true. The comparison relies on the order
// of the ScreenState values.
bool MyVideoPlayer::exitButtonRule(ScreenState state, bool described, const engine::DisplayObject* pageExercise) {
  if (state <= ScreenState::PARTS) return described;
  return !(pageExercise && dynamic_cast<const VideoExercise*>(pageExercise));
}

void MyVideoPlayer::addMask(double x, double y, double width, double height, std::uint32_t color, double alpha) {
  _mask = engine::Rect(std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height));
  // A colour or opacity of 0 stands for the default, white or 0.1, so neither black nor full
  // transparency can be asked for here.
  _maskColor = color == 0 ? 0xFFFFFF : color;
  _maskAlpha = alpha == 0 ? 0.1 : alpha;
  // Nothing outside the rectangle shows; in the player's own points.
  setClipRect(engine::Rect(_mask->x - _settings.videoX, _mask->y - _settings.videoY, _mask->width, _mask->height));
}

void MyVideoPlayer::show() {
  _open = true;
  auto layer = nativeLayer();
  if (engine::Runtime* rt = engine::Runtime::current()) {
    auto& stage = rt->stage();
    // Raises the layer to the top of the stage, above whatever was added since it was made.
    if (layer->parent() == &stage) stage.setChildIndex(layer.get(), stage.numChildren() - 1);
  }
  if (parent() != layer.get()) layer->addChild(shared_from_this());
  setHomeTouchable(false);
}

// Builds the parts in drawing order, since a later child lies above an earlier one: background,
// video, skin, captions, exit button, step buttons.
void MyVideoPlayer::initializeVideo() {
  const Settings& s = _settings;
  if (s.addShapeBG) {
    double w = _mask ? _mask->width : 1024, h = _mask ? _mask->height : 583;
    _background = engine::Quad::create(w, h, BACKGROUND_COLOUR);
    _background->setName("videoBackground");
    addChild(_background);
  }
  if (s.addExitButton) {
    auto buttons = CarriedAssets::atlas(BUTTONS_ATLAS);
    auto texture = buttons ? buttons->getTexture(EXIT_PICTURE) : nullptr;
    _exit = engine::Image::create(texture);
    _exit->setName("exitButton");
    _exit->setSmoothing(true);
    _exit->setUseHandCursor(true);
    // Stays hidden until onReady has placed it.
    _exit->setVisible(false);
    // The player owns the button and the button owns the listener, so a shared pointer in the
    // listener would be a cycle that keeps the player alive. The raw image pointer serves because
    // the listener belongs to that image.
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    engine::Image* raw = _exit.get();
    _exit->addEventListener(engine::TouchEvent::TOUCH, EXIT_KEY, [weak, raw](engine::Event& ev) {
      auto& e = static_cast<engine::TouchEvent&>(ev);
      const engine::Touch* t = e.getTouch(raw, engine::TouchPhase::Ended);
      // The touch must end over the button; a finger that slides off before lifting does not close
      // the player.
      if (!t || !t->isTouching(raw)) return;
      if (auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock())) me->unload();
    });
  }

  // The playback: the area in the player's own points (the player carries the layout's scale).
  _playback = std::make_shared<engine::VideoPlayback>(s.videoWidth / _k, s.videoHeight / _k);
  _playback->setName("videoPlayback");
  _playback->setSmoothing(true);
  _playback->setAutoPlay(s.autoPlay);
  _playback->setAutoRewind(s.autoRewind);
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  _playback->addEventListener(engine::VideoPlayback::READY, READY_KEY, [weak](engine::Event&) {
    if (auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock())) me->onReady();
  });
  _playback->addEventListener(engine::VideoPlayback::PLAYING_STATE_ENTERED, PLAYING_KEY, [weak](engine::Event&) {
    auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock());
    // The captions are looked up when the event arrives, not when the listener is attached,
    // because they are created further down and cleared by unload.
    if (!me || !me->_settings.hasCaption || !me->_captions) return;
    me->_captions->setShowCaptions(true);
    engine::trace("MyVideoPlayer, Video played");
  });
  _playback->addEventListener(engine::VideoPlayback::STOPPED_STATE_ENTERED, STOPPED_KEY, [weak](engine::Event&) {
    auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock());
    if (!me || !me->_settings.hasCaption || !me->_captions) return;
    me->_captions->setShowCaptions(false);
    engine::trace("MyVideoPlayer, Video stopped");
  });
  addChild(_playback);
  // The source is set after the listeners are attached, so even an early ready event finds its
  // handler.
  _playback->setSource(s.file);

  // The caption component exists before the skin, whose captions switch works on it;
  // it goes on the display list above the video after the skin.
  if (s.hasCaption) _captions = std::make_shared<engine::VideoCaptions>();
  if (s.hasSkin) {
    auto atlas = VideoSkin::load(Tools::append2AppURL(std::string(SKIN_FOLDER) + s.skinName + SKIN_EXTENSION));
    // If the skin cannot be loaded the video plays without one, and the autohide step below is
    // skipped too.
    if (atlas) {
      _skin = std::make_shared<VideoSkin>(atlas, _playback->areaWidth(), s.skinColor, _playback, _captions);
      // The skin sits directly below the video area, not over it.
      _skin->setY(_playback->areaHeight());
      addChild(_skin);
    }
    if (_skin && s.skinAutohide) {
      _skin->setVisible(false);
      addEventListener(engine::TouchEvent::TOUCH, HOVER_KEY, [this](engine::Event& ev) {
        auto& e = static_cast<engine::TouchEvent&>(ev);
        // Shows the skin while a touch or the pointer is on the player and hides it when the
        // pointer leaves.
        if (_skin) _skin->setVisible(!e.pointerLeft() && e.getTouch(this) != nullptr);
      });
    }
  }
  if (s.hasCaption) addCaptions();
  if (_exit) addChild(_exit);
  if (_totalVideos >= 2) makeStepButtons();
}

void MyVideoPlayer::addCaptions() {
  if (!_captions) return;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // Attached before attach and setSource below, so the field's creation is not missed. The flag
  // lets the styling run once only.
  _captions->addEventListener(engine::VideoCaptions::FIELD_CREATED, [weak](engine::Event& e) {
    auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock());
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // and the next line tests for that.
    auto* field = std::any_cast<engine::TextFieldPtr>(&e.data);
    if (!me || !field || !*field || me->_captionFieldStyled) return;
    me->_captionFieldStyled = true;
    engine::TextField& f = **field;
    f.setWordWrap(true);
    f.setFont(SUBTITLE_FONT);
    f.setFontSize(35);
    f.setHAlign(engine::HAlign::Center);
    f.setBold(false);
    f.setGlow(engine::TextGlow{0x000000, 1, 4, 30});
  });
  _captions->attach(_playback);
  addChild(_captions);
  _captions->setSource(captionFileOf(_settings.file));
}

void MyVideoPlayer::makeStepButtons() {
  auto atlas = CarriedAssets::atlas(BUTTONS_ATLAS);
  auto frames = [&](const char* prefix) {
    std::vector<engine::TexturePtr> out;
    // Frame names are the prefix followed by 1 to 4. Without the atlas the list still has four
    // entries, all null.
    for (int i = 1; i <= 4; ++i) out.push_back(atlas ? atlas->getTexture(prefix + std::to_string(i)) : nullptr);
    return out;
  };
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  _previous = std::make_shared<VideoStepButton>(frames(PREVIOUS_PREFIX), [weak] {
    if (auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock())) me->step(-1);
  });
  _previous->setName("previousVideo");
  _previous->setPosition(88, 548);
  _next = std::make_shared<VideoStepButton>(frames(NEXT_PREFIX), [weak] {
    if (auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock())) me->step(1);
  });
  _next->setName("nextVideo");
  _next->setPosition(113, 548);
  for (auto& b : {_previous, _next}) {
    b->setVisible(false);
    addChild(b);
  }
  updateStepButtons();
}

void MyVideoPlayer::updateStepButtons() {
  if (!_previous || !_next) return;
  // With three videos, index 0 leaves only the next button active, index 1 both, and index 2 only
  // the previous one.
  _previous->setActive(_currVideo > 0);
  _next->setActive(_currVideo < _totalVideos - 1);
}

void MyVideoPlayer::step(int direction) {
  if (!_open || _totalVideos < 2) return;
  // The clamp stops at both ends without wrapping. At index 2 of three videos a step forward gives
  // 3, clamped back to 2, and the return below keeps the running video from being loaded again.
  int target = std::clamp(_currVideo + direction, 0, _totalVideos - 1);
  if (target == _currVideo) return;
  applyEntry(target);
  updateStepButtons();
}

void MyVideoPlayer::applyEntry(int index) {
  pugi::xml_node root = _description ? _description->document_element() : pugi::xml_node();
  int i = 0;
  pugi::xml_node entry;
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    if (i++ == index) {
      entry = n;
      break;
    }
  }
  if (!entry) return;
  // Recorded only once the entry is found, so a failed lookup leaves the current video and its
  // buttons unchanged.
  _currVideo = index;
  // A later entry brings its file and its place; the rest stays as the first set it.
  Settings s = readEntry(entry);
  _settings.file = s.file;
  _settings.videoX = s.videoX;
  _settings.videoY = s.videoY;
  setPosition(s.videoX * _k, s.videoY * _k);
  // The rectangle is the same, but its clip depends on videoX and videoY, which have just changed.
  if (_mask) addMask(_mask->x, _mask->y, _mask->width, _mask->height, _maskColor, _maskAlpha);
  if (_playback) _playback->setSource(s.file);
}

void MyVideoPlayer::onReady() {
  // A ready event that arrives after unload is ignored.
  if (!_open) return;
  if (_exit) {
    double width = _mask ? _mask->width : 1024;
    // Placed here rather than at creation: the right edge is the mask's width, or 1024 without
    // one, less the margin and the button's own width.
    _exit->setPosition(width - EXIT_MARGIN - _exit->width(), EXIT_MARGIN);
    _exit->setVisible(true);
  }
  if (_previous) _previous->setVisible(true);
  if (_next) _next->setVisible(true);
}

// The listener goes on the playback itself, so it stays attached when step changes the source.
// Once unload has cleared the playback, the call does nothing.
void MyVideoPlayer::addVideoEventListener(const std::string& type, const std::string& key, engine::Listener listener) {
  if (_playback) _playback->addEventListener(type, key, std::move(listener));
}

void MyVideoPlayer::removeVideoEventListener(const std::string& type, const std::string& key) {
  if (_playback) _playback->removeEventListener(type, key);
}

void MyVideoPlayer::unload(bool intro) {
  // Leaving the parent may drop the last shared reference, so this one keeps the player alive to
  // the end of the method. lock gives null where shared_from_this would throw.
  auto keep = weak_from_this().lock();
  guarded("MyVideoPlayer unload", [&] {
    // The parts are released once; a second call skips this block but still restores the page
    // around the player.
    if (!_released) {
      _released = true;
      _open = false;
      if (_playback) _playback->close();
      if (_exit) {
        _exit->removeEventListener(engine::TouchEvent::TOUCH, EXIT_KEY);
        Dispose::image(_exit);
        _exit.reset();
      }
      // Pointers to the members are used so that the reset clears the members themselves, not
      // copies.
      for (auto* b : {&_previous, &_next}) {
        if (!*b) continue;
        (*b)->release();
        (*b)->removeFromParent(true);
        b->reset();
      }
      if (_skin) {
        _skin->release();
        _skin->removeFromParent(true);
        _skin.reset();
      }
      if (_captions) _captions->removeFromParent(true);
      _captions.reset();
      Dispose::displayObj(_background);
      _background.reset();
      if (_playback) _playback->removeFromParent(true);
      _playback.reset();
      removeEventListener(engine::TouchEvent::TOUCH, HOVER_KEY);
      if (parent()) removeFromParent();
    }
    // With intro set, the navigation bar and the toolbar's page layer are left as they are.
    if (!intro) {
      NaviBar* bar = naviBar();
      if (bar) {
        bar->listenersActive(true, false, true, false);
        if (bar->audioPlayer && bar->audioPlayer->deactivatedBtns()) bar->audioPlayer->enableButtons();
      }
      ToolbarMain::instance().setPageLayerVisible(true);
      if (bar && bar->naviBar_video) bar->naviBar_video->setState(NaviBarButton::ENABLED);
    }
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error: ", e->what());
    else engine::trace(name(), ", unload error: unknown");
  });
  // Outside the guarded block, so the home container takes touches again even when a release above
  // has failed.
  setHomeTouchable(true);
}

}  // namespace ebook
