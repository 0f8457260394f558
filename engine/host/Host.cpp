/*
 * Connects the program to the desktop through one shared Host, built on first use with default
 * folders that configure may replace. Window-dependent work checks isHeadless, so attachWindow
 * must run before cursors, the browser or printPage's printer path take effect. Cursor requests
 * are only stored as wishes, and applyCursor turns them into SDL cursors. Started programs are
 * kept as process ids until waitpid reports them ended, and printing goes to CUPS or falls back to
 * a PNG. Failures are mostly traced and returned as false or an empty value, not thrown.
 */
#include "engine/host/Host.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cups/cups.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/backend/SdlSystem.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/io/Xml.hpp"

extern char** environ;

namespace fs = std::filesystem;

namespace engine {
namespace {

// An empty HOME counts as unset. The password database comes next, and the temporary folder is the
// last resort, so callers get some path even for an account without a home.
std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path().string();
}

std::string trim(std::string s) {
  // The unsigned char parameter matters: isspace is undefined for negative values, which plain
  // char gives for non-ASCII bytes.
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  // base() of the reverse iterator is the position just after the last non-space character, so
  // exactly the trailing blanks are erased. A string of blanks is already empty here.
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: a quoted path that is
// absolute or starts with $HOME; "" when the file has none.
std::string documentsFromUserDirs(const fs::path& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    const std::string key = "XDG_DOCUMENTS_DIR=";
    // Only a line that begins with the key counts, so a commented-out entry is passed over. The
    // first match decides the result, even when its value turns out unusable.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = trim(line.substr(key.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
      // A backslash is dropped and the character after it kept, so a\"b becomes a"b. A lone
      // backslash at the very end stays.
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    // Home is expanded only at the start of the value: with home /home/u, $HOME/Docs becomes
    // /home/u/Docs. The 7 and 5 are the lengths of the two spellings.
    if (unescaped.rfind("${HOME}", 0) == 0) unescaped = home + unescaped.substr(7);
    else if (unescaped.rfind("$HOME", 0) == 0) unescaped = home + unescaped.substr(5);
    // A relative path would depend on the working directory, so it is rejected and the caller uses
    // its own default.
    if (unescaped.empty() || unescaped.front() != '/') return {};
    return fs::path(unescaped).lexically_normal().string();
  }
  return {};
}

// A title as a file name: letters, digits, '-' and '_' only.
std::string fileStem(const std::string& title) {
  // Each run of other characters becomes one underscore, and none is put at the start or left at
  // the end: "My Book: 1" gives "My_Book_1". The stem stops at 60 characters, and a title with
  // nothing usable becomes "page".
  std::string out;
  for (unsigned char c : title) {
    if (std::isalnum(c) || c == '-' || c == '_')
      out += static_cast<char>(c);
    else if (!out.empty() && out.back() != '_')
      out += '_';
    if (out.size() >= 60) break;
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "page" : out;
}

std::string lowerScheme(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

}  // namespace

Host& Host::instance() {
  static Host h;
  return h;
}

Host::Host() {
  std::error_code ec;
  // On Linux this link names the running program, so its folder is found whatever the working
  // directory is. If the link cannot be read, the working directory is used.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  _appDir = ec ? fs::current_path().string() : exe.parent_path().string();
  _docDir = defaultDocumentsDirectory();
  // The cursors must be freed while SDL is still up, hence a stop hook and not a destructor.
  SdlSystem::addStopHook(&Host::releaseNativeCursors);
}

std::string Host::defaultDocumentsDirectory() {
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) return xdg;
  std::string home = homeDirectory();
  fs::path config;
  // A relative XDG_CONFIG_HOME is ignored, in the same way as an unset one.
  if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c == '/')
    config = c;
  else
    config = fs::path(home) / ".config";
  std::string fromFile = documentsFromUserDirs(config / "user-dirs.dirs", home);
  if (!fromFile.empty()) return fromFile;
  return (fs::path(home) / "Documents").string();
}

void Host::configure(const std::string& appDir, const std::string& docDir, std::vector<std::string> args) {
  // Paths are made absolute now, so a later change of working directory cannot move them.
  // Normalising may keep a trailing slash, which is then stripped, except that the root "/" stays
  // whole.
  if (!appDir.empty()) _appDir = fs::absolute(appDir).lexically_normal().string();
  if (!docDir.empty()) _docDir = fs::absolute(docDir).lexically_normal().string();
  while (_appDir.size() > 1 && _appDir.back() == '/') _appDir.pop_back();
  while (_docDir.size() > 1 && _docDir.back() == '/') _docDir.pop_back();
  _args = std::move(args);
  // Forgets the descriptor that was read, since the application folder may have changed; the next
  // descriptor() call reads it again.
  _descriptor = {};
}

