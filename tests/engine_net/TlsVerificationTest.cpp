// An https server with a self-signed certificate (openssl's test server) must be
// refused; only switching verification off reaches it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/net/HttpRequest.hpp"
#include "support/HeadlessApp.hpp"

extern char** environ;

namespace {

const char* kOpenssl = "/usr/bin/openssl";

// Starts args[0] with its output and errors sent to /dev/null. Without background it waits and
// gives the exit code, or -1 when the program could not start or was ended by a signal. With
// background it gives 0 as soon as the program has started, and the caller must stop and reap the
// pid.
int run(const std::vector<std::string>& args, pid_t* background = nullptr) {
  std::vector<char*> argv;
  // posix_spawn wants a null-terminated array of char pointers; these point into args, which
  // outlives the call.
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  if (background) {
    *background = pid;
    return 0;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binding to port 0 makes the system choose a port, which getsockname then reads back. The socket
// is closed again so that the server can take the number.
int freePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  close(s);
  return ntohs(a.sin_port);
}

bool accepts(int port) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

// Empty when no answer came in 8 seconds; the request's own timeout of 5 seconds comes first, so a
// silent server gives an error instead.
std::optional<engine::HttpResponse> fetch(testing_support::HeadlessApp& app, const std::string& url, bool verify) {
  std::optional<engine::HttpResponse> got;
  engine::HttpRequest::Options o;
  o.verifyTls = verify;
  o.timeoutMs = 5000;
  auto r = engine::HttpRequest::get(url, [&](const engine::HttpResponse& resp) { got = resp; }, o);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!got && std::chrono::steady_clock::now() < until) {
    app.frame(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return got;
}

TEST(TlsVerification, SelfSignedCertificateIsRefused) {
  if (access(kOpenssl, X_OK) != 0) GTEST_SKIP() << "no openssl program";
  auto dir = std::filesystem::path(testing_support::HeadlessApp::outputDir()) / "tls";
  std::filesystem::create_directories(dir);
  std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
  // -nodes leaves the key without a passphrase, which the server would otherwise ask for at its
  // start.
  ASSERT_EQ(run({kOpenssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-subj",
                 "/CN=127.0.0.1", "-days", "1"}),
            0);
  int port = freePort();
  pid_t server = 0;
  ASSERT_EQ(run({kOpenssl, "s_server", "-quiet", "-accept", std::to_string(port), "-cert", cert, "-key", key, "-www"}, &server),
            0);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!accepts(port) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));

  testing_support::HeadlessApp app;
  std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
  auto verified = fetch(app, url, true);
  auto unverified = fetch(app, url, false);
  // Stopped and reaped before the checks, because a failing ASSERT leaves the test at once and
  // would leave the server running.
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);

  ASSERT_TRUE(verified.has_value());
  // The error must name the certificate, so a server that was simply not up does not pass for a
  // refusal. The second fetch, with verification off, shows that the same server does answer.
  EXPECT_NE(verified->error.find("certificate"), std::string::npos) << verified->error;
  EXPECT_FALSE(verified->ok());
  EXPECT_TRUE(verified->body.empty());
  ASSERT_TRUE(unverified.has_value());
  EXPECT_EQ(unverified->status, 200) << unverified->error;
}

}  // namespace
