// What the demo book promises a player who reads only the screen, read from what the
// generator declares for every case of every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "declarations/AssetDeclarations.hpp"
#include "declarations/GameAssets.hpp"
#include "demo/DemoDirectives.hpp"
#include "demo/PageAssets.hpp"
#include "demo/PlaceholderPainter.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "games/puzzle/Puzzle.hpp"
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
    const ExercisePosition at = c.position();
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

namespace {
struct Centre {
  double x = 0, y = 0;
};

// The printed words nearest to a point of the page (in page points).
const DeclaredText* nearestText(const DeclaredPicture& page, Centre at) {
  const DeclaredText* best = nullptr;
  double bestDistance = 1e18;
  const double k = page.placedScale;
  for (const auto& t : page.texts) {
    const double cx = page.placedX + (t.x + t.width / 2.0) * k, cy = page.placedY + (t.y + t.height / 2.0) * k;
    const double d = std::hypot(cx - at.x, cy - at.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = &t;
    }
  }
  return best;
}

std::vector<Centre> centres(const nlohmann::json& list, const nlohmann::json& settings) {
  std::vector<Centre> out;
  const double ox = settings.value("x", 0.0), oy = settings.value("y", 0.0);
  for (const auto& p : list) out.push_back({ox + p.at(0).get<double>(), oy + p.at(1).get<double>()});
  return out;
}

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t next = text.find(", ", at);
    if (next == std::string::npos) next = text.size();
    out.push_back(text.substr(at, next - at));
    at = next + 2;
  }
  return out;
}
}  // namespace

// Matching: beside every end stands its word and beside every start the words of exactly
// the ends it joins, so each line can be drawn from the screen; the words stay on the
// page picture and clear of each other.
TEST(DemoPromise, MatchingWordsNameTheirPartners) {
  using M = MatchingExercise;
  int pages = 0, numbered = 0;
  for (const auto& c : casesOf("MatchingExercise")) {
    SCOPED_TRACE(c.where);
    const DeclaredPicture* page = find(c.out, c.folder, "", std::string(M::FILES_PREFIX) + "BG");
    if (!page || page->look != "background") continue;
    for (const auto& item : c.record->items) {
      // A page that prints its own words (a starter or hello page) is left as it is.
      const std::string bg = std::string(M::FILES_PREFIX) + "BG";
      const bool ownWords = item.settings.contains("customTexts") ||
                            (item.demo.is_object() && (item.demo.contains("printed") ||
                                                       (item.demo.contains("pictures") && item.demo["pictures"].contains(bg) &&
                                                        item.demo["pictures"][bg].contains("texts"))));
      if (item.kind != "MatchingExercise" || ownWords) continue;
      const auto& s = item.settings;
      const auto starts = centres(s.at("setStartsXY"), s), ends = centres(s.at("setEndsXY"), s);
      const auto& answers = s.at("setAnswers");
      ASSERT_EQ(page->texts.size(), starts.size() + ends.size());
      std::vector<std::vector<std::string>> joined(starts.size());
      std::set<std::string> distinct;
      for (std::size_t j = 0; j < ends.size(); ++j) {
        const DeclaredText* word = nearestText(*page, ends[j]);
        ASSERT_TRUE(word);
        distinct.insert(word->text);
        for (const auto& k : answers.at(j)) joined.at(k.get<std::size_t>() - 1).push_back(word->text);
      }
      EXPECT_EQ(distinct.size(), ends.size()) << "every end has a word of its own";
      // Numbered ends: the strip says to match the numbers.
      if (const auto* strip = find(c.out, c.folder, "", std::string(M::FILES_PREFIX) + "rubrik");
          strip && distinct.count("1") && distinct.count(std::to_string(ends.size()))) {
        EXPECT_EQ(strip->label.rfind("Match the numbers", 0), 0u) << strip->label;
        ++numbered;
      }
      for (std::size_t k = 0; k < starts.size(); ++k) {
        const DeclaredText* word = nearestText(*page, starts[k]);
        ASSERT_TRUE(word);
        EXPECT_EQ(splitWords(word->text), joined[k]) << "start " << k + 1;
      }
      for (std::size_t i = 0; i < page->texts.size(); ++i) {
        const auto& t = page->texts[i];
        EXPECT_TRUE(t.x >= 0 && t.y >= 0 && t.x + t.width <= page->width && t.y + t.height <= page->height) << t.text;
        for (std::size_t j = i + 1; j < page->texts.size(); ++j)
          EXPECT_FALSE(overlap(t, page->texts[j])) << t.text << " / " << page->texts[j].text;
      }
      ++pages;
    }
  }
  EXPECT_GE(pages, 8);
  // Unit 4's two children and their toys, work 2's pencils, work 8's monsters.
  EXPECT_GE(numbered, 3);
}

