// What the demo book promises a player who reads only the screen, read from what the
// generator declares for every case of every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "demo/DemoDirectives.hpp"
#include "demo/PageAssets.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;

namespace {
struct Declared {
  std::string where;
  std::string folder;
  const ObjectRecord* record = nullptr;
  AssetDeclarations out;
};

// Every case holding an item of the kind, declared as the demo book declares it.
std::vector<Declared> casesOf(const std::string& kind) {
  std::vector<Declared> list;
  for (const TableCase& c : tableCases()) {
    bool has = false;
    for (const auto& item : c.record->items) has = has || item.kind == kind;
    if (!has) continue;
    ExercisePosition at;
    at.bookNo = 1;
    at.unitType = c.unitType;
    at.unitNo = c.unitNo;
    at.partNo = c.partNo;
    at.objNo = c.objNo;
    Declared d;
    d.where = c.unitType + " " + std::to_string(c.unitNo) + " P" + std::to_string(c.partNo) + "/O" +
              std::to_string(c.objNo);
    d.folder = ExerciseBase::objectFolder(at);
    d.record = c.record;
    declareDemoObject(*c.table, *c.record, at, d.out);
    list.push_back(std::move(d));
  }
  return list;
}

const DeclaredPicture* find(const AssetDeclarations& d, const std::string& folder, const std::string& atlas,
                            const std::string& name) {
  for (const auto& p : d.pictures)
    if (p.folder == folder && p.atlas == atlas && p.name == name) return &p;
  return nullptr;
}

bool overlap(const DeclaredText& a, const DeclaredText& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

// Picture drag-and-drop: every target's word, printed under it on the page picture, is
// a word a source shows; the targets are see-through and never numbered; the strip says
// the task; no two target words overlap.
TEST(DemoPromise, EachDragTargetShowsTheWordOfASourceAndTheStripSaysTheTask) {
  using P = DragAndDropPicturesExercise;
  const auto cases = casesOf("DragAndDropPicturesExercise");
  ASSERT_GE(cases.size(), 10u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    std::vector<std::string> shown;
    for (int k = 0;; ++k) {
      const DeclaredPicture* source = find(c.out, c.folder, P::OBJECT_ATLAS, P::SOURCE_PICTURE_PREFIX + std::to_string(k));
      if (!source) break;
      EXPECT_EQ(source->label.rfind("picture ", 0), std::string::npos) << "a source shows its word or number";
      shown.push_back(source->label);
    }
    ASSERT_FALSE(shown.empty());
    const DeclaredPicture* target = find(c.out, c.folder, P::OBJECT_ATLAS, P::TARGET_PICTURE);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->look, "outline") << "the word under a target shows through it";
    const DeclaredPicture* page = find(c.out, c.folder, "", std::string(P::FILES_PREFIX) + "BG");
    // A drag-and-drop laid over no picture of its own (one starter page) has nowhere to
    // print its targets' words.
    if (!page) continue;
    ASSERT_FALSE(page->texts.empty());
    for (std::size_t i = 0; i < page->texts.size(); ++i) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), page->texts[i].text), shown.end()) << page->texts[i].text;
      for (std::size_t j = i + 1; j < page->texts.size(); ++j)
        EXPECT_FALSE(overlap(page->texts[i], page->texts[j])) << page->texts[i].text << " / " << page->texts[j].text;
    }
    const DeclaredPicture* strip = find(c.out, c.folder, "", std::string(P::FILES_PREFIX) + "rubrik");
    if (strip) EXPECT_NE(strip->label, "Look and listen.");
  }
}

// Colouring: every region starts white, never in a colour of its own that a player
// could take for its answer, and says nothing ("part N") that the page does not.
TEST(DemoPromise, EveryColouringRegionStartsWhite) {
  using K = ColorClickExercise;
  const auto cases = casesOf("ColorClickExercise");
  ASSERT_GE(cases.size(), 10u);
  int regions = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    for (const auto& p : c.out.pictures) {
      if (p.folder != c.folder || p.atlas != K::OBJECT_ATLAS || p.name.rfind(K::REGION_PREFIX, 0) != 0) continue;
      EXPECT_EQ(p.look, "blank") << p.name;
      EXPECT_EQ(p.label, " ") << p.name;
      ++regions;
    }
  }
  EXPECT_GT(regions, 40);
}

// Strict colouring: a region that takes some of the swatches shows a dot of exactly the
// colours its answer names, in the palette's colours; a region that takes any swatch,
// and every region of a free page, shows none.
TEST(DemoPromise, EachStrictColouringRegionShowsTheColourItTakes) {
  using K = ColorClickExercise;
  int dotted = 0, plain = 0;
  std::set<std::string> strictPages;
  for (const auto& c : casesOf("ColorClickExercise")) {
    SCOPED_TRACE(c.where);
    for (const auto& item : c.record->items) {
      if (item.kind != "ColorClickExercise") continue;
      const auto& s = item.settings;
      const bool free = s.contains("free") && s["free"].get<bool>();
      const auto& swatches = s.at("setColorPalette").at(1);
      for (const auto& region : s.at("addColorItem")) {
        const int id = region.at("id").get<int>();
        const DeclaredPicture* p = find(c.out, c.folder, K::OBJECT_ATLAS, K::REGION_PREFIX + std::to_string(id - 1));
        ASSERT_TRUE(p) << "region " << id;
        std::vector<std::uint32_t> expected;
        const auto& answer = region.at("answer");
        if (!free && !answer.empty() && answer.size() < swatches.size())
          for (const auto& k : answer) expected.push_back(swatches.at(k.get<std::size_t>() - 1).at("code").get<std::uint32_t>());
        EXPECT_EQ(p->dots, expected) << "region " << id;
        if (expected.empty()) {
          ++plain;
        } else {
          ++dotted;
          strictPages.insert(c.where);
        }
      }
    }
  }
  // Units 3 and 6 colour eight shapes and eight animals in one colour each.
  EXPECT_TRUE(strictPages.count("unit 3 P8/O1")) << "unit 3";
  EXPECT_TRUE(strictPages.count("unit 6 P4/O2")) << "unit 6";
  EXPECT_GE(dotted, 16);
  EXPECT_GT(plain, 40);
}
