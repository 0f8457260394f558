// The song and grammar video pages: one video object for every song, one page without
// a switch for every grammar video, and on the running book the video opening by
// itself once its description has arrived, with its captions; a grammar video whose
// folder has no description waits for one until the page is left.
#include <gtest/gtest.h>

#include <filesystem>

#include "components/MyVideoPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "engine/events/Event.hpp"
#include "engine/video/VideoCaptions.hpp"
#include "engine/video/VideoPlayback.hpp"
#include "support/BookPages.hpp"
#include "support/DemoFolder.hpp"
#include "support/HeadlessApp.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;
namespace fs = std::filesystem;

namespace {
// Gives null alike for a missing or empty layer, a child of another type and a player that is not
// open, so one null check means "no video showing". The raw pointer does not keep the player
// alive, so don't use it after the page is closed.
MyVideoPlayer* openPlayer() {
  auto layer = MyVideoPlayer::nativeLayer();
  if (!layer || layer->numChildren() == 0) return nullptr;
  auto* player = dynamic_cast<MyVideoPlayer*>(layer->getChildAt(-1).get());
  return player && player->isOpen() ? player : nullptr;
}

// Counts lines equal to the whole text; a line that merely contains it does not count.
std::size_t countOf(const testing_support::TraceCapture& traces, const std::string& line) {
  std::size_t n = 0;
  for (const auto& l : traces.lines()) n += l == line;
  return n;
}

// A copy of the demo book made of links, except that one object folder lacks its video
// description.
std::string bookWithout(const std::string& objectFolder, const std::string& file) {
  const fs::path from = testing_support::demoBookFolder();
  const fs::path to = fs::path(testing_support::HeadlessApp::outputDir()) / ("no-video-" + fs::path(objectFolder).filename().string());
  // Links left by an earlier run would make create_directory_symlink throw. remove_all deletes the
  // links themselves and does not follow them into the demo book. The folder is named after the
  // last path component alone, so object folders with the same last name share one copy.
  fs::remove_all(to);
  fs::path src = from, dst = to;
  fs::create_directories(dst);
  std::vector<std::string> steps;
  for (const auto& part : fs::path(objectFolder)) steps.push_back(part.string());
  // Runs one round per folder on the path plus a last one inside the object folder: the path "a/b"
  // gives rounds for the book root, a and a/b. Each round links the siblings and leaves out one
  // name.
  for (std::size_t i = 0; i <= steps.size(); ++i) {
    // On the way down, the name left out is the next folder, which is created below as a real
    // directory; linking it would lead back into the demo book. In the last round it is the file,
    // which is then simply absent.
    const std::string keep = i < steps.size() ? steps[i] : file;
    for (const auto& entry : fs::directory_iterator(src)) {
      const std::string name = entry.path().filename().string();
      if (name == keep) continue;
      // The link stores the entry's path as it stands, so the demo folder's path must be absolute:
      // a relative target would be resolved from the link's own folder.
      fs::create_directory_symlink(entry.path(), dst / name);
    }
    // The object folder is the deepest level, and steps[i] would read past the end here.
    if (i == steps.size()) break;
    src /= steps[i];
    dst /= steps[i];
    fs::create_directories(dst);
  }
  return to.string();
}
}  // namespace

TEST(SongTables, TenVideoObjectsAndAGrammarVideoPageWithoutASwitch) {
  const PageTable& song = *PageTables::find("Song", 1);
  std::vector<ExpectedCase> cases;
  for (int o = 1; o <= 10; ++o) cases.push_back({1, o, {"VideoExercise"}, std::nullopt});
  expectCases(song, cases);
  for (const auto& o : song.objects) {
    EXPECT_TRUE(o.videoHook) << o.obj;
    EXPECT_TRUE(o.items[0].settings.empty()) << "no placement";
    EXPECT_EQ(o.items[0].demo["video"].size(), 3u) << "the demo book's clip has captions";
  }
  EXPECT_FALSE(song.switchOnPart);
  EXPECT_TRUE(song.videoHookTracesFrames);
  // The last two arguments fill the "3/10" of the trace: the object number and the total.
  EXPECT_EQ(PageTable::fill(song.loadingTrace, 1, 1, 3, 10), "Song 1, loading exercise : 3/10");
  // Object 11 is the first number past the table's ten, so it gets the error line.
  EXPECT_EQ(song.defaultTraceFor(1, 1, 11), "Unit 1 Exercise Load Error !!!");
  EXPECT_FALSE(song.withWordlist);
  EXPECT_TRUE(song.withBravo);

  const PageTable& grammar = *PageTables::find("GrammarVideo", 1);
  ASSERT_TRUE(grammar.anyObject);
  // With no listed objects, anyObject stands for whichever number is asked for. That is why 13,
  // past the 12 shown in the loading trace, still gives no error line below.
  EXPECT_TRUE(grammar.objects.empty());
  EXPECT_TRUE(grammar.anyObject->videoHook);
  EXPECT_EQ(kindsOf(*grammar.anyObject), std::vector<std::string>{"VideoExercise"});
  EXPECT_FALSE(grammar.videoHookTracesFrames) << "only the song page's poll traces its frames";
  EXPECT_EQ(PageTable::fill(grammar.loadingTrace, 1, 1, 5, 12), "GrammarVideo 1, loading grammar video : 5/12");
  EXPECT_EQ(grammar.defaultTraceFor(1, 1, 13), "") << "every object number is a video page";
  EXPECT_EQ(grammar.anyObject->items[0].demo["video"].size(), 10u) << "a lesson for objects 1 to 10 only";
}

