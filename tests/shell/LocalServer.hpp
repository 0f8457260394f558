#pragma once
// A plain-HTTP server on 127.0.0.1 that answers every request with 200, on a thread of
// its own, so that the connection probe has something to reach.
#include <atomic>
#include <thread>

namespace shell_fixture {

class LocalServer {
 public:
  LocalServer();
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  int port() const { return _port; }
  bool ok() const { return _listen >= 0; }
  int answered() const { return _answered.load(); }

 private:
  void run();
  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _answered{0};
  std::thread _thread;
};

}  // namespace shell_fixture