// Follow-the-order: every area a player taps carries its place in the order (1, 2, 3 ...
// over the tapped areas), and no two places overlap.
TEST(DemoPromise, EachFollowAreaShowsItsPlaceInTheOrder) {
  int pages = 0;
  for (const auto& c : casesOf("FollowExercise")) {
    SCOPED_TRACE(c.where);
    const DeclaredPicture* page = find(c.out, c.folder, "", "follow_BG");
    if (!page || page->look != "background") continue;
    for (const auto& item : c.record->items) {
      if (item.kind != "FollowExercise") continue;
      const auto& s = item.settings;
      const double ox = s.value("x", 0.0), oy = s.value("y", 0.0);
      int place = 0;
      for (const auto& step : s.at("setCorrectOrder")) {
        const auto i = step.get<std::size_t>() - 1;
        const auto& corner = s.at("setClickMCsXY").at(i);
        const auto& size = s.at("setClickMCsDimensions").at(i);
        if (size.at(0).get<double>() < 20) continue;  // taken from the start
        ++place;
        const DeclaredText* word = nearestText(
            *page, {ox + corner.at(0).get<double>() + size.at(0).get<double>() / 2,
                    oy + corner.at(1).get<double>() + size.at(1).get<double>() / 2});
        ASSERT_TRUE(word);
        EXPECT_EQ(word->text.substr(0, word->text.find(' ')), std::to_string(place));
      }
      EXPECT_EQ(page->texts.size(), static_cast<std::size_t>(place));
      for (std::size_t i = 0; i < page->texts.size(); ++i)
        for (std::size_t j = i + 1; j < page->texts.size(); ++j)
          EXPECT_FALSE(overlap(page->texts[i], page->texts[j])) << page->texts[i].text << " / " << page->texts[j].text;
      ++pages;
    }
  }
  EXPECT_GE(pages, 5);
}

// Circling: a found mark is a ring (or an outline) that leaves what it circles readable,
// and where the table names the items, each area shows its own word.
TEST(DemoPromise, CircleMarksAreRingsAndNamedAreasShowTheirWords) {
  int marks = 0, named = 0;
  for (const auto& c : casesOf("CircleExercise")) {
    SCOPED_TRACE(c.where);
    for (const auto& p : c.out.pictures)
      if (p.folder == c.folder && p.atlas == "circle_atlas") {
        EXPECT_TRUE(p.look == "ring" || p.look == "outline") << p.name << " is " << p.look;
        ++marks;
      }
    const DeclaredPicture* page = find(c.out, c.folder, "", "circle_BG");
    for (const auto& item : c.record->items) {
      if (item.kind != "CircleExercise" || !item.demo.is_object() || !item.demo.contains("words")) continue;
      ASSERT_TRUE(page);
      const auto& areas = item.settings.at("addObject");
      const auto words = item.demo["words"].get<std::vector<std::string>>();
      ASSERT_EQ(words.size(), areas.size());
      for (std::size_t k = 0; k < areas.size(); ++k) {
        const auto& a = areas[k];
        const DeclaredText* word =
            nearestText(*page, {a.at("x").get<double>() + a.at("width").get<double>() / 2,
                                a.at("y").get<double>() + a.at("height").get<double>() / 2});
        ASSERT_TRUE(word);
        EXPECT_EQ(word->text, words[k]);
        ++named;
      }
    }
  }
  EXPECT_GT(marks, 20);
  EXPECT_GE(named, 12);
}

