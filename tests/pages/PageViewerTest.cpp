// The page viewer as a script calls it: what it prints for a built page, and its exit
// status for a built case, a position without a case, a bad argument and an unknown
// class.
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
