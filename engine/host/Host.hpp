#pragma once
// What the program needs of the machine it runs on: its folders, its descriptor, the
// invoke arguments, full screen, keep-awake, exit, starting programs, opening
// addresses, native cursors and printing.
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"

struct SDL_Window;
struct SDL_Cursor;

namespace engine {

class Runtime;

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
  // application.xml of the application folder, read on first use (elements in or out
  // of a namespace). A missing or unreadable file gives empty fields and a trace.
  const ApplicationDescriptor& descriptor();
  // Name of the operating system ("Linux", "Windows", "Mac OS").
  std::string osName() const;
  // The three-letter code of the system: "WIN", "MAC", "LIN", "IOS", else "N/A".
  std::string systemCode() const;
  // Version text of the runtime, beginning with a platform code ("LNX 1.0").
  std::string runtimeVersion() const;

  // The XDG documents folder: $XDG_DOCUMENTS_DIR, else XDG_DOCUMENTS_DIR of
  // user-dirs.dirs in the XDG config folder (with $HOME expanded), else ~/Documents.
  static std::string defaultDocumentsDirectory();

  bool fileExists(const std::string& path) const;
  // Starts a program with an argument list, never through a shell: each argument
  // reaches the program as it is. Ended programs are reaped in the frame loop.
  bool startProgram(const std::string& path, const std::vector<std::string>& args);
  // Started programs that have not been seen to end yet; reapPrograms() collects the
  // ended ones (the frame loop does it on its own).
  std::size_t runningPrograms() const { return _children.size(); }
  void reapPrograms();
  // http and https only; anything else is refused with a trace. Headless: trace only.
  bool openUrl(const std::string& url);

  void setFullScreen(bool on);
  bool fullScreen() const { return _fullScreen; }
  void setKeepAwake(bool on);
  bool keepAwake() const { return _keepAwake; }
  // Ends the program (the frame loop stops after this frame).
  void exit(int code = 0);
  bool exitRequested() const { return _exitRequested; }
  int exitCode() const { return _exitCode; }

  // Native mouse cursors made from bitmaps, by name; "auto", "arrow" and "hand" are
  // the system's own. "auto" is the arrow, or the hand over objects that ask for it.
  void registerCursor(const std::string& name, const PixelData& pixels, int hotX, int hotY);
  void setCursor(const std::string& name);
  const std::string& cursor() const { return _cursor; }
  bool hasCursor(const std::string& name) const;
  // What the pointer shows now: "arrow", "hand" or a registered name.
  std::string shownCursor() const;

  // Prints one page; with no printer (or headless) writes it as PNG to the print
  // folder and traces where. Returns whether the page went somewhere.
  bool printPage(const PixelData& page, const std::string& title);

  // The system's print destinations (CUPS), the default one first.
  struct PrintDestination {
    std::string name;
    std::string description;  // what the system calls it, or its name
    bool isDefault = false;
  };
  std::vector<PrintDestination> printDestinations() const;
  // The printable area of a destination's default paper, in points (1/72 inch).
  struct PageArea {
    double width = 0, height = 0;
    std::string media;  // the paper's name, as "na_letter_8.5x11in"
  };
  std::optional<PageArea> pageArea(const std::string& destination) const;
  // Sends one page to a destination: the picture fills the printable area (the
  // caller gives it that area's proportions). The job number, or none with a trace.
  std::optional<int> printOn(const std::string& destination, const PixelData& page, const std::string& title,
                             int copies);
  // Whether printing goes through the system's printers: in a window, or headless
  // when asked (tests against a print server of their own).
  bool printersWhenHeadless = false;
  bool usesPrinters() const { return !isHeadless() || printersWhenHeadless; }
  std::string printFolder;  // default: documents folder / "ebook-prints"
  // The PNG that the last page without a printer went to.
  const std::string& lastPrintFile() const { return _lastPrintFile; }

  // Backends install these.
  std::function<void(bool)> fullScreenHandler;
  bool headless = false;
  // Headless when told so or when no window is attached.
  bool isHeadless() const { return headless || !_window; }
  // The runtime's hand-cursor requests go to the native cursor.
  void attachRuntime(Runtime& runtime);
  // The window backend: full screen, cursors and the browser work on this window.
  void attachWindow(SDL_Window* window, Runtime* runtime);
  void detachWindow(SDL_Window* window);
  SDL_Window* window() const { return _window; }

 private:
  Host();
  struct NativeCursor {
    PixelData pixels;
    int hotX = 0, hotY = 0;
    SDL_Cursor* cursor = nullptr;  // made when first shown in a window
    bool failed = false;
  };
  void applyCursor();
  static void releaseNativeCursors();
  bool writePng(const PixelData& page, const std::string& path) const;
  bool printWithCups(const PixelData& page, const std::string& title);
  std::string writePrintFile(const PixelData& page, const std::string& title);

  std::string _appDir;
  std::string _docDir;
  std::vector<std::string> _args;
  ApplicationDescriptor _descriptor;
  bool _fullScreen = false;
  bool _keepAwake = false;
  bool _exitRequested = false;
  int _exitCode = 0;
  std::string _cursor = "auto";
  bool _handWanted = false;
  std::map<std::string, NativeCursor> _cursors;
  SDL_Cursor* _systemArrow = nullptr;
  SDL_Cursor* _systemHand = nullptr;
  SDL_Window* _window = nullptr;
  std::vector<pid_t> _children;
  std::string _lastPrintFile;
};

}  // namespace engine
