#include "LocalServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace shell_fixture {

LocalServer::LocalServer() {
  _listen = ::socket(AF_INET, SOCK_STREAM, 0);
  if (_listen < 0) return;
  int one = 1;
  ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0 ||
      ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(_listen);
    _listen = -1;
    return;
  }
  _port = ntohs(addr.sin_port);
  _thread = std::thread([this] { run(); });
}

LocalServer::~LocalServer() {
  _stop = true;
  if (_thread.joinable()) _thread.join();
  if (_listen >= 0) ::close(_listen);
}

void LocalServer::run() {
  while (!_stop) {
    pollfd p{_listen, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(_listen, nullptr, nullptr);
    if (fd < 0) continue;
    // Read what the client sends first (a request, or a TLS greeting), then answer.
    char buf[2048];
    pollfd c{fd, POLLIN, 0};
    if (::poll(&c, 1, 200) > 0) (void)::read(fd, buf, sizeof buf);
    const char* reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    (void)::write(fd, reply, std::strlen(reply));
    ::close(fd);
    ++_answered;
  }
}

}  // namespace shell_fixture
