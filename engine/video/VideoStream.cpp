#include "engine/video/VideoStream.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/assets/PictureDecoder.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/RenderContext.hpp"
#include "engine/host/Host.hpp"

namespace engine {

namespace {

std::string describeError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, text, sizeof text);
  return text;
}

double nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void quietLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  av_log_set_level(AV_LOG_QUIET);
}


// Pictures a video may have: the limits of decoded pictures, its frames in RGBA.
std::int64_t maxPixels(const PictureLimits& limits) { return static_cast<std::int64_t>(limits.maxBytes / 4); }

// Why the picture tracks of an opened file are too large to decode; empty when they
// are not (or do not tell their size yet).
std::string oversizedPictures(AVFormatContext* fmt, const PictureLimits& limits) {
  for (unsigned i = 0; i < fmt->nb_streams; ++i) {
    const AVCodecParameters* p = fmt->streams[i]->codecpar;
    if (p->codec_type != AVMEDIA_TYPE_VIDEO || p->width <= 0 || p->height <= 0) continue;
    std::string size = std::to_string(p->width) + "x" + std::to_string(p->height);
    if (p->width > limits.maxSide || p->height > limits.maxSide)
      return "the pictures are " + size + ", more than " + std::to_string(limits.maxSide) + " pixels on a side";
    if (static_cast<std::int64_t>(p->width) * p->height > maxPixels(limits))
      return "the pictures are " + size + ", more than " + std::to_string(maxPixels(limits)) + " pixels";
  }
  return {};
}

// Probes the streams with every decoder held to the picture limit: probing may decode
// pictures, and a stream that tells its size only then must not cost more than that.
int findStreamInfo(AVFormatContext* fmt, const PictureLimits& limits) {
  std::vector<AVDictionary*> options(fmt->nb_streams, nullptr);
  const std::string pixels = std::to_string(maxPixels(limits));
  for (auto& o : options) av_dict_set(&o, "max_pixels", pixels.c_str(), 0);
  int r = avformat_find_stream_info(fmt, options.empty() ? nullptr : options.data());
  for (auto& o : options) av_dict_free(&o);
  return r;
}


// The FFmpeg picture format whose bytes lie as the SDL format's do; NONE for formats
// the pictures are not converted to.
AVPixelFormat avFormatOf(std::uint32_t sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_RGBA32: return AV_PIX_FMT_RGBA;
    case SDL_PIXELFORMAT_BGRA32: return AV_PIX_FMT_BGRA;
    case SDL_PIXELFORMAT_ARGB32: return AV_PIX_FMT_ARGB;
    case SDL_PIXELFORMAT_ABGR32: return AV_PIX_FMT_ABGR;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    case SDL_PIXELFORMAT_RGB888: return AV_PIX_FMT_BGR0;
    case SDL_PIXELFORMAT_BGR888: return AV_PIX_FMT_RGB0;
    case SDL_PIXELFORMAT_RGBX8888: return AV_PIX_FMT_0BGR;
    case SDL_PIXELFORMAT_BGRX8888: return AV_PIX_FMT_0RGB;
#else
    case SDL_PIXELFORMAT_RGB888: return AV_PIX_FMT_0RGB;
    case SDL_PIXELFORMAT_BGR888: return AV_PIX_FMT_0BGR;
    case SDL_PIXELFORMAT_RGBX8888: return AV_PIX_FMT_RGB0;
    case SDL_PIXELFORMAT_BGRX8888: return AV_PIX_FMT_BGR0;
#endif
    default: return AV_PIX_FMT_NONE;
  }
}

VideoStream::Clock& realClock() {
  static VideoStream::Clock clock;
  return clock;
}
bool realClockSet = false;
}  // namespace

void VideoStream::setRealClock(Clock clock) {
  realClock() = std::move(clock);
  realClockSet = static_cast<bool>(realClock());
}

struct VideoStream::Codec {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* ctx = nullptr;
  SwsContext* sws = nullptr;
  AVPacket* pkt = nullptr;
  AVFrame* shown = nullptr;    // the picture in the texture
  AVFrame* pending = nullptr;  // the next picture, decoded and not yet due
  bool hasPending = false;
  double pendingMs = 0;
  bool demuxEnded = false;
  bool flushed = false;
  bool decoderEnded = false;
  int index = -1;
  AVRational timeBase{1, 1000};
  double startMs = 0;
  AVPixelFormat outFormat = AV_PIX_FMT_RGBA;  // as the texture's pixels lie

