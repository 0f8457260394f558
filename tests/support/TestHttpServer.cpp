/*
 * Serves HTTP or HTTPS on a loopback port from one background thread, so a client under test talks
 * to a real socket. start binds the port and launches run, which accepts connections and hands
 * each to answer; a connection is dealt with before the next is accepted. Routes set by the test
 * take precedence over the built-in paths. The routes and the list of requested paths are shared
 * with the test's thread under one mutex. url needs the port that start finds, and stop joins the
 * thread, which closes the sockets it still holds.
 */
#include "support/TestHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "support/HeadlessApp.hpp"

namespace testing_support {

// One accepted connection, plain or TLS.
struct TestHttpServer::Connection {
  int fd = -1;
  // Null for a plain connection; receive, send and close choose their branch by it.
  SSL* ssl = nullptr;
  // Bytes read, 0 at the end, -1 on an error.
  long receive(char* buffer, std::size_t size) {
    if (ssl) return SSL_read(ssl, buffer, static_cast<int>(size));
    return static_cast<long>(::recv(fd, buffer, size, 0));
  }
  bool send(const char* data, std::size_t size) {
    if (ssl) return SSL_write(ssl, data, static_cast<int>(size)) > 0;
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the test program.
    return ::send(fd, data, size, MSG_NOSIGNAL) > 0;
  }
  void close() {
    if (ssl) {
      // The TLS closing notice has to go out while the socket is still open, so this comes before
      // the descriptor is shut down.
      SSL_shutdown(ssl);
      SSL_free(ssl);
      ssl = nullptr;
    }
    if (fd >= 0) {
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
      // Together with the null ssl this makes a second close do nothing.
      fd = -1;
    }
  }
};

namespace {

// A test authority and a server certificate it issued for 127.0.0.1 and localhost,
// made once per program with fresh P-256 keys.
struct Authority {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  std::string pemFile;
};

// The context names both certificates because some values are computed from them: "hash" from the
// subject's public key and "keyid" from the issuer's key identifier. The public key must therefore
// be set before this is called. X509_add_ext stores a copy, so the extension is freed here.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, certificate, nullptr, nullptr, 0);
  if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value)) {
    X509_add_ext(certificate, ext, -1);
    X509_EXTENSION_free(ext);
  }
}

// Without an issuer the certificate is self-signed and marked as an authority; with one it is a
// server certificate signed by issuerKey. The caller owns the result.
X509* makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
  X509* c = X509_new();
  // The field counts from zero, so 2 means X.509 version 3, which extensions require.
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
  // Starting an hour in the past keeps a small clock difference from making the certificate not
  // yet valid.
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 7 * 24 * 3600);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : c;
  if (!issuer) {
    addExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(c, signer, NID_subject_key_identifier, "hash");
  } else {
    addExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(c, signer, NID_key_usage, "critical,digitalSignature");
    addExtension(c, signer, NID_ext_key_usage, "serverAuth");
    addExtension(c, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(c, signer, NID_authority_key_identifier, "keyid");
  }
  // Signing comes last because the signature covers every field and extension set above.
  X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256());
  return c;
}

Authority makeAuthority(const char* name, long serial) {
  Authority a;
  a.key = EVP_EC_gen("P-256");
  a.certificate = makeCertificate(a.key, name, nullptr, nullptr, serial);
  // The process id keeps test programs running at the same time from overwriting each other's
  // file. Only the certificate is written; the key stays in memory.
  a.pemFile = HeadlessApp::outputDir() + "/" + name + "-" + std::to_string(::getpid()) + ".pem";
  std::filesystem::create_directories(HeadlessApp::outputDir());
  if (FILE* f = std::fopen(a.pemFile.c_str(), "w")) {
    PEM_write_X509(f, a.certificate);
    std::fclose(f);
  }
  return a;
}

const Authority& testAuthority() {
  static const Authority a = makeAuthority("ebook-test-ca", 1);
  return a;
}

// The server's context: its key and the certificate the test authority issued.
SSL_CTX* serverContext() {
  // Built once and shared by all TLS servers of the program. The context takes its own references
  // to the certificate and key, so freeing the local ones leaves it intact.
  static SSL_CTX* context = [] {
    const Authority& ca = testAuthority();
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = makeCertificate(key, "127.0.0.1", ca.certificate, ca.key, 2);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, certificate);
    SSL_CTX_use_PrivateKey(ctx, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return ctx;
  }();
  return context;
}

void sendAll(TestHttpServer::Connection& c, const std::string& data) {
  // In pieces, so that a client that caps the body stops us early.
  std::size_t sent = 0;
  while (sent < data.size()) {
    // A body of 200000 bytes goes out as twelve full pieces and a last one of about 3400 bytes,
    // headers included.
    std::size_t piece = std::min<std::size_t>(16384, data.size() - sent);
    if (!c.send(data.data() + sent, piece)) return;  // the client went away
    sent += piece;
  }
}

// Each line in extra must bring its own line end, since the blank line that closes the headers
// follows directly. Without a declared length the client learns the body's end only from the
// connection closing.
std::string response(int status, const std::string& reason, const std::string& body, const std::string& extra = "",
                     bool declareLength = true) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n" + extra;
  if (declareLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

}  // namespace

