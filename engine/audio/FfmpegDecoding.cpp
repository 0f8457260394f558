/*
 * Decodes one audio track with FFmpeg and hands its samples, converted to the mixer's format, to a
 * callback. The calls go in order: open() sets up the demuxer and decoder, convertTo() the
 * resampler, and pump() then moves packets through receive() and convert() to emit(). Input comes
 * from a path or, through the readMemory and seekMemory callbacks, from the caller's bytes. The
 * packet, the frame and the output buffer are reused throughout, so emitted samples must be used
 * or copied before emit() returns.
 */
#include "engine/audio/FfmpegDecoding.hpp"

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

constexpr int kIoBufferBytes = 16384;

// The log level is global to the process, and decodings may open on several threads, hence the
// once flag.
void quietLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// Also cleans up after an open() that failed halfway, as these FFmpeg calls accept null contexts.
// The format context closes before the I/O context it reads through.
Decoding::~Decoding() {
  swr_free(&swr);
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avcodec_free_context(&ctx);
  if (fmt) avformat_close_input(&fmt);
  // Ours, not the format's: FFmpeg may have replaced the buffer while probing.
  if (_io) {
    av_freep(&_io->buffer);
    avio_context_free(&_io);
  }
  av_channel_layout_uninit(&_inLayout);
}

bool Decoding::open(const std::string& path, std::string* error) {
  quietLog();
  if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) != 0) return fail(error, "cannot open the file");
  return openTrack(error);
}

bool Decoding::open(const std::uint8_t* data, std::size_t size, std::string* error) {
  quietLog();
  // The I/O context keeps the address of this member, so the Decoding must stay where it is; the
  // bytes themselves are not copied.
  _memory = Memory{data, size, 0};
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
  if (!buffer) return fail(error, "out of memory");
  _io = avio_alloc_context(buffer, kIoBufferBytes, 0, &_memory, &Decoding::readMemory, nullptr, &Decoding::seekMemory);
  if (!_io) {
    // The I/O context takes over the buffer only once it exists, so until then it is freed by
    // hand.
    av_free(buffer);
    return fail(error, "out of memory");
  }
  fmt = avformat_alloc_context();
  if (!fmt) return fail(error, "out of memory");
  fmt->pb = _io;
  fmt->io_open = &Decoding::refuseOpen;
  // On failure the format context is freed (and set to null); the I/O context stays ours.
  if (avformat_open_input(&fmt, nullptr, nullptr, nullptr) != 0) return fail(error, "not a kind of sound it can read");
  return openTrack(error);
}

bool Decoding::openTrack(std::string* error) {
  if (avformat_find_stream_info(fmt, nullptr) < 0) return fail(error, "cannot read the file's streams");
  const AVCodec* codec = nullptr;
  index = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (index < 0 || !codec) return fail(error, "no sound track");
  // Lets the demuxer drop the other streams' packets early; pump() still checks the index of those
  // it gets.
  for (unsigned i = 0; i < fmt->nb_streams; ++i)
    if (static_cast<int>(i) != index) fmt->streams[i]->discard = AVDISCARD_ALL;
  ctx = avcodec_alloc_context3(codec);
  if (!ctx || avcodec_parameters_to_context(ctx, fmt->streams[index]->codecpar) < 0 || avcodec_open2(ctx, codec, nullptr) < 0)
    return fail(error, "no decoder for the sound track");
  // A track that does not state its channels is taken as having two, so that the resampler has an
  // input layout.
  if (ctx->ch_layout.nb_channels == 0) av_channel_layout_default(&ctx->ch_layout, 2);
  pkt = av_packet_alloc();
  frame = av_frame_alloc();
  return (pkt && frame) || fail(error, "out of memory");
}

// Needs a successful open(), because it reads the decoder context. The target is kept in _out for
// rebuilds in mid-stream.
bool Decoding::convertTo(const MixFormat& f) {
  _out = f;
  return rebuildConversion(ctx->ch_layout, ctx->sample_fmt, ctx->sample_rate);
}

bool Decoding::rebuildConversion(const AVChannelLayout& layout, int sampleFormat, int rate) {
  swr_free(&swr);
  // `layout` must not refer to _inLayout, which is cleared here before the copy.
  av_channel_layout_uninit(&_inLayout);
  if (av_channel_layout_copy(&_inLayout, &layout) < 0) return false;
  _inFormat = sampleFormat;
  _inRate = rate;
  AVChannelLayout out;
  av_channel_layout_default(&out, _out.channels);
  // These are interleaved formats, which is why convert() passes a single output pointer.
  const AVSampleFormat sf = _out.isFloat ? AV_SAMPLE_FMT_FLT : _out.bytesPerSample == 4 ? AV_SAMPLE_FMT_S32 : AV_SAMPLE_FMT_S16;
  bool ok = swr_alloc_set_opts2(&swr, &out, sf, _out.rate, &_inLayout, static_cast<AVSampleFormat>(sampleFormat), rate, 0, nullptr) >= 0;
  if (ok && layout.nb_channels == 1 && _out.channels > 1) {
    // The resampler's own mix would put a mono track 3 dB lower on each channel.
    std::vector<double> ones(static_cast<std::size_t>(_out.channels), 1.0);
    // One row per output channel and one column for the mono input: for stereo, {1, 1} copies the
    // track to both at full level. It has to be set before swr_init.
    ok = swr_set_matrix(swr, ones.data(), 1) >= 0;
  }
  ok = ok && swr_init(swr) >= 0;
  av_channel_layout_uninit(&out);
  return ok;
}

