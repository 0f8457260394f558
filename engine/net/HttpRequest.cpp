/*
 * Runs HTTP GET requests on libcurl's multi interface, stepped by the runtime instead of blocking.
 * get configures an easy handle, attaches it to the shared multi handle and adds a stepper; each
 * step polls all transfers, and poll hands finished ones to complete, which calls the callback. A
 * request refused up front has its error stored and delivered by the stepper along the same path.
 * The count in active must match the attached handles: get raises it and release lowers it.
 */
#include "engine/net/HttpRequest.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/PendingWork.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"

namespace engine {

// One multi handle for the program; every request's stepper drives it, so the
// transfers move on as long as any request is waiting, and a frame never blocks.
struct HttpDriver {
  // Set up on first use. The lambdas registered inside call multi() again, so they must not run
  // until this initialisation has finished.
  static CURLM* multi() {
    static CURLM* m = [] {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      CURLM* made = curl_multi_init();
      // Transfers move on between frames while a headless clock waits for them; their
      // answers are still delivered by the frame.
      PendingWork::addSource([] { return transferring(); },
                             [](int waitMs) {
                               curl_multi_poll(multi(), nullptr, 0, waitMs, nullptr);
                               transferring();
                             });
      return made;
    }();
    return m;
  }
  // Whether any transfer is still on its way (a finished one waits for the frame).
  static bool transferring() {
    // Performing here moves bytes but collects no results; they stay queued in the multi handle
    // until poll reads them.
    if (active() == 0) return false;
    int running = 0;
    curl_multi_perform(multi(), &running);
    return running > 0;
  }
  // Counts attached handles, including those whose transfer has ended but whose answer is not yet
  // delivered.
  static std::size_t& active() {
    static std::size_t n = 0;
    return n;
  }

  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<HttpRequest*>(user);
    std::size_t n = size * count;
    // A body of exactly maxBytes passes. The flag lets poll tell this stop from other write
    // errors, as curl reports the same code for both.
    if (r->_body.size() + n > r->_options.maxBytes) {
      r->_tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    r->_body.append(data, n);
    return n;
  }

  // Serves every attached request, so one request's stepper may complete another's.
  static void poll() {
    CURLM* m = multi();
    int running = 0;
    curl_multi_perform(m, &running);
    // Collect first: a callback may cancel or drop other requests, which removes their
    // handles and invalidates what curl_multi_info_read handed out.
    std::vector<std::pair<std::weak_ptr<HttpRequest>, CURLcode>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      HttpRequest* r = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
      // The result is copied out along with a weak pointer, so nothing from curl's message is
      // needed once callbacks start.
      if (r) done.emplace_back(r->weak_from_this(), msg->data.result);
    }
    for (auto& [weak, code] : done) {
      auto r = weak.lock();
      // An earlier callback in this loop may have destroyed or cancelled this request.
      if (!r || r->_finished || !r->_easy) continue;
      auto* easy = static_cast<CURL*>(r->_easy);
      HttpResponse resp;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      resp.status = static_cast<int>(status);
      // CURLE_OK speaks of the transfer, not the status: a 404 answer arrives here with its body
      // and status 404.
      if (code == CURLE_OK) {
        resp.body = std::move(r->_body);
      } else if (r->_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        resp.error = "response larger than " + std::to_string(r->_options.maxBytes) + " bytes";
      } else if (code == CURLE_OPERATION_TIMEDOUT) {
        resp.error = "timed out";
      } else {
        resp.error = curl_easy_strerror(code);
      }
      r->complete(std::move(resp));
    }
  }
};

