/*
 * Drives one non-blocking connect from timer callbacks. Start opens the socket, Schedule books a
 * turn, and Poll either books another or ends in Finish, which reports the outcome. Errors found
 * in Start take the same route through FinishLater, so the callback does not run before Start has
 * returned. The timer holds only a weak reference: the caller must keep the returned pointer until
 * the answer comes.
 */
#include "framework/http/TcpConnectProbe.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <utility>

namespace Vornek::Framework::Networking {

std::shared_ptr<TcpConnectProbe> TcpConnectProbe::Start(std::array<uint8_t, 4> address, int port, Done done) {
  std::shared_ptr<TcpConnectProbe> probe(new TcpConnectProbe(std::move(done)));
  probe->_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (probe->_socket < 0) {
    probe->FinishLater(std::make_exception_ptr(std::system_error(errno, std::system_category(), "socket")));
    return probe;
  }
  sockaddr_in endpoint{};
  endpoint.sin_family = AF_INET;
  endpoint.sin_port = htons(static_cast<uint16_t>(port));
  // The bytes are already in network order, so unlike the port they need no swap.
  std::memcpy(&endpoint.sin_addr, address.data(), 4);
  int result = ::connect(probe->_socket, reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint);
  if (result == 0 || errno == EINPROGRESS) {
    probe->Schedule();  // an immediate success is confirmed by the next frame's poll
  } else {
    probe->FinishLater(std::make_exception_ptr(std::system_error(errno, std::system_category(), "connect")));
  }
  return probe;
}

TcpConnectProbe::~TcpConnectProbe() { Cancel(); }

// A timer of 0 and a socket of -1 mean none, so a second call, or the destructor after Finish,
// finds nothing to release.
void TcpConnectProbe::Cancel() {
  _done = nullptr;
  if (_timer) {
    Engine::Timers::Stop(_timer);
    _timer = 0;
  }
  if (_socket >= 0) {
    ::close(_socket);
    _socket = -1;
  }
}

void TcpConnectProbe::Schedule() {
  std::weak_ptr<TcpConnectProbe> weak = weak_from_this();
  // Delay 0: the next frame's timer phase.
  _timer = Engine::Timers::Start(Engine::TimeKind::Real, 0, 0, [weak] {
    if (auto probe = weak.lock()) {
      // Cleared before Poll, which may store a new timer id; clearing afterwards would lose it and
      // Cancel could not stop that timer.
      probe->_timer = 0;
      probe->Poll();
    }
  });
}

void TcpConnectProbe::FinishLater(std::exception_ptr error) {
  if (_socket >= 0) {
    ::close(_socket);
    _socket = -1;
  }
  _immediateError = std::move(error);
  Schedule();
}

void TcpConnectProbe::Poll() {
  // Comes before the socket check, because FinishLater has already closed the socket and the error
  // would otherwise go unreported.
  if (_immediateError) return Finish(std::exchange(_immediateError, nullptr));
  if (_socket < 0) return;
  pollfd entry{_socket, POLLOUT, 0};
  // A zero timeout keeps the frame from blocking; 0 ready means the handshake is still pending.
  int ready = ::poll(&entry, 1, 0);
  if (ready == 0) return Schedule();
  if (ready < 0) {
    if (errno == EINTR) return Schedule();
    return Finish(std::make_exception_ptr(std::system_error(errno, std::system_category(), "poll")));
  }
  // A refused connect also ends the wait, so SO_ERROR decides between success (0) and failure.
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  if (error == 0) return Finish(nullptr);
  Finish(std::make_exception_ptr(std::system_error(error, std::system_category(), "connect")));
}

void TcpConnectProbe::Finish(std::exception_ptr error) {
  // Moved to a local first, so a callback that calls Cancel does not destroy the function while it
  // runs.
  auto done = std::move(_done);
  _done = nullptr;
  if (_socket >= 0) {
    ::close(_socket);
    _socket = -1;
  }
  if (done) done(std::move(error));
}

}  // namespace Vornek::Framework::Networking
