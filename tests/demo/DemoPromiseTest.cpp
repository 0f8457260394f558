// What the demo book promises a player who reads only the screen, read from what the
// generator declares for every case of every table.
#include <gtest/gtest.h>

#include <algorithm>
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
