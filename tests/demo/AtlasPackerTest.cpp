/*
 * Checks the atlas packer by the rules a layout must keep instead of by fixed coordinates, so the
 * way regions are placed can change without touching the tests. Region lists, some from a seeded
 * generator, go through pack, and a shared helper checks borders and gaps. The last test sends a
 * packed layout as XML into the engine's own atlas and compares names, places and frames there.
 */
#include <gtest/gtest.h>

#include <random>

#include "demo/AtlasPacker.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/io/Xml.hpp"
#include "support/HeadlessApp.hpp"

using ebook::AtlasPacker;
using ebook::PackedAtlas;
using ebook::PackedRegion;

namespace {

// The standard fixes the output of mt19937, so a seed gives the same sizes on every platform. The
// modulo plus one keeps widths in 1..maxW and heights in 1..maxH; a count of zero gives an empty
// list.
std::vector<PackedRegion> randomRegions(unsigned seed, int count, int maxW, int maxH) {
  std::mt19937 rng(seed);
  std::vector<PackedRegion> out;
  for (int i = 0; i < count; ++i)
    out.push_back({"r" + std::to_string(i), 0, 0, 1 + static_cast<int>(rng() % maxW), 1 + static_cast<int>(rng() % maxH)});
  return out;
}

// Every region inside the picture, with the padding kept to its neighbours and edges.
void expectSoundPacking(const PackedAtlas& a, int padding) {
  for (std::size_t i = 0; i < a.regions.size(); ++i) {
    const auto& r = a.regions[i];
    EXPECT_GE(r.x, padding) << r.name;
    EXPECT_GE(r.y, padding) << r.name;
    // With a padding of 2, a region at x 2 that is 300 wide needs a picture at least 304 wide.
    EXPECT_LE(r.x + r.width + padding, a.width) << r.name;
    EXPECT_LE(r.y + r.height + padding, a.height) << r.name;
    for (std::size_t j = i + 1; j < a.regions.size(); ++j) {
      const auto& s = a.regions[j];
      // Being clear on one axis is enough: regions side by side may share the same rows.
      bool apart = r.x + r.width + padding <= s.x || s.x + s.width + padding <= r.x ||
                   r.y + r.height + padding <= s.y || s.y + s.height + padding <= r.y;
      EXPECT_TRUE(apart) << r.name << " and " << s.name << " overlap";
    }
  }
}

}  // namespace

TEST(AtlasPacker, RegionsNeverOverlapAndKeepTheirSizes) {
  struct Case {
    const char* what;
    std::vector<PackedRegion> regions;
    int maxSide;
  };
  std::vector<Case> cases{
      {"one region", {{"only", 0, 0, 300, 200}}, 4096},
      {"equal buttons", randomRegions(1, 0, 1, 1), 4096},
      {"mixed sizes", randomRegions(7, 150, 300, 200), 4096},
      {"many small frames", randomRegions(11, 400, 40, 40), 4096},
      {"wide strips", randomRegions(3, 20, 1000, 20), 4096},
      {"zero sizes count as one", {{"a", 0, 0, 0, 0}, {"b", 0, 0, 5, 0}}, 4096},
  };
  // Fills the "equal buttons" case, which was made empty; the index 1 ties this line to the order
  // of the list above.
  for (int i = 0; i < 30; ++i) cases[1].regions.push_back({"b" + std::to_string(i), 0, 0, 120, 50});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PackedAtlas a = AtlasPacker::pack(c.regions, c.maxSide);
    ASSERT_EQ(a.regions.size(), c.regions.size());
    for (std::size_t i = 0; i < a.regions.size(); ++i) {
      EXPECT_EQ(a.regions[i].name, c.regions[i].name);
      // A size of 0 by 0 comes back as 1 by 1, and 5 by 0 as 5 by 1.
      EXPECT_EQ(a.regions[i].width, std::max(1, c.regions[i].width));
      EXPECT_EQ(a.regions[i].height, std::max(1, c.regions[i].height));
    }
    EXPECT_FALSE(a.oversized);
    EXPECT_LE(a.width, c.maxSide);
    EXPECT_LE(a.height, c.maxSide);
    expectSoundPacking(a, AtlasPacker::kPadding);
  }
}

TEST(AtlasPacker, TooMuchForTheLimitGrowsAndSaysSo) {
  // 40 regions of 600 by 600 cannot fit in 2048 by 2048.
  std::vector<PackedRegion> regions;
  // Their area is 14,400,000 pixels against 4,194,304 within the limit. Past the limit pack still
  // returns a sound layout and raises the flag.
  for (int i = 0; i < 40; ++i) regions.push_back({"big" + std::to_string(i), 0, 0, 600, 600});
  PackedAtlas a = AtlasPacker::pack(regions, 2048);
  EXPECT_TRUE(a.oversized);
  EXPECT_TRUE(a.width > 2048 || a.height > 2048);
  expectSoundPacking(a, AtlasPacker::kPadding);

  // A single region wider than the limit still gets a place.
  PackedAtlas wide = AtlasPacker::pack({{"wide", 0, 0, 5000, 10}}, 4096);
  EXPECT_TRUE(wide.oversized);
  expectSoundPacking(wide, AtlasPacker::kPadding);
}

TEST(AtlasPacker, DescriptionReadsBackThroughTheEngineAtlas) {
  testing_support::HeadlessApp app;
  std::vector<PackedRegion> regions = randomRegions(5, 60, 200, 120);
  // The name holds an ampersand that looks escaped already, so the writer must escape it once more
  // or the lookup by name below fails.
  regions.push_back({"needs &amp; \"quotes\" <escaped>", 0, 0, 33, 44});
  // Placed from a point inside it: its frame starts there.
  regions.push_back({"reaching", 0, 0, 80, 50, 20, 10});
  PackedAtlas a = AtlasPacker::pack(regions);
  std::string xml = AtlasPacker::atlasXml("sheet.png", a);
  auto doc = engine::xml::parse(xml, "atlas");
  ASSERT_TRUE(doc);
  auto root = doc->document_element();
  EXPECT_EQ(engine::TextureAtlas::imageName(root), "sheet");
  auto atlas = engine::TextureAtlas::create(engine::Texture::fromColor(a.width, a.height, 0xFFFFFFFF), root);
  ASSERT_EQ(atlas->numRegions(), regions.size());
  for (const auto& r : a.regions) {
    auto t = atlas->getTexture(r.name);
    ASSERT_TRUE(t) << r.name;
    // For "reaching", 80 by 50 with its origin at (20, 10), the texture reports 60 by 40 while its
    // region stays 80 by 50.
    EXPECT_EQ(t->width(), r.width - r.originX) << r.name;
    EXPECT_EQ(t->height(), r.height - r.originY) << r.name;
    EXPECT_EQ(t->region().x, r.x) << r.name;
    EXPECT_EQ(t->region().y, r.y) << r.name;
    EXPECT_EQ(t->region().width, r.width) << r.name;
    EXPECT_EQ(t->region().height, r.height) << r.name;
    ASSERT_EQ(t->frame().has_value(), r.originX > 0 || r.originY > 0) << r.name;
    if (t->frame()) {
      EXPECT_EQ(t->frame()->x, r.originX) << r.name;
      EXPECT_EQ(t->frame()->y, r.originY) << r.name;
    }
  }
}
