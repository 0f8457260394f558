/*
 * Builds a video control bar from atlas pictures and ties it to a playback and its captions, both
 * held weakly so that the bar never keeps them alive. Touch handlers change the playback or the
 * captions and then call update(), which reads the state back and sets every picture from it;
 * update() also runs each frame, so changes made elsewhere show too. Controls whose picture the
 * atlas lacks stay null, which is why each use is guarded.
 */
#include "components/VideoSkin.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Runtime.hpp"
#include "engine/display/RenderContext.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/io/Xml.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

// Gives null at the first step that fails: no file, unreadable XML, no image name or no texture.
engine::TextureAtlasPtr VideoSkin::load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return nullptr;
  auto doc = engine::xml::load(path);
  if (!doc) return nullptr;
  pugi::xml_node root = doc->document_element();
  // Only the file name is kept, so the picture is looked for beside the XML: "art/skin.png" is
  // read as "skin.png" in the XML's own folder.
  std::string image = std::filesystem::path(root.attribute("imagePath").as_string()).filename().string();
  if (image.empty()) return nullptr;
  auto texture = engine::Texture::fromFile((std::filesystem::path(path).parent_path() / image).string());
  if (!texture) return nullptr;
  return engine::TextureAtlas::create(texture, root);
}

VideoSkin::VideoSkin(engine::TextureAtlasPtr atlas, double width, std::uint32_t colour,
                     std::shared_ptr<engine::VideoPlayback> playback, std::shared_ptr<engine::VideoCaptions> captions)
    : _atlas(std::move(atlas)), _width(width), _playback(playback), _captionsComponent(captions) {
  setName("VideoSkin");
  _background = engine::Quad::create(width, BAR_HEIGHT, colour);
  _background->setName("skinBackground");
  addChild(_background);
  const double mid = BAR_HEIGHT / 2;
  _play = picture(PLAY, 6, mid);
  _pause = picture(PAUSE, 6, mid);
  _stop = picture(STOP, 44, mid);
  _seekTrack = picture(SEEK_TRACK, SEEK_LEFT, mid);
  // The track takes what the left buttons and the 196 points at the right leave: a bar 640 wide
  // gives 640 - 144 - 196 = 300. At a width of 380 or less it stays at 40.
  if (_seekTrack) _seekTrack->setWidth(std::max(40.0, width - SEEK_LEFT - 196));
  _seekHandle = picture(SEEK_HANDLE, SEEK_LEFT, mid);
  if (_seekHandle) {
    // The handle takes no touches itself; sliding is handled by the track alone.
    _seekHandle->setTouchable(false);
    // It steps along the bar while the video plays: each step redraws only where it
    // was and is, not the page.
    engine::setRedrawsInPlace(*_seekHandle, true);
  }
  _captions = picture(CAPTIONS_ON, width - 180, mid);
  _volume = picture(VOLUME, width - 138, mid);
  _volumeTrack = picture(VOLUME_TRACK, width - 100, mid);
  if (_volumeTrack) {
    // The level is a plain quad laid over the track, and update() sets its width to the volume's
    // share of the track.
    _volumeLevel = engine::Quad::create(_volumeTrack->width(), _volumeTrack->height(), 0xFFFFFF);
    _volumeLevel->setName("volumeLevel");
    _volumeLevel->setAlpha(0.7);
    _volumeLevel->setTouchable(false);
    _volumeLevel->setPosition(_volumeTrack->x(), _volumeTrack->y());
    addChild(_volumeLevel);
  }

  // Play and pause share one action, since togglePlay() looks at the playback and not at which
  // picture was pressed.
  if (_play) onEnded(_play, &VideoSkin::togglePlay);
  if (_pause) onEnded(_pause, &VideoSkin::togglePlay);
  if (_stop) onEnded(_stop, &VideoSkin::stopPressed);
  if (_captions) onEnded(_captions, &VideoSkin::toggleCaptions);
  if (_volume) onEnded(_volume, &VideoSkin::toggleMute);
  if (_seekTrack) onSlide(_seekTrack, &VideoSkin::seekTo);
  if (_volumeTrack) onSlide(_volumeTrack, &VideoSkin::volumeTo);

  // Every frame while shown, the buttons and the handle follow the playback.
  addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { update(); });
  // Sets the right pictures before the first frame event arrives.
  update();
}

VideoSkin::~VideoSkin() = default;

engine::ImagePtr VideoSkin::picture(const char* name, double x, double centreY) {
  if (!_atlas) return nullptr;
  auto texture = _atlas->getTexture(name);
  if (!texture) return nullptr;
  auto image = engine::Image::create(texture);
  image->setName(name);
  // Rounding keeps the top edge on a whole point: a picture 25 high centred on 18 would start at
  // 5.5 and is put at 6.
  image->setPosition(x, std::round(centreY - image->height() / 2));
  image->setUseHandCursor(true);
  addChild(image);
  return image;
}

void VideoSkin::onEnded(const engine::DisplayObjectPtr& target, void (VideoSkin::*action)()) {
  // The listener is stored on the target, so it captures a plain pointer; a shared one would make
  // the target own itself and never be freed.
  engine::DisplayObject* raw = target.get();
  target->addEventListener(engine::TouchEvent::TOUCH, [this, raw, action](engine::Event& ev) {
    auto& e = static_cast<engine::TouchEvent&>(ev);
    const engine::Touch* t = e.getTouch(raw, engine::TouchPhase::Ended);
    // The touch must still be over the control when it ends, so sliding off before letting go
    // cancels the press.
    if (t && t->isTouching(raw)) (this->*action)();
  });
}