TEST(SongPage, TheSongPlaysWithoutATapOnTheBar) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Song.Song1", 1, 3);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Song 1, loading exercise : 3/10"));
  EXPECT_TRUE(book.traces().contains("VideoXML Loaded"));
  EXPECT_GT(countOf(book.traces(), "EventListener"), 0u) << "the song page's poll traces the frames it waits";
  MyVideoPlayer* player = openPlayer();
  ASSERT_TRUE(player) << "the video opened by itself";
  EXPECT_EQ(book.bar().naviBar_video->state(), "disabled") << "nothing to press on the bar";
  EXPECT_EQ(player->exitButton(), nullptr) << "the page's exercise is the video";
  // The clip must have passed 500 after an advance of 1500, which leaves room for a slow start and
  // still proves that it moves.
  book.advance(1500);
  ASSERT_TRUE(player->playback());
  EXPECT_TRUE(player->playback()->isPlaying());
  EXPECT_GT(player->playback()->position(), 500);
  ASSERT_TRUE(player->captions());
  EXPECT_FALSE(player->captions()->currentText().empty()) << "the verse is captioned";
  // The poll stopped once the video was open.
  book.traces().clear();
  book.advance(500);
  EXPECT_EQ(countOf(book.traces(), "EventListener"), 0u);
  auto r = book.report();
  EXPECT_EQ(r.exercises, std::vector<std::string>{"VideoExercise"});
  EXPECT_EQ(r.topLine1, "");
  EXPECT_EQ(r.topLine2, "");
  EXPECT_TRUE(r.scoreBoxes.empty());
  book.close();
  EXPECT_EQ(openPlayer(), nullptr) << "leaving the page closes its video";
}

// The page object is still built, but it has no exercises, starts no poll and opens no player.
TEST(SongPage, AnObjectPastTheSongsBuildsAnEmptyPage) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Song.Song1", 1, 11);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 1 Exercise Load Error !!!"));
  EXPECT_EQ(page->childrenEx, 0);
  EXPECT_FALSE(book.traces().contains("EventListener"));
  EXPECT_EQ(openPlayer(), nullptr);
  book.close();
}

TEST(GrammarVideoPage, ObjectsOneToTenOpenTheirVideoElevenAndTwelveWait) {
  const fs::path folders = fs::path(testing_support::demoBookFolder()) / "assets/books/book1/grammarVideo/1/part1";
  struct Case {
    int obj;
    bool described;
  };
  testing_support::BookPages book;
  // One book serves all the cases, so each clears the traces first and closes its page last;
  // otherwise a "VideoXML Loaded" line from object 10 would count for object 11.
  for (const Case c : {Case{1, true}, Case{5, true}, Case{10, true}, Case{11, false}, Case{12, false}}) {
    SCOPED_TRACE(c.obj);
    const fs::path description = folders / ("obj" + std::to_string(c.obj)) / "video.xml";
    // Checks the demo book itself, so a changed folder shows up here as the cause of the failures
    // that follow.
    EXPECT_EQ(fs::exists(description), c.described) << description;
    book.traces().clear();
    auto page = book.open("UnitTypes.GrammarVideo.GrammarVideo1", 1, c.obj);
    ASSERT_TRUE(page);
    EXPECT_TRUE(book.traces().contains("GrammarVideo 1, loading grammar video : " + std::to_string(c.obj) + "/12"));
    // A described object gets no extra time, as its video should be up once the page is open. The
    // others get 2000 in which a video could wrongly appear.
    book.advance(c.described ? 0 : 2000);
    EXPECT_EQ(book.traces().contains("VideoXML Loaded"), c.described);
    EXPECT_EQ(countOf(book.traces(), "EventListener"), 0u) << "only the song page traces its frames";
    EXPECT_EQ(openPlayer() != nullptr, c.described);
    if (!c.described) {
      EXPECT_EQ(book.bar().videoXML, nullptr);
      EXPECT_GE(page->numListeners(), 1u) << "the page still waits for a description";
    }
    book.close();
    EXPECT_EQ(openPlayer(), nullptr);
  }
}

TEST(GrammarVideoPage, WithoutADescriptionThePollWaitsUntilThePageIsLeft) {
  // A folder that lost its video description waits as objects 11 and 12 do.
  const std::string folder = "assets/books/book1/grammarVideo/1/part1/obj5";
  testing_support::BookPages book(bookWithout(folder, "video.xml"));
  auto page = book.open("UnitTypes.GrammarVideo.GrammarVideo1", 1, 5);
  ASSERT_TRUE(page);
  // The baseline for the wait: an equal count afterwards means the poll has neither ended nor been
  // added again. The check for at least 1 further down keeps 0 equal to 0 from passing.
  const std::size_t listening = page->numListeners();
  book.advance(3000);
  EXPECT_FALSE(book.traces().contains("VideoXML Loaded"));
  EXPECT_EQ(book.bar().videoXML, nullptr);
  EXPECT_EQ(openPlayer(), nullptr);
  EXPECT_EQ(page->numListeners(), listening) << "the poll still waits";
  EXPECT_GE(listening, 1u);
  book.close();
  EXPECT_EQ(page->numListeners(), 0u) << "leaving the page ends the poll";
  // Time goes on after the close, so a poll that outlived the page would have its chance to open a
  // player.
  book.advance(1000);
  EXPECT_EQ(openPlayer(), nullptr);
}
