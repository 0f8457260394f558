#include "engine/host/Host.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/io/Xml.hpp"

extern char** environ;

namespace fs = std::filesystem;

namespace engine {

Host& Host::instance() {
  static Host h;
  return h;
}

Host::Host() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  _appDir = ec ? fs::current_path().string() : exe.parent_path().string();
  const char* home = std::getenv("HOME");
  _docDir = home ? (fs::path(home) / "Documents").string() : fs::temp_directory_path().string();
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) _docDir = xdg;
}

void Host::configure(const std::string& appDir, const std::string& docDir, std::vector<std::string> args) {
  if (!appDir.empty()) _appDir = fs::absolute(appDir).lexically_normal().string();
  if (!docDir.empty()) _docDir = fs::absolute(docDir).lexically_normal().string();
  _args = std::move(args);
  _descriptor = {};
}

const ApplicationDescriptor& Host::descriptor() {
  if (_descriptor.loaded) return _descriptor;
  _descriptor.loaded = true;
  auto doc = xml::load((fs::path(_appDir) / "application.xml").string());
  if (!doc) return _descriptor;
  pugi::xml_node root = doc->document_element();
  _descriptor.name = xml::childText(root, "name");
  _descriptor.copyright = xml::childText(root, "copyright");
  _descriptor.id = xml::childText(root, "id");
  _descriptor.versionNumber = xml::childText(root, "versionNumber");
  _descriptor.filename = xml::childText(root, "filename");
  return _descriptor;
}

std::string Host::osName() const { return "Linux"; }
std::string Host::runtimeVersion() const { return "LNX 1.0"; }

bool Host::fileExists(const std::string& path) const {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool Host::startProgram(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> all{path};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    trace("Host, cannot start ", path);
    return false;
  }
  return true;
}

bool Host::openUrl(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    trace("Host, refused to open ", url);
    return false;
  }
  if (headless) {
    trace("Host, open ", url);
    return true;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

void Host::setFullScreen(bool on) {
  _fullScreen = on;
  if (fullScreenHandler) fullScreenHandler(on);
}

void Host::setKeepAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Host::exit(int code) {
  _exitRequested = true;
  _exitCode = code;
  if (Runtime* rt = Runtime::current()) rt->requestQuit();
}

void Host::registerCursor(const std::string&, const PixelData&, int, int) {}
void Host::setCursor(const std::string& name) { _cursor = name; }

bool Host::printPage(const PixelData&, const std::string& title) {
  trace("Host, printing is not available yet: ", title);
  return false;
}

}  // namespace engine