namespace {

std::string schemeOf(const std::string& url) {
  auto colon = url.find("://");
  if (colon == std::string::npos) return "";
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

// Taking unsigned char keeps bytes from 0x80 up, as in UTF-8, from counting as negative and so as
// control characters.
bool hasControlCharacters(const std::string& url) {
  return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::get(const std::string& url, Done done, Options options) {
  std::shared_ptr<HttpRequest> r(new HttpRequest());
  r->_url = url;
  r->_done = std::move(done);
  r->_options = options;

  const std::string scheme = schemeOf(url);
  // The condition groups as httpsOnly ? not https : neither http nor https, so a plain http
  // address fails only when httpsOnly is set.
  if (options.httpsOnly ? scheme != "https" : scheme != "http" && scheme != "https") {
    r->_earlyError = options.httpsOnly ? "not an https address" : "not an http or https address";
  } else if (hasControlCharacters(url)) {
    r->_earlyError = "not an http or https address";
  } else if (CURL* easy = curl_easy_init()) {
    r->_easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // A raw pointer suffices, since the destructor detaches the handle before the object goes
    // away.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    const char* protocols = options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects are held to the same schemes, so an httpsOnly request cannot be led on to plain
    // http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
#else
    const long protocols = options.httpsOnly ? CURLPROTO_HTTPS : (CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, protocols);
#endif
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    // Negative values are raised to 0, because curl takes -1 as no limit on redirects.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, std::max(0L, options.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, options.verifyTls ? 1L : 0L);
    // 2 makes curl check that the certificate names the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, options.verifyTls ? 2L : 0L);
    // At least 1 ms, since curl reads a total timeout of 0 as none at all.
    long timeout = std::max(1L, options.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // A declared length over the cap stops before any byte is read; a body without one
    // is cut by the write callback.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpDriver::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ebook/1.0");
    if (curl_multi_add_handle(HttpDriver::multi(), easy) != CURLM_OK) {
      // The handle was never attached or counted, so it is freed here directly; clearing _easy
      // keeps release from lowering the count for it.
      curl_easy_cleanup(easy);
      r->_easy = nullptr;
      r->_earlyError = "cannot start the request";
    } else {
      ++HttpDriver::active();
    }
  } else {
    r->_earlyError = "cannot start the request";
  }

  Runtime* rt = Runtime::current();
  if (!rt) {
    trace("HttpRequest, no runtime to step the request: ", url);
    return r;
  }
  // The stepper's closure holds the request weakly, so it does not itself keep the request alive.
  std::weak_ptr<HttpRequest> w = r;
  // The id is known only after addStepper returns, so the closure shares a slot that is filled in
  // then.
  auto id = std::make_shared<Runtime::StepperId>(0);
  *id = rt->addStepper(
      [w, id](double) {
        auto req = w.lock();
        if (req && !req->_finished) {
          if (Runtime* now = Runtime::current()) now->keepPace();
          if (!req->_earlyError.empty()) {
            HttpResponse resp;
            resp.error = req->_earlyError;
            req->complete(std::move(resp));
          } else {
            HttpDriver::poll();
          }
        }
        // Also reached when the request was cancelled or dropped between steps, so the stepper
        // goes away without calling anything.
        if (!req || req->_finished)
          if (Runtime* now = Runtime::current()) now->removeStepper(*id);
      },
      r);
  return r;
}

// May be called repeatedly: complete, cancel and the destructor all come here, and a null _easy
// makes later calls do nothing. The handle leaves the multi handle before it is freed, as curl
// requires.
void HttpRequest::release() {
  if (!_easy) return;
  auto* easy = static_cast<CURL*>(_easy);
  curl_multi_remove_handle(HttpDriver::multi(), easy);
  curl_easy_cleanup(easy);
  _easy = nullptr;
  --HttpDriver::active();
}

void HttpRequest::complete(HttpResponse response) {
  // The callback may drop the last outside reference to this request.
  auto self = shared_from_this();
  // The state is settled before the callback runs, so a cancel from inside it finds the request
  // finished and its handle gone.
  _finished = true;
  release();
  _body.clear();
  // Moved to a local, so the function being run is not destroyed if the callback calls cancel, and
  // it cannot be called twice.
  auto done = std::move(_done);
  _done = nullptr;
  if (done) done(response);
}

// Dropping the last reference aborts a running transfer without calling the callback.
HttpRequest::~HttpRequest() { release(); }

// The callback is discarded uncalled; _finished makes poll skip a result already collected and
// lets the stepper remove itself.
void HttpRequest::cancel() {
  _finished = true;
  _done = nullptr;
  release();
}

std::size_t HttpRequest::activeCount() { return HttpDriver::active(); }

}  // namespace engine