const ApplicationDescriptor& Host::descriptor() {
  if (_descriptor.loaded) return _descriptor;
  // Set before loading, so a missing file is tried and traced once, not on every call. Only
  // configure clears it.
  _descriptor.loaded = true;
  std::string path = (fs::path(_appDir) / "application.xml").string();
  auto doc = xml::load(path);
  if (!doc) {
    trace("Host, no application descriptor: ", path);
    return _descriptor;
  }
  pugi::xml_node root = doc->document_element();
  _descriptor.name = trim(xml::childText(root, "name"));
  _descriptor.copyright = trim(xml::childText(root, "copyright"));
  _descriptor.id = trim(xml::childText(root, "id"));
  _descriptor.versionNumber = trim(xml::childText(root, "versionNumber"));
  _descriptor.filename = trim(xml::childText(root, "filename"));
  // The update check and the saved sets go by these two; without them the book runs on,
  // but the file is named so the damage can be found.
  if (_descriptor.id.empty()) trace("Host, the application descriptor ", path, " has no id");
  if (_descriptor.versionNumber.empty()) trace("Host, the application descriptor ", path, " has no versionNumber");
  return _descriptor;
}

std::string Host::osName() const {
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "Mac OS";
#else
  return "Linux";
#endif
}

std::string Host::systemCode() const {
  // Goes by the first three letters of osName, so "Mac OS" gives "Mac" and then "MAC". A change to
  // the names there must keep these prefixes.
  std::string first = osName().substr(0, 3);
  if (first == "Win") return "WIN";
  if (first == "Mac") return "MAC";
  if (first == "Lin") return "LIN";
  if (first == "iPh") return "IOS";
  return "N/A";
}

std::string Host::runtimeVersion() const { return "LNX 1.0"; }

// True for folders and other file kinds too, as only the success of stat counts; startProgram
// makes its own stricter check.
bool Host::fileExists(const std::string& path) const {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// ---------------------------------------------------------------------------------
// Programs

bool Host::startProgram(const std::string& path, const std::vector<std::string>& args) {
  // Clears out ended children first, which also covers programs started when no runtime is there
  // to do it each frame.
  reapPrograms();
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0) {
    trace("Host, cannot start ", path, ": not an executable file");
    return false;
  }
  // The list starts with the path because a program expects its own name as argument zero. argv
  // points into these strings, so the vector must stay unchanged until the spawn is done.
  std::vector<std::string> all{path};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The child starts with no blocked signals and SIGPIPE at its default.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  // The path is used as given, with no PATH search, and the child inherits this process's
  // environment. Errors come back as the return value and not in errno, hence strerror(rc).
  int rc = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    trace("Host, cannot start ", path, ": ", std::strerror(rc));
    return false;
  }
  trace("Host, started ", path);
  _children.push_back(pid);
  if (Runtime* rt = Runtime::current()) {
    // The stepper must know its own id to remove itself, but the id exists only once addStepper
    // returns. The shared pointer lets the lambda read the value filled in afterwards. Each start
    // adds a stepper, and each one goes away when no children are left.
    auto id = std::make_shared<Runtime::StepperId>(0);
    *id = rt->addStepper([id](double) {
      Host& h = Host::instance();
      h.reapPrograms();
      if (h._children.empty())
        if (Runtime* now = Runtime::current()) now->removeStepper(*id);
    });
  }
  return true;
}

