// The stand-in on the network: a cpp-httplib server that hands POST requests to the router,
// applies the faults on demand first, serves the PayPal checkout pages (GET) and the
// loopback-only admin path "_admin/faults", and logs one line per request. Stop() returns
// promptly: a request held by a delay fault is let go.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backend/core/Logger.h"
#include "backend/router/Router.h"
#include "backend/server/FaultPlan.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Backend {

class HttpServer {
 public:
  HttpServer(Router& router, FaultPlan& faults, Clock clock, Services& services);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds (port 0: an ephemeral port) and serves on a thread of its own; throws
  // std::runtime_error when the address cannot be bound.
  void Start(const std::string& host, int port);
  void Stop();
  int Port() const { return _port; }

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);
  bool ServeAdmin(const std::string& path, const httplib::Request& request, httplib::Response& response);
  void ServeCheckout(const std::string& path, const httplib::Request& request, httplib::Response& response);
  // False when the server stopped during the wait.
  bool Wait(double seconds);

  Router& _router;
  FaultPlan& _faults;
  Clock _clock;
  Services& _services;
  const Logger& _log;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;

  std::mutex _waitMutex;
  std::condition_variable _waitChanged;
  bool _stopping = false;
};

}  // namespace Backend
