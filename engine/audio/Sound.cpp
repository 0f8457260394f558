// Placeholder playback: timing only, no mixing yet. Replaced by the SDL_mixer version.
#include "engine/audio/Sound.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <unordered_set>

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"

namespace engine {
namespace {
std::unordered_set<SoundChannel*>& channels() {
  static std::unordered_set<SoundChannel*> s;
  return s;
}
}  // namespace

SoundChannel::~SoundChannel() { channels().erase(this); }

double SoundChannel::position() const {
  if (!_sound) return 0;
  double len = _sound->length();
  double p = _start + _elapsed;
  if (len > 0 && _loops > 0) p = std::fmod(p, len);
  return std::min(p, len);
}

void SoundChannel::stop() {
  _playing = false;
  channels().erase(this);
}

void SoundChannel::setVolume(double v) { _volume = std::clamp(v, 0.0, 1.0); }

void SoundChannel::advance(double ms) {
  if (!_playing || !_sound) return;
  _elapsed += ms;
  double total = (_sound->length() - _start) + _sound->length() * _loops;
  if (_start + _elapsed - _start >= total) {
    _playing = false;
    channels().erase(this);
    auto guard = shared_from_this();
    dispatchEventWith(Event::SOUND_COMPLETE);
  }
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) {
  std::shared_ptr<Sound> s(new Sound());
  s->_name = path;
  std::ifstream f(path, std::ios::binary);
  if (!f) trace("Sound, cannot open ", path);
  return s;
}

std::shared_ptr<Sound> Sound::fromMemory(const std::vector<std::uint8_t>&, const std::string& name) {
  std::shared_ptr<Sound> s(new Sound());
  s->_name = name;
  return s;
}

Sound::~Sound() = default;

SoundChannelPtr Sound::play(double startMs, int loops, double volume) {
  std::shared_ptr<SoundChannel> c(new SoundChannel());
  c->_sound = shared_from_this();
  c->_start = std::clamp(startMs, 0.0, _length);
  c->_loops = std::max(0, loops);
  c->_volume = volume;
  c->_playing = true;
  channels().insert(c.get());
  if (Runtime* rt = Runtime::current()) {
    std::weak_ptr<SoundChannel> w = c;
    rt->addStepper([w](double ms) { if (auto ch = w.lock()) ch->advance(ms); }, c);
  }
  return c;
}

void Sound::close() {}

void SoundMixer::stopAll() {
  auto copy = channels();
  for (auto* c : copy) c->stop();
}

std::size_t SoundMixer::playingCount() { return channels().size(); }

}  // namespace engine
