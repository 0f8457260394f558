/*
 * Builds a banner from a JSON list of hint kinds and runs its fade-in, wait and fade-out on the
 * runtime's juggler. The constructor resolves the kinds and makes the text at once; the pictures
 * are queued, and build() places them when loading is done. Showing and hiding share one timer,
 * the banner's tweens and the _hiding flag, so showing again first stops what is still running.
 * unload() stops timer and tweens before it releases the children.
 */
#include "components/Notification.hpp"

#include "Main.hpp"
#include "base/Guard.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* TOUCH_KEY = "notification.touch";

double numberOr(const nlohmann::json& v, double fallback) { return v.is_number() ? v.get<double>() : fallback; }
}  // namespace

// The static list is never changed after it is made, so the pointers to its entries kept in
// _recognised stay valid.
const std::vector<Notification::Kind>& Notification::kinds() {
  static const std::vector<Kind> list{
      {"showText", ICON_SHOW_TEXT, "Click on show text button to see more information.", "Notification, Show Text"},
      {"pointExercise", "", "Click on the correct character to point.", "Notification, pointExercise"},
      {"grammarVideo", ICON_GRAMMAR_VIDEO, "Click on video button to see Video.", "Notification, Grammar Video"},
      {"audioPlayer", ICON_AUDIO_PLAYER, "Use the audio controls to listen.", "Notification, Audio Player"},
  };
  return list;
}

std::string Notification::defaultText(const std::string& kind) {
  for (const auto& k : kinds())
    if (kind == k.name) return k.text;
  return "";
}

Notification::Notification(const nlohmann::json& list, const std::string& text, double x, double y, double width,
                           double height, const std::string& font, double fontSize, std::uint32_t fontColor,
                           bool fontBold, const std::string& hAlign, const std::string& vAlign) {
  setName("Notification");
  // Which kinds the list names, and the text: the kind's own when it is alone, the
  // caller's when one is given.
  std::size_t entries = list.is_array() ? list.size() : 0;
  for (std::size_t i = 0; i < entries; ++i) {
    const auto& entry = list[i];
    // An entry that is no array, is empty or does not start with a string gets an empty name,
    // which matches no kind and is skipped below.
    std::string name = entry.is_array() && !entry.empty() && entry[0].is_string() ? entry[0].get<std::string>() : "";
    const Kind* kind = nullptr;
    for (const auto& k : kinds())
      if (name == k.name) kind = &k;
    if (!kind) {
      engine::trace("No notification icon !!!");
      continue;
    }
    engine::trace(kind->traceLine);
    Entry e{kind};
    if (entry.size() >= 3) {
      e.x = numberOr(entry[1], 0);
      e.y = numberOr(entry[2], 0);
    }
    _recognised.push_back(e);
    // This counts all entries of the list, not the recognised ones. With one known and one unknown
    // kind the banner has no text of its own, yet build() centres the single icon, because it
    // counts _recognised.
    if (entries == 1) _text = kind->text;
  }
  if (!text.empty()) _text = text;

  engine::TextFormat f;
  f.font = font;
  f.size = fontSize;
  f.color = fontColor;
  f.bold = fontBold;
  f.hAlign = engine::parseHAlign(hAlign);
  f.vAlign = engine::parseVAlign(vAlign);
  _field = engine::TextField::create(width, height, _text, f);
  _field->setName("notificationText");
  _field->setPosition(x, y);
  _field->setWordWrap(true);
  _field->setAutoScale(true);
  addChild(_field);

  setUseHandCursor(true);
  setAlpha(0);
  addEventListener(engine::TouchEvent::TOUCH, TOUCH_KEY, [this](engine::Event& e) {
    if (static_cast<engine::TouchEvent&>(e).getTouch(this, engine::TouchPhase::Ended)) {
      engine::trace("Notification Pressed");
      hideNotification();
    }
  });

  double scale = Main::homeContainer ? Main::homeContainer->scaleFactor : 1;
  bool mipMaps = Main::homeContainer ? Main::homeContainer->useMipMaps : false;
  _assets = engine::AssetManager::create(scale, mipMaps);
  for (const char* picture : {BACKGROUND, ICON_SHOW_TEXT, ICON_GRAMMAR_VIDEO, ICON_AUDIO_PLAYER})
    _assets->enqueueFile(CarriedAssets::path(picture, "png"));
  if (engine::Runtime::current()) {
    auto* raw = this;
    std::weak_ptr<engine::AssetManager> weakAssets = _assets;
    _assets->loadQueue([raw, weakAssets](double ratio) {
      // The build waits for the ratio to reach 1. The weak pointer keeps a late callback from
      // touching a banner whose asset manager is gone.
      if (ratio >= 1 && weakAssets.lock()) raw->build();
    });
  }
}

