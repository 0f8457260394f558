#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: one thread, an ephemeral
// port, a few fixed paths, and any path a test gives an answer of its own (route()).
// With TLS it speaks HTTPS with a certificate for 127.0.0.1 and localhost, issued by a
// test authority made once per test program; caFile() is that authority's certificate,
// for the client to trust (nothing turns the client's checks off).
//   /ok          200 "hello"
//   /missing     404 "not here"
//   /hang        accepts and never answers
//   /big         200 with a declared length of 200000 bytes
//   /stream      200 with 200000 bytes and no declared length
//   /redirect    302 to /ok
//   /loop        302 to itself
//   anything else 200 "hello"
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestHttpServer {
 public:
  struct Connection;
  explicit TestHttpServer(bool tls = false);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  bool start();
  // Closes the listening socket and every open connection; the port then refuses.
  void stop();
  int port() const { return _port; }
  bool tls() const { return _tls; }
  // "http://127.0.0.1:port/path", or https with TLS.
  std::string url(const std::string& path) const;
  // The PEM file of the test authority that issued the TLS server's certificate.
  static const std::string& caFile();
  // A PEM file of another authority, which issued nothing this server shows.
  static const std::string& strangerCaFile();
  int requestCount() const { return _requests.load(); }
  // Answers the path (without its query) with this status and body from now on,
  // delayMs after the request came (the server answers nothing else meanwhile); for a
  // 3xx status the body is the address it sends the client to.
  void route(const std::string& path, int status, const std::string& body,
             const std::string& contentType = "application/xml", int delayMs = 0);
  // The paths asked for so far, in order.
  std::vector<std::string> requestedPaths() const;
  // How often a path was asked for.
  int requestsFor(const std::string& path) const;

 private:
  void run();
  void answer(int fd);
  bool _tls = false;
  void* _context = nullptr;  // SSL_CTX*
  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _requests{0};
  std::vector<std::pair<int, void*>> _held;  // connections of /hang (socket, SSL*), owned by the server thread
  struct Route {
    int status;
    std::string body;
    std::string contentType;
    int delayMs = 0;
  };
  mutable std::mutex _mutex;  // guards the routes and the paths asked for
  std::map<std::string, Route> _routes;
  std::vector<std::string> _paths;
  std::thread _thread;
};

}  // namespace testing_support
