// Closes an accepted TCP connection from inside a request handler, so the client sees it end
// without an answer. cpp-httplib does not hand a handler its socket: the socket is found by
// its two ports among the process's descriptors (Linux).
#pragma once

namespace Backend {

// True when the connection was found and shut down.
bool ShutDownConnection(int serverPort, int remotePort);

}  // namespace Backend
