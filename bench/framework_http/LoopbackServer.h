// A bare keep-alive HTTP server on 127.0.0.1 for the HTTP benchmarks: "/small" answers two
// bytes, "/big" a body served straight from memory the server already holds (so the
// server adds nothing to the client's heap peak). Counts the client connections it saw.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace HttpBench {

class LoopbackServer {
 public:
  explicit LoopbackServer(size_t bigBodyBytes = 0);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const;
  size_t ConnectionCount() const;
  void ResetConnections();
  const std::string& BigBody() const { return _bigBody; }

 private:
  std::string _bigBody;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
  mutable std::mutex _mutex;
  std::set<int> _remotePorts;
};

}  // namespace HttpBench
