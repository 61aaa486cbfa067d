// One asynchronous TCP connect: a non-blocking socket polled once a frame on the engine's
// real-time timers, so the answer arrives on the main thread without a worker thread.
// Cancel() (or destruction) closes the socket and guarantees the callback is never called.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/Timers.h"

namespace Vornek::Framework::Networking {

class TcpConnectProbe : public std::enable_shared_from_this<TcpConnectProbe> {
 public:
  // error is null when the handshake completed.
  using Done = std::function<void(std::exception_ptr error)>;

  static std::shared_ptr<TcpConnectProbe> Start(std::array<uint8_t, 4> address, int port, Done done);
  ~TcpConnectProbe();
  TcpConnectProbe(const TcpConnectProbe&) = delete;
  TcpConnectProbe& operator=(const TcpConnectProbe&) = delete;

  void Cancel();

 private:
  explicit TcpConnectProbe(Done done) : _done(std::move(done)) {}
  void Poll();
  void Finish(std::exception_ptr error);
  // Failures found at once are still reported on a later frame, like every answer.
  void FinishLater(std::exception_ptr error);
  void Schedule();

  Done _done;
  int _socket = -1;
  Engine::TimerId _timer = 0;
  std::exception_ptr _immediateError;
};

}  // namespace Vornek::Framework::Networking
