/*
 * Turns scripted answers into what goes over the wire and logs what came in. GET, POST, PUT and
 * DELETE share one handler, which records the request, takes the next scripted answer for its
 * path, waits if told to, and then drops, truncates, trickles or plainly sends it. Test threads
 * and handler threads share the queues, fallbacks and logs under `_mutex`; sleeping and sending
 * happen outside that lock, so a slow answer does not block a test that reads the log. The
 * constructor returns once the server is running, and the destructor stops it before joining its
 * thread.
 */
#include "support/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "backend/server/ConnectionDrop.h"
#include "backend/server/FullBacklog.h"
#include "framework/text/Ascii.h"

namespace TestSupport {

namespace {

// Gives scripts and incoming requests the same map key: "/profile/info" and "profile/info" both
// become "profile/info", and "/" becomes the empty string.
std::string Normalize(const std::string& path) {
  size_t start = 0;
  while (start < path.size() && path[start] == '/') ++start;
  return path.substr(start);
}


std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

ScriptedAnswer ScriptedAnswer::Status(int status, std::string body) {
  ScriptedAnswer answer;
  answer.status = status;
  answer.body = std::move(body);
  return answer;
}

ScriptedAnswer ScriptedAnswer::Body(std::string body) { return Status(200, std::move(body)); }

ScriptedAnswer ScriptedAnswer::Ok(const std::string& resultJson) {
  return Body(R"({"success":true,"result":)" + resultJson + "}");
}

ScriptedAnswer ScriptedAnswer::Fail(const std::string& code, const std::string& text) {
  return Body(R"({"success":false,"error":{"code":)" + JsonQuote(code) + R"(,"text":)" + JsonQuote(text) + "}}");
}

ScriptedAnswer ScriptedAnswer::Drop() {
  ScriptedAnswer answer;
  answer.dropConnection = true;
  return answer;
}

ScriptedAnswer ScriptedAnswer::Truncated(std::string body, size_t sentBytes) {
  ScriptedAnswer answer = Body(std::move(body));
  answer.truncateAt = sentBytes;
  return answer;
}

ScriptedAnswer ScriptedAnswer::Trickle(std::string body, size_t pieces, double secondsBetween) {
  ScriptedAnswer answer = Body(std::move(body));
  // A count of 0 becomes 1, which the handler sends as an ordinary body in one go.
  answer.pieces = std::max<size_t>(pieces, 1);
  answer.secondsBetweenPieces = secondsBetween;
  return answer;
}

ScriptedAnswer ScriptedAnswer::Redirect(int status, std::string location) {
  ScriptedAnswer answer = Status(status, "moved");
  answer.headers.emplace_back("Location", std::move(location));
  return answer;
}

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (Vornek::Framework::Text::EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

TestHttpServer::TestHttpServer() : TestHttpServer(Options{}) {}

TestHttpServer::TestHttpServer(Options options) : _options(std::move(options)) {
  // Writing to a connection the fixture shut down must not kill the test process.
  std::signal(SIGPIPE, SIG_IGN);

  if (_options.tlsCertificateFile.empty()) {
    _server = std::make_unique<httplib::Server>();
  } else {
    auto tls = std::make_unique<httplib::SSLServer>(_options.tlsCertificateFile.c_str(), _options.tlsKeyFile.c_str());
    // A certificate or key that does not load shows up only through is_valid(), so it is checked
    // here, before a thread exists that would need joining.
    if (!tls->is_valid()) throw std::runtime_error("TestHttpServer: cannot load " + _options.tlsCertificateFile);
    _server = std::move(tls);
  }
  // By default one request per connection: a client never reuses a connection that a
  // scripted drop closed. Kept-alive connections are shut down by the destructor, so none
  // delays stop().
  _server->set_keep_alive_max_count(_options.keepAlive ? 100000 : 1);
  _server->set_keep_alive_timeout(_options.keepAlive ? 5 : 1);
  _server->set_tcp_nodelay(true);

  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = Normalize(request.path);
    recorded.target = request.target;
    auto question = request.target.find('?');
    if (question != std::string::npos) recorded.query = request.target.substr(question + 1);
    for (const auto& [key, value] : request.headers) {
      // httplib itself adds these entries to the header map; the client did not send them, so they
      // stay out of the record.
      if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
      recorded.headers.emplace_back(key, value);
    }
    recorded.body = request.body;
    recorded.remotePort = request.remote_port;
    std::string path = recorded.path;
    // Recording comes before the delay and before the answer, so a client that has its answer
    // finds the request already counted, and dropped requests count too. The path is copied first
    // because `recorded` is moved away here.
    Record(std::move(recorded));

    ScriptedAnswer answer = NextAnswer(path);
    if (answer.delaySeconds > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
    }
    // The order of these checks decides when an answer sets several fields: a drop wins over a
    // truncation, and a truncation over pieces. The delay applies to all of them.
    if (answer.dropConnection) {
      Backend::ShutDownConnection(_port, request.remote_port);
      response.status = 500;
      return;
    }
    response.status = answer.status;
    for (const auto& [key, value] : answer.headers) response.set_header(key, value);
    if (answer.truncateAt) {
      auto sent = answer.body.substr(0, std::min(*answer.truncateAt, answer.body.size()));
      // The declared length is that of the whole body: for "abcdef" with truncateAt 2 the client
      // is told 6 bytes and receives "ab".
      response.set_content_provider(answer.body.size(), answer.contentType,
                                    [sent](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(sent.data(), sent.size());
                                      return false;  // ends the connection mid-body
                                    });
      return;
    }
    if (answer.pieces > 1) {
      // The provider runs after this handler has returned and `answer` is gone, so the body is
      // kept alive by the shared pointer the lambda captures.
      auto body = std::make_shared<const std::string>(std::move(answer.body));
      // Rounded up, so that the parts never exceed the number asked for: 10 bytes in 3 pieces
      // gives 4, 4 and 2. A short body may need fewer: 4 bytes in 3 pieces gives 2 and 2.
      const size_t piece = (body->size() + answer.pieces - 1) / answer.pieces;
      const double pause = answer.secondsBetweenPieces;
      response.set_content_provider(body->size(), answer.contentType,
                                    [body, piece, pause](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset > 0) std::this_thread::sleep_for(std::chrono::duration<double>(pause));
                                      return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
                                    });
      return;
    }
    response.set_content(answer.body, answer.contentType);
  };
  _server->Get(".*", handler);
  _server->Post(".*", handler);
  _server->Put(".*", handler);
  _server->Delete(".*", handler);

