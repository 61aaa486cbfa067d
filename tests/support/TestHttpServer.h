// A real HTTP server on 127.0.0.1 (ephemeral port) that answers as the backend would, for
// tests that cross the network. Script answers per path (a queue, then the path's fallback,
// then 404), read back what each path received.
//
//   TestSupport::TestHttpServer server;
//   server.Enqueue("profile/info", TestSupport::ScriptedAnswer::Status(503));
//   server.Enqueue("profile/info", TestSupport::ScriptedAnswer::Ok(R"({"name":"x"})"));
//   client = MakeClient(server.BaseUrl());   // "http://127.0.0.1:<port>/"
//   ... server.RequestCount("profile/info"), server.Requests("profile/info")[0].body
//
// Paths are given without the leading "/" (as the API clients write them); the query string
// is not part of the path. Handlers run on the server's own threads; every accessor is
// thread-safe. By default a connection carries one request; Options{.keepAlive = true} keeps
// connections open for more (ConnectionCount() shows reuse), and a certificate and key make
// it an HTTPS server.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace TestSupport {

struct ScriptedAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  double delaySeconds = 0;            // wait (real time, on the server thread) before answering
  bool dropConnection = false;        // close the connection without sending anything
  std::optional<size_t> truncateAt;   // declare the whole body's length, send only this many bytes, close
  size_t pieces = 1;                  // the body sent in this many parts (its length declared)...
  double secondsBetweenPieces = 0;    // ...with this pause before each part after the first

  static ScriptedAnswer Status(int status, std::string body = "");
  // A 200 answer carrying the given text.
  static ScriptedAnswer Body(std::string body);
  // The backend's success envelope {"success":true,"result":<resultJson>}.
  static ScriptedAnswer Ok(const std::string& resultJson = "null");
  // The backend's failure envelope {"success":false,"error":{"code":..,"text":..}} (status 200).
  static ScriptedAnswer Fail(const std::string& code, const std::string& text);
  static ScriptedAnswer Drop();
  static ScriptedAnswer Truncated(std::string body, size_t sentBytes);
  // A 200 answer whose body comes in `pieces` parts, `secondsBetween` apart.
  static ScriptedAnswer Trickle(std::string body, size_t pieces, double secondsBetween);
  // A redirect answer to `location`.
  static ScriptedAnswer Redirect(int status, std::string location);
};

struct RecordedRequest {
  std::string method;
  std::string path;   // without the leading "/"
  std::string query;  // the raw query text after "?", empty when none
  std::string target; // path and query as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int remotePort = 0;  // the client's end of the connection it came on

  // The first header of that name (case-insensitive), or nullopt.
  std::optional<std::string> Header(const std::string& name) const;
};

class TestHttpServer {
 public:
  struct Options {
    bool keepAlive = false;  // connections stay open for further requests
    std::string tlsCertificateFile;  // PEM; with the key: HTTPS
    std::string tlsKeyFile;
  };

  TestHttpServer();
  explicit TestHttpServer(Options options);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int Port() const { return _port; }
  // "http://127.0.0.1:<port>/" ("https://..." with TLS)
  std::string BaseUrl() const;

  // Adds an answer to the path's queue; each request takes the next one.
  void Enqueue(const std::string& path, ScriptedAnswer answer);
  // The answer used once the path's queue is empty (default: 404 with an empty body).
  void SetFallback(const std::string& path, ScriptedAnswer answer);

  std::vector<RecordedRequest> Requests(const std::string& path) const;
  size_t RequestCount(const std::string& path) const;
  size_t TotalRequestCount() const;
  // Distinct client connections that requests came on.
  size_t ConnectionCount() const;

 private:
  ScriptedAnswer NextAnswer(const std::string& path);
  void Record(RecordedRequest request);

  Options _options;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;

  mutable std::mutex _mutex;
  std::map<std::string, std::vector<ScriptedAnswer>> _queues;
  std::map<std::string, ScriptedAnswer> _fallbacks;
  std::map<std::string, std::vector<RecordedRequest>> _requests;
  size_t _total = 0;
  std::set<int> _remotePorts;
};

}  // namespace TestSupport
