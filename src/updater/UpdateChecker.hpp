#pragma once
// The update check, once per start on desktop systems: fetches the update list over
// https (whatever scheme the connection probe got through with), takes the first entry
// whose id, UUID and ISBN all equal the running book's, and, when that entry names a
// newer version, opens the update dialog with what this system can offer: a manual
// download (the entry's page for Windows or macOS) and an automatic update (the updater
// program beside the application and the entry's automatic address). In every other
// case, a list that cannot be fetched or read included, it calls its completion, once.
//
// The list is outside input: it is fetched with certificate and host checks and no
// redirect away from https, its size is capped, its text parsed by the XML helper, and
// an address from it counts only when it is https on one of the allowed hosts
// (ServerSettings); any other counts as absent.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.hpp"
#include "engine/text/TextField.hpp"
#include "updater/BookID.hpp"
#include "updater/UpdaterGuiParams.hpp"

namespace ebook::updater {

class UpdaterGUI;

class UpdateChecker : public std::enable_shared_from_this<UpdateChecker> {
 public:
  static constexpr const char* VERSION = "1.1";
  static constexpr const char* HTTP_SECURE = "https://";
  static constexpr const char* UPDATER_URL_MAC = "Updater.app/Contents/MacOS/Updater";
  static constexpr const char* UPDATER_URL_WIN = "Updater.app/Contents/Resources/Updater.exe";
  // The list is a few entries; anything larger is not ours.
  static constexpr std::size_t MAX_LIST_BYTES = 64 * 1024;
  static constexpr long REQUEST_TIMEOUT_MS = 10000;

  // The update list's address without its scheme (a setting of the server).
  static std::string DEFAULT_URL();

  // Stores the dialog settings and starts the request at once. Keep the checker while
  // the check runs and its dialog is open: dropping it abandons the request, and an
  // open dialog's buttons then do nothing.
  static std::shared_ptr<UpdateChecker> start(const BookID& bookId, std::function<void()> onComplete,
                                              const UpdaterGuiParams& guiParams, const std::string& applicationFolder,
                                              bool traceSwitch = false, engine::TextFieldPtr overlayLog = nullptr,
                                              const std::string& url = "");
  ~UpdateChecker();

  // The entry of the fetched list for the book, or none.
  std::optional<BookID> hasUpdate(const BookID& book) const;
  // Closes the dialog.
  void unload();
  bool finished() const { return _finished; }
  const std::shared_ptr<UpdaterGUI>& gui() const { return _gui; }
  const std::string& requestUrl() const { return _requestUrl; }

  // Appends a line to the overlay log, if there is one.
  static void log(const std::string& text, const std::string& ascending = "\n");
  // Whether an address from the list may be opened or handed on: https, a host among
  // the allowed ones, no user part, no blanks or control characters.
  static bool isAllowedAddress(const std::string& url);

  // Kept for the rest of the run and read by the dialog's actions.
  static const std::string& applicationDirectory();
  static const std::string& updater();  // "" when none was found
  static const std::string& manualURL();
  static const std::string& runningOS();
  static const engine::TextFieldPtr& overlayLog();

 private:
  UpdateChecker(const BookID& bookId, std::function<void()> onComplete);
  void request(const std::string& url);
  void answered(const engine::HttpResponse& response);
  void check(const std::string& body);
  void complete();
  void trace(const std::string& a, const std::string& b = "");

  BookID _book;
  std::function<void()> _onComplete;
  bool _traces = false;
  bool _finished = false;
  std::string _requestUrl;
  std::vector<BookID> _list;
  engine::HttpRequestPtr _request;
  std::shared_ptr<UpdaterGUI> _gui;
};

}  // namespace ebook::updater
