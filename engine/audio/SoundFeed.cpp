#include "engine/audio/SoundFeed.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// FFmpeg's contexts of one decoding, freed together.
struct Decoding {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* ctx = nullptr;
  SwrContext* swr = nullptr;
  AVPacket* pkt = nullptr;
  AVFrame* frame = nullptr;
  int index = -1;
  ~Decoding() {
    swr_free(&swr);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    if (fmt) avformat_close_input(&fmt);
  }
  bool open(const std::string& path, std::string* error) {
    av_log_set_level(AV_LOG_QUIET);
    auto fail = [&](const char* why) {
      if (error) *error = why;
      return false;
    };
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) != 0) return fail("cannot open the file");
    if (avformat_find_stream_info(fmt, nullptr) < 0) return fail("cannot read the file's streams");
    const AVCodec* codec = nullptr;
    index = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (index < 0 || !codec) return fail("no sound track");
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
      if (static_cast<int>(i) != index) fmt->streams[i]->discard = AVDISCARD_ALL;
    ctx = avcodec_alloc_context3(codec);
    if (!ctx || avcodec_parameters_to_context(ctx, fmt->streams[index]->codecpar) < 0 || avcodec_open2(ctx, codec, nullptr) < 0)
      return fail("no decoder for the sound track");
    if (ctx->ch_layout.nb_channels == 0) av_channel_layout_default(&ctx->ch_layout, 2);
    pkt = av_packet_alloc();
    frame = av_frame_alloc();
    return pkt && frame;
  }
  bool convertTo(const MixFormat& f) {
    AVChannelLayout out;
    av_channel_layout_default(&out, f.channels);
    AVSampleFormat sf = f.isFloat ? AV_SAMPLE_FMT_FLT : f.bytesPerSample == 4 ? AV_SAMPLE_FMT_S32 : AV_SAMPLE_FMT_S16;
    bool ok = swr_alloc_set_opts2(&swr, &out, sf, f.rate, &ctx->ch_layout, ctx->sample_fmt, ctx->sample_rate, 0, nullptr) >= 0 &&
              swr_init(swr) >= 0;
    av_channel_layout_uninit(&out);
    return ok;
  }
};

constexpr double kRingSeconds = 1.0;

}  // namespace

SoundFeed::SoundFeed(std::string path, double startMs, int rounds, std::int64_t framesPerRound, MixFormat format)
    : _path(std::move(path)), _startMs(std::max(0.0, startMs)), _rounds(std::max(1, rounds)), _framesPerRound(framesPerRound),
      _format(format) {
  _ring.resize(static_cast<std::size_t>(kRingSeconds * _format.rate) * static_cast<std::size_t>(_format.frameBytes()));
}

SoundFeed::~SoundFeed() { stop(); }

void SoundFeed::start() {
  if (_thread.joinable()) return;
  _thread = std::thread([this] { run(); });
}

void SoundFeed::stop() {
  _stop.store(true);
  {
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
    double from = r == 0 ? std::min(_startMs, roundMs) : 0.0;
    auto skip = static_cast<std::int64_t>(std::floor(from / 1000.0 * _format.rate));
    if (!round(from, _framesPerRound - std::min(skip, _framesPerRound))) return;
  }
  _finished.store(true);
}

bool SoundFeed::round(double fromMs, std::int64_t frames) {
  const auto frameBytes = static_cast<std::size_t>(_format.frameBytes());
  std::vector<std::uint8_t> buffer;
  Decoding d;
  std::int64_t left = frames;
  // Emits up to `left` frames of what was converted, dropping `drop` frames first.
  std::int64_t drop = 0;
  bool timed = false;
  auto emit = [&](const std::uint8_t* data, std::int64_t count) {
    std::int64_t skip = std::min(drop, count);
    drop -= skip;
    count = std::min(count - skip, left);
    if (count <= 0) return true;
    left -= count;
    return push(data + static_cast<std::size_t>(skip) * frameBytes, static_cast<std::size_t>(count) * frameBytes);
  };
  if (d.open(_path, nullptr) && d.convertTo(_format)) {
    AVStream* st = d.fmt->streams[d.index];
    if (fromMs > 0) {
      auto ts = static_cast<std::int64_t>(fromMs * 1000.0);  // AV_TIME_BASE units
      if (av_seek_frame(d.fmt, -1, ts, AVSEEK_FLAG_BACKWARD) < 0) av_seek_frame(d.fmt, -1, 0, AVSEEK_FLAG_BACKWARD);
      avcodec_flush_buffers(d.ctx);
    }
    auto convert = [&](AVFrame* f) {
      if (f && !timed) {
        // Where the first decoded samples lie decides how many to drop to reach fromMs.
        timed = true;
        double at = 0;
        if (f->best_effort_timestamp != AV_NOPTS_VALUE) {
          at = static_cast<double>(f->best_effort_timestamp - (st->start_time != AV_NOPTS_VALUE ? st->start_time : 0)) *
               av_q2d(st->time_base) * 1000.0;
        }
        drop = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::llround((fromMs - std::max(0.0, at)) / 1000.0 * _format.rate)));
      }
      int outCount = swr_get_out_samples(d.swr, f ? f->nb_samples : 0);
      if (outCount <= 0) return true;
      buffer.resize(static_cast<std::size_t>(outCount) * frameBytes);
      std::uint8_t* out = buffer.data();
      int got = swr_convert(d.swr, &out, outCount, f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr, f ? f->nb_samples : 0);
      return got <= 0 || emit(buffer.data(), got);
    };
    auto receive = [&] {
      while (avcodec_receive_frame(d.ctx, d.frame) == 0) {
        bool ok = convert(d.frame);
        av_frame_unref(d.frame);
        if (!ok) return false;
      }
      return true;
    };
    while (left > 0 && !_stop.load() && av_read_frame(d.fmt, d.pkt) >= 0) {
      bool ok = true;
      if (d.pkt->stream_index == d.index && avcodec_send_packet(d.ctx, d.pkt) >= 0) ok = receive();
      av_packet_unref(d.pkt);
      if (!ok) return false;
    }
    if (left > 0 && !_stop.load()) {
      avcodec_send_packet(d.ctx, nullptr);
      if (!receive() || !convert(nullptr)) return false;
    }
  }
  // The file ended early (or could not be read): silence to the length.
  std::vector<std::uint8_t> zeros(std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(0, left)) * frameBytes, 16384));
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
  if (d.fmt->duration != AV_NOPTS_VALUE && d.fmt->duration > 0) return static_cast<double>(d.fmt->duration) / 1000.0;
  if (error) *error = "the file does not say how long it plays";
  return std::nullopt;
}

}  // namespace engine
