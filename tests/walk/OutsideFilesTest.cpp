// Hostile and damaged outside files, one table: files nested too deep, files far too
// large (sparse, so they cost nothing to make), sounds that decode to hours, a page of
// huge pictures, files damaged in ways the readers can still get past. Each case runs
// in a child process of its own, so that a crash or a blow-up is seen as such: it must
// end normally, stay under 400 MB (measured in the release build only: the sanitizers'
// own memory would count) and leave a trace line naming the file.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>

#include "Main.hpp"
#include "WalkChecks.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "controls/TopBar.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/PictureDecoder.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "engine/io/Json.hpp"
#include "engine/io/Xml.hpp"
#include "engine/video/Captions.hpp"
#include "screens/BookContainer.hpp"
#include "screens/ExerciseLoader.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookPages.hpp"
#include "support/HeadlessApp.hpp"
#include "support/HostileFiles.hpp"
#include "updater/ChangeText.hpp"

namespace fs = std::filesystem;
namespace hf = hostile_files;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro, Clang through __has_feature. The second
// test is nested because a compiler without __has_feature could not parse its call in the same
// condition.
constexpr bool kMeasureMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif
#else
// Compilers that offer neither sign are taken to build without the sanitizer, so memory is
// measured.
constexpr bool kMeasureMemory = true;
#endif

// Linux gives ru_maxrss in kilobytes, so the limit is 409,600.
constexpr long kMemoryLimitKb = 400 * 1024;

// The starting status of -1 does not read as a normal exit, so an Outcome returned because no pipe
// could be made fails its case.
struct Outcome {
  int status = -1;
  long maxRssKb = 0;
  std::string traces;
};

// Runs the body in a child process whose standard error, trace lines included (those
// of the harness's captures too), comes back through a pipe.
Outcome inChild(const std::function<void()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  // The child inherits a copy of the output buffers. Text still waiting in them at the fork could
  // be printed twice.
  std::fflush(stdout);
  std::cerr.flush();
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Descriptor 2 now leads into the pipe, so anything the child writes to standard error is
    // collected, not just trace lines.
    dup2(fds[1], 2);
    close(fds[1]);
    setenv("EBOOK_TRACE_ECHO", "1", 1);
    engine::setTraceSink([](const std::string& line) { std::cerr << "[trace] " << line << "\n"; });
    body();
    std::cerr.flush();
    // _exit ends the child here, without static destructors or exit handlers. Returning instead
    // would carry the child back into the test's loop, where it would run the remaining cases a
    // second time.
    _exit(0);
  }
  // The parent has to give up its own writing end. While any writer is open, read() never reports
  // the end and the loop below would not finish.
  close(fds[1]);
  Outcome o;
  char buf[65536];
  // The pipe is emptied before the child is waited for. A pipe holds a limited amount, so a child
  // with many traces would block on writing while the parent blocked on waiting.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) o.traces.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  struct rusage usage {};
  // wait4 gives the usage of this one child. getrusage for all children would give the largest
  // peak so far, and one heavy case would then spoil those after it.
  wait4(pid, &o.status, 0, &usage);
  o.maxRssKb = usage.ru_maxrss;
  return o;
}

// The process number in the path keeps test runs at the same time apart. An empty name gives the
// folder with a slash at its end, which lets the test append file names to it directly.
std::string scratch(const std::string& name) {
  fs::path dir = fs::path(testing_support::HeadlessApp::outputDir()) / "outside-files" / std::to_string(getpid());
  fs::create_directories(dir);
  return (dir / name).string();
}

void writeText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary and closes at the end of the statement, so the file is complete on
  // disk before a caller resizes or reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A file of `bytes` bytes that holds no data: its size is all it costs.
void writeSparse(const std::string& path, std::uintmax_t bytes, const std::string& start) {
  // The beginning is real text and the rest reads as zeros. With "<params>" and 1 GiB, 8 bytes are
  // written and the other 1,073,741,816 are a hole on file systems that support sparse files.
  writeText(path, start);
  fs::resize_file(path, bytes);
}

