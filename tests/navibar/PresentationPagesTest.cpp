// The listening kinds on the real program: a page table of test cases (unit 42, which
// no page of the book uses) is built through the kinds' builders on the demo book's
// part screen, and driven with the real navigation bar and page audio player: play,
// pause, seek, taps during the page audio, the sound reset on play and on a panel
// button, the internal previous and next on the comic strip, and pages left during a
// glide, a sound and a scroll.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "demo/DemoDirectives.hpp"
#include "Constants.hpp"
#include "Main.hpp"
#include "components/Notification.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/audio/Sound.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/AudioTextBalloonExercise.hpp"
#include "exercises/AudioTextExercise.hpp"
#include "exercises/ComicStripExercise.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeImageExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookApp.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/Layout.hpp"
#include "unitTypes/records/RecordPage.hpp"

using namespace ebook;
using json = nlohmann::json;

namespace {

constexpr int kUnit = 42;
enum Obj { KARAOKE = 1, STORY, WORDS, BALLOON, BUTTONS, COMIC, PICTURES, OBJECTS = PICTURES };

json notification() { return json::array({json::array({"audioPlayer"})}); }

// Each line its own windows list.
json oneEach(const json& windows) {
  json out = json::array();
  for (const auto& w : windows) out.push_back(json::array({w}));
  return out;
}

ItemRecord item(std::string kind, json args, json settings, std::string id = "") {
  ItemRecord r;
  r.kind = std::move(kind);
  r.args = std::move(args);
  r.settings = std::move(settings);
  r.id = std::move(id);
  return r;
}

ObjectRecord object(int obj, std::vector<ItemRecord> items) {
  ObjectRecord o;
  o.part = 1;
  o.obj = obj;
  o.items = std::move(items);
  o.texts = std::make_pair(std::string("Test pages"), std::string("Lesson 1"));
  return o;
}

PageTable testTable() {
  PageTable t;
  t.stem = "Unit";
  t.number = kUnit;
  t.unitType = "unit";
  t.objectDefaultTrace = "Unit {unit} Exercise Load Error !!!";

  // A hello chant: four lines, one after another.
  {
    const char* lines[] = {"Hello, hello, how are you?", "I am fine, thank you!", "Hello, hello, what is your name?",
                           "My name is Sam."};
    json texts = json::array();
    auto at = layout::column(4, 512, 150, 420);
    for (int i = 0; i < 4; ++i)
      texts.push_back(json::array({lines[i], at[i].x - 300, at[i].y - 25, 600, 50, "CCW Precursive 4", 23,
                                   i == 3 ? 0xDB0600 : 0, false, "center", "center"}));
    json s = layout::placement(true, true);
    s["setAfterFormat"] = json::array({"CCW Precursive 4", 23, 255});
    s["setKaraokeTexts"] = texts;
    s["setKaraokeTimes"] = oneEach(layout::windows(4, 500, 1500, 200));
    t.objects.push_back(object(KARAOKE, {item("KaraokeExercise", {{"font", "CCW Precursive 4"}, {"notification", notification()}, {"text", ""}}, s)}));
  }
  // A story longer than the screen, in a pane: two scroll stops.
  {
    ItemRecord pane = item("MyScrollPane", {{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}}, json::object(), "story");
    pane.content.push_back(item("Quad", {{"width", 1000}, {"height", 1300}}, json::object()));
    const char* lines[] = {"Tom has a little red kite.", "The wind is strong today.", "Up, up goes the kite!",
                           "Tom is happy. The end."};
    const double ys[] = {120, 420, 820, 1120};
    json texts = json::array();
    for (int i = 0; i < 4; ++i)
      texts.push_back(json::array({lines[i], 112, ys[i], 800, 60, "KG Fall For You", 30}));
    json s = {{"x", 0}, {"y", 0}};
    s["setKaraokeTexts"] = texts;
    s["setKaraokeTimes"] = oneEach(layout::windows(4, 500, 1500, 200));
    s["setScrollTimes"] = json::array({json::array({json::array({500, 3700})}), json::array({json::array({3900, 7100})})});
    s["setScrollYs"] = json::array({0, 700});
    t.objects.push_back(object(STORY, {pane, item("KaraokeScrollExercise",
                                                  {{"font", "KG Fall For You"}, {"pane", "story"}, {"notification", notification()}, {"text", ""}},
                                                  s)}));
  }
  // Words with their articles: areas over "a cat", "a dog" and "yellow".
  {
    json texts = json::array({json::array({"a", 300, 200, 40, 40, "VAG Rounded Std Light", 28, 0x969696}),
                              json::array({"cat", 340, 200, 80, 40, "VAG Rounded Std Light", 28}),
                              json::array({"a", 300, 300, 40, 40, "VAG Rounded Std Light", 28, 0x969696}),
                              json::array({"dog", 340, 300, 80, 40, "VAG Rounded Std Light", 28}),
                              json::array({"yellow", 600, 250, 140, 40, "VAG Rounded Std Bold", 28})});
    json w = layout::windows(3, 500, 1200, 200);
    json s = layout::placement(false, false);
    s["setKaraokeTexts"] = texts;
    s["setKaraokeTimes"] = json::array({json::array({w[0]}), json::array({w[0]}), json::array({w[1]}), json::array({w[1]}),
                                        json::array({w[2]})});
    s["setClickAreasXY"] = json::array({json::array({300, 200}), json::array({300, 300}), json::array({600, 250})});
    s["setClickAreasDimensions"] = json::array({json::array({120, 40}), json::array({120, 40}), json::array({140, 40})});
    s["connectClickAreasWithTexts"] = json::array({json::array({1, 2}), json::array({3, 4}), json::array({5})});
    s["helpOn"] = false;
    t.objects.push_back(object(WORDS, {item("AudioTextExercise", {{"notification", notification()}, {"text", ""}}, s)}));
  }
  // One button, one balloon that stays where it is, one line.
  {
    json s = layout::placement(false, true);
    s["setAudioButtonsXY"] = json::array({json::array({180, 420})});
    s["setAudioButtonsPercent"] = json::array({1});
    s["setBalloonsXY"] = json::array({json::array({420, 110})});
    s["setBalloonsPercent"] = json::array({1});
    s["setTextsFormat"] = json::array({"KG Fall For You", 27, 0, false, "center"});
    s["setTexts"] = json::array({"Happy birthday, Tom!"});
    s["setTextsXY"] = json::array({json::array({470, 160})});
    s["setTextsDimensions"] = json::array({json::array({300, 70})});
    s["setTextsTurn"] = json::array({json::array({1})});
    s["setBalloonsMovement"] = json::array({json::array({1, json::array({420, 110})})});
    s["uniqueBalloon"] = false;
    s["helpOn"] = json::array({false, json::array()});
    t.objects.push_back(object(BALLOON, {item("AudioTextBalloonExercise", {{"font", "KG Fall For You"}}, s)}));
  }
  // Audio buttons under the pictures of a display page.
  {
    json s = {{"x", 0}, {"y", 0}};
    s["setAudioButtonsXY"] = layout::pairs(layout::row(4, 470, 200, 824));
    s["setAudioButtonsPercent"] = layout::repeat(4, 1);
    // And one word to write, which the check button checks on its own.
    json w = {{"x", 0}, {"y", 0}};
    w["addSentence"] = json::array({{{"id", 1},
                                     {"button", {{"x", 700}, {"y", 520}, {"scale", 1}}},
                                     {"texts", json::array({{{"x", 420}, {"y", 520}, {"width", 200}, {"height", 40},
                                                             {"font", "Arial"}, {"size", 24}, {"answers", {"cat"}}}})}}});
    t.objects.push_back(object(BUTTONS, {item("DisplayExercise", nullptr, layout::placement(true, true)),
                                         item("AudioButtonExercise", nullptr, s), item("WriteExercise", nullptr, w)}));
  }
  // A comic strip of three pages (one background each; the second page keeps the first's).
  {
    json s = {{"x", 0}, {"y", 0}};
    s["setBGImagesXY"] = json::array({json::array({0, 40}), json::array({0, 40}), json::array({0, 40})});
    s["setBGImagesPercent"] = json::array({1, 1, 1});
    s["setKaraokeTexts"] = json::array({json::array({"Look! A kite!", 100, 100, 250, 50, "Arial", 24}),
                                        json::array({"It is my kite.", 600, 100, 250, 50, "Arial", 24}),
                                        json::array({"Oh no! The wind!", 350, 300, 300, 50, "Arial", 24}),
                                        json::array({"Got it!", 400, 200, 200, 50, "Arial", 24})});
    s["setKaraokeTimes"] = oneEach(layout::windows(4, 500, 1500, 200));
    s["setTextsFormats"] = json::array({24, "center", 0, false, false, 255});
    json areas = json::array({json::array({100, 100}), json::array({600, 100}), json::array({350, 300}), json::array({400, 200})});
    s["setTextAreasXY"] = areas;
    s["setTextAreasDimensions"] = json::array({json::array({250, 50}), json::array({250, 50}), json::array({300, 50}),
                                               json::array({200, 50})});
    s["setHideImagesXY"] = areas;
    s["setHideImagesPercent"] = json::array({1.25, 1.25, 1.5, 1});
    s["setHideTextButton"] = json::array({880, 500, 1});
    s["setPresentParts"] = json::array({json::array({json::array({1}), json::array({1, 2}), json::array()}),
                                        json::array({json::array({0}), json::array({3}), json::array({1})}),
                                        json::array({json::array({2}), json::array({4}), json::array()})});
    s["setPagesTimes"] = json::array({json::array({json::array({500, 3700})}), json::array({json::array({3900, 5400})}),
                                      json::array({json::array({5600, 7100})})});
    s["customTexts"] = json::array({{{"text", "Later..."}, {"x", 450}, {"y", 450}, {"width", 200}, {"height", 40}, {"size", 22}}});
    t.objects.push_back(object(COMIC, {item("ComicStripExercise", {{"font", "Arial"}}, s)}));
  }
  // The picture karaoke: its parameter file names everything.
  t.objects.push_back(object(PICTURES, {item("KaraokeImageExercise", nullptr, json::object())}));
  return t;
}

const PageTable& table() {
  static const PageTable t = testTable();
  return t;
}

ExercisePosition positionOf(int obj) {
  ExercisePosition p;
  p.unitType = "unit";
  p.unitNo = kUnit;
  p.partNo = 1;
  p.objNo = obj;
  return p;
}

// The demo book with the test cases' object folders, as the builders declare them.
const std::string& bookFolder() {
  static const std::string folder = [] {
    const std::string dir = testing_support::HeadlessApp::outputDir() + "/presentation-book";
    int fd = ::open((dir + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    AssetDeclarations d = collectDemoDeclarations();
    for (const auto& record : table().objects) {
      ExercisePosition at = positionOf(record.obj);
      std::vector<std::string> errors;
      declareDemoObject(table(), record, at, d, &errors);
      for (auto& e : errors) ADD_FAILURE() << e;
      files::ObjectExtras extras;
      extras.pageSound = true;
      extras.pageSoundWords = "Listen and say.";
      extras.showText = record.obj == BUTTONS;
      files::declareObjectExtras(d, ExerciseBase::objectFolder(at), record.obj, extras);
    }
    DemoAssetOptions options;
    options.outDir = dir;
    options.quiet = true;
    auto result = DemoAssetGenerator::run(d, options);
    for (auto& w : result.warnings) ADD_FAILURE() << w;
    for (auto& e : result.errors) ADD_FAILURE() << e;
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    EXPECT_TRUE(result.ok) << result.summary();
    return dir;
  }();
  return folder;
}

// The book, walked to a part screen, where the test cases open as its page.
struct Book {
  testing_support::BookApp app{bookFolder()};
  HomeContainer& home() { return *Main::homeContainer; }
  NaviBar& bar() { return *home().naviBar; }
  AudioPlayer& player() { return *bar().audioPlayer; }
  PartContainer* part() {
    auto* b = home().bookContainer.get();
    auto* s = b ? b->sectionContainer.get() : nullptr;
    auto* u = s ? s->unitContainer.get() : nullptr;
    return u ? u->partContainer.get() : nullptr;
  }
  UnitTypeBase* page() {
    auto* p = part();
    return p ? p->exerciseContainer.get() : nullptr;
  }
  bool waitFor(const std::function<bool()>& ok, double limitMs = 10000) {
    for (double t = 0; t <= limitMs; t += 20) {
      if (ok()) return true;
      app.headless().frame(20);
    }
    return ok();
  }
  void tap(const engine::DisplayObject& o, double fx = 0.5) {
    auto b = o.getBounds(nullptr);
    app.headless().tap(b.x + b.width * fx, b.y + b.height / 2);
  }
  void tapBar(const std::string& field) { tap(*bar().button(field)->button); }
  bool tapNamed(const std::string& name) {
    auto* o = testing_support::findByName(&app.headless().stage(), name);
    if (!o) return false;
    tap(*o);
    return true;
  }

  Book() {
    EXPECT_TRUE(waitFor([&] { return Main::homeContainer && home().bookContainer && home().bookContainer->isActive(); }, 20000));
    EXPECT_TRUE(tapNamed("book_section_2"));
    EXPECT_TRUE(waitFor([&] {
      auto* s = home().bookContainer->sectionContainer.get();
      return s && s->unitContainer && s->unitContainer->isActive();
    }));
    EXPECT_TRUE(tapNamed("parts_part_1"));
    EXPECT_TRUE(waitFor([&] { return part() && part()->sequenceEnded(); }));
  }

  // Opens a test case as the part screen's page, the way the page loader does.
  template <class E>
  std::shared_ptr<E> open(int obj) {
    auto* p = part();
    if (!p) return nullptr;
    if (p->exerciseContainer) p->exerciseContainer->unload();
    home().unitNo = kUnit;
    home().partNo = 1;
    home().objNo = obj;
    home().objsNo = OBJECTS;
    home().state = Constants::OBJECT;
    bar().handleNaviBar();
    auto created = RecordPage::create(PageRegistry::fullName("Unit", kUnit), table());
    p->exerciseContainer = created;
    p->addChild(created);
    EXPECT_TRUE(waitFor([&] {
      for (auto& e : created->exercisesArray)
        if (!e->isBuilt()) return false;
      return true;
    }));
    // The hint banner of the page audio hides by itself after four seconds.
    EXPECT_TRUE(waitFor([&] {
      auto n = Main::onTopSprite ? Main::onTopSprite->notification() : nullptr;
      return !n || !n->visible();
    }));
    app.advance(50);
    for (auto& e : created->exercisesArray)
      if (auto typed = std::dynamic_pointer_cast<E>(e)) return typed;
    return nullptr;
  }

  void play() { tap(*player().playButton()); }
  void pause() { tap(*player().pauseButton()); }
  // A tap on the seek bar at the fraction of its width.
  void seek(double fraction) { tap(*player().seekBar(), fraction); }
  // Runs until the player's position passes the time.
  bool playUntil(double ms) {
    return waitFor([&] { return player().state() == "isPlaying" && player().audioPosition() >= ms; }, ms + 2000);
  }
  void expectNoErrors() {
    for (const char* bad : {"unload error", "build error", "not found", "missing", "setting"})
      for (const auto& line : app.traces().matching(bad)) ADD_FAILURE() << line;
  }
};

std::set<int> lit(const KaraokeTextList& texts) {
  std::set<int> out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts.isLit(i)) out.insert(static_cast<int>(i));
  return out;
}

}  // namespace

// The test cases declare without errors and use no key their kinds do not know.
TEST(PresentationPages, TheTestCasesDeclareCleanly) {
  testing_support::HeadlessApp app;
  for (const auto& record : table().objects) {
    EXPECT_TRUE(ItemBuilders::unknownKeys(record).empty()) << record.obj;
    AssetDeclarations d;
    std::vector<std::string> errors;
    declareDemoObject(table(), record, positionOf(record.obj), d, &errors);
    EXPECT_TRUE(errors.empty()) << record.obj << ": " << (errors.empty() ? "" : errors[0]);
  }
  // Values the setters cannot take are reported against their item.
  ObjectRecord bad = table().objects[0];
  bad.items[0].settings["setKaraokeTexts"] = json::array({json::array({"too short", 1, 2})});
  bad.items[0].settings["setAfterFormat"] = "Arial";
  bad.items[0].settings["setScrollYs"] = json::array({0});
  AssetDeclarations d;
  std::vector<std::string> errors;
  declareDemoObject(table(), bad, positionOf(1), d, &errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("setAfterFormat"), std::string::npos);
  EXPECT_NE(errors[1].find("setKaraokeTexts takes 5 to 11 arguments"), std::string::npos);
  EXPECT_EQ(ItemBuilders::unknownKeys(bad), std::vector<std::string>{"KaraokeExercise: unknown setting key setScrollYs"});
  ObjectRecord noPane = table().objects[1];
  noPane.items.erase(noPane.items.begin());
  errors.clear();
  declareDemoObject(table(), noPane, positionOf(2), d, &errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no earlier item with id story"), std::string::npos);
}

// The karaoke text with the real player: lines lit as the sound plays, kept while
// paused, moved by a seek; no taps during the audio; a tap at rest silenced by the
// start of the page audio (its line back to its own colour), after which the lines
// follow the audio again.
TEST(PresentationPages, KaraokeFollowsTheRealPlayer) {
  Book b;
  auto ex = b.open<KaraokeExercise>(KARAOKE);
  ASSERT_TRUE(ex);
  const auto& texts = ex->txtKaraokeArray();
  ASSERT_TRUE(b.player().visible());
  EXPECT_EQ(b.bar().naviBar_check->state(), "disabled") << "nothing to check on a karaoke page";
  const double length = b.player().sound()->length();
  ASSERT_GT(length, 7100) << "every window lies inside the page sound";

  b.play();
  ASSERT_TRUE(b.playUntil(2400));
  EXPECT_EQ(lit(texts), std::set<int>{1});
  EXPECT_FALSE(ex->textsTappable());
  b.app.screenshot("presentation-karaoke-lit.png");
  b.pause();
  const double paused = b.player().audioPosition();
  b.app.advance(1000);
  EXPECT_EQ(b.player().audioPosition(), paused);
  EXPECT_EQ(lit(texts), std::set<int>{1}) << "pause keeps the lit line";
  b.tap(*texts.field(3));
  EXPECT_FALSE(b.app.traces().contains("Karaoke Exercise, text 4 pressed")) << "no taps while paused";

  // A seek at four fifths of the bar, while paused, plays from there.
  b.seek(0.8);
  EXPECT_EQ(b.player().state(), "isPlaying");
  b.app.advance(50);
  const double at = b.player().audioPosition();
  std::set<int> want;
  for (int i = 0; i < 4; ++i)
    if (at > 500 + i * 1700.0 && at < 2000 + i * 1700.0) want.insert(i);
  EXPECT_EQ(lit(texts), want) << "at " << at;

  // The sound ends by itself: own colours and taps again.
  ASSERT_TRUE(b.waitFor([&] { return b.player().state() == "isStopped"; }, length));
  b.app.advance(50);
  EXPECT_TRUE(lit(texts).empty());
  EXPECT_TRUE(ex->textsTappable());

  // A tap at rest, then the page audio: the tap's sound stops and never completes.
  b.tap(*texts.field(2));
  auto tapSound = ex->soundChannel;
  ASSERT_TRUE(tapSound && tapSound->isPlaying());
  EXPECT_EQ(lit(texts), std::set<int>{2});
  b.play();
  EXPECT_FALSE(tapSound->isPlaying());
  EXPECT_TRUE(lit(texts).empty()) << "the bar's reset restored the tapped line";
  ASSERT_TRUE(b.playUntil(700));
  EXPECT_EQ(lit(texts), std::set<int>{0});
  b.app.advance(3000);
  EXPECT_FALSE(b.app.traces().contains("Karaoke Exercise, sound 3 played."));

  // Back to the part screen: the page goes, the player stops and hides.
  b.tapBar("naviBar_back");
  EXPECT_EQ(b.home().state, Constants::PARTS);
  EXPECT_EQ(b.player().state(), "isStopped");
  EXPECT_TRUE(ex->isUnloaded());
  b.expectNoErrors();
}

// The scrolling story: the pane follows the stops and is locked while the audio
// plays; leaving the page during the pane's glide ends it.
TEST(PresentationPages, ScrollingStoryAndUnloadDuringAScroll) {
  Book b;
  auto ex = b.open<KaraokeScrollExercise>(STORY);
  ASSERT_TRUE(ex);
  auto pane = ex->scrollPane();
  ASSERT_TRUE(pane);
  EXPECT_TRUE(pane->isScrollable());
  b.play();
  ASSERT_TRUE(b.playUntil(4200));
  EXPECT_EQ(ex->lastScrollTarget(), std::optional<double>(700));
  EXPECT_FALSE(pane->isScrollable());
  b.app.advance(1100);
  EXPECT_NEAR(pane->verticalScrollPosition(), std::min(700.0, pane->maxVerticalScrollPosition()), 0.5);
  EXPECT_EQ(lit(ex->txtKaraokeArray()), std::set<int>{2});
  b.app.screenshot("presentation-story-stop2.png");

  // A seek back to the start: the pane glides back; the page is left in mid-glide.
  b.seek(0.02);
  b.app.advance(100);
  b.app.advance(300);
  ASSERT_TRUE(pane->isAnimating());
  b.tapBar("naviBar_back");
  EXPECT_TRUE(pane->isDisposed());
  EXPECT_FALSE(pane->isAnimating());
  b.app.advance(1500);
  b.expectNoErrors();
}

// Audio text areas: a tap plays its words; the page audio's start silences it.
TEST(PresentationPages, AudioTextAreasAndThePageAudio) {
  Book b;
  auto ex = b.open<AudioTextExercise>(WORDS);
  ASSERT_TRUE(ex);
  b.tap(*ex->area(0));
  auto channel = ex->soundChannel;
  ASSERT_TRUE(channel && channel->isPlaying());
  EXPECT_EQ(lit(ex->txtKaraokeArray()), (std::set<int>{0, 1}));
  b.play();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_TRUE(lit(ex->txtKaraokeArray()).empty());
  ASSERT_TRUE(b.playUntil(2100));
  EXPECT_EQ(lit(ex->txtKaraokeArray()), (std::set<int>{2, 3}));
  EXPECT_FALSE(ex->areasTappable());
  b.tap(*ex->area(2));
  EXPECT_FALSE(b.app.traces().contains("Audio Text Exercise, Button 3 pressed"));
  b.app.screenshot("presentation-audio-text.png");
  b.expectNoErrors();
}

// The balloon: a press waits its second, shows the line as it is heard; leaving the
// page during the glide starts nothing later.
TEST(PresentationPages, BalloonAndUnloadDuringAGlide) {
  Book b;
  auto ex = b.open<AudioTextBalloonExercise>(BALLOON);
  ASSERT_TRUE(ex);
  b.play();
  b.tap(*ex->button(0));
  EXPECT_EQ(b.player().state(), "isPlaying") << "a press leaves the page audio alone";
  EXPECT_TRUE(ex->gliding());
  b.app.advance(1100);
  EXPECT_TRUE(ex->text(0)->visible());
  EXPECT_EQ(ex->playingText(), 0);
  b.app.screenshot("presentation-balloon.png");
  // The page audio is stopped and started again: the line stops, the text stays.
  b.tap(*b.player().stopButton());
  EXPECT_EQ(ex->playingText(), 0) << "stopping the page audio leaves the line";
  b.play();
  EXPECT_EQ(ex->playingText(), -1);
  EXPECT_FALSE(ex->soundChannel->isPlaying());
  EXPECT_EQ(ex->button(0)->currentFrame(), 0);
  EXPECT_TRUE(ex->text(0)->visible());

  b.tap(*ex->button(0));
  b.app.advance(400);
  ASSERT_TRUE(ex->gliding());
  b.app.traces().clear();
  b.tapBar("naviBar_back");
  b.app.advance(2000);
  EXPECT_FALSE(b.app.traces().contains("playing sound"));
  b.expectNoErrors();
}

// Audio buttons beside a display page: a press stops the page audio; the page audio
// and the show-text button both silence a playing button; leaving during a sound.
TEST(PresentationPages, AudioButtonsAndTheSoundReset) {
  Book b;
  auto ex = b.open<AudioButtonExercise>(BUTTONS);
  ASSERT_TRUE(ex);
  ASSERT_EQ(ex->buttonCount(), 4u);
  b.play();
  ASSERT_TRUE(b.playUntil(300));
  b.tap(*ex->button(1));
  EXPECT_EQ(b.player().state(), "isStopped");
  EXPECT_EQ(ex->button(1)->currentFrame(), 1);
  auto channel = ex->soundChannel;
  ASSERT_TRUE(channel->isPlaying());
  b.app.advance(100);
  b.app.screenshot("presentation-audio-buttons.png");
  b.play();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(ex->button(1)->currentFrame(), 0);

  // A panel button resets the buttons too.
  b.pause();
  b.tap(*ex->button(2));
  channel = ex->soundChannel;
  ASSERT_TRUE(channel->isPlaying());
  ASSERT_EQ(b.bar().naviBar_showText->state(), "enabled");
  b.tap(*b.bar().naviBar_showText->button);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(ex->button(2)->currentFrame(), 0);
  b.tap(*b.bar().naviBar_showText->button);

  // The check button checks the writing alone; the buttons are not counted.
  auto writing = std::dynamic_pointer_cast<WriteExercise>(b.page()->exercise);
  ASSERT_TRUE(writing);
  EXPECT_EQ(b.bar().naviBar_check->state(), "disabled");
  writing->sentence(1)->input(1)->insertText("dog");
  EXPECT_EQ(b.bar().naviBar_check->state(), "enabled");
  b.tap(*ex->button(0));
  b.tap(*b.bar().naviBar_check->button);
  EXPECT_EQ(b.bar().naviBar_check->state(), "pressed");
  EXPECT_EQ(writing->checkedNum(), 1);
  EXPECT_EQ(writing->score(), 0);
  EXPECT_EQ(ex->button(0)->currentFrame(), 1) << "the check leaves the playing button alone";
  EXPECT_EQ(ex->checkedNum(), 0);

  // Leaving during a button's sound.
  b.tap(*ex->button(3));
  channel = ex->soundChannel;
  ASSERT_TRUE(channel->isPlaying());
  b.tapBar("naviBar_back");
  EXPECT_FALSE(channel->isPlaying());
  b.app.advance(2000);
  EXPECT_FALSE(b.app.traces().contains("Audio Button Exercise, sound 4 played."));
  b.expectNoErrors();
}

// The comic strip with the bar's internal previous and next buttons.
TEST(PresentationPages, ComicStripWithTheInternalButtons) {
  Book b;
  auto ex = b.open<ComicStripExercise>(COMIC);
  ASSERT_TRUE(ex);
  auto prev = b.bar().naviBar_prevInt, next = b.bar().naviBar_nextInt;
  EXPECT_TRUE(prev->clipVisible());
  EXPECT_TRUE(next->clipVisible());
  EXPECT_EQ(prev->state(), "disabled");
  EXPECT_EQ(next->state(), "enabled");
  EXPECT_EQ(ex->currentPart(), 1);

  b.tap(*next->button);
  EXPECT_EQ(ex->currentPart(), 2);
  EXPECT_EQ(prev->state(), "enabled");
  b.tap(*next->button);
  EXPECT_EQ(ex->currentPart(), 3);
  EXPECT_EQ(next->state(), "disabled");
  b.tap(*next->button);
  EXPECT_EQ(ex->currentPart(), 3) << "a disabled button does nothing";
  b.tap(*prev->button);
  b.tap(*prev->button);
  EXPECT_EQ(ex->currentPart(), 1);

  // The hide button covers the texts; the areas still play.
  b.tap(*ex->hideButton());
  EXPECT_TRUE(ex->textsHidden());
  b.tap(*ex->area(0));
  EXPECT_TRUE(ex->tapSoundPlaying());
  b.app.advance(100);
  b.app.screenshot("presentation-comic-hidden.png");
  // The page audio: the tap's sound is silenced, the pages turn by the windows.
  b.play();
  EXPECT_FALSE(ex->tapSoundPlaying());
  ASSERT_TRUE(b.playUntil(4200));
  EXPECT_EQ(ex->currentPart(), 2);
  b.tap(*ex->hideButton());
  b.app.advance(50);
  b.app.screenshot("presentation-comic-page2.png");

  // Leaving the page hides and disables the internal buttons.
  b.tapBar("naviBar_back");
  EXPECT_FALSE(prev->clipVisible());
  EXPECT_FALSE(next->clipVisible());
  EXPECT_EQ(prev->state(), "disabled");
  EXPECT_EQ(next->state(), "disabled");
  EXPECT_TRUE(b.app.traces().contains("Comic Strip Exercise, unloaded."));
  b.expectNoErrors();
}

// The picture karaoke with the real player: starting the page audio stops a tap's
// sound (the global stop), and from then the highlight follows the audio.
TEST(PresentationPages, PictureKaraokeTapSoundStopsWithThePageAudio) {
  Book b;
  auto ex = b.open<KaraokeImageExercise>(PICTURES);
  ASSERT_TRUE(ex);
  ASSERT_TRUE(b.waitFor([&] { return ex->bitmapsAttached(); }));
  auto sun = ex->params()->karaokeObjects()[2].texts()[0];
  b.tap(*sun);
  ASSERT_EQ(ex->highlightedObject(), 3);
  auto tapSound = ex->soundChannel;
  ASSERT_TRUE(tapSound && tapSound->isPlaying());
  b.play();
  EXPECT_FALSE(tapSound->isPlaying()) << "the page audio stops every other sound";
  ASSERT_TRUE(b.playUntil(1600));
  EXPECT_EQ(ex->highlightedObject(), 2);
  ASSERT_TRUE(b.playUntil(2700));
  EXPECT_EQ(ex->highlightedObject(), 3);
  b.expectNoErrors();
}
