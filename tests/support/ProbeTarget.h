// Points the connectivity probe (a TCP connect) somewhere for the scope of a test, usually
// at the backend stand-in's port on loopback, and puts the build's target back afterwards.
// Header-only: test_support links only the engine, and this needs the HTTP layer.
//
//   TestSupport::ProbeTarget probe;
//   probe.Loopback(backend->Port());   // or a closed port: every probe fails
#pragma once

#include <array>
#include <cstdint>

#include "framework/http/InternetConnectionCheckerPm.h"

namespace TestSupport {

class ProbeTarget {
 public:
  using Probe = Vornek::Framework::Networking::Utilities::InternetConnectionCheckerPm;

  ProbeTarget() : _address(Probe::PING_ADDRESS), _port(Probe::PING_PORT) {}
  ~ProbeTarget() {
    Probe::PING_ADDRESS = _address;
    Probe::PING_PORT = _port;
  }
  ProbeTarget(const ProbeTarget&) = delete;
  ProbeTarget& operator=(const ProbeTarget&) = delete;

  void Loopback(int port) {
    Probe::PING_ADDRESS = {127, 0, 0, 1};
    Probe::PING_PORT = port;
  }

 private:
  std::array<uint8_t, 4> _address;
  int _port;
};

}  // namespace TestSupport
