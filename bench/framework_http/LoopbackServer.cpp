/*
 * The constructor registers both routes, binds a port and starts a listening thread, then waits
 * until the server reports that it runs, so Url() can be used at once. Request handlers run on
 * pool threads and note each client's remote port in a set, which _mutex guards against
 * ConnectionCount() and ResetConnections(). The destructor stops the server first, since the join
 * would otherwise wait for a listen loop that does not end.
 */
#include "bench/framework_http/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

#include "backend/server/FullBacklog.h"

namespace HttpBench {

LoopbackServer::LoopbackServer(size_t bigBodyBytes)
    : _bigBody(bigBodyBytes, 'b'), _server(std::make_unique<httplib::Server>()) {
  std::signal(SIGPIPE, SIG_IGN);
  _server->set_keep_alive_max_count(1000000);
  _server->set_keep_alive_timeout(1);
  _server->set_tcp_nodelay(true);
  // A thread per open connection: idle kept-alive ones of an earlier run must not starve the next.
  _server->new_task_queue = [] { return new httplib::ThreadPool(256); };
  auto count = [this](const httplib::Request& request) {
    std::lock_guard lock(_mutex);
    // Requests over one kept-alive connection share a remote port and count once: 50 requests over
    // 2 connections leave 2 entries.
    _remotePorts.insert(request.remote_port);
  };
  _server->Get("/small", [count](const httplib::Request& request, httplib::Response& response) {
    count(request);
    response.set_content("ok", "text/plain");
  });
  _server->Get("/big", [this, count](const httplib::Request& request, httplib::Response& response) {
    count(request);
    response.set_content_provider(_bigBody.size(), "application/octet-stream",
                                  [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                    // Writes at most 65,536 bytes per call; the library calls
                                    // again with a higher offset until the body is out, so 150,000
                                    // bytes go as 65,536, 65,536 and 18,928.
                                    return sink.write(_bigBody.data() + offset, std::min<size_t>(length, 1 << 16));
                                  });
  });
  _port = Backend::BindWithFullBacklog(*_server, "127.0.0.1", 0);
  if (_port <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  _server->stop();
  if (_thread.joinable()) _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

size_t LoopbackServer::ConnectionCount() const {
  std::lock_guard lock(_mutex);
  return _remotePorts.size();
}

void LoopbackServer::ResetConnections() {
  std::lock_guard lock(_mutex);
  _remotePorts.clear();
}

}  // namespace HttpBench
