/*
 * Checks the step that turns asset declarations into a plan, before anything is written to disk.
 * make cleans paths, merges repeats, groups pictures and frames into atlases, and collects errors,
 * warnings, output paths and a hash over what will be written; makeBench plans the same files with
 * full-size page media. Repeats that disagree become warnings, while bad paths and different kinds
 * of asset claiming one file become errors. Besides small hand-made declarations, two tests plan
 * the real demo book.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "demo/DemoAssetPlan.hpp"
#include "demo/DemoDeclarers.hpp"

using ebook::AssetDeclarations;
using ebook::DeclaredPicture;
using ebook::DemoAssetPlan;

namespace {
bool hasOutput(const DemoAssetPlan& p, const std::string& path) {
  return std::find(p.outputs.begin(), p.outputs.end(), path) != p.outputs.end();
}
}  // namespace

TEST(DemoAssetPlan, FoldersMustStayInsideTheApplicationFolder) {
  struct Case {
    std::string folder;
    bool ok;
    std::string clean;
  };
  // Empty parts and single dots are dropped, and the empty folder stands for the root. Absolute
  // paths, backslashes and double dots are refused, even in "assets/..", which would lead no
  // further than the root itself.
  std::vector<Case> cases{
      {"", true, ""},
      {"assets/naviBar", true, "assets/naviBar"},
      {"assets//books/./book1/", true, "assets/books/book1"},
      {"./assets", true, "assets"},
      {"/etc", false, ""},
      {"../outside", false, ""},
      {"assets/../../outside", false, ""},
      {"assets/..", false, ""},
      {"assets\\books", false, ""},
  };
  for (const auto& c : cases) {
    std::string out, error;
    EXPECT_EQ(DemoAssetPlan::cleanFolder(c.folder, out, error), c.ok) << c.folder;
    if (c.ok) {
      EXPECT_EQ(out, c.clean) << c.folder;
    } else {
      EXPECT_FALSE(error.empty()) << c.folder;
    }
  }
  // A name is a single path part, so one with a slash or backslash, or made of dots alone, is
  // refused just like an empty one.
  for (std::string bad : {"", ".", "..", "a/b", "a\\b"}) {
    std::string error;
    EXPECT_FALSE(DemoAssetPlan::cleanName(bad, error)) << bad;
  }

  // One bad declaration of each of three kinds: make goes on after the first, reports three errors
  // and plans no file.
  AssetDeclarations d;
  d.picture({.folder = "../up", .name = "x"});
  d.sound({"assets", "../../x", 100, ""});
  d.file({"/tmp", "f.txt", "x"});
  DemoAssetPlan plan = DemoAssetPlan::make(d);
  EXPECT_EQ(plan.errors.size(), 3u);
  EXPECT_TRUE(plan.outputs.empty());
}

TEST(DemoAssetPlan, GroupsRegionsByFolderAndAtlasAndNamesFrames) {
  AssetDeclarations d;
  d.picture({.folder = "assets/a", .name = "btn_ok", .width = 100, .height = 40, .atlas = "ui"});
  d.picture({.folder = "assets/a", .name = "btn_no", .width = 100, .height = 40, .atlas = "ui"});
  d.picture({.folder = "assets/b", .name = "btn_ok", .width = 100, .height = 40, .atlas = "ui"});
  d.picture({.folder = "assets/a", .name = "bg", .width = 1024, .height = 582});
  // Two digits from 1 give star_01 to star_03; the set below leaves first and digits out and gets
  // walk0 and walk1.
  d.frames({.folder = "assets/a", .atlas = "ui", .prefix = "star_", .count = 3, .first = 1, .digits = 2, .width = 50, .height = 50});
  d.frames({.folder = "assets/a", .atlas = "anim", .prefix = "walk", .count = 2, .width = 30, .height = 60});
  DemoAssetPlan plan = DemoAssetPlan::make(d);
  ASSERT_TRUE(plan.errors.empty());
  ASSERT_EQ(plan.atlases.size(), 3u);  // a/anim, a/ui, b/ui
  EXPECT_EQ(plan.atlases[0].name, "anim");
  EXPECT_EQ(plan.atlases[1].folder, "assets/a");
  EXPECT_EQ(plan.atlases[1].name, "ui");
  std::vector<std::string> names;
  for (auto& [n, s] : plan.atlases[1].regions) names.push_back(n);
  EXPECT_EQ(names, (std::vector<std::string>{"btn_no", "btn_ok", "star_01", "star_02", "star_03"}));
  std::vector<std::string> walk;
  for (auto& [n, s] : plan.atlases[0].regions) walk.push_back(n);
  EXPECT_EQ(walk, (std::vector<std::string>{"walk0", "walk1"}));
  // Frames differ by their index; the set shares its colour key.
  auto& star2 = plan.atlases[1].regions[3].second;
  // frameIndex counts from 0 whatever number the names start at: star_02 is index 1 of 3.
  EXPECT_EQ(star2.frameIndex, 1);
  EXPECT_EQ(star2.frameCount, 3);
  EXPECT_EQ(star2.look, "frame");
  for (std::string p : {"assets/a/ui.png", "assets/a/ui.xml", "assets/a/anim.png", "assets/b/ui.xml", "assets/a/bg.png"})
    EXPECT_TRUE(hasOutput(plan, p)) << p;
  // Two files for each of the three atlases plus the loose bg.png make 7.
  EXPECT_EQ(plan.outputs.size(), 7u);
}

TEST(DemoAssetPlan, MergesRepeatedDeclarationsAndRefusesTwoWritersOfOneFile) {
  AssetDeclarations d;
  // The longest length wins, here 1800, and the first words win; "Great!" costs a warning, the
  // empty words do not.
  d.sound({"assets/books", "correct", 500, "Well done!"});
  d.sound({"assets/books", "correct", 1500, "Well done!"});
  d.sound({"assets/books", "correct", 800, "Great!"});
  d.sound({"assets/books", "correct", 1800, ""});  // a length alone: no clash of words
  // An identical repeat merges silently. The third has another width, so the first size stays and
  // a warning is added.
  d.picture({.folder = "assets/x", .name = "bg", .width = 100, .height = 100});
  d.picture({.folder = "assets/x", .name = "bg", .width = 100, .height = 100});
  d.picture({.folder = "assets/x", .name = "bg", .width = 200, .height = 100});
  DemoAssetPlan plan = DemoAssetPlan::make(d);
  EXPECT_TRUE(plan.errors.empty());
  ASSERT_EQ(plan.sounds.size(), 1u);
  EXPECT_EQ(plan.sounds[0].minMs, 1800);  // long enough for every user
  EXPECT_EQ(plan.sounds[0].words, "Well done!");
  ASSERT_EQ(plan.pictures.size(), 1u);
  EXPECT_EQ(plan.pictures[0].spec.width, 100);
  EXPECT_EQ(plan.warnings.size(), 2u);  // other words, other size

  // Here different kinds of asset claim one file, which no merge can settle: sheet.png is wanted
  // by a loose picture and an atlas, sheet.xml by that atlas and a plain file, hence two errors.
  AssetDeclarations clash;
  clash.picture({.folder = "assets/x", .name = "sheet"});                    // assets/x/sheet.png
  clash.picture({.folder = "assets/x", .name = "button", .atlas = "sheet"});  // sheet.png and sheet.xml
  clash.file({"assets/x", "sheet.xml", "<x/>"});
  DemoAssetPlan bad = DemoAssetPlan::make(clash);
  EXPECT_EQ(bad.errors.size(), 2u);
}

// Art that reaches left of or above the corner a picture is put at is written with a
// frame that starts at that corner: a loose picture becomes the one region of an atlas
// of its own name, so a lookup by its name still finds it.
TEST(DemoAssetPlan, APictureThatReachesPastItsCornerIsWrittenWithAFrame) {
  AssetDeclarations d;
  d.picture({.folder = "assets/p", .name = "plain_BG", .width = 300, .height = 200, .look = "background"});
  DeclaredPicture reaching{.folder = "assets/p", .name = "wide_BG", .width = 340, .height = 230, .look = "background"};
  // The corner this picture is put at lies 40 right and 30 down inside the drawing, and that point
  // becomes its origin.
  reaching.reachLeft = 40;
  reaching.reachUp = 30;
  d.picture(reaching);
  DeclaredPicture inAtlas{.folder = "assets/p", .name = "strip", .width = 90, .height = 40, .atlas = "ui"};
  inAtlas.reachLeft = 5;
  d.picture(inAtlas);
  DemoAssetPlan plan = DemoAssetPlan::make(d);
  EXPECT_TRUE(plan.errors.empty());
  EXPECT_TRUE(hasOutput(plan, "assets/p/plain_BG.png"));
  EXPECT_TRUE(hasOutput(plan, "assets/p/wide_BG.png"));
  EXPECT_TRUE(hasOutput(plan, "assets/p/wide_BG.xml"));
  ASSERT_EQ(plan.pictures.size(), 1u);
  ASSERT_EQ(plan.atlases.size(), 2u);
  for (const auto& a : plan.atlases) {
    SCOPED_TRACE(a.name);
    ASSERT_EQ(a.regions.size(), 1u);
    // origins is keyed by region name, and the region itself keeps its full width of 340.
    ASSERT_EQ(a.origins.count(a.regions[0].first), 1u);
    const auto origin = a.origins.at(a.regions[0].first);
    if (a.name == "wide_BG") {
      EXPECT_EQ(a.regions[0].first, "wide_BG");
      EXPECT_EQ(a.regions[0].second.width, 340);
      EXPECT_EQ(origin, std::make_pair(40, 30));
    } else {
      EXPECT_EQ(a.name, "ui");
      EXPECT_EQ(origin, std::make_pair(5, 0));
    }
  }

  // A reach outside the picture has no corner to stand at.
  for (auto [left, up] : {std::pair{-1, 0}, {0, -3}, {340, 0}, {0, 230}}) {
    // Valid reaches run from 0 to one less than the side: 340 and 230 equal the width and height,
    // so the corner would fall just outside. Both values are set anew each round, so the single
    // error has a single cause.
    AssetDeclarations bad;
    reaching.reachLeft = left;
    reaching.reachUp = up;
    bad.picture(reaching);
    EXPECT_EQ(DemoAssetPlan::make(bad).errors.size(), 1u) << left << ", " << up;
  }
}

TEST(DemoAssetPlan, HashFollowsEveryOutputDetail) {
  // Builds a fresh set on each call, so changes never add up, and a second call shows that equal
  // declarations hash alike.
  auto base = [] {
    AssetDeclarations d;
    d.picture({"assets/a", "btn", 100, 40, "ui", "", "button"});
    d.sound({"assets/a", "s", 500, "hello"});
    d.video({"assets/v", "c.flv", 3, 640, 360, true, "clip", {}});
    d.file({"", "f.xml", "<a/>"});
    return d;
  };
  std::string h = DemoAssetPlan::make(base()).hash;
  EXPECT_EQ(DemoAssetPlan::make(base()).hash, h);
  // Each entry alters one detail, and the failure message gives its index: change 5 is the sound's
  // minMs going from 500 to 501. A detail missing from the hash would let an outdated folder pass
  // as current.
  std::vector<std::function<void(AssetDeclarations&)>> changes{
      [](AssetDeclarations& d) { d.pictures[0].width = 101; },
      [](AssetDeclarations& d) { d.pictures[0].look = "icon"; },
      [](AssetDeclarations& d) { d.pictures[0].atlas = "other"; },
      [](AssetDeclarations& d) { d.pictures[0].texts = {{"a", 1, 2, 20, 20}}; },
      [](AssetDeclarations& d) { d.pictures[0].reachUp = 4; },
      [](AssetDeclarations& d) { d.sounds[0].minMs = 501; },
      [](AssetDeclarations& d) { d.sounds[0].words = "hello!"; },
      [](AssetDeclarations& d) { d.videos[0].captions = false; },
      [](AssetDeclarations& d) { d.videos[0].captionLines = {"one"}; },
      [](AssetDeclarations& d) { d.files[0].contents = "<b/>"; },
      [](AssetDeclarations& d) { d.frames({.folder = "assets/a", .atlas = "ui", .prefix = "f"}); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    AssetDeclarations d = base();
    changes[i](d);
    EXPECT_NE(DemoAssetPlan::make(d).hash, h) << "change " << i;
  }
}

TEST(DemoAssetPlan, TheDemoBookDeclaresWithoutErrorsOrConflicts) {
  // Every declarer the generator calls: a bad path or two declarers disagreeing about
  // one file shows up here, before anything is written.
  DemoAssetPlan plan = DemoAssetPlan::make(ebook::collectDemoDeclarations());
  // ADD_FAILURE doesn't stop the test, so one run shows every problem. Warnings count as failures
  // here, though make itself still returns a plan with them.
  for (auto& e : plan.errors) ADD_FAILURE() << e;
  for (auto& w : plan.warnings) ADD_FAILURE() << w;
  EXPECT_TRUE(hasOutput(plan, "application.xml"));
  for (auto& a : plan.atlases) {
    // Sums the bare regions without padding or gaps, so this is a lower bound on the sheet, held
    // against 16,777,216 pixels.
    long long area = 0;
    for (auto& [n, s] : a.regions) area += static_cast<long long>(s.width) * s.height;
    EXPECT_LT(area, 4096LL * 4096) << a.folder << "/" << a.name << " cannot fit one 4096 atlas";
  }
}

namespace {
// A page picture drawn smaller than its page lays it out, a photo, art that is no
// picture of a page, and videos of a page and of a word card.
AssetDeclarations mixedMedia() {
  // The layout test below changes pictures[0] and videos[0], so BG and song.mp4 must stay first in
  // their lists.
  AssetDeclarations d;
  d.picture({.folder = "assets/p", .name = "BG", .width = 800, .height = 440, .label = "picture", .look = "background",
             .placedScale = 0.5, .layoutWidth = 1024, .layoutHeight = 582});
  d.picture({.folder = "assets/p", .name = "card", .width = 440, .height = 330, .look = "photo", .format = "jpg"});
  d.picture({.folder = "assets/p", .name = "rubrik", .width = 800, .height = 56, .look = "button"});
  d.picture({.folder = "assets/p", .name = "star", .width = 60, .height = 60, .atlas = "things", .look = "photo"});
  d.video({.folder = "assets/videos", .fileName = "song.mp4", .seconds = 4, .captions = true, .label = "Song",
           .pageVideo = true});
  d.video({.folder = "assets/cards", .fileName = "cat.mp4", .seconds = 3, .width = 640, .height = 338});
  return d;
}

// Returns a reference into the plan, so the plan must outlive it; a temporary would leave it
// dangling. The throw makes a wrong path fail the test, since googletest reports exceptions.
const ebook::PlannedPicture& pictureAt(const DemoAssetPlan& p, const std::string& path) {
  for (auto& picture : p.pictures)
    if (picture.path == path) return picture;
  throw std::runtime_error("no picture " + path);
}
}  // namespace

TEST(DemoAssetPlan, TheBenchBookMakesPagePicturesAndPageVideosFullSize) {
  const DemoAssetPlan demo = DemoAssetPlan::make(mixedMedia());
  const DemoAssetPlan bench = DemoAssetPlan::makeBench(mixedMedia());
  // The second argument scales the page pictures: BG goes from 1024 by 582 to 2048 by 1164.
  const DemoAssetPlan doubled = DemoAssetPlan::makeBench(mixedMedia(), 2);
  for (const DemoAssetPlan* plan : {&bench, &doubled}) {
    ASSERT_TRUE(plan->errors.empty() && plan->warnings.empty());
    EXPECT_EQ(plan->outputs, demo.outputs);  // the same files, only what is in them differs
    EXPECT_NE(plan->hash, demo.hash);        // a folder of one is never taken for the other
  }
  EXPECT_NE(bench.hash, doubled.hash);

  struct Case {
    const char* path;
    int demoW, demoH, benchW, benchH, doubledW, doubledH;
    const char* benchLook;
  };
  // The placedScale of 0.5 on BG shows in none of these sizes, and rubrik, a button, keeps its
  // drawn size at both scales.
  const Case cases[] = {
      {"assets/p/BG.png", 800, 440, 1024, 582, 2048, 1164, "photograph"},  // at its layout size
      {"assets/p/card.jpg", 440, 330, 440, 330, 880, 660, "photograph"},   // laid out as drawn
      {"assets/p/rubrik.png", 800, 56, 800, 56, 800, 56, "button"},        // not a picture of the page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto& d = pictureAt(demo, c.path).spec;
    const auto& b = pictureAt(bench, c.path).spec;
    const auto& b2 = pictureAt(doubled, c.path).spec;
    EXPECT_EQ(std::pair(d.width, d.height), std::pair(c.demoW, c.demoH));
    EXPECT_EQ(std::pair(b.width, b.height), std::pair(c.benchW, c.benchH));
    EXPECT_EQ(std::pair(b2.width, b2.height), std::pair(c.doubledW, c.doubledH));
    EXPECT_EQ(b.look, c.benchLook);
  }
  // Atlas regions keep their looks: the bench book is about loose page pictures.
  ASSERT_EQ(bench.atlases.size(), 1u);
  EXPECT_EQ(bench.atlases[0].regions[0].second.look, "photo");

  ASSERT_EQ(bench.videos.size(), 2u);
  for (const auto& v : bench.videos) {
    SCOPED_TRACE(v.path);
    // The page mark decides: cat.mp4 keeps its 3 seconds and 640 by 338, while song.mp4 gives up
    // its declared 4 seconds.
    const bool page = v.path == "assets/videos/song.mp4";
    EXPECT_EQ(v.seconds, page ? DemoAssetPlan::kBenchVideoSeconds : 3);
    EXPECT_EQ(v.width, page ? 1024 : 640);
    EXPECT_EQ(v.height, page ? 576 : 338);
  }
}

TEST(DemoAssetPlan, LayoutSizesAndPageVideoMarksLeaveTheDemoPlanAsItWas) {
  AssetDeclarations unmarked = mixedMedia();
  // The demo plan takes no notice of the cleared fields. Were they part of its hash, marking a
  // page video would make an unchanged demo folder look out of date.
  unmarked.pictures[0].layoutWidth = unmarked.pictures[0].layoutHeight = 0;
  unmarked.videos[0].pageVideo = false;
  EXPECT_EQ(DemoAssetPlan::make(unmarked).hash, DemoAssetPlan::make(mixedMedia()).hash);
}

TEST(DemoAssetPlan, TheBenchBookDeclaresWithoutErrors) {
  const AssetDeclarations d = ebook::collectDemoDeclarations();
  const DemoAssetPlan demo = DemoAssetPlan::make(d);
  const DemoAssetPlan bench = DemoAssetPlan::makeBench(d);
  for (auto& e : bench.errors) ADD_FAILURE() << e;
  EXPECT_EQ(bench.outputs, demo.outputs);
  int longVideos = 0;
  // The comparison adds 1 for each video of the bench length; a sum of 0 would mean that no video
  // of the real book was lengthened.
  for (auto& v : bench.videos) longVideos += v.seconds == DemoAssetPlan::kBenchVideoSeconds;
  EXPECT_GT(longVideos, 0);
}