// The picture dictionary: every tap area is outlined on the page picture, inside it (a
// few pages place their areas so that they overlap; their outlines cross).
TEST(DemoPromise, EveryDictionaryTapAreaIsOutlined) {
  int pages = 0;
  for (const auto& c : casesOf("ClickShowExercise")) {
    if (c.where.rfind("dictionary", 0) != 0) continue;
    SCOPED_TRACE(c.where);
    const DeclaredPicture* page = nullptr;
    for (const auto& p : c.out.pictures)
      if (p.folder == c.folder && p.atlas.empty() && p.look == "background") page = &p;
    ASSERT_TRUE(page);
    std::size_t areas = 0;
    for (const auto& item : c.record->items)
      if (item.kind == "ClickShowExercise") areas += item.settings.at("addItem").size();
    ASSERT_EQ(page->outlines.size(), areas);
    for (std::size_t i = 0; i < areas; ++i) {
      const auto& [x, y, w, h] = page->outlines[i];
      EXPECT_TRUE(x >= 0 && y >= 0 && w > 10 && h > 10 && x + w <= page->width && y + h <= page->height) << i;
    }
    ++pages;
  }
  EXPECT_GE(pages, 30);
}

// Number tiles: a word drag-and-drop without gap frames or sentences of its own shows a
// line in each gap, printed inside the gap and clear of the picture's frame (work 2's
// gaps lie at its picture's foot).
TEST(DemoPromise, NumberTileGapsShowALine) {
  bool work2 = false;
  for (const auto& c : casesOf("DragAndDropExercise")) {
    const DeclaredPicture* page = find(c.out, c.folder, "", "dnd_BG");
    if (!page || page->look != "background") continue;
    for (const auto& item : c.record->items) {
      const auto& s = item.settings;
      if (item.kind != "DragAndDropExercise" || s.value("drBackground", true) || s.contains("customTexts")) continue;
      SCOPED_TRACE(c.where);
      std::vector<const DeclaredText*> lines;
      for (const auto& t : page->texts)
        if (t.text == "____") lines.push_back(&t);
      const auto& gaps = s.at("setHitMCsXY");
      ASSERT_EQ(lines.size(), gaps.size());
      const double k = page->placedScale;
      for (std::size_t g = 0; g < gaps.size(); ++g) {
        const double gx = (s.value("x", 0.0) + gaps[g].at(0).get<double>() - page->placedX) / k;
        const double gy = (s.value("y", 0.0) + gaps[g].at(1).get<double>() - page->placedY) / k;
        const double w = s.at("setHitMCsDimensions").at(g).at(0).get<double>() / k;
        const double h = s.at("setHitMCsDimensions").at(g).at(1).get<double>() / k;
        const auto ink = PlaceholderPainter::printedInk(*lines[g]);
        ASSERT_GT(ink.width, 20) << "gap " << g + 1;
        EXPECT_TRUE(ink.x >= gx && ink.y >= gy && ink.x + ink.width <= gx + w && ink.y + ink.height <= gy + h)
            << "gap " << g + 1;
        EXPECT_LE(ink.y + ink.height, page->height - 12) << "gap " << g + 1 << " lies on the frame";
      }
      work2 = work2 || c.where == "work 2 P4/O2";
    }
  }
  EXPECT_TRUE(work2) << "no case work 2 P4/O2";
}

namespace {
bool inside(const std::array<int, 4>& inner, const std::array<int, 4>& outer) {
  return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[0] + inner[2] <= outer[0] + outer[2] &&
         inner[1] + inner[3] <= outer[1] + outer[3];
}
bool apart(const std::array<int, 4>& a, const std::array<int, 4>& b) {
  return a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] || b[1] + b[3] <= a[1];
}
}  // namespace

