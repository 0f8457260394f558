#include "support/TestHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace testing_support {
namespace {

void sendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client went away (as it does when it caps a body)
    sent += static_cast<std::size_t>(n);
  }
}

std::string response(int status, const std::string& reason, const std::string& body, const std::string& extra = "",
                     bool declareLength = true) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n" + extra;
  if (declareLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

}  // namespace

TestHttpServer::TestHttpServer() = default;

TestHttpServer::~TestHttpServer() { stop(); }

bool TestHttpServer::start() {
  _listen = ::socket(AF_INET, SOCK_STREAM, 0);
  if (_listen < 0) return false;
  int yes = 1;
  ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0) {
    ::close(_listen);
    _listen = -1;
    return false;
  }
  socklen_t len = sizeof addr;
  ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
  _port = ntohs(addr.sin_port);
  _stop = false;
  _thread = std::thread([this] { run(); });
  return true;
}

void TestHttpServer::stop() {
  if (!_thread.joinable()) return;
  _stop = true;
  _thread.join();
}

void TestHttpServer::route(const std::string& path, int status, const std::string& body, const std::string& contentType,
                           int delayMs) {
  std::lock_guard<std::mutex> lock(_mutex);
  _routes[path] = Route{status, body, contentType, delayMs};
}

std::vector<std::string> TestHttpServer::requestedPaths() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _paths;
}

int TestHttpServer::requestsFor(const std::string& path) const {
  std::lock_guard<std::mutex> lock(_mutex);
  int n = 0;
  for (const auto& p : _paths)
    if (p == path) ++n;
  return n;
}

std::string TestHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void TestHttpServer::run() {
  while (!_stop) {
    pollfd p{_listen, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(_listen, nullptr, nullptr);
    if (fd < 0) continue;
    answer(fd);
  }
  for (int fd : _held) ::close(fd);
  _held.clear();
  ::close(_listen);
  _listen = -1;
}

void TestHttpServer::answer(int fd) {
  std::string request;
  char buf[2048];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<std::size_t>(n));
  }
  ++_requests;
  std::string path = "/";
  auto sp = request.find(' ');
  if (sp != std::string::npos) {
    auto end = request.find(' ', sp + 1);
    path = request.substr(sp + 1, end == std::string::npos ? std::string::npos : end - sp - 1);
  }
  const std::string bare = path.substr(0, path.find('?'));
  bool routed = false;
  Route answer{};
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _paths.push_back(bare);
    auto r = _routes.find(bare);
    if (r != _routes.end()) {
      routed = true;
      answer = r->second;
    }
  }
  // Sent outside the lock: a slow reader must not hold up the test's own queries.
  if (routed) {
    if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    sendAll(fd, response(answer.status, answer.status < 400 ? "OK" : "Error", answer.body,
                         "Content-Type: " + answer.contentType + "\r\n"));
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
    return;
  }
  if (path == "/hang") {
    _held.push_back(fd);
    return;
  }
  if (path == "/missing")
    sendAll(fd, response(404, "Not Found", "not here"));
  else if (path == "/big")
    sendAll(fd, response(200, "OK", std::string(200000, 'x')));
  else if (path == "/stream")
    sendAll(fd, response(200, "OK", std::string(200000, 'y'), "", false));
  else if (path == "/redirect")
    sendAll(fd, response(302, "Found", "", "Location: /ok\r\n"));
  else if (path == "/loop")
    sendAll(fd, response(302, "Found", "", "Location: /loop\r\n"));
  else
    sendAll(fd, response(200, "OK", "hello"));
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

}  // namespace testing_support