// Three levels give [[[]]]; 100,000 levels give a text of 200,000 characters.
std::string deepJson(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// One MPEG 2.5 layer III frame of 72 bytes (8 kbit/s, 8 kHz, mono): 72 ms of silence.
std::string mp3Frame() {
  // The figures fit together: 576 samples at 8 kHz last 72 ms, and 8 kbit/s over 72 ms makes 576
  // bits, which is 72 bytes. All bytes after the four of the header stay zero.
  std::string f(72, '\0');
  f[0] = static_cast<char>(0xFF);
  f[1] = static_cast<char>(0xE3);
  f[2] = static_cast<char>(0x18);
  f[3] = static_cast<char>(0xC0);
  return f;
}

std::string asText(const hf::Bytes& b) { return std::string(b.begin(), b.end()); }

// A valid 8192 x 2048 RGBA picture, all transparent: 64 MiB decoded from some 70 KB.
const std::string& hugePng() {
  // Built on the first call and kept, since six files are written from it. Decoded it takes 8192 x
  // 2048 x 4 = 67,108,864 bytes.
  static const std::string png = asText(hf::png(8192, 2048, 2048));
  return png;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The folders belong to the numbers given to openPage: unit/4/part8/obj3 is opened with "unit", 4,
// 8, 3. Changing one without the other would damage a page that is never opened.
const std::string kQuizFolder = "assets/books/book1/unit/4/part8/obj3";
const std::string kKaraokeFolder = "assets/books/book1/unit/3/part6/obj2";
const std::string kPuzzleFolder = "assets/books/book1/game/1/part1/obj6";
const std::string kVideoFolder = "assets/books/book1/hello/1/part1/obj3";

// The demo book's file with every match of the pattern replaced.
std::string edited(const std::string& relative, const std::string& pattern, const std::string& replacement) {
  std::ifstream in(walk_checks::walkBook() + "/" + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // The replacement may use $1 for the first group of the pattern. Without a match the text comes
  // back unchanged.
  return std::regex_replace(s.str(), std::regex(pattern), replacement);
}

// Opens a page of a damaged copy of the demo book and lets it run.
void openPage(const std::string& book, const std::string& unitType, int unitNo, int part, int obj) {
  // The pages object lives only for this call, so the book is open just while the 500 ms run.
  testing_support::BookPages pages(book);
  pages.open(ebook::ExerciseLoader::fullNameFor(unitType, unitNo), part, obj);
  pages.advance(500);
}

// A case works in two steps: `prepare` runs in the parent and makes the files, and the function it
// returns runs in the child. Trouble in making the files is thus not mistaken for a crash of the
// reader.
struct Case {
  const char* what;
  // Writes the files of the case and gives the body to run in the child.
  std::function<std::function<void()>()> prepare;
  // What a trace line must hold: the reader's word and the file's name.
  std::vector<std::string> traced;
};

}  // namespace

TEST(OutsideFiles, NoCrashNoBlowUpAndATraceNamingTheFile) {
  const std::string dir = scratch("");
  const std::string quizJson = kQuizFolder + "/cg_params.json";
  // Replaces only the quiz page's parameters, the file that openPage(book, "unit", 4, 8, 3) leads
  // to.
  auto quizBook = [](const std::string& name, const std::string& bytes) {
    return walk_checks::damagedCopy(walk_checks::walkBook(), name, kQuizFolder + "/cg_params.json", bytes, false);
  };
  const std::vector<Case> cases{
      {"a team quiz whose cg_params.json nests 100,000 levels",
       [&] {
         // The body holds the path by value, because it runs after `prepare` has returned and its
         // local variables are gone.
         std::string book = quizBook("deep-json", "{\"teams\":" + deepJson(100000) + "}");
         return std::function<void()>([book] { openPage(book, "unit", 4, 8, 3); });
       },
       {"JSON, refused", quizJson}},
      {"a JSON file nesting 100,000 levels read and copied",
       [&] {
         std::string path = dir + "deep.json";
         writeText(path, deepJson(100000));
         return std::function<void()>([path] {
           auto doc = engine::json::load(path);
           if (doc) {
             // Reached only if the file is accepted. Copying and dumping would then have to go
             // through all its levels as well, not just parsing.
             engine::json::Json copy = *doc;
             (void)copy.dump();
           }
         });
       },
       {"JSON, refused", "deep.json"}},
      {"change text of the update list nesting <b> 9,000 deep",
       [&] {
         return std::function<void()>([] {
           // Made in memory, 63,004 characters long. There is no file here, so the trace is
           // expected to name the update list instead.
           std::string deep;
           for (int i = 0; i < 9000; ++i) deep += "<b>";
           deep += "news";
           for (int i = 0; i < 9000; ++i) deep += "</b>";
           (void)ebook::updater::safeChangeText(deep);
         });
       },
       {"UpdaterGUI", "update list"}},
      {"an XML file nesting 100,000 elements",
       [&] {
         std::string path = dir + "deep.xml";
         std::string text;
         for (int i = 0; i < 100000; ++i) text += "<a>";
         for (int i = 0; i < 100000; ++i) text += "</a>";
         writeText(path, text);
         return std::function<void()>([path] { (void)engine::xml::load(path); });
       },
       {"XML, refused", "deep.xml"}},
      {"a 1 GiB obj_params.xml on a page",
       [&] {
         // The copy is made without the file, and the sparse one is then put in its place. Passing
         // the content to damagedCopy would need a string of 1 GiB.
         std::string book =
             walk_checks::damagedCopy(walk_checks::walkBook(), "huge-params", kQuizFolder + "/obj_params.xml", "", true);
         writeSparse(book + "/" + kQuizFolder + "/obj_params.xml", std::uintmax_t{1} << 30, "<params>");
         return std::function<void()>([book] { openPage(book, "unit", 4, 8, 3); });
       },
       {"File, refused", "obj_params.xml"}},
      {"a 1 GiB atlas description",
       [&] {
         std::string folder = dir + "atlas";
         // The picture is a valid one of 4 x 4, so the description is the only thing wrong with
         // this atlas.
         writeText(folder + "/sheet.png", asText(hf::png(4, 4, 4)));
         writeSparse(folder + "/sheet.xml", std::uintmax_t{1} << 30, "<TextureAtlas imagePath=\"sheet.png\">");
         return std::function<void()>([folder] {
           testing_support::HeadlessApp app;
           auto assets = engine::AssetManager::create();
           assets->enqueueFolder(folder);
           bool done = false;
           assets->loadQueue([&done](double r) { done = r >= 1; });
           // Gives the load at most 100 steps of 20 ms. Running out of steps is no failure in
           // itself; the trace decides the case.
           for (int i = 0; i < 100 && !done; ++i) app.advance(20);
         });
       },
       {"File, refused", "sheet.xml"}},
      {"a 1 GiB application.xml at start",
       [&] {
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "huge-descriptor", "application.xml", "", true);
         writeSparse(book + "/application.xml", std::uintmax_t{1} << 30, "<application>");
         return std::function<void()>([book] {
           // The descriptor belongs to the book's start, so starting the app is enough and no page
           // is opened.
           testing_support::BookApp app(book);
           app.advance(1000);
         });
       },
       {"File, refused", "application.xml"}},
      {"a 1 GiB cg_params.json",
       [&] {
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "huge-json", quizJson, "", true);
         writeSparse(book + "/" + kQuizFolder + "/cg_params.json", std::uintmax_t{1} << 30, "{\"teams\":[");
         return std::function<void()>([book] { openPage(book, "unit", 4, 8, 3); });
       },
       {"File, refused", "cg_params.json"}},
      {"a valid two-hour MP3 of one frame repeated",
       [&] {
         std::string path = dir + "two-hours.mp3";
         std::string frame = mp3Frame(), bytes;
         // 100,000 frames of 72 ms are 7,200 seconds, the 120.0 minutes expected in the trace. The
         // file has 7.2 MB, but decoded whole it would be 57.6 million samples.
         for (int i = 0; i < 100000; ++i) bytes += frame;
         writeText(path, bytes);
         return std::function<void()>([path] {
           testing_support::HeadlessApp app;
           auto s = engine::Sound::fromFile(path);
           (void)s->play();
           app.advance(100);
         });
       },
       // Too long to decode whole, it plays from its file.
       {"Sound, streamed", "two-hours.mp3", "120.0 minutes"}},
      {"six valid 8192 x 2048 pictures on one page",
       [&] {
         // The quiz parameters are written back with their own bytes, so the copy starts out
         // undamaged; the pictures added next are what the case is about.
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "huge-pictures", quizJson, readFile(walk_checks::walkBook() + "/" + quizJson), false);
         // Six pictures would take 384 MiB decoded at once, leaving 16 for everything else under
         // the memory limit. The page therefore has to stop at a budget.
         for (int i = 1; i <= 6; ++i) writeText(book + "/" + kQuizFolder + "/huge" + std::to_string(i) + ".png", hugePng());
         return std::function<void()>([book] { openPage(book, "unit", 4, 8, 3); });
       },
       {"budget for pictures", "huge"}},
      {"a JPEG cut short",
       [&] {
         std::string whole = readFile(walk_checks::walkBook() + "/assets/wordlist/images/hello/1/good_morning.jpg");
         std::string path = dir + "cut.jpg";
         // The first half keeps the start of the picture, so the decoder gets under way and runs
         // out of data later.
         writeText(path, whole.substr(0, whole.size() / 2));
         return std::function<void()>([path] {
           testing_support::HeadlessApp app;
           // Both a surface and null are accepted here. A surface that is returned is the caller's
           // to free.
           if (SDL_Surface* s = engine::PictureDecoder::decodeFile(path)) SDL_FreeSurface(s);
         });
       },
       {"Picture, damaged", "cut.jpg"}},
      {"obj_params.xml of another structure",
       [&] {
         // The new text is well-formed XML, so parsing succeeds and the trouble only shows when
         // the page looks for its content.
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "params-structure", kKaraokeFolder + "/obj_params.xml",
                                                     "<params><pictures><picture/></pictures></params>", false);
         return std::function<void()>([book] { openPage(book, "unit", 3, 6, 2); });
       },
       {"gives no picture and no text", kKaraokeFolder + "/obj_params.xml"}},
      {"obj_params.xml with numbers of 1e308",
       [&] {
         // The leading space limits the match to attributes named exactly x or y, and $1 keeps the
         // name: x="12.5" becomes x="1e308". That still fits in a double, but twice as much
         // overflows to infinity.
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "params-huge-numbers", kKaraokeFolder + "/obj_params.xml",
                                                     edited(kKaraokeFolder + "/obj_params.xml", R"( (x|y)="[0-9.]+")", R"( $1="1e308")"), false);
         return std::function<void()>([book] { openPage(book, "unit", 3, 6, 2); });
       },
       {"Params, ", kKaraokeFolder + "/obj_params.xml", "out of range"}},
      {"puzzle_params.xml with numbers of -1e308",
       [&] {
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "puzzle-huge-numbers", kPuzzleFolder + "/puzzle_params.xml",
                                                     edited(kPuzzleFolder + "/puzzle_params.xml", R"( (x|y)="[0-9.]+")", R"( $1="-1e308")"), false);
         return std::function<void()>([book] { openPage(book, "game", 1, 1, 6); });
       },
       {"Params, ", kPuzzleFolder + "/puzzle_params.xml", "out of range"}},
      {"cg_params.json with values of the wrong type",
       [&] {
         std::string text = readFile(walk_checks::walkBook() + "/" + quizJson);
         text = std::regex_replace(text, std::regex(R"("x"\s*:\s*[-0-9.]+)"), R"("x": "left")");
         // The old array moves under the name "was", so brackets stay balanced and the file still
         // parses. Only the type of "answers" is wrong, a number in place of a list.
         text = std::regex_replace(text, std::regex(R"("answers"\s*:\s*\[)"), R"("answers": 7, "was": [)");
         std::string book = quizBook("json-types", text);
         return std::function<void()>([book] { openPage(book, "unit", 4, 8, 3); });
       },
       {"ChoosingGame, ", quizJson}},
      {"video.xml with a width of 1e9 and a height of -5",
       [&] {
         const std::string file = kVideoFolder + "/video.xml";
         std::string text = edited(file, R"(videoWidth="\d+")", R"(videoWidth="1e9")");
         // Works on the text already edited for the width, so both wrong sizes end up in one file.
         // The trace has to quote the width as written.
         text = std::regex_replace(text, std::regex(R"(videoHeight="\d+")"), R"(videoHeight="-5")");
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "video-sizes", file, text, false);
         return std::function<void()>([book] { openPage(book, "hello", 1, 1, 3); });
       },
       {"video.xml", "videoWidth=\"1e9\""}},
      {"an empty but well-formed application.xml",
       [&] {
         std::string book = walk_checks::damagedCopy(walk_checks::walkBook(), "empty-descriptor", "application.xml",
                                                     "<?xml version=\"1.0\"?><application/>", false);
         return std::function<void()>([book] {
           testing_support::BookApp app(book);
           app.advance(500);
         });
       },
       {"has no id", "application.xml"}},
      {"a caption file without lines",
       [&] {
         std::string path = dir + "no-lines.xml";
         writeText(path, "<tt xmlns=\"http://www.w3.org/ns/ttml\"><body><div/></body></tt>");
         return std::function<void()>([path] { (void)engine::Captions::load(path); });
       },
       {"Captions, ", "no-lines.xml"}},
      {"an exit_animation.xml that does not parse, and Exit tapped",
       [&] {
         const std::string scene = "assets/exitScreen/exit_animation.xml";
         std::string book =
             walk_checks::damagedCopy(walk_checks::walkBook(), "exit-scene", scene, "<clipAnimation name=\"exit\"><clip", false);
         return std::function<void()>([book] {
           using ebook::Main;
           testing_support::BookApp app(book);
           auto atMenu = [] {
             return Main::homeContainer && Main::homeContainer->bookContainer && Main::homeContainer->bookContainer->isActive();
           };
           for (int i = 0; i < 750 && !atMenu(); ++i) app.advance(20);
           // Gives up quietly: without the line traced at the end, the parent finds no match and
           // fails the case.
           if (!atMenu() || !Main::topBar || !Main::topBar->exitButton) return;
           auto exit = Main::topBar->exitButton->getBounds(nullptr);
           app.headless().tap(exit.x + exit.width / 2, exit.y + exit.height / 2);
           for (int i = 0; i < 250 && !ebook::AssetProblemScreen::current(); ++i) app.advance(20);
           // A failed expectation in the child would not reach the parent's result, so the child
           // reports what it saw as a trace line and the parent looks for it.
           if (auto screen = ebook::AssetProblemScreen::current())
             engine::trace("OutsideFiles, the exit shows the asset problem screen naming ", screen->file());
         });
       },
       {"the exit shows the asset problem screen naming", "exit_animation.xml"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::function<void()> body = c.prepare();
    Outcome o = inChild(body);
    // Running out of stack, for one, ends the child by a signal; the message gives its number and
    // the traces so far. As an assertion it also ends the test, leaving out the cases after it.
    ASSERT_TRUE(WIFEXITED(o.status)) << (WIFSIGNALED(o.status) ? "killed by signal " + std::to_string(WTERMSIG(o.status)) : "")
                                     << "\n" << o.traces;
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
    if (kMeasureMemory) {
      EXPECT_LT(o.maxRssKb, kMemoryLimitKb) << "peak " << o.maxRssKb / 1024 << " MB";
    }
    std::istringstream lines(o.traces);
    std::string named;
    // All parts must stand in the same line, so "JSON, refused" about one file and "deep.json" in
    // another line do not add up to a match. The search stops at the first line that has them all.
    for (std::string line; named.empty() && std::getline(lines, line);) {
      bool all = true;
      for (const std::string& part : c.traced) all = all && line.find(part) != std::string::npos;
      if (all) named = line;
    }
    EXPECT_FALSE(named.empty()) << "no trace line holds all of the expected parts; the traces:\n" << o.traces.substr(0, 20000);
    std::printf("[ outside file ] %s: peak %ld MB\n    %s\n", c.what, o.maxRssKb / 1024, named.substr(0, 240).c_str());
  }
}