// A null frame drains what the resampler still holds. Only emit() can make this return false; a
// frame that cannot be converted is skipped.
bool Decoding::convert(const AVFrame* f, const Emit& emit) {
  if (f) {
    if (f->ch_layout.nb_channels <= 0 || f->sample_rate <= 0) return true;
    // A stream may change its channels or rate on the way (MPEG frames each say
    // theirs): the conversion follows, rather than reading the frame as what it is not.
    if (f->sample_rate != _inRate || f->format != _inFormat || av_channel_layout_compare(&f->ch_layout, &_inLayout) != 0) {
      if (!rebuildConversion(f->ch_layout, f->format, f->sample_rate)) {
        // With no resampler, frames are skipped until one arrives whose format differs from the
        // recorded one.
        swr_free(&swr);
        return true;
      }
    }
  }
  if (!swr) return true;
  // An upper bound that includes samples the resampler holds back; `got` below is the real count.
  // For 1000 frames of 16-bit stereo the buffer takes 4000 bytes.
  const int outCount = swr_get_out_samples(swr, f ? f->nb_samples : 0);
  if (outCount <= 0) return true;
  _converted.resize(static_cast<std::size_t>(outCount) * static_cast<std::size_t>(_out.frameBytes()));
  std::uint8_t* out = _converted.data();
  const int got = swr_convert(swr, &out, outCount, f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr, f ? f->nb_samples : 0);
  return got <= 0 || emit(_converted.data(), got);
}

// One packet may yield several frames or none, so this reads until the decoder has no more to give
// for now.
bool Decoding::receive(const std::function<void(const AVFrame&)>& first, const Emit& emit) {
  while (avcodec_receive_frame(ctx, frame) == 0) {
    if (!_timed) {
      // Kept for the whole decoding, so first() runs once and not for each packet.
      _timed = true;
      if (first) first(*frame);
    }
    const bool ok = convert(frame, emit);
    av_frame_unref(frame);
    if (!ok) return false;
  }
  return true;
}

bool Decoding::pump(const std::function<bool()>& more, const std::function<void(const AVFrame&)>& first, const Emit& emit) {
  while (more() && av_read_frame(fmt, pkt) >= 0) {
    bool ok = true;
    if (pkt->stream_index == index && avcodec_send_packet(ctx, pkt) >= 0) ok = receive(first, emit);
    av_packet_unref(pkt);
    if (!ok) return false;
  }
  // The loop also ends when more() says no, so it is asked again. The null packet makes the
  // decoder give up its delayed frames, which must pass through the resampler before that is
  // drained in turn.
  if (more()) {
    avcodec_send_packet(ctx, nullptr);
    if (!receive(first, emit) || !convert(nullptr, emit)) return false;
  }
  return true;
}

int Decoding::readMemory(void* opaque, std::uint8_t* buf, int size) {
  auto* m = static_cast<Memory*>(opaque);
  if (size <= 0) return AVERROR(EINVAL);
  // The min keeps the unsigned subtraction from wrapping. With 100 bytes and the position at 90, a
  // request for 16384 gets 10, and the next one gets end of file.
  const std::size_t left = m->size - std::min(m->at, m->size);
  if (left == 0) return AVERROR_EOF;
  const std::size_t n = std::min(left, static_cast<std::size_t>(size));
  std::memcpy(buf, m->data + m->at, n);
  m->at += n;
  return static_cast<int>(n);
}

std::int64_t Decoding::seekMemory(void* opaque, std::int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(opaque);
  const auto size = static_cast<std::int64_t>(m->size);
  // FFmpeg may add this flag to any whence value, which would spoil the comparisons below.
  // AVSEEK_SIZE asks for the size and moves nothing.
  whence &= ~AVSEEK_FORCE;
  if (whence == AVSEEK_SIZE) return size;
  std::int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<std::int64_t>(m->at);
  else if (whence == SEEK_END)
    base = size;
  else if (whence != SEEK_SET)
    return AVERROR(EINVAL);
  // Within the bytes (their end included), without overflowing on a wild offset.
  if (offset < -base || offset > size - base) return AVERROR(EINVAL);
  // With 100 bytes and the position at 40, SEEK_CUR takes offsets from -40 to 60, landing on 0 to
  // 100.
  m->at = static_cast<std::size_t>(base + offset);
  return base + offset;
}

int Decoding::refuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace engine
