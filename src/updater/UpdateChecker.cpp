#include "updater/UpdateChecker.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "engine/io/Xml.hpp"
#include "net/ServerSettings.hpp"
#include "updater/OS.hpp"
#include "updater/UpdaterGUI.hpp"

namespace ebook::updater {

namespace {
struct RunState {
  std::string applicationDirectory;
  std::string updater;
  std::string manualURL;
  std::string runningOS;
  engine::TextFieldPtr overlayLog;
};
RunState& run() {
  static RunState state;
  return state;
}
}  // namespace

std::string UpdateChecker::DEFAULT_URL() { return net::ServerSettings::updateFeedAddress(); }

const std::string& UpdateChecker::applicationDirectory() { return run().applicationDirectory; }
const std::string& UpdateChecker::updater() { return run().updater; }
const std::string& UpdateChecker::manualURL() { return run().manualURL; }
const std::string& UpdateChecker::runningOS() { return run().runningOS; }
const engine::TextFieldPtr& UpdateChecker::overlayLog() { return run().overlayLog; }

void UpdateChecker::log(const std::string& text, const std::string& ascending) {
  const auto& field = run().overlayLog;
  if (!field) return;
  field->setText(field->text() + text + ascending);
}

bool UpdateChecker::isAllowedAddress(const std::string& url) {
  if (url.size() > 2048) return false;
  std::string scheme = url.substr(0, 8);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != HTTP_SECURE) return false;
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
  const std::string host = net::ServerSettings::hostOf(url);
  if (host.empty()) return false;
  const auto allowed = net::ServerSettings::updateAllowedHosts();
  return std::find(allowed.begin(), allowed.end(), host) != allowed.end();
}

UpdateChecker::UpdateChecker(const BookID& bookId, std::function<void()> onComplete)
    : _book(bookId), _onComplete(std::move(onComplete)) {}

UpdateChecker::~UpdateChecker() {
  if (_request) _request->cancel();
}

std::shared_ptr<UpdateChecker> UpdateChecker::start(const BookID& bookId, std::function<void()> onComplete,
                                                    const UpdaterGuiParams& guiParams, const std::string& applicationFolder,
                                                    bool traceSwitch, engine::TextFieldPtr overlayLog,
                                                    const std::string& url) {
  std::shared_ptr<UpdateChecker> checker(new UpdateChecker(bookId, std::move(onComplete)));
  checker->_traces = traceSwitch;
  // One check a run: what an earlier one found does not carry over.
  run() = RunState{applicationFolder, "", "", OS::getOS(), std::move(overlayLog)};
  UpdaterGUI::params = guiParams;
  checker->request(url.empty() ? DEFAULT_URL() : url);
  return checker;
}

void UpdateChecker::trace(const std::string& a, const std::string& b) {
  if (!_traces) return;
  engine::trace(a, b);
  log(a + b);
}

void UpdateChecker::request(const std::string& url) {
  // Over https only, whatever the probe got through with: the list decides what is
  // downloaded and started.
  _requestUrl = HTTP_SECURE + url;
  engine::HttpRequest::Options options;
  options.timeoutMs = REQUEST_TIMEOUT_MS;
  options.maxBytes = MAX_LIST_BYTES;
  options.httpsOnly = true;
  options.caFile = net::ServerSettings::testCaFile();
  std::weak_ptr<UpdateChecker> weak = weak_from_this();
  _request = engine::HttpRequest::get(
      _requestUrl,
      [weak](const engine::HttpResponse& r) {
        if (auto me = weak.lock()) me->answered(r);
      },
      options);
}

void UpdateChecker::answered(const engine::HttpResponse& r) {
  trace("UpdateChecker, HTTP status : ", std::to_string(r.status));
  if (!r.ok()) {
    trace("Update xml not found, ", r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error);
    complete();
    return;
  }
  check(r.body);
}

void UpdateChecker::check(const std::string& body) {
  trace(body);
  engine::xml::Document doc = engine::xml::parse(body, "update list");
  if (!doc || !doc->document_element()) {
    trace("Update xml not found, ", "the answer is no XML document");
    complete();
    return;
  }
  _list = BookID::vectorFromXML(*doc);
  std::optional<BookID> entry = hasUpdate(_book);
  if (!entry) {
    trace("UpdateChecker, update entry NOT found.");
    complete();
    return;
  }
  trace("UpdateChecker, updated version found.");
  if (!_book.isNewerVersion(entry->version())) {
    trace("UpdateChecker, same or older version found.");
    complete();
    return;
  }

  RunState& state = run();
  const std::string& os = state.runningOS;
  std::string page;
  if (os == OS::WINDOWS) page = entry->winURL();
  if (os == OS::MACINTOSH) page = entry->macURL();
  if (!page.empty() && isAllowedAddress(page))
    state.manualURL = page;
  else if (!page.empty())
    engine::trace("UpdateChecker, the download page is not an https address of an allowed host: ", page);

  const char* relative = os == OS::MACINTOSH ? UPDATER_URL_MAC : os == OS::WINDOWS ? UPDATER_URL_WIN : nullptr;
  if (relative) {
    std::string path = (std::filesystem::path(state.applicationDirectory) / relative).string();
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) state.updater = path;
  }
  if (!entry->autoURL().empty() && !isAllowedAddress(entry->autoURL()))
    engine::trace("UpdateChecker, the automatic address is not an https address of an allowed host: ", entry->autoURL());
  const bool automatic = !state.updater.empty() && isAllowedAddress(entry->autoURL());
  trace("UpdateChecker, newer version was found. ",
        "manualURL=" + state.manualURL + (state.updater.empty() ? ", Updater=null" : ", Updater=" + state.updater));

  _finished = true;
  _gui = UpdaterGUI::create(_book, *entry, _onComplete, !state.manualURL.empty(), automatic);
}

std::optional<BookID> UpdateChecker::hasUpdate(const BookID& book) const { return BookID::existsInVector(book, _list); }

void UpdateChecker::complete() {
  if (_finished) return;
  _finished = true;
  if (auto done = _onComplete) done();
}

void UpdateChecker::unload() {
  if (!_gui) return;
  guarded("UpdateChecker unload", [&] {
    _gui->unload();
  }, [&] {
    if (_traces) engine::trace("UpdateChecker, unload error :", "unknown");
  });
}

}  // namespace ebook::updater
