/*
 * Makes identifiers by hashing a text that joins the clock, the host's version and system name, a
 * random number and a running count. create collects these, writes the two doubles with
 * shortestNumber, hashes the text with sha1Hex and cuts the digest into groups. The random engine
 * and the counter are shared between threads, so both are used under one mutex.
 */
#include "toolbar/savesystem/utils/GUID.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <random>

#include "engine/host/Host.hpp"

namespace ebook::toolbar {

namespace {

// n must lie between 1 and 31, since at 0 the right shift would be by 32, which is undefined for a
// 32-bit value. The calls here use 1, 5 and 30.
std::uint32_t rotl(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

std::uint64_t& counter() {
  static std::uint64_t n = 0;
  return n;
}

// The file worker reads sets too, and an element read without identifier gets one.
std::mutex& sourceMutex() {
  static std::mutex m;
  return m;
}

// Seeded once, on first use. Drawing changes the engine's state, so hold sourceMutex around it.
std::mt19937_64& randomSource() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

}  // namespace

std::string GUID::sha1Hex(std::string_view bytes) {
  std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string msg(bytes);
  const std::uint64_t bitLength = static_cast<std::uint64_t>(bytes.size()) * 8;
  // Pads to whole 64-byte blocks: a 0x80 byte, zeros up to 56 modulo 64, then the bit length in
  // eight bytes. Three bytes become 4, then 56, then 64; 56 bytes no longer fit in one block and
  // grow to 128.
  msg.push_back(static_cast<char>(0x80));
  while (msg.size() % 64 != 56) msg.push_back('\0');
  for (int i = 7; i >= 0; --i) msg.push_back(static_cast<char>((bitLength >> (i * 8)) & 0xFF));
  for (std::size_t chunk = 0; chunk < msg.size(); chunk += 64) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
      const auto* p = reinterpret_cast<const unsigned char*>(msg.data() + chunk + i * 4);
      // Words are read high byte first whatever the machine's order; unsigned char keeps bytes
      // above 0x7F from being sign-extended.
      w[i] = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
      std::uint32_t f, k;
      if (i < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999;
      } else if (i < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDC;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6;
      }
      std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = rotl(b, 30);
      b = a;
      a = t;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
  }
  char out[41];
  // Each call writes eight digits and a terminator that the next call overwrites; the last
  // terminator lands in out[40], hence 41 characters.
  for (int i = 0; i < 5; ++i) std::snprintf(out + i * 8, 9, "%08x", h[i]);
  return std::string(out, 40);
}

std::string GUID::shortestNumber(double value) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  if (value == std::floor(value) && std::abs(value) < 1e21) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
  }
  std::array<char, 64> buf{};
  auto fmt = std::abs(value) >= 1e21 || std::abs(value) < 1e-6 ? std::chars_format::scientific : std::chars_format::fixed;
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt);
  std::string s(buf.data(), res.ptr);
  // Exponents read "e+308", not "e+0308" or "e308".
  auto e = s.find('e');
  // to_chars writes at least two exponent digits: 1e-7 arrives as "1e-07", is split into "1", "-"
  // and "07", loses the zero and becomes "1e-7".
  if (e != std::string::npos) {
    std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      sign = exponent[0];
      exponent = exponent.substr(1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    s = mantissa + "e" + sign + exponent;
  }
  return s;
}

std::string GUID::create() {
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  const engine::Host& host = engine::Host::instance();
  const std::string capabilities = host.runtimeVersion() + " " + host.osName();
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  double random;
  std::uint64_t count;
  {
    std::lock_guard<std::mutex> lock(sourceMutex());
    random = uniform(randomSource()) * std::numeric_limits<double>::max();
    // The count differs on each call in a process, so two texts made in the same millisecond
    // differ even if the random numbers were equal.
    count = counter()++;
  }
  std::string text = shortestNumber(now) + capabilities + shortestNumber(random) + std::to_string(count);
  // One byte per character: its low eight bits.
  std::string digest = sha1Hex(text);
  for (auto& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // 32 of the 40 digits are used; with four hyphens that gives the 36 characters of LENGTH.
  return digest.substr(0, 8) + "-" + digest.substr(8, 4) + "-" + digest.substr(12, 4) + "-" + digest.substr(16, 4) + "-" +
         digest.substr(20, 12);
}

}  // namespace ebook::toolbar