  // Port 0 lets the system choose a free port. Binding happens before the thread starts, so
  // `_port` is set before a handler reads it.
  _port = Backend::BindWithFullBacklog(*_server, "127.0.0.1", 0);
  if (_port <= 0) throw std::runtime_error("TestHttpServer: cannot bind 127.0.0.1");
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // stop() before the loop runs would leave join() hanging.
  while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
  _server->stop();
  // Idle kept-alive connections would hold the server's threads until their time-out.
  if (_options.keepAlive) {
    // The ports are copied so that the connections are shut down without holding `_mutex`, which a
    // handler still running may need.
    std::set<int> remotePorts;
    {
      std::lock_guard lock(_mutex);
      remotePorts = _remotePorts;
    }
    for (int remotePort : remotePorts) Backend::ShutDownConnection(_port, remotePort);
  }
  // Handlers use the mutex and the maps, which are destroyed before `_thread` is, so the thread
  // has to end here and not in member destruction.
  if (_thread.joinable()) _thread.join();
}

std::string TestHttpServer::BaseUrl() const {
  return (_options.tlsCertificateFile.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(_port) +
         "/";
}

size_t TestHttpServer::ConnectionCount() const {
  std::lock_guard lock(_mutex);
  return _remotePorts.size();
}

void TestHttpServer::Enqueue(const std::string& path, ScriptedAnswer answer) {
  std::lock_guard lock(_mutex);
  _queues[Normalize(path)].push_back(std::move(answer));
}

void TestHttpServer::SetFallback(const std::string& path, ScriptedAnswer answer) {
  std::lock_guard lock(_mutex);
  _fallbacks[Normalize(path)] = std::move(answer);
}

// Returns a copy, because handler threads may append to the stored list as soon as the lock is
// released.
std::vector<RecordedRequest> TestHttpServer::Requests(const std::string& path) const {
  std::lock_guard lock(_mutex);
  auto it = _requests.find(Normalize(path));
  return it == _requests.end() ? std::vector<RecordedRequest>{} : it->second;
}

size_t TestHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(_mutex);
  auto it = _requests.find(Normalize(path));
  return it == _requests.end() ? 0 : it->second.size();
}

size_t TestHttpServer::TotalRequestCount() const {
  std::lock_guard lock(_mutex);
  return _total;
}

// Expects a path that is already normalized. A queued answer is moved out and used once, while a
// fallback is copied and stays for later requests: with 503 queued and a 200 fallback, three
// requests get 503, 200, 200.
ScriptedAnswer TestHttpServer::NextAnswer(const std::string& path) {
  std::lock_guard lock(_mutex);
  auto& queue = _queues[path];
  if (!queue.empty()) {
    ScriptedAnswer answer = std::move(queue.front());
    queue.erase(queue.begin());
    return answer;
  }
  auto fallback = _fallbacks.find(path);
  if (fallback != _fallbacks.end()) return fallback->second;
  return ScriptedAnswer::Status(404);
}

void TestHttpServer::Record(RecordedRequest request) {
  std::lock_guard lock(_mutex);
  ++_total;
  _remotePorts.insert(request.remotePort);
  // The key is read before the request is moved: std::move only casts, and the move itself happens
  // inside push_back, after the map lookup.
  _requests[request.path].push_back(std::move(request));
}

}  // namespace TestSupport