// The word posters: every tap area is outlined where it lies and shows one mark inside
// it (the figures of its number, an oval of its colour), clear of the word a tap
// reveals, and no two areas show the same mark.
TEST(DemoPromise, EveryPosterAreaShowsWhatItNames) {
  int posters = 0;
  for (const auto& c : casesOf("ClickShowExercise")) {
    if (c.where.rfind("poster", 0) != 0) continue;
    SCOPED_TRACE(c.where);
    const DeclaredPicture* page = nullptr;
    for (const auto& p : c.out.pictures)
      if (p.folder == c.folder && p.atlas.empty() && p.look == "background") page = &p;
    ASSERT_TRUE(page);
    const double k = page->placedScale;
    auto onPicture = [&](const nlohmann::json& box) {
      return std::array<int, 4>{static_cast<int>(std::lround((box.at("x").get<double>() - page->placedX) / k)),
                                static_cast<int>(std::lround((box.at("y").get<double>() - page->placedY) / k)),
                                static_cast<int>(std::lround(box.at("width").get<double>() / k)),
                                static_cast<int>(std::lround(box.at("height").get<double>() / k))};
    };
    std::vector<std::array<int, 4>> marks;
    std::vector<std::string> shown;
    for (const auto& t : page->texts) {
      // A blank line shows nothing: it only keeps the size label off a full picture.
      if (t.text.find_first_not_of(' ') == std::string::npos) continue;
      marks.push_back({t.x, t.y, t.width, t.height});
      shown.push_back("figures " + t.text);
    }
    for (const auto& s : page->spots) {
      marks.push_back({s.x, s.y, s.width, s.height});
      shown.push_back("colour " + std::to_string(s.colour));
    }
    std::size_t areas = 0;
    for (const auto& item : c.record->items) {
      if (item.kind != "ClickShowExercise") continue;
      for (const auto& entry : item.settings.at("addItem")) {
        const auto area = onPicture(entry.at("click")), word = onPicture(entry.at("text"));
        ASSERT_LT(areas, page->outlines.size());
        EXPECT_EQ(page->outlines[areas], area) << "area " << areas + 1;
        int in = 0;
        for (std::size_t m = 0; m < marks.size(); ++m) {
          if (!inside(marks[m], area)) continue;
          ++in;
          EXPECT_TRUE(apart(marks[m], word)) << "area " << areas + 1 << " hides its word under " << shown[m];
          // The numbers poster counts its areas one to ten.
          if (shown[m].rfind("figures ", 0) == 0) {
            EXPECT_EQ(shown[m], "figures " + std::to_string(areas + 1));
          }
        }
        EXPECT_EQ(in, 1) << "area " << areas + 1;
        ++areas;
      }
    }
    EXPECT_EQ(page->outlines.size(), areas);
    EXPECT_EQ(marks.size(), areas);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size()) << "two areas look alike";
    ++posters;
  }
  EXPECT_EQ(posters, 2);
}

