#pragma once
// HTTP(S) GET without blocking the frame: libcurl's multi interface, stepped by the
// runtime's frame loop; the answer arrives on the main thread.
//
// Only http and https addresses are fetched (redirects too, at most a few); TLS
// certificates and host names are verified; a body larger than the cap ends the request
// with an error. A server's error status (404, 500 ...) is an answer, not an error: it
// comes with an empty `error` and `ok()` false.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
  int status = 0;         // HTTP status, 0 when no answer came
  std::string body;       // empty when the request failed
  std::string error;      // empty on success
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  struct Options {
    long timeoutMs = 10000;                   // the whole request, connection included
    std::size_t maxBytes = 4 * 1024 * 1024;  // a larger body ends the request with an error
    bool verifyTls = true;
    long maxRedirects = 5;
    // Only https, the redirects too: an http address is refused before any transfer.
    bool httpsOnly = false;
    // A file of trusted CA certificates instead of the system's (tests point it at their
    // own authority; the checks stay on).
    std::string caFile;
  };
  using Done = std::function<void(const HttpResponse&)>;

  // Starts the request; `done` runs once, in a later frame (never inside get()). Keep
  // the returned pointer: dropping it (or cancel()) abandons the request without
  // calling back. Needs a current runtime to be stepped.
  static std::shared_ptr<HttpRequest> get(const std::string& url, Done done, Options options);
  static std::shared_ptr<HttpRequest> get(const std::string& url, Done done) { return get(url, std::move(done), Options{}); }
  ~HttpRequest();
  void cancel();
  bool finished() const { return _finished; }
  const std::string& url() const { return _url; }

  // Requests in flight in the whole program (tests, diagnostics).
  static std::size_t activeCount();

 private:
  HttpRequest() = default;
  friend struct HttpDriver;
  void release();
  void complete(HttpResponse response);
  std::string _url;
  Done _done;
  Options _options;
  bool _finished = false;
  void* _easy = nullptr;  // CURL*
  std::string _body;
  bool _tooLarge = false;
  std::string _earlyError;  // refused before any transfer; reported on the next frame
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
