// Decodes arbitrary bytes as AMF3, directly and as a zlib stream (the image file's
// form). Whatever decodes must encode again and decode to an equal value.
#include <cstdlib>

#include "engine/io/Amf3.hpp"
#include "engine/io/Zlib.hpp"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteView in(data, size);
  amf3::Limits limits;
  limits.maxTextBytes = std::size_t{1} << 20;
  if (auto v = amf3::decode(in, nullptr, limits)) {
    auto again = amf3::encode(*v, nullptr, limits);
    if (!again) std::abort();
    auto back = amf3::decode(*again, nullptr, limits);
    if (!back || !(*back == *v)) std::abort();
  }
  std::size_t consumed = 0;
  if (amf3::decodePrefix(in, consumed, nullptr, limits) && consumed > size) std::abort();
  if (auto raw = zlib::uncompress(in, std::size_t{1} << 20)) {
    if (raw->size() > (std::size_t{1} << 20)) std::abort();
    amf3::decode(*raw, nullptr, limits);
  }
  return 0;
}
