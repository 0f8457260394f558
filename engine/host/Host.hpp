#pragma once
// What the program needs of the machine it runs on: its folders, its descriptor, the
// invoke arguments, full screen, keep-awake, exit, starting programs, opening
// addresses, native cursors and printing.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace engine {

struct ApplicationDescriptor {
  std::string name;           // book title
  std::string copyright;      // publisher title
  std::string id;
  std::string versionNumber;
  std::string filename;
  bool loaded = false;
};

class Host {
 public:
  static Host& instance();

  // Set once at start from the command line (an empty folder keeps the default).
  void configure(const std::string& applicationDirectory, const std::string& documentsDirectory,
                 std::vector<std::string> invokeArguments);
  // The application folder (default: beside the program).
  const std::string& applicationDirectory() const { return _appDir; }
  // The user's documents folder (XDG documents folder unless overridden).
  const std::string& documentsDirectory() const { return _docDir; }
  const std::vector<std::string>& invokeArguments() const { return _args; }
  // application.xml of the application folder, read on first use.
  const ApplicationDescriptor& descriptor();
  // Name of the operating system ("Linux", "Windows", "Mac OS").
  std::string osName() const;
  // Version text of the runtime, beginning with a platform code ("LNX 1.0").
  std::string runtimeVersion() const;

  bool fileExists(const std::string& path) const;
  // Starts a program with an argument list, never through a shell.
  bool startProgram(const std::string& path, const std::vector<std::string>& args);
  // http and https only; anything else is refused with a trace.
  bool openUrl(const std::string& url);

  void setFullScreen(bool on);
  bool fullScreen() const { return _fullScreen; }
  void setKeepAwake(bool on);
  // Ends the program (the frame loop stops after this frame).
  void exit(int code = 0);
  bool exitRequested() const { return _exitRequested; }
  int exitCode() const { return _exitCode; }

  // Native mouse cursors made from bitmaps, by name; "auto", "arrow" and "hand" are
  // the system's own.
  void registerCursor(const std::string& name, const PixelData& pixels, int hotX, int hotY);
  void setCursor(const std::string& name);
  const std::string& cursor() const { return _cursor; }

  // Prints one page; with no printer (or headless) writes it as PNG to the print
  // folder and traces where. Returns whether the page went somewhere.
  bool printPage(const PixelData& page, const std::string& title);
  std::string printFolder;  // default: documents folder / "ebook-prints"

  // Backends install these.
  std::function<void(bool)> fullScreenHandler;
  bool headless = false;

 private:
  Host();
  std::string _appDir;
  std::string _docDir;
  std::vector<std::string> _args;
  ApplicationDescriptor _descriptor;
  bool _fullScreen = false;
  bool _exitRequested = false;
  int _exitCode = 0;
  std::string _cursor = "auto";
};

}  // namespace engine