TestHttpServer::TestHttpServer(bool tls) : _tls(tls) {
  if (_tls) _context = serverContext();
}

const std::string& TestHttpServer::caFile() { return testAuthority().pemFile; }

// This authority has issued nothing to the server, so a client that trusts only this file refuses
// the handshake.
const std::string& TestHttpServer::strangerCaFile() {
  static const Authority stranger = makeAuthority("ebook-stranger-ca", 3);
  return stranger.pemFile;
}

TestHttpServer::~TestHttpServer() { stop(); }

bool TestHttpServer::start() {
  _listen = ::socket(AF_INET, SOCK_STREAM, 0);
  if (_listen < 0) return false;
  int yes = 1;
  ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so servers running side by side do not collide;
  // getsockname reads the choice back for url.
  addr.sin_port = 0;
  if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0) {
    ::close(_listen);
    _listen = -1;
    return false;
  }
  socklen_t len = sizeof addr;
  ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
  _port = ntohs(addr.sin_port);
  // Cleared before the thread starts, or a server started again after stop would leave its loop at
  // once.
  _stop = false;
  _thread = std::thread([this] { run(); });
  return true;
}

// Does nothing when the server never started or has already stopped, so the destructor can call it
// after an explicit stop. The join waits for a request in progress, including its delay.
void TestHttpServer::stop() {
  if (!_thread.joinable()) return;
  _stop = true;
  _thread.join();
}

// Can be called while the server runs, and replaces an earlier route for the same path. The path
// is given without a query, because lookups cut that off.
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
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

void TestHttpServer::run() {
  while (!_stop) {
    pollfd p{_listen, POLLIN, 0};
    // The 20 ms limit is what lets the loop notice a stop while no client connects.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(_listen, nullptr, nullptr);
    if (fd < 0) continue;
    answer(fd);
  }
  // Connections kept by /hang are released only here, after the loop, so their clients wait until
  // the server stops.
  for (auto& [fd, ssl] : _held) {
    if (ssl) SSL_free(static_cast<SSL*>(ssl));
    ::close(fd);
  }
  _held.clear();
  ::close(_listen);
  _listen = -1;
}

void TestHttpServer::answer(int fd) {
  Connection c;
  c.fd = fd;
  // A client that never speaks must not hold the server.
  timeval wait{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (_tls) {
    c.ssl = SSL_new(static_cast<SSL_CTX*>(_context));
    SSL_set_fd(c.ssl, fd);
    if (SSL_accept(c.ssl) != 1) {
      // A client that does not trust us, or speaks plain HTTP: no request.
      ERR_clear_error();
      // A failed handshake raises the request count but leaves no path in the list.
      ++_requests;
      c.close();
      return;
    }
  }
  std::string request;
  char buf[2048];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    // TLS may already hold decrypted bytes in its own buffer, where polling the socket would not
    // show them, so the poll is skipped while some are pending.
    if (!c.ssl || SSL_pending(c.ssl) == 0) {
      pollfd p{fd, POLLIN, 0};
      // After a second of silence the request is handled with whatever has arrived.
      if (::poll(&p, 1, 1000) <= 0) break;
    }
    long n = c.receive(buf, sizeof buf);
    if (n <= 0) break;
    request.append(buf, static_cast<std::size_t>(n));
  }
  ++_requests;
  // For "GET /ok?x=1 HTTP/1.1" the path becomes /ok?x=1 and the bare path /ok. A request without a
  // space keeps "/".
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
    // Recorded before any delay or sending, so a test can see the request while its answer is
    // still pending.
    _paths.push_back(bare);
    auto r = _routes.find(bare);
    if (r != _routes.end()) {
      routed = true;
      // A copy, so the route can be replaced by the test once the lock is released.
      answer = r->second;
    }
  }
  // Sent outside the lock: a slow reader must not hold up the test's own queries.
  if (routed) {
    // The delay holds the only serving thread, so other clients wait in the listen queue
    // meanwhile.
    if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    std::string extra = "Content-Type: " + answer.contentType + "\r\n";
    // A redirect's body is where it goes.
    if (answer.status >= 300 && answer.status < 400) extra += "Location: " + answer.body + "\r\n";
    sendAll(c, response(answer.status, answer.status < 400 ? "OK" : "Error", answer.body, extra));
    c.close();
    return;
  }
  // The built-in paths are compared with the query included, so /hang?x=1 gets the default answer
  // instead.
  if (path == "/hang") {
    // The descriptor and TLS state pass to the held list. Connection has no destructor, so
    // returning without close leaves the client connected and unanswered.
    _held.emplace_back(fd, c.ssl);
    return;
  }
  if (path == "/missing")
    sendAll(c, response(404, "Not Found", "not here"));
  else if (path == "/big")
    sendAll(c, response(200, "OK", std::string(200000, 'x')));
  else if (path == "/stream")
    sendAll(c, response(200, "OK", std::string(200000, 'y'), "", false));
  else if (path == "/redirect")
    sendAll(c, response(302, "Found", "", "Location: /ok\r\n"));
  else if (path == "/loop")
    sendAll(c, response(302, "Found", "", "Location: /loop\r\n"));
  else
    sendAll(c, response(200, "OK", "hello"));
  c.close();
}

}  // namespace testing_support
