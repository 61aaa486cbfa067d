// cpp-httplib listens with a backlog of 5: a sixth connection attempt made at the same moment
// loses its SYN and waits a second for the kernel's retry. Binding through here listens
// again with the system's full backlog (Linux takes a second listen() as a new backlog).
#pragma once

#include <httplib.h>
#include <sys/socket.h>

#include <memory>
#include <string>

namespace Backend {

// Binds `server` to host:port (0: any free port) and returns the port, or -1.
inline int BindWithFullBacklog(httplib::Server& server, const std::string& host, int port) {
  auto listening = std::make_shared<int>(-1);
  server.set_socket_options([listening](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    *listening = socket;
  });
  const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound > 0 && *listening >= 0) ::listen(*listening, SOMAXCONN);
  return bound;
}

}  // namespace Backend
