/*
 * Compresses and inflates whole buffers through zlib's streaming calls. Both directions run the
 * same loop: offer the next slice of input and the free part of the output, let zlib work, then
 * advance inPos and produced by what it consumed and wrote. A full output buffer is enlarged and
 * the loop goes on. The z_stream is ended on every path after a successful init.
 */
#include "engine/io/Zlib.hpp"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace engine::zlib {

namespace {
// zlib counts in uInt; large buffers go through in slices of this size.
constexpr std::size_t kSlice = std::size_t{1} << 30;

void setError(std::string* error, const char* text) {
  if (error) *error = text;
}
}  // namespace

std::optional<Bytes> compress(ByteView data, int level) {
  z_stream zs{};
  if (deflateInit(&zs, std::clamp(level, -1, 9)) != Z_OK) return std::nullopt;
  Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())));
  std::size_t inPos = 0, produced = 0;
  int rc = Z_OK;
  do {
    // deflateBound normally gives enough room at once; growing covers the case where the buffer
    // fills before the stream ends.
    if (produced == out.size()) out.resize(out.size() * 2 + 64);
    std::size_t take = std::min(data.size() - inPos, kSlice);
    zs.next_in = const_cast<Bytef*>(data.data() + inPos);
    zs.avail_in = static_cast<uInt>(take);
    zs.next_out = out.data() + produced;
    zs.avail_out = static_cast<uInt>(std::min(out.size() - produced, kSlice));
    // zlib lowers avail_out as it writes, so the starting value is kept to work out the bytes
    // produced.
    std::size_t room = zs.avail_out;
    // Z_FINISH is passed only when this slice reaches the end of the data; earlier it would close
    // the stream too soon.
    rc = deflate(&zs, inPos + take == data.size() ? Z_FINISH : Z_NO_FLUSH);
    inPos += take - zs.avail_in;
    produced += room - zs.avail_out;
    // Z_BUF_ERROR with a full buffer only means more room is needed, and the next round provides
    // it.
    if (rc == Z_STREAM_ERROR || (rc == Z_BUF_ERROR && produced < out.size())) {
      deflateEnd(&zs);
      return std::nullopt;
    }
  } while (rc != Z_STREAM_END);
  deflateEnd(&zs);
  out.resize(produced);
  return out;
}

std::optional<Bytes> uncompress(ByteView data, std::size_t maxOutput, std::string* error) {
  if (!hasHeader(data)) {
    setError(error, "not a zlib stream");
    return std::nullopt;
  }
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) {
    setError(error, "out of memory");
    return std::nullopt;
  }
  // The buffer grows to one byte past the limit at most: filling that byte shows the
  // stream to be too large without inflating the rest of it.
  const std::size_t cap = maxOutput < std::numeric_limits<std::size_t>::max() ? maxOutput + 1 : maxOutput;
  Bytes out;
  std::size_t inPos = 0, produced = 0;
  std::optional<Bytes> result;
  for (;;) {
    if (produced == out.size()) {
      if (out.size() >= cap) {
        setError(error, "inflated size over the limit");
        break;
      }
      // Starts at four times the input but at least 4096 bytes, then doubles: 100 input bytes give
      // 4096, then 8192, never beyond cap.
      std::size_t want = std::max<std::size_t>(out.size() * 2, std::max<std::size_t>(data.size() * 4, 4096));
      out.resize(std::min(want, cap));
    }
    std::size_t take = std::min(data.size() - inPos, kSlice);
    zs.next_in = const_cast<Bytef*>(data.data() + inPos);
    zs.avail_in = static_cast<uInt>(take);
    zs.next_out = out.data() + produced;
    zs.avail_out = static_cast<uInt>(std::min(out.size() - produced, kSlice));
    std::size_t room = zs.avail_out;
    int rc = inflate(&zs, Z_NO_FLUSH);
    inPos += take - zs.avail_in;
    produced += room - zs.avail_out;
    if (rc == Z_STREAM_END) {
      // The stream can end just as the extra byte is filled, so the limit is checked here too.
      if (produced > maxOutput) {
        setError(error, "inflated size over the limit");
        break;
      }
      out.resize(produced);
      result = std::move(out);
      break;
    }
    if (rc == Z_OK || rc == Z_BUF_ERROR) {
      bool inputLeft = inPos < data.size();
      bool roomLeft = produced < out.size();
      // zlib had room to write and nothing left to read, yet saw no end of stream, so the data
      // stops early.
      if (!inputLeft && roomLeft) {
        setError(error, "truncated stream");
        break;
      }
      if (rc == Z_BUF_ERROR && inputLeft && roomLeft) {
        setError(error, "stream makes no progress");
        break;
      }
      continue;
    }
    if (rc == Z_NEED_DICT) {
      setError(error, "needs a preset dictionary");
    } else if (rc == Z_MEM_ERROR) {
      setError(error, "out of memory");
    } else {
      // The text is copied before inflateEnd, as zs.msg belongs to the stream.
      setError(error, zs.msg ? zs.msg : "corrupt data");
    }
    break;
  }
  inflateEnd(&zs);
  return result;
}

bool hasHeader(ByteView data) {
  if (data.size() < 2) return false;
  unsigned cmf = data[0], flg = data[1];
  bool deflate = (cmf & 0x0F) == 8 && (cmf >> 4) <= 7;
  // The two bytes read as a big-endian number must divide by 31: 0x78 0x9C is 30876, or 31 * 996.
  bool check = ((cmf << 8) | flg) % 31 == 0;
  bool dictionary = (flg & 0x20) != 0;
  return deflate && check && !dictionary;
}

}  // namespace engine::zlib
