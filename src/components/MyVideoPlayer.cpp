#include "components/MyVideoPlayer.hpp"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "Application.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/TextField.hpp"
#include "screens/HomeContainer.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "utilities/Tools.hpp"
#include "utilities/XMLTools.hpp"

namespace ebook {

namespace {
std::weak_ptr<engine::Sprite> gNativeLayer;

bool boolAttribute(const pugi::xml_node& n, const char* name) { return std::string(n.attribute(name).as_string()) == "true"; }

double numberAttribute(const pugi::xml_node& n, const char* name) {
  double v = 0;
  return XMLTools::parseNumber(n.attribute(name).as_string(), v) ? v : 0;
}
}  // namespace

std::shared_ptr<engine::Sprite> MyVideoPlayer::nativeLayer() {
  engine::Runtime* rt = engine::Runtime::current();
  auto layer = gNativeLayer.lock();
  if (layer && rt && layer->parent() == &rt->stage()) return layer;
  layer = std::make_shared<engine::Sprite>();
  layer->setName("NativeVideoLayer");
  if (rt) rt->stage().addChild(layer);
  gNativeLayer = layer;
  return layer;
}

double MyVideoPlayer::probeDurationMs(const std::string& path) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* ctx = nullptr;
  if (avformat_open_input(&ctx, path.c_str(), nullptr, nullptr) != 0) return 0;
  double ms = 0;
  if (avformat_find_stream_info(ctx, nullptr) >= 0 && ctx->duration > 0)
    ms = static_cast<double>(ctx->duration) * 1000.0 / AV_TIME_BASE;
  avformat_close_input(&ctx);
  return ms;
}

std::shared_ptr<MyVideoPlayer> MyVideoPlayer::create(std::shared_ptr<pugi::xml_document> description,
                                                     std::optional<engine::Rect> area) {
  auto p = std::make_shared<MyVideoPlayer>(std::move(description), area);
  p->open();
  return p;
}

MyVideoPlayer::MyVideoPlayer(std::shared_ptr<pugi::xml_document> description, std::optional<engine::Rect> area) {
  setName("MyVideoPlayer");
  _area = area.value_or(engine::Rect(0, 0, 1024, 583));
  pugi::xml_node video;
  if (description) video = description->document_element().child("video");
  if (!video) {
    engine::trace("MyVideoPlayer, the description names no video");
    return;
  }
  Settings& s = _settings;
  s.file = Tools::append2AppURL(video.text().as_string());
  s.hasCaption = boolAttribute(video, "hasCaption");
  s.hasSkin = boolAttribute(video, "hasSkin");
  s.skinName = video.attribute("skinName").as_string();
  s.skinColor = video.attribute("skinColor").as_string();
  s.skinAutohide = boolAttribute(video, "skinAutohide");
  s.autoRewind = boolAttribute(video, "autoRewind");
  s.videoWidth = numberAttribute(video, "videoWidth");
  s.videoHeight = numberAttribute(video, "videoHeight");
  s.videoX = numberAttribute(video, "videoX");
  s.videoY = numberAttribute(video, "videoY");
  s.addShapeBG = boolAttribute(video, "addShapeBG");
  s.addExitButton = boolAttribute(video, "addExitButton");
  s.autoPlay = boolAttribute(video, "autoPlay");
  s.durationSeconds = numberAttribute(video, "duration");
  if (Application::resolution.scale() > 1) {
    s.videoWidth *= Application::resolution.stageWidth() / 1024.0;
    s.videoHeight *= Application::resolution.stageHeight() / 768.0;
  }
}

void MyVideoPlayer::open() {
  _open = true;
  if (_settings.addShapeBG) {
    auto bg = engine::Quad::create(_area.width, _area.height, 0xCCCCCC);
    bg->setPosition(_area.x, _area.y);
    addChild(bg);
  }
  auto cover = engine::Quad::create(_area.width, _area.height, 0x202020);
  cover->setName("videoArea");
  cover->setPosition(_area.x, _area.y);
  addChild(cover);
  engine::TextFormat f;
  f.size = 24;
  f.color = 0x9A9A9A;
  auto label = engine::TextField::create(_area.width, _area.height, "Video", f);
  label->setPosition(_area.x, _area.y);
  label->setTouchable(false);
  addChild(label);
  nativeLayer()->addChild(shared_from_this());
  if (Main::homeContainer) Main::homeContainer->setTouchable(false);

  if (!_settings.autoPlay) return;
  double ms = _settings.durationSeconds > 0 ? _settings.durationSeconds * 1000 : 0;
  if (ms <= 0 && !_settings.file.empty()) ms = probeDurationMs(_settings.file);
  if (ms <= 0) engine::trace("MyVideoPlayer, no playable video: ", _settings.file);
  _completeAfterMs = ms;
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  rt->juggler().delayedCall(
      [weak] {
        auto me = std::static_pointer_cast<MyVideoPlayer>(weak.lock());
        if (me && me->_open) me->dispatchEventWith(engine::Event::COMPLETE);
      },
      ms / 1000.0, shared_from_this());
}

void MyVideoPlayer::addVideoEventListener(const std::string& type, const std::string& key, engine::Listener listener) {
  addEventListener(type, key, std::move(listener));
}

void MyVideoPlayer::removeVideoEventListener(const std::string& type, const std::string& key) { removeEventListener(type, key); }

void MyVideoPlayer::unload(bool intro) {
  if (!_open) return;
  _open = false;
  try {
    if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeDelayedCalls(static_cast<engine::DisplayObject*>(this));
    removeChildren(0, -1, true);
    removeFromParent();
    if (!intro) {
      if (Main::homeContainer && Main::homeContainer->naviBar) Main::homeContainer->naviBar->listenersActive(true, false, true, false);
      ToolbarMain::instance().setPageLayerVisible(true);
    }
    if (Main::homeContainer) Main::homeContainer->setTouchable(true);
  } catch (const std::exception& e) {
    engine::trace(name(), ", unload error: ", e.what());
  }
}

}  // namespace ebook
