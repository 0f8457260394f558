/*
 * Decodes a sound on its own thread and hands it over through a byte ring guarded by one mutex.
 * start() launches run(), which calls round() for each round; round() seeks, converts and trims,
 * and its output goes through push(), which blocks while the ring is full. pull() empties the ring
 * without waiting for samples and wakes push(). stop() raises a flag that the decoding loops
 * check, then joins the thread.
 */
#include "engine/audio/SoundFeed.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/FfmpegDecoding.hpp"

namespace engine {
namespace {

constexpr double kRingSeconds = 1.0;

}  // namespace

SoundFeed::SoundFeed(std::string path, double startMs, int rounds, std::int64_t framesPerRound, MixFormat format)
    : _path(std::move(path)), _startMs(std::max(0.0, startMs)), _rounds(std::max(1, rounds)), _framesPerRound(framesPerRound),
      _format(format) {
  // At 44100 Hz and 4 bytes a frame, 176400 bytes. push() and pull() wrap by this size, so it must
  // not change while the thread runs.
  _ring.resize(static_cast<std::size_t>(kRingSeconds * _format.rate) * static_cast<std::size_t>(_format.frameBytes()));
}

// The thread works on the members, so it has to be joined before they are destroyed.
SoundFeed::~SoundFeed() { stop(); }

void SoundFeed::start() {
  if (_thread.joinable()) return;
  _thread = std::thread([this] { run(); });
}

void SoundFeed::stop() {
  _stop.store(true);
  {
    // push() may have seen _stop false and not be asleep yet. Taking the mutex once puts the
    // notification after it sleeps; without this the wake-up could be lost and the join hang.
    std::lock_guard<std::mutex> lock(_mutex);
  }
  _space.notify_all();
  if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

void SoundFeed::pull(std::uint8_t* out, int len) {
  std::size_t want = static_cast<std::size_t>(std::max(0, len)), got = 0;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    got = std::min(want, _size);
    std::size_t first = std::min(got, _ring.size() - _head);
    std::memcpy(out, _ring.data() + _head, first);
    std::memcpy(out + first, _ring.data(), got - first);
    _head = (_head + got) % _ring.size();
    _size -= got;
  }
  _space.notify_all();
  // Asked for 4096 bytes with 1000 ready, this zeroes 3096: _taken grows by 4096, _delivered by
  // 1000.
  if (got < want) {
    std::memset(out + got, 0, want - got);
    // Silence after the last round is the sound's end, not a shortage.
    if (!_finished.load()) _starved.fetch_add(static_cast<std::int64_t>(want - got));
  }
  _taken.fetch_add(static_cast<std::int64_t>(want));
  _delivered.fetch_add(static_cast<std::int64_t>(got));
}

bool SoundFeed::push(const std::uint8_t* data, std::size_t bytes) {
  while (bytes > 0) {
    std::unique_lock<std::mutex> lock(_mutex);
    _space.wait(lock, [&] { return _stop.load() || _size < _ring.size(); });
    if (_stop.load()) return false;
    std::size_t n = std::min(bytes, _ring.size() - _size);
    // With a ring of 10, _head 7 and _size 2, the tail is 9: of 4 new bytes one goes at the end
    // and three at the front.
    std::size_t tail = (_head + _size) % _ring.size();
    std::size_t first = std::min(n, _ring.size() - tail);
    std::memcpy(_ring.data() + tail, data, first);
    std::memcpy(_ring.data(), data + first, n - first);
    _size += n;
    data += n;
    bytes -= n;
  }
  return true;
}

void SoundFeed::run() {
  const double roundMs = static_cast<double>(_framesPerRound) * 1000.0 / _format.rate;
  for (int r = 0; r < _rounds && !_stop.load(); ++r) {
    // A start past the end is clamped to the round, which then has no frames left to play.
    double from = r == 0 ? std::min(_startMs, roundMs) : 0.0;
    auto skip = static_cast<std::int64_t>(std::floor(from / 1000.0 * _format.rate));
    if (!round(from, _framesPerRound - std::min(skip, _framesPerRound))) return;
  }
  _finished.store(true);
}

bool SoundFeed::round(double fromMs, std::int64_t frames) {
  const auto frameBytes = static_cast<std::size_t>(_format.frameBytes());
  Decoding d;
  std::int64_t left = frames;
  // Emits up to `left` frames of what was converted, dropping `drop` frames first.
  std::int64_t drop = 0;
  auto emit = [&](const std::uint8_t* data, std::int64_t count) {
    std::int64_t skip = std::min(drop, count);
    drop -= skip;
    count = std::min(count - skip, left);
    // A block dropped whole is still a success; false would end the round.
    if (count <= 0) return true;
    left -= count;
    return push(data + static_cast<std::size_t>(skip) * frameBytes, static_cast<std::size_t>(count) * frameBytes);
  };
  if (d.open(_path, nullptr) && d.convertTo(_format)) {
    AVStream* st = d.fmt->streams[d.index];
    if (fromMs > 0) {
      auto ts = static_cast<std::int64_t>(fromMs * 1000.0);  // AV_TIME_BASE units
      // The seek lands at or before the target, since frames too early can be dropped but missing
      // ones cannot be recovered.
      if (av_seek_frame(d.fmt, -1, ts, AVSEEK_FLAG_BACKWARD) < 0) av_seek_frame(d.fmt, -1, 0, AVSEEK_FLAG_BACKWARD);
      avcodec_flush_buffers(d.ctx);
    }
    // Where the first decoded samples lie decides how many to drop to reach fromMs.
    auto first = [&](const AVFrame& f) {
      double at = 0;
      if (f.best_effort_timestamp != AV_NOPTS_VALUE) {
        at = static_cast<double>(f.best_effort_timestamp - (st->start_time != AV_NOPTS_VALUE ? st->start_time : 0)) *
             av_q2d(st->time_base) * 1000.0;
      }
      // For fromMs 1000 and first samples at 980 ms, 882 frames are dropped at 44100 Hz.
      drop = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::llround((fromMs - std::max(0.0, at)) / 1000.0 * _format.rate)));
    };
    if (!d.pump([&] { return left > 0 && !_stop.load(); }, first, [&](const std::uint8_t* data, int count) { return emit(data, count); }))
      return false;
  }
  // The file ended early (or could not be read): silence to the length.
  std::vector<std::uint8_t> zeros(std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(0, left)) * frameBytes, 16384));
  // Goes out in blocks of at most 16384 bytes: at 4 bytes a frame, 10000 missing frames take 4096,
  // 4096 and 1808.
  while (left > 0) {
    std::int64_t n = std::min<std::int64_t>(left, static_cast<std::int64_t>(zeros.size() / frameBytes));
    if (n <= 0 || !push(zeros.data(), static_cast<std::size_t>(n) * frameBytes)) return false;
    left -= n;
  }
  return !_stop.load();
}

std::optional<double> SoundFeed::probeLengthMs(const std::string& path, std::string* error) {
  Decoding d;
  if (!d.open(path, error)) return std::nullopt;
  AVStream* st = d.fmt->streams[d.index];
  if (st->duration != AV_NOPTS_VALUE && st->duration > 0) return static_cast<double>(st->duration) * av_q2d(st->time_base) * 1000.0;
  // The container's duration is in microseconds, unlike the track's, which counts in its own time
  // base.
  if (d.fmt->duration != AV_NOPTS_VALUE && d.fmt->duration > 0) return static_cast<double>(d.fmt->duration) / 1000.0;
  if (error) *error = "the file does not say how long it plays";
  return std::nullopt;
}

}  // namespace engine
