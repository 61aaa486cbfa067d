// Answers "can the device reach the internet?": each notification of the check event opens
// a TCP connection to a public DNS resolver (port 53) and calls its callback once, on the
// main thread, with true when the handshake completed. Nothing is sent. Disposing the Pm
// ends the subscription and abandons running probes: their callbacks are never called.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/http/TcpConnectProbe.h"

namespace Vornek::Framework::Networking::Utilities {

class InternetConnectionCheckerPm : public BaseDisposable {
 public:
  using Callback = std::function<void(bool)>;

  struct Ctx {
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<Callback>> checkInternetConnectionEvent;
  };

  // Settings (tests point them at loopback): the resolver's IPv4 address in dotted order
  // and its port.
  static std::array<uint8_t, 4> PING_ADDRESS;
  static int PING_PORT;

  static std::shared_ptr<InternetConnectionCheckerPm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit InternetConnectionCheckerPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void CheckConnection(Callback callback);

  Ctx _ctx;
  std::vector<std::shared_ptr<TcpConnectProbe>> _probes;
};

}  // namespace Vornek::Framework::Networking::Utilities