// Find-the-differences: the page picture frames two pictures of one size side by side,
// each holding its own areas. A thing shown in one and not at the same place in the
// other lies in an area to find, every area to find holds one, and everything else
// stands in both.
TEST(DemoPromise, TheTwoPicturesDifferOnlyInTheAreasToFind) {
  int pages = 0;
  for (const auto& c : casesOf("CircleExercise")) {
    for (const auto& item : c.record->items) {
      if (item.kind != "CircleExercise" || !item.demo.is_object() || !item.demo.value("differences", false)) continue;
      SCOPED_TRACE(c.where);
      const DeclaredPicture* page = find(c.out, c.folder, "", "circle_BG");
      ASSERT_TRUE(page);
      ASSERT_EQ(page->outlines.size(), 2u) << "two pictures";
      const auto& left = page->outlines[0];
      const auto& right = page->outlines[1];
      ASSERT_EQ(left[1], right[1]);
      ASSERT_EQ(left[2], right[2]);
      ASSERT_EQ(left[3], right[3]);
      ASSERT_TRUE(apart(left, right));
      const int shift = right[0] - left[0];
      const double k = page->placedScale;
      std::vector<std::array<int, 4>> toFind;
      for (const auto& a : item.settings.at("addObject")) {
        const std::array<int, 4> box{static_cast<int>(std::lround((a.at("x").get<double>() - page->placedX) / k)),
                                     static_cast<int>(std::lround((a.at("y").get<double>() - page->placedY) / k)),
                                     static_cast<int>(std::lround(a.at("width").get<double>() / k)),
                                     static_cast<int>(std::lround(a.at("height").get<double>() / k))};
        EXPECT_TRUE(inside(box, left) || inside(box, right)) << "an area across the pictures";
        if (a.at("answer").get<bool>()) toFind.push_back(box);
      }
      std::vector<int> found(toFind.size(), 0);
      int alike = 0;
      for (const auto& s : page->spots) {
        const std::array<int, 4> box{s.x, s.y, s.width, s.height};
        const bool onLeft = inside(box, left);
        ASSERT_TRUE(onLeft || inside(box, right)) << "a thing outside both pictures";
        const std::array<int, 4> there{s.x + (onLeft ? shift : -shift), s.y, s.width, s.height};
        bool twin = false, lookalike = false;
        for (const auto& o : page->spots) {
          twin = twin || (o.colour == s.colour && std::array<int, 4>{o.x, o.y, o.width, o.height} == there);
          lookalike = lookalike || (o.colour == s.colour && !apart({o.x, o.y, o.width, o.height}, there));
        }
        if (twin) {
          ++alike;
          for (const auto& f : toFind) EXPECT_TRUE(apart(box, f)) << "a thing alike in both inside an area to find";
          continue;
        }
        EXPECT_FALSE(lookalike) << "the other picture shows the same thing near the same place";
        bool in = false;
        for (std::size_t f = 0; f < toFind.size(); ++f)
          if (inside(box, toFind[f])) {
            ++found[f];
            in = true;
          }
        EXPECT_TRUE(in) << "a difference outside the areas to find at " << s.x << ", " << s.y;
      }
      for (std::size_t f = 0; f < found.size(); ++f) EXPECT_EQ(found[f], 1) << "area to find " << f + 1;
      EXPECT_GE(alike, 8) << "the two pictures share too little to compare";
      const DeclaredPicture* strip = find(c.out, c.folder, "", "circle_rubrik");
      ASSERT_TRUE(strip);
      EXPECT_NE(strip->label.find("differences"), std::string::npos) << strip->label;
      ++pages;
    }
  }
  EXPECT_EQ(pages, 2);
}

// The puzzle's board says where each piece goes: every cell of its layout shows, inside
// it, the number of the piece it takes, and nothing else is printed on the board.
TEST(DemoPromise, EveryPuzzleCellShowsThePieceItTakes) {
  AssetDeclarations out;
  const std::string folder = "assets/books/book1/game/1/part1/obj2";
  files::declarePuzzleFolder(out, folder);
  std::string layout;
  for (const auto& f : out.files)
    if (f.folder == folder && f.fileName == Puzzle::PARAMS_FILE) layout = f.contents;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(layout.c_str()));
  const pugi::xml_node background = doc.child("params").child("Background");
  const DeclaredPicture* board = nullptr;
  for (const auto& p : out.pictures)
    if (p.folder == folder && p.name == background.attribute("textureName").as_string()) board = &p;
  ASSERT_TRUE(board);
  const double bx = background.attribute("x").as_double(), by = background.attribute("y").as_double();
  int cells = 0;
  for (pugi::xml_node cell : doc.child("params").child("Grid").children("GridRectangle")) {
    const std::array<int, 4> rect{static_cast<int>(std::lround(cell.attribute("x").as_double() - bx)),
                                  static_cast<int>(std::lround(cell.attribute("y").as_double() - by)),
                                  static_cast<int>(std::lround(cell.attribute("width").as_double())),
                                  static_cast<int>(std::lround(cell.attribute("height").as_double()))};
    int shown = 0;
    for (const auto& t : board->texts) {
      const int cx = t.x + t.width / 2, cy = t.y + t.height / 2;
      if (cx < rect[0] || cx > rect[0] + rect[2] || cy < rect[1] || cy > rect[1] + rect[3]) continue;
      ++shown;
      EXPECT_EQ(t.text, cell.attribute("id").as_string()) << "cell " << cell.attribute("id").as_string();
    }
    EXPECT_EQ(shown, 1) << "cell " << cell.attribute("id").as_string();
    ++cells;
  }
  EXPECT_EQ(cells, 16);
  EXPECT_EQ(board->texts.size(), static_cast<std::size_t>(cells));
}
