/*
 * Checks that compress and uncompress agree on the zlib format, that a stream from elsewhere can
 * be read, and that damaged, foreign or oversized input is refused with an error text. The
 * generated sample is the same on each run, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include "engine/io/Zlib.hpp"

using namespace engine;

namespace {
// Mixes a repeating step with a slowly changing part: index 40 gives 280 ^ 1 = 281, kept as 25 in
// one byte.
Bytes sample(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 5));
  return b;
}
}  // namespace

TEST(Zlib, RoundTripsInTheZlibFormat) {
  // The sizes include the empty input and one far larger than the 32 KiB window. Level -1 is
  // zlib's default, 0 stores without compressing and 9 compresses hardest.
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{300000}}) {
    for (int level : {-1, 0, 9}) {
      Bytes data = sample(n);
      auto packed = zlib::compress(data, level);
      ASSERT_TRUE(packed);
      EXPECT_TRUE(zlib::hasHeader(*packed));
      EXPECT_EQ((*packed)[0], 0x78);  // deflate with a 32 KiB window
      auto back = zlib::uncompress(*packed);
      ASSERT_TRUE(back) << n << " " << level;
      EXPECT_EQ(*back, data);
    }
  }
}

TEST(Zlib, ReadsAStreamFromAnotherWriter) {
  // "hello", as a common zlib writer gives it at its default level.
  const Bytes packed = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
  auto back = zlib::uncompress(packed);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::string(back->begin(), back->end()), "hello");
  // Bytes after the stream's end are ignored.
  Bytes trailing = packed;
  trailing.push_back(0x42);
  EXPECT_TRUE(zlib::uncompress(trailing));
}

TEST(Zlib, InflatedSizeIsCapped) {
  Bytes zeros(1 << 20, 0);
  auto packed = zlib::compress(zeros);
  ASSERT_TRUE(packed);
  EXPECT_LT(packed->size(), 5000u);
  std::string error;
  // The limit is inclusive: a mebibyte of zeros fails with one byte less and passes with exactly
  // its own size. The packed form is under 5000 bytes, so input size says little about the output.
  EXPECT_FALSE(zlib::uncompress(*packed, zeros.size() - 1, &error));
  EXPECT_EQ(error, "inflated size over the limit");
  EXPECT_FALSE(zlib::uncompress(*packed, 1000));
  auto exact = zlib::uncompress(*packed, zeros.size());
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->size(), zeros.size());
}

TEST(Zlib, RejectsWhatIsNotAnIntactStream) {
  Bytes data = sample(2000);
  Bytes packed = *zlib::compress(data);
  // The last four cuts fall within the closing checksum, where the data is already complete, and
  // must still be refused.
  for (std::size_t cut = 0; cut < packed.size(); ++cut) {
    Bytes part(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(zlib::uncompress(part)) << "cut at " << cut;
  }
  Bytes badCheck = packed;
  // Flips one bit of the closing Adler-32 checksum, so the data inflates in full and only the
  // comparison at the end can fail.
  badCheck.back() ^= 1;
  std::string error;
  EXPECT_FALSE(zlib::uncompress(badCheck, zlib::kDefaultMaxOutput, &error));
  EXPECT_FALSE(error.empty());

  // An uncompressed AMF3 object, and a header that fails its check or asks for a dictionary.
  for (const Bytes& b : {Bytes{0x0A, 0x0B, 0x01, 0x01}, Bytes{0x78, 0x9d, 0x00}, Bytes{0x78, 0xbb, 0x00, 0x00}}) {
    // The first two bytes, read as one number, must divide by 31. 0x789D is 30877 and leaves a
    // remainder of 1; 0x78BB is 30907 = 31 * 997 and passes, but its bit 0x20 asks for a preset
    // dictionary.
    EXPECT_FALSE(zlib::hasHeader(b));
    EXPECT_FALSE(zlib::uncompress(b, zlib::kDefaultMaxOutput, &error));
    EXPECT_EQ(error, "not a zlib stream");
  }
}