  ~Codec() {
    sws_freeContext(sws);
    av_frame_free(&shown);
    av_frame_free(&pending);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
  }
  double msOf(std::int64_t ts) const {
    if (ts == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(ts) * av_q2d(timeBase) * 1000.0 - startMs;
  }
  void restart() {
    hasPending = false;
    demuxEnded = false;
    flushed = false;
    decoderEnded = false;
    if (ctx) avcodec_flush_buffers(ctx);
  }
};

std::shared_ptr<VideoStream> VideoStream::open(const std::string& path) {
  quietLibraries();
  std::shared_ptr<VideoStream> s(new VideoStream());
  s->_path = path;
  std::string error;
  bool video = s->openVideo(error);
  // A file whose pictures are refused is refused whole.
  if (!s->_refused) s->openAudio();
  s->_open = video || s->_audioTrack;
  if (!s->_open) {
    s->_error = error.empty() ? "no picture or sound track" : error;
    trace("VideoStream, cannot play ", path, ": ", s->_error);
    s->_codec.reset();
  } else if (!video) {
    s->_codec.reset();
  }
  if (s->_codec) s->showUpTo(0);
  if (Runtime* rt = Runtime::current()) {
    std::weak_ptr<VideoStream> weak = s;
    s->_stepper = rt->addStepper(
        [weak](double ms) {
          if (auto me = weak.lock()) me->step(ms);
        },
        weak);
  }
  return s;
}

VideoStream::~VideoStream() {
  if (_stepper)
    if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
  stopSound();
  if (_cancelSound) _cancelSound->store(true);
  if (_soundWork.valid()) _soundWork.wait();
}

bool VideoStream::openVideo(std::string& error) {
  _codec = std::make_unique<Codec>();
  Codec& c = *_codec;
  int r = avformat_open_input(&c.fmt, _path.c_str(), nullptr, nullptr);
  if (r != 0) {
    error = describeError(r);
    return false;
  }
  const PictureLimits limits = PictureLimits::current();
  if (!(error = oversizedPictures(c.fmt, limits)).empty()) {
    _refused = true;
    return false;
  }
  if ((r = findStreamInfo(c.fmt, limits)) < 0) {
    error = describeError(r);
    return false;
  }
  if (!(error = oversizedPictures(c.fmt, limits)).empty()) {
    _refused = true;
    return false;
  }
  if (c.fmt->duration > 0) _duration = static_cast<double>(c.fmt->duration) * 1000.0 / AV_TIME_BASE;
  _audioTrack = av_find_best_stream(c.fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
  const AVCodec* codec = nullptr;
  c.index = av_find_best_stream(c.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (c.index < 0 || !codec) {
    error = "no picture track";
    return false;
  }
  for (unsigned i = 0; i < c.fmt->nb_streams; ++i)
    if (static_cast<int>(i) != c.index) c.fmt->streams[i]->discard = AVDISCARD_ALL;
  AVStream* st = c.fmt->streams[c.index];
  c.timeBase = st->time_base;
  if (st->start_time != AV_NOPTS_VALUE) c.startMs = static_cast<double>(st->start_time) * av_q2d(st->time_base) * 1000.0;
  AVRational rate = av_guess_frame_rate(c.fmt, st, nullptr);
  if (rate.num > 0 && rate.den > 0) _frameMs = 1000.0 / av_q2d(rate);
  if (st->duration > 0) _duration = std::max(_duration, static_cast<double>(st->duration) * av_q2d(st->time_base) * 1000.0);
  c.ctx = avcodec_alloc_context3(codec);
  if (!c.ctx || avcodec_parameters_to_context(c.ctx, st->codecpar) < 0) {
    error = "the picture track cannot be decoded";
    return false;
  }
  c.ctx->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  AVDictionary* options = nullptr;
  av_dict_set(&options, "max_pixels", std::to_string(maxPixels(limits)).c_str(), 0);
  r = avcodec_open2(c.ctx, codec, &options);
  av_dict_free(&options);
  if (r < 0) {
    error = describeError(r);
    return false;
  }
  _width = c.ctx->width;
  _height = c.ctx->height;
  if (_width <= 0 || _height <= 0) {
    error = "the pictures have no size";
    return false;
  }
  if (_width > limits.maxSide || _height > limits.maxSide || static_cast<std::int64_t>(_width) * _height > maxPixels(limits)) {
    error = "the pictures are " + std::to_string(_width) + "x" + std::to_string(_height) + ", larger than a picture may be";
    _refused = true;
    return false;
  }
  c.pkt = av_packet_alloc();
  c.shown = av_frame_alloc();
  c.pending = av_frame_alloc();
  // Pictures without transparency are written in the renderer's own format and copied
  // onto the screen as they are; with it, as RGBA to be blended.
  const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(c.ctx->pix_fmt);
  const bool transparent = !desc || (desc->flags & AV_PIX_FMT_FLAG_ALPHA) != 0;
  std::uint32_t format = transparent ? SDL_PIXELFORMAT_RGBA32 : TextureRoot::streamingFormatFor(currentRenderer());
  if (avFormatOf(format) == AV_PIX_FMT_NONE) format = SDL_PIXELFORMAT_RGBA32;
  _root = TextureRoot::createStreaming(_width, _height, format, !transparent);
  if (_root) c.outFormat = avFormatOf(_root->streamingFormat());
  _texture = Texture::fromRoot(_root);
  return _texture != nullptr;
}

void VideoStream::openAudio() {
  if (!_audioTrack) return;
  _cancelSound = std::make_shared<std::atomic<bool>>(false);
  // The worker gets its own copies of what it needs.
  Sound::prepareDecoding();
  // The track plays from the file; the worker only reads how long it plays.
  _soundWork = std::async(std::launch::async, [path = _path, cancel = _cancelSound]() -> SoundPtr {
    if (cancel->load(std::memory_order_relaxed)) return nullptr;
    return Sound::streamed(path);
  });
}

void VideoStream::collectSound(bool wait) {
  if (!_soundWork.valid()) return;
  if (!wait && _soundWork.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  SoundPtr sound = _soundWork.get();
  if (_closed || !sound) {
    if (!_closed) _audioTrack = false;
    return;
  }
  _sound = std::move(sound);
  if (_sound && _sound->length() <= 0 && _sound->isSilent()) _sound.reset();
  if (!_sound) {
    _audioTrack = false;
    return;
  }
  _duration = std::max(_duration, _sound->length());
  if (_playing) startSound();
}

void VideoStream::waitForSound() { collectSound(true); }

bool VideoStream::waitsForSound() const { return Host::instance().isHeadless(); }

bool VideoStream::hasVideo() const { return _texture != nullptr && _codec != nullptr; }

// Decodes the next picture into `pending`; gotFrame false at the end of the track.
bool VideoStream::decodeOne(bool& gotFrame) {
  gotFrame = false;
  Codec& c = *_codec;
  if (c.decoderEnded) return true;
  double started = nowMs();
  for (;;) {
    int r = avcodec_receive_frame(c.ctx, c.pending);
    if (r == 0) {
      c.pendingMs = c.msOf(c.pending->best_effort_timestamp);
      gotFrame = true;
      ++_stats.framesDecoded;
      break;
    }
    if (r == AVERROR_EOF) {
      c.decoderEnded = true;
      break;
    }
    if (r != AVERROR(EAGAIN)) {
      c.decoderEnded = true;
      break;
    }
    if (c.demuxEnded) {
      if (c.flushed) {
        c.decoderEnded = true;
        break;
      }
      avcodec_send_packet(c.ctx, nullptr);
      c.flushed = true;
      continue;
    }
    r = av_read_frame(c.fmt, c.pkt);
    if (r < 0) {
      c.demuxEnded = true;
      continue;
    }
    if (c.pkt->stream_index == c.index) avcodec_send_packet(c.ctx, c.pkt);
    av_packet_unref(c.pkt);
  }
  _stats.decodeMs += nowMs() - started;
  return true;
}

void VideoStream::showUpTo(double ms) {
  if (!_codec || !_codec->ctx) return;
  Codec& c = *_codec;
  bool changed = false;
  for (;;) {
    if (!c.hasPending) {
      bool got = false;
      decodeOne(got);
      if (!got) break;
      c.hasPending = true;
    }
    // The first picture shows whatever its time; later ones once they are due.
    if (_shownMs >= 0 && c.pendingMs > ms + 1e-6) break;
    std::swap(c.shown, c.pending);
    av_frame_unref(c.pending);
    _shownMs = c.pendingMs;
    c.hasPending = false;
    changed = true;
  }
  if (changed) convertShown();
}

void VideoStream::convertShown() {
  Codec& c = *_codec;
  AVFrame* f = c.shown;
  if (!f || f->width <= 0 || !_root) return;
  double started = nowMs();
  c.sws = sws_getCachedContext(c.sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), _width, _height,
                               c.outFormat, SWS_BILINEAR, nullptr, nullptr, nullptr);
  int pitch = 0;
  std::uint8_t* dst = _root->streamingPixels(pitch);
  if (c.sws && dst) {
    std::uint8_t* planes[4] = {dst, nullptr, nullptr, nullptr};
    int strides[4] = {pitch, 0, 0, 0};
    sws_scale(c.sws, f->data, f->linesize, 0, f->height, planes, strides);
    _root->pixelsChanged();
  }
  ++_stats.framesShown;
  _stats.convertMs += nowMs() - started;
}

std::int64_t VideoStream::shownFrameIndex() const {
  if (_shownMs < 0) return -1;
  return static_cast<std::int64_t>(std::llround(_shownMs / std::max(_frameMs, 1e-9)));
}

void VideoStream::play() {
  if (_closed || _playing) return;
  collectSound(waitsForSound());
  if (_ended || _position >= _duration) seek(0);
  _ended = false;
  _playing = true;
  startSound();
}

void VideoStream::pause() {
  if (!_playing) return;
  _playing = false;
  stopSound();
}

void VideoStream::stop() {
  pause();
  seek(0);
}

void VideoStream::seek(double ms) {
  if (_closed) return;
  _position = std::clamp(ms, 0.0, std::max(0.0, _duration));
  _ended = false;
  seekPicture();
  if (_playing) startSound();
}

void VideoStream::seekPicture() {
  _seekPending = false;
  _sinceSeek = 0;
  if (!_codec || !_codec->ctx) return;
  Codec& c = *_codec;
  ++_stats.seeks;
  // The picture shown must be the one due at the position: start from the key picture
  // at or before it and decode forward.
  std::int64_t ts = static_cast<std::int64_t>((_position + c.startMs) / 1000.0 / av_q2d(c.timeBase));
  if (av_seek_frame(c.fmt, c.index, ts, AVSEEK_FLAG_BACKWARD) < 0) av_seek_frame(c.fmt, c.index, 0, AVSEEK_FLAG_BACKWARD);
  c.restart();
  _shownMs = -1;
  showUpTo(_position);
}

void VideoStream::requestSeek(double ms) {
  if (_closed) return;
  _position = std::clamp(ms, 0.0, std::max(0.0, _duration));
  _ended = false;
  _seekPending = true;
}

void VideoStream::setVolume(double v) {
  _volume = std::clamp(v, 0.0, 1.0);
  if (_channel) _channel->setVolume(_volume);
}

void VideoStream::startSound() {
  stopSound();
  if (_sound && _position < _sound->length()) _channel = _sound->play(_position, 0, _volume);
  _lastRealMs = -1;
}

void VideoStream::stopSound() {
  if (_channel) _channel->stop();
  _channel.reset();
}

void VideoStream::step(double ms) {
  if (_closed) return;
  // A playing clip, or one on its way to a place it was asked for, shows its pictures
  // on time.
  if (_playing || _seekPending)
    if (Runtime* rt = Runtime::current()) rt->keepPace();
  collectSound(_playing && waitsForSound());
  _sinceSeek += ms;
  if (_seekPending && _sinceSeek >= SEEK_INTERVAL_MS) seek(_position);
  advance(ms);
}

void VideoStream::advance(double ms) {
  if (_closed || !_playing) return;
  // A sound heard through the device runs on the real clock: a frame that reports less
  // time than really passed (a stall, capped by the frame loop) must not leave the
  // picture behind it.
  const Clock& clock = realClock();
  const bool realTime = _channel && _channel->isAudible() && (realClockSet || !Host::instance().isHeadless());
  if (realTime) {
    const double now = clock ? clock() : nowMs();
    if (_lastRealMs >= 0) ms = std::max(ms, now - _lastRealMs);
    _lastRealMs = now;
  } else {
    _lastRealMs = -1;
  }
  if (_seekPending) {
    // The picture is on its way to a requested place; the clock goes on from there.
    _position = std::min(_position + ms, _duration);
    return;
  }
  const double behind = _position + ms - std::max(_shownMs, 0.0);
  if (realTime && behind > CATCH_UP_BY_SEEK_MS && _position + ms < _duration) {
    // Far behind: a seek to the key picture before the place costs less than decoding
    // every picture in between. The sound plays on as it is.
    _position += ms;
    seekPicture();
    return;
  }
  _position += ms;
  if (_position >= _duration) {
    _position = _duration;
    showUpTo(_position + _frameMs);  // the last picture
    _playing = false;
    _ended = true;
    stopSound();
    dispatchEventWith(Event::COMPLETE);
    return;
  }
  showUpTo(_position);
}

void VideoStream::close() {
  if (_closed) return;
  _closed = true;
  _playing = false;
  stopSound();
  _sound.reset();
  if (_cancelSound) _cancelSound->store(true);
  if (_soundWork.valid()) _soundWork.wait();
  _codec.reset();
  if (_stepper)
    if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
  _stepper = 0;
}

}  // namespace engine
