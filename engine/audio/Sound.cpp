#include "engine/audio/Sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/audio/FfmpegDecoding.hpp"
#include "engine/audio/SoundFeed.hpp"
#include "engine/audio/SoundLength.hpp"
#include "engine/backend/SdlSystem.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/WorkerPool.hpp"

namespace engine {
namespace {

constexpr int kMaxMixChannels = 256;  // the pool grows up to this when every channel is busy
constexpr int kGrowBy = 32;
constexpr int kTailFadeMs = 30;  // a natural end fades out what the mixer still has to play

// A sound decoded whole has a bounded length: far above the book's longest song, far
// below what would exhaust memory (15 minutes are 160 MB at the mixer's format). A
// sound streamed from its file holds only its feed's ring, whatever its length.
constexpr double kMaxSoundMs = 15 * 60 * 1000.0;
constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t{200} << 20;
// No sound under that length comes in a larger file.
constexpr std::uintmax_t kMaxSoundFileBytes = std::uintmax_t{64} << 20;

std::string minutes(double ms) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f minutes", ms / 60000.0);
  return b;
}

// Playing channels, held strongly so that a fire-and-forget play() keeps going.
std::vector<SoundChannelPtr>& playing() {
  static std::vector<SoundChannelPtr> v;
  return v;
}

// Offset views whose mixer channel was still fading out when their playback ended.
// Each keeps its sound (and so the samples it points into) until the mixer lets go.
struct RetiredView {
  Mix_Chunk* view;
  int channel;
  std::shared_ptr<const Sound> sound;
};
std::vector<RetiredView>& retired() {
  static std::vector<RetiredView> v;
  return v;
}

// What a streamed playback's mixer channel plays: a second of silence, looped, whose
// samples the channel's feed effect replaces with the sound's.
std::vector<Uint8>& carrierSamples() {
  static std::vector<Uint8> v;
  return v;
}
Mix_Chunk*& carrierChunk() {
  static Mix_Chunk* c = nullptr;
  return c;
}
std::optional<MixFormat> mixFormat() {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0 || channels <= 0) return std::nullopt;
  MixFormat f;
  f.rate = freq;
  f.channels = channels;
  f.bytesPerSample = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  f.isFloat = SDL_AUDIO_ISFLOAT(format);
  // The feed converts to signed 16 or 32 bit or float samples in the machine's order.
  if (SDL_AUDIO_ISBIGENDIAN(format) != (SDL_BYTEORDER == SDL_BIG_ENDIAN) || !SDL_AUDIO_ISSIGNED(format) ||
      (f.bytesPerSample != 2 && f.bytesPerSample != 4) || (f.isFloat && f.bytesPerSample != 4))
    return std::nullopt;
  return f;
}
Mix_Chunk* carrier() {
  if (carrierChunk()) return carrierChunk();
  auto f = mixFormat();
  if (!f) return nullptr;
  carrierSamples().assign(static_cast<std::size_t>(f->rate) * static_cast<std::size_t>(f->frameBytes()), 0);
  carrierChunk() = Mix_QuickLoad_RAW(carrierSamples().data(), static_cast<Uint32>(carrierSamples().size()));
  return carrierChunk();
}
void feedEffect(int, void* stream, int len, void* udata) {
  (*static_cast<std::shared_ptr<SoundFeed>*>(udata))->pull(static_cast<std::uint8_t*>(stream), len);
}
void feedDone(int, void* udata) { delete static_cast<std::shared_ptr<SoundFeed>*>(udata); }