Notification::~Notification() {
  if (_timer) _timer->cancel();
  if (_assets) _assets->dispose();
}

void Notification::build() {
  if (_built || isDisposed() || !_assets) return;
  _built = true;
  if (_assets->hasTexture(BACKGROUND)) {
    _background = engine::Image::create(_assets->getTexture(BACKGROUND));
    _background->setName(BACKGROUND);
    // Index 0 puts the background under the text, which the constructor has already added.
    addChildAt(_background, 0);
  }
  double width = _background ? _background->width() : 0;
  for (const Entry& e : _recognised) {
    // A kind with an empty icon name, such as pointExercise, or one whose picture has no texture
    // gets no icon, so _icons can be shorter than _recognised.
    if (!*e.kind->icon || !_assets->hasTexture(e.kind->icon)) continue;
    auto icon = engine::Image::create(_assets->getTexture(e.kind->icon));
    icon->setName(e.kind->icon);
    if (_recognised.size() == 1)
      icon->setPosition((width - icon->width()) / 2, ICON_Y);
    else
      icon->setPosition(e.x, e.y);
    addChild(icon);
    _icons.push_back(icon);
  }
}

void Notification::showNotification() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || isDisposed()) return;
  // Clearing the flag and removing the tweens lets the banner come back in the middle of a
  // fade-out; the old fade can then no longer hide it at its end.
  _hiding = false;
  if (_timer) _timer->cancel();
  rt->juggler().removeTweens(this);
  setVisible(true);
  auto self = shared_from_this();
  rt->juggler().tween(self, FADE_IN_SECONDS, {{engine::Tween::Prop::Alpha, 1}});
  std::weak_ptr<engine::DisplayObject> weak = self;
  // The 4 s run from this call and include the 0.5 s fade-in, so an untouched banner stands at
  // full alpha for about 3.5 s and is hidden after about 4.75 s.
  _timer = rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<Notification>(weak.lock())) me->hideNotification();
      },
      SHOW_MS / 1000.0, self);
}

void Notification::hideNotification() {
  if (_timer) _timer->cancel();
  _timer.reset();
  engine::Runtime* rt = engine::Runtime::current();
  // A second call during the fade returns here, so touching a fading banner does not start the
  // fade over.
  if (!rt || _hiding || !visible() || isDisposed()) return;
  _hiding = true;
  auto self = shared_from_this();
  rt->juggler().removeTweens(this);
  rt->juggler().tween(self, FADE_OUT_SECONDS, {{engine::Tween::Prop::Alpha, 0}}, engine::Transitions::LINEAR, 0,
                      [weak = std::weak_ptr(self)] {
                        if (auto me = std::static_pointer_cast<Notification>(weak.lock())) {
                          me->setVisible(false);
                          me->_hiding = false;
                        }
                      });
}

void Notification::unload() {
  if (isDisposed()) return;
  // Holds the banner until the block below has finished, even if the release drops its last other
  // owner.
  auto keep = std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this());
  guarded("Notification unload", [&] {
    removeEventListener(engine::TouchEvent::TOUCH, TOUCH_KEY);
    // Hiding the banner may fail quietly; the release goes on.
    guarded("Notification hide", [&] {
      setVisible(false);
      if (_timer) _timer->cancel();
      _timer.reset();
      if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
    }, silently);
    Dispose::image(_background);
    _background.reset();
    Dispose::displayObj(_field);
    for (auto& icon : _icons) Dispose::image(icon);
    _icons.clear();
    // The asset manager goes after the images, which still show its textures until then.
    Dispose::assets(_assets);
    _assets.reset();
    Dispose::sprite(keep);
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
