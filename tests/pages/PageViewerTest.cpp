// The page viewer as a script calls it: what it prints for a built page, and its exit
// status for a built case, a position without a case, a bad argument and an unknown
// class; a bar button pressed before the shot, and a shot that waits for the page's
// hint banner to close.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/DemoFolder.hpp"

namespace {

struct ViewerRun {
  int status = -1;
  std::string out;
};

ViewerRun viewer(const std::string& arguments) {
  const std::string tool = std::string(EBOOK_BINARY_DIR) + "/tools/pageview/ebook-page";
  const std::string command = tool + " --app-dir '" + testing_support::demoBookFolder() + "' " + arguments + " 2>&1";
  ViewerRun r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) r.out.append(buffer.data(), n);
  int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

TEST(PageViewer, PrintsWhatABuiltPageRegistered) {
  ViewerRun r = viewer("--page UnitTypes.Unit.Unit1 --part 4 --object 3 --after 500");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "exercise DragAndDropPicturesExercise\ntopbar \"Hello\" \"Lesson 4\"\nchildrenEx 1\n");
}

TEST(PageViewer, ExitStatusTellsTheCaseFromTheLoadErrorAndBadInput) {
  ViewerRun missing = viewer("--page UnitTypes.Unit.Unit1 --part 1 --object 4 --after 200");
  EXPECT_EQ(missing.status, 1) << missing.out;
  EXPECT_NE(missing.out.find("Unit 1 Exercise Load Error !!!"), std::string::npos) << missing.out;
  EXPECT_NE(missing.out.find("childrenEx 0"), std::string::npos);

  for (const char* bad : {"--page UnitTypes.Unit.Unit13 --object 1", "--page UnitTypes.Unit.Unit1",
                          "--page UnitTypes.Unit.Unit1 --object x", "--object 1", "--page UnitTypes.Unit.Unit1 --object 1 --size 9"}) {
    ViewerRun r = viewer(bad);
    EXPECT_EQ(r.status, 2) << bad << "\n" << r.out;
  }
}

TEST(PageViewer, ReportsOnlyOnceThePageHasBuiltWhateverAfterSays) {
  // A short --after (0 included) gives the report of the built page, as a long one does.
  for (const char* position : {"--page UnitTypes.Unit.Unit1 --part 4 --object 3", "--page UnitTypes.Unit.Unit2 --part 2 --object 1",
                               "--page UnitTypes.Song.Song1 --object 2"}) {
    SCOPED_TRACE(position);
    ViewerRun settled = viewer(std::string(position) + " --after 3000");
    ASSERT_EQ(settled.status, 0) << settled.out;
    for (const char* after : {" --after 0", " --after 1"}) {
      ViewerRun early = viewer(std::string(position) + after);
      EXPECT_EQ(early.status, 0) << after << "\n" << early.out;
      EXPECT_EQ(early.out, settled.out) << after;
    }
  }
}

TEST(PageViewer, NumberGapsAndObjectZeroExitWithThePagesLoadError) {
  struct Gap {
    const char* arguments;
    const char* loadError;
    const char* note;  // the top bar's line on the gap ("" none)
  };
  const Gap gaps[] = {
      {"--page UnitTypes.Song.Song1 --object 11", "Unit 1 Exercise Load Error !!!", "Song Number error!"},
      {"--page UnitTypes.Game.Game1 --object 11", "Unit 1 Exercise Load Error !!!", "Game Number error!"},
      {"--page UnitTypes.Poster.Poster1 --object 4", "Poster 1 Exercise Load Error !!!", "Poster Number error!"},
      {"--page UnitTypes.Unit.Unit11 --object 0", "Unit 11 Exercise Load Error !!!", ""},
      {"--page UnitTypes.Unit.Unit1 --part 1 --object 0", "Unit 1 Exercise Load Error !!!", ""},
  };
  for (const Gap& g : gaps) {
    // With the trace on, so that the top bar's note shows as well.
    ViewerRun r = viewer(std::string(g.arguments) + " --after 200 --trace");
    EXPECT_EQ(r.status, 1) << g.arguments << "\n" << r.out;
    EXPECT_NE(r.out.find(g.loadError), std::string::npos) << g.arguments << "\n" << r.out;
    if (*g.note) EXPECT_NE(r.out.find(g.note), std::string::npos) << g.arguments << "\n" << r.out;
  }
}

TEST(PageViewer, WithTheTraceTheLoadErrorLineStandsOnce) {
  ViewerRun r = viewer("--page UnitTypes.Unit.Unit1 --part 1 --object 4 --after 200 --trace");
  EXPECT_EQ(r.status, 1) << r.out;
  std::size_t lines = 0;
  for (std::size_t at = r.out.find("Unit 1 Exercise Load Error !!!\n"); at != std::string::npos;
       at = r.out.find("Unit 1 Exercise Load Error !!!\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << r.out;
}

namespace {
std::string fileBytes(const std::string& path) {
  std::string out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) out.append(buffer.data(), n);
    std::fclose(f);
  }
  return out;
}
}  // namespace

TEST(PageViewer, TapBarPressesABarButtonBeforeTheShot) {
  const std::string page = "--page UnitTypes.Starter.Starter25 --object 2 --after 200";
  const std::string plain = testing::TempDir() + "viewer-plain.png", shown = testing::TempDir() + "viewer-shown.png",
                    named = testing::TempDir() + "viewer-named.png";
  ASSERT_EQ(viewer(page + " --screenshot " + plain).status, 0);
  ViewerRun r = viewer(page + " --tap-bar showAll --screenshot " + shown);
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_EQ(viewer(page + " --tap-bar naviBar_showAll --screenshot " + named).status, 0);
  const std::string a = fileBytes(plain), b = fileBytes(shown);
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b) << "show-all wrote the answers on the page";
  EXPECT_EQ(b, fileBytes(named)) << "the field name and its short form press the same button";

  struct Bad {
    const char* arguments;
    int status;
    const char* says;
  };
  const Bad bad[] = {
      {"--page UnitTypes.Starter.Starter25 --object 2 --tap-bar nothing", 2, "no button nothing"},
      {"--page UnitTypes.Starter.Starter25 --object 2 --tap-bar", 2, "needs a value"},
      // A video page's check button is disabled: nothing is pressed, and the run says so.
      {"--page UnitTypes.Song.Song1 --object 2 --tap-bar check", 3, "naviBar_check cannot be pressed"},
  };
  for (const Bad& c : bad) {
    ViewerRun run = viewer(std::string("--after 200 ") + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
  }
}

TEST(PageViewer, TheShotWaitsForTheNotificationToClose) {
  // The page opens with a hint banner for four seconds: a shot taken at once shows the
  // page as it stands once the banner has gone.
  const std::string page = "--page UnitTypes.Starter.Starter29 --object 4";
  const std::string early = testing::TempDir() + "viewer-early.png", late = testing::TempDir() + "viewer-late.png";
  ViewerRun r = viewer(page + " --after 0 --trace --screenshot " + early);
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_NE(r.out.find("Notification, Audio Player"), std::string::npos) << "the page showed its banner\n" << r.out;
  ASSERT_EQ(viewer(page + " --after 7000 --screenshot " + late).status, 0);
  const std::string a = fileBytes(early);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, fileBytes(late));
}