bool mixerPlays(int channel, const void* chunk) {
  return channel >= 0 && channel < Mix_AllocateChannels(-1) && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

void reapRetired() {
  auto& r = retired();
  for (std::size_t i = 0; i < r.size();) {
    if (SdlSystem::audioOpen() && mixerPlays(r[i].channel, r[i].view)) {
      ++i;
      continue;
    }
    Mix_FreeChunk(r[i].view);
    r.erase(r.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void removePlaying(SoundChannel* c) {
  auto& p = playing();
  p.erase(std::remove_if(p.begin(), p.end(), [c](const SoundChannelPtr& x) { return x.get() == c; }), p.end());
}

// Before the audio device closes: every playback ends and no view outlives the mixer.
void onAudioStop() {
  // A decode on the pool uses the device's format: none may outlive it.
  WorkerPool::shared().waitIdle();
  SoundMixer::stopAll();
  for (auto& r : retired()) {
    if (SdlSystem::audioOpen() && r.channel >= 0) Mix_HaltChannel(r.channel);
    Mix_FreeChunk(r.view);
  }
  retired().clear();
  if (carrierChunk()) {
    Mix_HaltChannel(-1);
    Mix_FreeChunk(carrierChunk());
    carrierChunk() = nullptr;
  }
}

void registerHooks() {
  if (WorkerPool::onWorker()) return;  // the event thread registered them (prepareDecoding)
  static bool done = false;
  if (done) return;
  done = true;
  SdlSystem::addStopHook(&onAudioStop);
}

// Starts a chunk on a free mixer channel, growing the pool when all are busy.
int playOnFreeChannel(Mix_Chunk* chunk, int loops) {
  int ch = Mix_PlayChannel(-1, chunk, loops);
  while (ch < 0) {
    int have = Mix_AllocateChannels(-1);
    if (have >= kMaxMixChannels) return -1;
    Mix_AllocateChannels(std::min(kMaxMixChannels, have + kGrowBy));
    ch = Mix_PlayChannel(-1, chunk, loops);
  }
  return ch;
}

// Which playback last took each mixer channel. The mixer hands out only channels that
// have stopped, so when a channel is handed to a new playback the previous one has
// ended for real and must no longer touch it (halting it would cut the newcomer).
std::vector<SoundChannel*>& owners() {
  static std::vector<SoundChannel*> v(kMaxMixChannels, nullptr);
  return v;
}

// The runtime owns this through the channel's stepper: when the runtime drops its
// steppers (it is going away), the channel stops without completion.
struct StepperGuard {
  std::weak_ptr<SoundChannel> channel;
  ~StepperGuard() {
    if (auto c = channel.lock()) c->stop();
  }
};

}  // namespace

// ---------------------------------------------------------------------------------
// SoundChannel

SoundChannel::~SoundChannel() { releaseMixing(true); }

double SoundChannel::position() const {
  if (!_sound) return 0;
  double len = _sound->length();
  if (len <= 0) return 0;
  double total = len * (_loops + 1);
  double p = _start + _elapsed;
  if (_completed || p >= total) return len;
  return std::fmod(p, len);
}

void SoundChannel::stop() {
  if (!_playing) return;
  finish(false);
}

void SoundChannel::setVolume(double v) {
  _volume = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
  if (_mixChannel >= 0 && SdlSystem::audioOpen()) Mix_Volume(_mixChannel, static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
}

void SoundChannel::startMixing() {
  if (_sound && _sound->isStreamed()) {
    startFeed();
    return;
  }
  if (!_sound || !_sound->_chunk || !SdlSystem::audioOpen()) return;
  reapRetired();
  auto* chunk = static_cast<Mix_Chunk*>(_sound->_chunk);
  Mix_Chunk* toPlay = chunk;
  int loops = 0;
  if (_round == 0 && _start > 0) {
    // A view from the offset, cut at a whole sample frame; it owns no samples.
    auto frames = static_cast<Uint32>(_start / 1000.0 * _sound->_frequency);
    Uint32 offset = frames * static_cast<Uint32>(_sound->_frameBytes);
    if (offset >= chunk->alen) return;
    _view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (!_view) return;
    toPlay = static_cast<Mix_Chunk*>(_view);
    // Later rounds start again from the beginning: see advance().
  } else {
    loops = _loops - _round;
  }
  _mixChannel = playOnFreeChannel(toPlay, loops);
  if (_mixChannel >= 0) {
    SoundChannel*& owner = owners()[static_cast<std::size_t>(_mixChannel)];
    if (owner && owner != this) owner->forgetMixing();
    owner = this;
  }
  if (_mixChannel < 0) {
    if (_view) {
      Mix_FreeChunk(static_cast<Mix_Chunk*>(_view));
      _view = nullptr;
    }
    return;
  }
  Mix_Volume(_mixChannel, static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
}

void SoundChannel::startFeed() {
  if (!SdlSystem::audioOpen()) return;
  reapRetired();
  auto format = mixFormat();
  Mix_Chunk* silence = carrier();
  if (!format || !silence) return;
  const auto frames = static_cast<std::int64_t>(std::llround(_sound->_length / 1000.0 * format->rate));
  // The feed plays every round left: the first from the start offset, the next from 0.
  const double from = _round == 0 ? _start : 0;
  _feed = std::make_shared<SoundFeed>(_sound->_feedPath, from, _loops - _round + 1, frames, *format);
  _feed->start();
  _mixChannel = playOnFreeChannel(silence, -1);
  if (_mixChannel < 0) {
    _feed->stop();
    _feed.reset();
    return;
  }
  SoundChannel*& owner = owners()[static_cast<std::size_t>(_mixChannel)];
  if (owner && owner != this) owner->forgetMixing();
  owner = this;
  // The effect holds the feed too: a channel fading out takes the rest of the ring.
  auto* holder = new std::shared_ptr<SoundFeed>(_feed);
  if (!Mix_RegisterEffect(_mixChannel, feedEffect, feedDone, holder)) {
    delete holder;
    trace("Sound, cannot stream ", _sound->_name, ": ", Mix_GetError());
    Mix_HaltChannel(_mixChannel);
    owner = nullptr;
    _mixChannel = -1;
    _feed->stop();
    _feed.reset();
    return;
  }
  Mix_Volume(_mixChannel, static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
}

void SoundChannel::releaseMixing(bool halt) {
  if (_mixChannel >= 0 && owners()[static_cast<std::size_t>(_mixChannel)] == this)
    owners()[static_cast<std::size_t>(_mixChannel)] = nullptr;
  auto* view = static_cast<Mix_Chunk*>(_view);
  const void* current = view ? static_cast<const void*>(view)
                        : _feed ? static_cast<const void*>(carrierChunk())
                                : (_sound ? _sound->_chunk : nullptr);
  bool busy = SdlSystem::audioOpen() && current && mixerPlays(_mixChannel, current);
  if (busy) {
    if (halt)
      Mix_HaltChannel(_mixChannel);
    else
      Mix_FadeOutChannel(_mixChannel, kTailFadeMs);
  }
  if (view) {
    if (busy && !halt)
      retired().push_back({view, _mixChannel, _sound});
    else
      Mix_FreeChunk(view);
  }
  _view = nullptr;
  _mixChannel = -1;
  // The decoding ends; a fading channel still takes what the ring holds.
  if (_feed) _feed->stop();
  _feed.reset();
}

void SoundChannel::forgetMixing() {
  // The mixer channel already plays someone else; this playback's view is not in use.
  if (_feed) _feed->stop();
  _feed.reset();
  if (_view) Mix_FreeChunk(static_cast<Mix_Chunk*>(_view));
  _view = nullptr;
  _mixChannel = -1;
}

void SoundChannel::finish(bool completed) {
  auto guard = shared_from_this();
  _playing = false;
  _completed = completed;
  releaseMixing(!completed);
  removePlaying(this);
  if (completed) dispatchEventWith(Event::SOUND_COMPLETE);
}

bool SoundChannel::endsWithin(double ms) const {
  if (!_playing || !_sound) return false;
  const double len = _sound->length();
  if (len <= 0) return true;
  const double p = _start + _elapsed;
  return len - std::fmod(p, len) <= ms;
}

void SoundChannel::advance(double ms) {
  if (!_playing || !_sound) return;
  _elapsed += std::max(0.0, ms);
  double len = _sound->length();
  double p = _start + _elapsed;
  if (p >= len * (_loops + 1)) {
    finish(true);
    return;
  }
  // An offset start mixes its first round from a view; the next rounds play the whole
  // chunk, started when the frame clock crosses into them.
  if (!_sound->isStreamed() && _round == 0 && _start > 0 && len > 0 && p >= len) {
    releaseMixing(true);
    _round = static_cast<int>(std::floor(p / len));
    startMixing();
  }
}

// ---------------------------------------------------------------------------------
// Sound

std::shared_ptr<Sound> Sound::decode(const std::vector<std::uint8_t>* bytes, const std::string& name,
                                     std::optional<double> estimatedMs) {
  std::shared_ptr<Sound> s(new Sound());
  s->_name = name;
  if (!bytes) {
    trace("Sound, cannot open ", name);
    return s;
  }
  if (!SdlSystem::audioOpen()) {
    trace("Sound, no audio output; silent: ", name);
    return s;
  }
  registerHooks();
  DecodeCount::note();
  auto format = mixFormat();
  if (!format) {
    trace("Sound, audio format unknown; silent: ", name);
    return s;
  }
  // Decoded here rather than by the mixer, which would hold the audio device's lock for
  // the whole decode: the mixer's callback would wait, and so would every other decode.
  Decoding d;
  std::string why;
  if (!d.open(bytes->data(), bytes->size(), &why) || !d.convertTo(*format)) {
    trace("Sound, cannot decode ", name, ": ", why.empty() ? "its samples cannot be converted for the mixer" : why);
    return s;
  }
  const auto frameBytes = static_cast<std::size_t>(format->frameBytes());
  std::vector<std::uint8_t> samples;
  if (estimatedMs && *estimatedMs > 0) {
    // What the bytes told, and a tenth of a second more.
    const double frames = (*estimatedMs / 1000.0 + 0.1) * format->rate;
    samples.reserve(static_cast<std::size_t>(std::min(frames * static_cast<double>(frameBytes), static_cast<double>(kMaxDecodedBytes))));
  }
  // What the bytes did not tell beforehand (a kind without a length, a free-format MP3)
  // stops the decoding at the cap, and the samples never take more than that.
  bool over = false;
  d.pump([&] { return !over; }, nullptr, [&](const std::uint8_t* data, int frames) {
    const std::size_t n = static_cast<std::size_t>(frames) * frameBytes;
    if (samples.size() + n > kMaxDecodedBytes) {
      over = true;
      return false;
    }
    if (samples.size() + n > samples.capacity())
      samples.reserve(std::min<std::size_t>(kMaxDecodedBytes, std::max(samples.size() + n, samples.capacity() * 2)));
    samples.insert(samples.end(), data, data + n);
    return true;
  });
  if (over) return refused(name, "it decodes to more than 200 MiB");
  if (samples.empty()) {
    trace("Sound, cannot decode ", name, ": no sound in it");
    return s;
  }
  if (samples.capacity() - samples.size() > samples.size() / 8) samples.shrink_to_fit();
  s->_samples = std::move(samples);
  // The chunk points into the sound's samples and does not own them (Mix_FreeChunk frees
  // only the chunk): the sound frees them after the chunk.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(s->_samples.data(), static_cast<Uint32>(s->_samples.size()));
  if (!chunk) {
    trace("Sound, cannot decode ", name, ": ", Mix_GetError());
    s->_samples = {};
    return s;
  }
  s->_chunk = chunk;
  s->_frequency = format->rate;
  s->_frameBytes = format->frameBytes();
  s->_length = static_cast<double>(s->_samples.size()) / static_cast<double>(frameBytes) / format->rate * 1000.0;
  return s;
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) {
  // Read whole (the sound's length is read from its bytes before it is decoded), unless
  // it is larger than any sound it may hold.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return decode(nullptr, path, std::nullopt);
  if (size > kMaxSoundFileBytes) return refused(path, "the file is larger than 64 MiB");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream f(path, std::ios::binary);
  if (!f || !f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return decode(nullptr, path, std::nullopt);
  // A long sound plays from its file: its length is the one its bytes tell.
  if (auto ms = estimatedSoundMs(bytes); ms && *ms > STREAM_ABOVE_MS) return streamed(path, *ms);
  return fromMemory(bytes, path);
}

std::shared_ptr<Sound> Sound::fromMemory(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  if (bytes.empty()) {
    trace("Sound, no data: ", name);
    return decode(nullptr, name, std::nullopt);
  }
  if (bytes.size() > kMaxSoundFileBytes) return refused(name, "the file is larger than 64 MiB");
  const auto ms = estimatedSoundMs(bytes);
  if (ms && *ms > kMaxSoundMs)
    return refused(name, "it plays " + minutes(*ms) + ", more than the " + minutes(kMaxSoundMs) + " a sound may last");
  return decode(&bytes, name, ms);
}

void Sound::prepareDecoding() { registerHooks(); }

std::shared_ptr<Sound> Sound::streamed(const std::string& path, std::optional<double> lengthMs) {
  std::shared_ptr<Sound> s(new Sound());
  s->_name = path;
  std::string why;
  if (!lengthMs) lengthMs = SoundFeed::probeLengthMs(path, &why);
  if (!lengthMs || !std::isfinite(*lengthMs) || *lengthMs <= 0) {
    trace("Sound, cannot stream ", path, ": ", why.empty() ? "it plays for no time" : why);
    return s;
  }
  if (!SdlSystem::audioOpen()) {
    trace("Sound, no audio output; silent: ", path);
    return s;
  }
  registerHooks();
  s->_feedPath = path;
  s->_length = *lengthMs;
  trace("Sound, streamed ", path, ": it plays ", minutes(*lengthMs));
  return s;
}

std::shared_ptr<Sound> Sound::refused(const std::string& name, const std::string& why) {
  trace("Sound, refused ", name, ": ", why);
  std::shared_ptr<Sound> s(new Sound());
  s->_name = name;
  return s;
}

Sound::~Sound() {
  // Every channel and retired view holds its sound, so nothing plays these samples any
  // more; Mix_FreeChunk halts any mixer channel that still would. The samples go after.
  if (_chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(_chunk));
}

SoundChannelPtr Sound::play(double startMs, int loops, double volume) {
  std::shared_ptr<SoundChannel> c(new SoundChannel());
  c->_sound = shared_from_this();
  c->_start = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, _length);
  c->_loops = std::max(0, loops);
  c->_volume = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
  c->_playing = true;
  playing().push_back(c);
  c->startMixing();
  if (Runtime* rt = Runtime::current()) {
    std::weak_ptr<SoundChannel> w = c;
    auto id = std::make_shared<Runtime::StepperId>(0);
    auto guard = std::make_shared<StepperGuard>();
    guard->channel = c;
    *id = rt->addStepper(
        [w, id, guard](double ms) {
          auto ch = w.lock();
          if (ch) ch->advance(ms);
          if (ch && ch->isPlaying()) {
            // Near a round's end the frames keep their pace, so what follows it comes
            // on time; what a playing sound moves on screen asks for itself.
            constexpr double kNearEndMs = 1000;
            if (ch->endsWithin(kNearEndMs))
              if (Runtime* now = Runtime::current()) now->keepPace();
          } else {
            guard->channel.reset();
            if (Runtime* now = Runtime::current()) now->removeStepper(*id);
          }
        },
        c);
  } else {
    trace("Sound, played with no runtime; it will not complete: ", _name);
  }
  return c;
}

void Sound::close() {
  auto self = shared_from_this();
  auto copy = playing();
  for (auto& c : copy)
    if (c->_sound.get() == this) c->stop();
  auto& r = retired();
  for (std::size_t i = 0; i < r.size();) {
    if (r[i].sound.get() != this) {
      ++i;
      continue;
    }
    if (SdlSystem::audioOpen() && mixerPlays(r[i].channel, r[i].view)) Mix_HaltChannel(r[i].channel);
    Mix_FreeChunk(r[i].view);
    r.erase(r.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (_chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(_chunk));
  _chunk = nullptr;
  _samples = {};
  _feedPath.clear();
  _length = 0;
}

// ---------------------------------------------------------------------------------
// SoundMixer

void SoundMixer::stopAll() {
  auto copy = playing();
  for (auto& c : copy) c->stop();
}

std::size_t SoundMixer::playingCount() { return playing().size(); }

std::vector<std::string> SoundMixer::playingNames() {
  std::vector<std::string> names;
  for (auto& c : playing())
    if (c->_sound) names.push_back(c->_sound->name());
  return names;
}

std::size_t SoundMixer::audibleCount() {
  std::size_t n = 0;
  for (auto& c : playing())
    if (c->isAudible()) ++n;
  return n;
}

}  // namespace engine