void VideoSkin::onSlide(const engine::ImagePtr& track, void (VideoSkin::*action)(double)) {
  engine::Image* raw = track.get();
  track->addEventListener(engine::TouchEvent::TOUCH, [this, raw, action](engine::Event& ev) {
    auto& e = static_cast<engine::TouchEvent&>(ev);
    const engine::Touch* t = e.getTouch(raw);
    // Hovering or holding still must not seek or change the volume; the other phases, from press
    // to release, all act.
    if (!t || t->phase == engine::TouchPhase::Hover || t->phase == engine::TouchPhase::Stationary) return;
    // The location is in the bar's coordinates, as is the track's x. With a track at 144 and 300
    // wide, a touch at 219 gives 75 / 300 = 0.25. Touches past either end are clamped to 0 or 1,
    // and the minimum width of 1 avoids a division by zero.
    double x = t->getLocation(this).x - raw->x();
    (this->*action)(std::clamp(x / std::max(1.0, raw->width()), 0.0, 1.0));
  });
}

void VideoSkin::togglePlay() {
  auto p = _playback.lock();
  if (!p) return;
  if (p->isPlaying())
    p->pause();
  else
    p->play();
  update();
}

void VideoSkin::stopPressed() {
  if (auto p = _playback.lock()) p->stop();
  update();
}

void VideoSkin::toggleCaptions() {
  auto c = _captionsComponent.lock();
  if (!c || !c->hasCaptions()) return;
  c->setEnabled(!c->enabled());
  update();
}

void VideoSkin::toggleMute() {
  auto p = _playback.lock();
  if (!p) return;
  // A volume of 0.6 is remembered and set to 0, and the next press brings 0.6 back. If the volume
  // was slid down to 0 instead, the press restores the last value remembered here, or 1 when there
  // is none.
  if (p->volume() > 0) {
    _volumeBeforeMute = p->volume();
    p->setVolume(0);
  } else {
    p->setVolume(_volumeBeforeMute > 0 ? _volumeBeforeMute : 1);
  }
  update();
}

void VideoSkin::seekTo(double fraction) {
  auto p = _playback.lock();
  if (!p) return;
  // A drag moves the handle and the position at once; the picture follows at most a
  // few times a second.
  p->requestSeek(fraction * p->duration());
  update();
}

void VideoSkin::volumeTo(double fraction) {
  if (auto p = _playback.lock()) p->setVolume(fraction);
  update();
}

void VideoSkin::update() {
  if (isDisposed()) return;
  auto p = _playback.lock();
  bool playing = p && p->isPlaying();
  // Each button hides only when its counterpart exists, so a skin with just one of the two
  // pictures keeps it visible in both states.
  if (_play) _play->setVisible(!playing || !_pause);
  if (_pause) _pause->setVisible(playing || !_play);
  if (_seekHandle && _seekTrack) {
    // A missing playback or a duration of 0 leaves the handle at the left end, without dividing by
    // zero.
    double fraction = p && p->duration() > 0 ? std::clamp(p->position() / p->duration(), 0.0, 1.0) : 0;
    // The handle is placed by its left edge, so its own width is taken off: a 12 point handle on a
    // 300 point track travels 288 and ends flush with it.
    double travel = std::max(0.0, _seekTrack->width() - _seekHandle->width());
    // The handle steps by whole screen pixels: a move of a fraction of one would redraw
    // the page every frame for a change nobody sees.
    double pixel = 1;
    auto* rt = engine::Runtime::current();
    if (rt && _seekHandle->parent()) {
      // The scale is screen pixels per local unit. At a scale of 2 a pixel is 0.5 units, so an
      // offset of 10.3 becomes round(20.6) * 0.5 = 10.5.
      double scale = rt->stageToScreen().a * _seekHandle->parent()->getTransformationMatrix(nullptr).a;
      if (scale > 0) pixel = 1 / scale;
    }
    _seekHandle->setX(_seekTrack->x() + std::round(travel * fraction / pixel) * pixel);
  }
  if (_captions) {
    auto c = _captionsComponent.lock();
    bool available = c && c->hasCaptions();
    bool on = available && c->enabled();
    auto texture = _atlas ? _atlas->getTexture(on ? CAPTIONS_ON : CAPTIONS_OFF) : nullptr;
    // This runs every frame, so the texture is set only when it really changes.
    if (texture && _captions->texture() != texture) _captions->setTexture(texture);
    // Without captions the switch stays in place but is dimmed, shows the off picture and loses
    // the hand cursor.
    _captions->setAlpha(available ? 1 : 0.4);
    _captions->setUseHandCursor(available);
  }
  if (_volume && _atlas) {
    auto texture = _atlas->getTexture(p && p->volume() <= 0 ? MUTE : VOLUME);
    if (texture && _volume->texture() != texture) _volume->setTexture(texture);
  }
  if (_volumeLevel && _volumeTrack) {
    double level = p ? p->volume() : 1;
    _volumeLevel->setSize(std::max(0.0, _volumeTrack->width() * level), _volumeTrack->height());
  }
}

void VideoSkin::release() {
  // The frame listener goes first, so that no further frame calls update() while the parts are
  // taken down. The atlas goes last, after the pictures that draw from it.
  removeEventListeners(engine::Event::ENTER_FRAME);
  // The loop runs over the members' addresses, so that reset() empties the members themselves and
  // not copies.
  for (auto* part : {&_play, &_pause, &_stop, &_seekTrack, &_seekHandle, &_captions, &_volume, &_volumeTrack}) {
    Dispose::image(*part);
    part->reset();
  }
  Dispose::displayObj(_volumeLevel);
  _volumeLevel.reset();
  Dispose::displayObj(_background);
  _background.reset();
  if (_atlas) Dispose::atlas(_atlas);
  _atlas.reset();
}

}  // namespace ebook