void Host::reapPrograms() {
  for (std::size_t i = 0; i < _children.size();) {
    int status = 0;
    // WNOHANG keeps the frame loop from waiting: 0 means still running. An interrupted call is
    // simply repeated next time. After an erase the index stays put, because the next child has
    // moved into that slot.
    pid_t r = ::waitpid(_children[i], &status, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) {
      ++i;
      continue;
    }
    // Ended (or not ours any more: ECHILD).
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---------------------------------------------------------------------------------
// Browser

bool Host::openUrl(const std::string& url) {
  std::string scheme = lowerScheme(url);
  // Control characters are refused anywhere in the address, including line breaks and DEL (0x7F).
  bool controls = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  if ((scheme != "http" && scheme != "https") || url.compare(scheme.size(), 3, "://") != 0 || url.size() <= scheme.size() + 3 ||
      controls) {
    trace("Host, refused to open ", url, ": only http and https addresses are opened");
    return false;
  }
  if (isHeadless()) {
    trace("Host, open ", url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    trace("Host, cannot open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Window

void Host::setFullScreen(bool on) {
  // The state is stored even without a handler; attachWindow later replaces it with what the
  // window really shows.
  _fullScreen = on;
  if (fullScreenHandler) fullScreenHandler(on);
}

void Host::setKeepAwake(bool on) {
  _keepAwake = on;
  // The wish is remembered in any case, but SDL's screen saver calls need the video subsystem
  // running.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Host::exit(int code) {
  // Recorded before the runtime is asked to quit, so the code is kept even when no runtime is
  // current.
  _exitRequested = true;
  _exitCode = code;
  if (Runtime* rt = Runtime::current()) rt->requestQuit();
}

void Host::attachRuntime(Runtime& runtime) {
  runtime.cursorHandler = [](bool hand) {
    Host& h = Host::instance();
    h._handWanted = hand;
    h.applyCursor();
  };
  // Takes over the present state, since the handler reports only requests made from now on.
  _handWanted = runtime.handCursorShown();
}

void Host::attachWindow(SDL_Window* window, Runtime* runtime) {
  _window = window;
  // Attaching clears an earlier headless setting, even when the window is null; isHeadless then
  // stays true because there is no window. The runtime is connected before that null check, so
  // hand requests are still recorded.
  headless = false;
  if (runtime) attachRuntime(*runtime);
  if (!window) return;
  _fullScreen = (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  // The lambda holds the raw window pointer, so detachWindow must run before the window is
  // destroyed; it clears the handler.
  fullScreenHandler = [window](bool on) {
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      trace("Host, cannot change full screen: ", SDL_GetError());
  };
  applyCursor();
}

void Host::detachWindow(SDL_Window* window) {
  // A window that is not the current one is ignored, so a late detach cannot cut off a newer
  // window.
  if (_window != window) return;
  _window = nullptr;
  fullScreenHandler = nullptr;
}

// ---------------------------------------------------------------------------------
// Cursors

void Host::registerCursor(const std::string& name, const PixelData& pixels, int hotX, int hotY) {
  if (name == "auto" || name == "arrow" || name == "hand") {
    trace("Host, cursor name is the system's own: ", name);
    return;
  }
  // Four bytes per pixel are needed, as SDL later reads the buffer by width and height alone. The
  // cast widens the product to size_t before multiplying, so large sizes do not overflow int.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() < static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    trace("Host, cursor without pixels: ", name);
    return;
  }
  NativeCursor& c = _cursors[name];
  // Registering a name again replaces its picture, so the cursor made from the old one is freed,
  // and applyCursor builds a new one when it is next shown.
  if (c.cursor) {
    if (SDL_GetCursor() == c.cursor) SDL_SetCursor(nullptr);
    SDL_FreeCursor(c.cursor);
    c.cursor = nullptr;
  }
  c.pixels = pixels;
  c.failed = false;
  // The hot spot must lie inside the picture: for a width of 32 it is held to 0 to 31. Clearing
  // failed above gives the new picture a fresh try.
  c.hotX = std::clamp(hotX, 0, pixels.width - 1);
  c.hotY = std::clamp(hotY, 0, pixels.height - 1);
  if (_cursor == name) applyCursor();
}

bool Host::hasCursor(const std::string& name) const {
  return name == "auto" || name == "arrow" || name == "hand" || _cursors.count(name) > 0;
}

void Host::setCursor(const std::string& name) {
  // An unknown name leaves the present cursor as it is, so a cursor has to be registered before it
  // is chosen.
  if (!hasCursor(name)) {
    trace("Host, unknown cursor: ", name);
    return;
  }
  _cursor = name;
  applyCursor();
}

std::string Host::shownCursor() const {
  // The hand wish counts only in "auto"; an explicitly chosen cursor is shown whatever the runtime
  // asks for.
  if (_cursor == "auto") return _handWanted ? "hand" : "arrow";
  return _cursor;
}

void Host::applyCursor() {
  // Without a window or video nothing is created; the choice stays in _cursor and _handWanted
  // until attachWindow calls this again.
  if (isHeadless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  std::string shown = shownCursor();
  SDL_Cursor* target = nullptr;
  if (shown == "hand") {
    if (!_systemHand) _systemHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    target = _systemHand;
  } else if (shown == "arrow") {
    if (!_systemArrow) _systemArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    target = _systemArrow;
  } else if (auto it = _cursors.find(shown); it != _cursors.end()) {
    NativeCursor& c = it->second;
    if (!c.cursor && !c.failed) {
      // The surface borrows the pixel buffer and does not copy it, so the buffer must outlive the
      // surface. The pitch is the bytes in a row: 32 pixels make 128.
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(c.pixels.rgba.data(), c.pixels.width, c.pixels.height, 32,
                                                          c.pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
      if (s) {
        c.cursor = SDL_CreateColorCursor(s, c.hotX, c.hotY);
        SDL_FreeSurface(s);
      }
      if (!c.cursor) {
        // Remembered so that a picture SDL rejects is not tried and traced again at every cursor
        // change.
        c.failed = true;
        trace("Host, cannot make cursor ", shown, ": ", SDL_GetError());
      }
    }
    target = c.cursor;
  }
  // A cursor that could not be made falls back to SDL's default, so the pointer does not keep an
  // unrelated earlier shape.
  if (!target) target = SDL_GetDefaultCursor();
  if (target) SDL_SetCursor(target);
}

void Host::releaseNativeCursors() {
  // SDL is going down: its cursors go with it; the pictures stay for the next start.
  Host& h = instance();
  for (auto& [name, c] : h._cursors) {
    if (c.cursor) SDL_FreeCursor(c.cursor);
    c.cursor = nullptr;
  }
  if (h._systemArrow) SDL_FreeCursor(h._systemArrow);
  if (h._systemHand) SDL_FreeCursor(h._systemHand);
  // Null pointers make applyCursor create the system cursors anew if SDL is started again.
  h._systemArrow = h._systemHand = nullptr;
}

// ---------------------------------------------------------------------------------
// Printing

bool Host::writePng(const PixelData& page, const std::string& path) const {
  if (page.width <= 0 || page.height <= 0 || page.rgba.size() < static_cast<std::size_t>(page.width) * page.height * 4)
    return false;
  // SDL takes a non-const pointer, but saving only reads the pixels; the surface borrows them, and
  // freeing it leaves the page intact.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(page.rgba.data()), page.width, page.height,
                                                      32, page.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::string Host::writePrintFile(const PixelData& page, const std::string& title) {
  fs::path folder = printFolder.empty() ? fs::path(_docDir) / "ebook-prints" : fs::path(printFolder);
  std::error_code ec;
  // An error here is not reported by itself: without the folder the PNG cannot be written, and
  // that failure is traced below.
  fs::create_directories(folder, ec);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string stem = fileStem(title) + "-" + stamp;
  fs::path file = folder / (stem + ".png");
  // The stamp has a resolution of one second, so a second page with the same title in that second
  // gets "-2", the next "-3".
  for (int n = 2; fs::exists(file, ec); ++n) file = folder / (stem + "-" + std::to_string(n) + ".png");
  if (!writePng(page, file.string())) {
    trace("Host, cannot write the page to ", file.string());
    return {};
  }
  return file.string();
}

bool Host::printWithCups(const PixelData& page, const std::string& title) {
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests(&dests);
  // With null names CUPS picks the default destination. The result points into dests, so the list
  // is freed only when dest is no longer needed.
  cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
  if (!dest) {
    cupsFreeDests(count, dests);
    trace("Host, no printer");
    return false;
  }
  char tmpl[] = "/tmp/ebook-print-XXXXXX.png";
  // Fills in the X characters of tmpl and creates the file, giving a name no other process holds.
  // The 4 is the length of ".png", which stays at the end. The descriptor is closed at once
  // because writePng opens the file by name.
  int fd = mkstemps(tmpl, 4);
  if (fd < 0) {
    cupsFreeDests(count, dests);
    trace("Host, cannot make a temporary file for printing");
    return false;
  }
  ::close(fd);
  bool ok = false;
  if (writePng(page, tmpl)) {
    int numOptions = 0;
    cups_option_t* options = nullptr;
    // The destination's own saved options go in first. Adding an option again replaces its value,
    // so the ones set afterwards win.
    for (int i = 0; i < dest->num_options; ++i)
      numOptions = cupsAddOption(dest->options[i].name, dest->options[i].value, numOptions, &options);
    // One page: the picture fitted to the paper.
    numOptions = cupsAddOption("fit-to-page", "true", numOptions, &options);
    // The file is sent before this returns, so it can be deleted below. A job number of 0 means
    // failure.
    int job = cupsPrintFile(dest->name, tmpl, title.empty() ? "page" : title.c_str(), numOptions, options);
    cupsFreeOptions(numOptions, options);
    if (job > 0) {
      trace("Host, printed on ", dest->name, ", job ", job);
      ok = true;
    } else {
      trace("Host, printing failed: ", cupsLastErrorString());
    }
  }
  ::unlink(tmpl);
  cupsFreeDests(count, dests);
  return ok;
}

std::vector<Host::PrintDestination> Host::printDestinations() const {
  std::vector<PrintDestination> out;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& d = dests[i];
    // Instances are saved option sets of the same printer; leaving them out lists each printer
    // under its plain name, which pageArea and printOn look up.
    if (!d.name || d.instance) continue;
    PrintDestination p;
    p.name = d.name;
    const char* info = cupsGetOption("printer-info", d.num_options, d.options);
    p.description = info && *info ? info : d.name;
    p.isDefault = d.is_default != 0;
    out.push_back(std::move(p));
  }
  cupsFreeDests(count, dests);
  // Moves the default to the front and keeps the order of the rest: A, B, C with B as default
  // becomes B, A, C.
  std::stable_partition(out.begin(), out.end(), [](const PrintDestination& d) { return d.isDefault; });
  return out;
}

std::optional<Host::PageArea> Host::pageArea(const std::string& destination) const {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.c_str(), nullptr);
  if (!dest) return std::nullopt;
  std::optional<PageArea> area;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    cups_size_t size{};
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size)) {
      // Sizes come in hundredths of a millimetre.
      const double k = 72.0 / 2540.0;
      PageArea a;
      a.width = (size.width - size.left - size.right) * k;
      a.height = (size.length - size.top - size.bottom) * k;
      a.media = size.media;
      // Margins that leave no room give no area at all, so a caller never gets a zero or negative
      // size.
      if (a.width > 0 && a.height > 0) area = a;
    }
    cupsFreeDestInfo(info);
  }
  // cupsGetNamedDest hands over a single destination, which the caller must free, hence the count
  // of 1.
  cupsFreeDests(1, dest);
  return area;
}

std::optional<int> Host::printOn(const std::string& destination, const PixelData& page, const std::string& title, int copies) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.c_str(), nullptr);
  if (!dest) {
    trace("Host, no printer named ", destination);
    return std::nullopt;
  }
  char tmpl[] = "/tmp/ebook-print-XXXXXX.png";
  int fd = mkstemps(tmpl, 4);
  if (fd < 0) {
    cupsFreeDests(1, dest);
    trace("Host, cannot make a temporary file for printing");
    return std::nullopt;
  }
  ::close(fd);
  std::optional<int> job;
  if (writePng(page, tmpl)) {
    int numOptions = 0;
    cups_option_t* options = nullptr;
    for (int i = 0; i < dest->num_options; ++i)
      numOptions = cupsAddOption(dest->options[i].name, dest->options[i].value, numOptions, &options);
    // Copies are held to 1 to 99, so 0 prints one and 150 prints 99. Set after the printer's own
    // options, this overrides a saved copy count.
    numOptions = cupsAddOption("copies", std::to_string(std::clamp(copies, 1, 99)).c_str(), numOptions, &options);
    // The picture has the printable area's proportions: fitted, it fills the page.
    numOptions = cupsAddOption("print-scaling", "fit", numOptions, &options);
    numOptions = cupsAddOption("fit-to-page", "true", numOptions, &options);
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, tmpl, title.empty() ? "page" : title.c_str(), numOptions,
                                  options);
    cupsFreeOptions(numOptions, options);
    if (id > 0) {
      trace("Host, printed on ", dest->name, ", job ", id, ", ", copies, " copies");
      job = id;
    } else {
      trace("Host, printing failed: ", cupsLastErrorString());
    }
  } else {
    trace("Host, cannot write the page to print");
  }
  ::unlink(tmpl);
  cupsFreeDests(1, dest);
  return job;
}

bool Host::printPage(const PixelData& page, const std::string& title) {
  // Checked before either route, so an empty or short page is not sent to a printer and leaves no
  // file behind.
  if (page.width <= 0 || page.height <= 0 || page.rgba.size() < static_cast<std::size_t>(page.width) * page.height * 4) {
    trace("Host, nothing to print: ", title);
    return false;
  }
  // A failed print job falls through to the PNG as well, so the page is not lost. _lastPrintFile
  // changes only when a file was really written.
  if (!isHeadless() && printWithCups(page, title)) return true;
  std::string file = writePrintFile(page, title);
  if (file.empty()) return false;
  _lastPrintFile = file;
  trace("Host, page written to ", file);
  return true;
}

}  // namespace engine
