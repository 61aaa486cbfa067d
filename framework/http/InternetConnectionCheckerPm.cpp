/*
 * Answers whether the internet can be reached by opening a TCP connection to a fixed address and
 * passing the result to the caller's callback. Create ties the check to an event, and each check
 * starts a probe that stays in _probes until it reports back or the object is disposed.
 */
#include "framework/http/InternetConnectionCheckerPm.h"

#include <algorithm>
#include <string>

#include "framework/core/Debug.h"

namespace Vornek::Framework::Networking::Utilities {

std::array<uint8_t, 4> InternetConnectionCheckerPm::PING_ADDRESS = {8, 8, 8, 8};
int InternetConnectionCheckerPm::PING_PORT = 53;

std::shared_ptr<InternetConnectionCheckerPm> InternetConnectionCheckerPm::Create(Ctx ctx) {
  std::shared_ptr<InternetConnectionCheckerPm> pm(new InternetConnectionCheckerPm(std::move(ctx)));
  if (pm->_ctx.checkInternetConnectionEvent) {
    // Raw this: the subscription is registered with this same object.
    pm->AddUnsafe(pm->_ctx.checkInternetConnectionEvent->Subscribe(
        [self = pm.get()](const Callback& callback) { self->CheckConnection(callback); }));
  }
  return pm;
}

void InternetConnectionCheckerPm::CheckConnection(Callback callback) {
  if (IsDisposed()) return;
  // Copied so that the error text names the address and port this probe used, even if the static
  // values change meanwhile.
  std::array<uint8_t, 4> address = PING_ADDRESS;
  int port = PING_PORT;
  auto weak = WeakSelf(this);
  // Filled once the probe exists; weak, so the probe and its callback hold no cycle.
  auto started = std::make_shared<std::weak_ptr<TcpConnectProbe>>();
  auto probe = TcpConnectProbe::Start(address, port, [weak, started, callback, address, port](std::exception_ptr error) {
    auto self = weak.lock();
    // After disposal the probe's result is dropped and the caller's callback is not run.
    if (!self || self->IsDisposed()) return;
    // The finished probe leaves the list before the callback runs, on success and failure alike.
    std::erase(self->_probes, started->lock());
    if (!error) {
      if (callback) callback(true);
      return;
    }
    std::string dotted = std::to_string(address[0]) + "." + std::to_string(address[1]) + "." +
                         std::to_string(address[2]) + "." + std::to_string(address[3]);
    Debug::LogError("Cannot connect to ping address " + dotted + " on port " + std::to_string(port) +
                    ". Exception : \" " + Debug::ExceptionText(error) + " \"");
    if (callback) callback(false);
  });
  *started = probe;
  _probes.push_back(std::move(probe));
}

void InternetConnectionCheckerPm::OnDispose() {
  // The list is emptied first, so the loop runs over a local copy that a callback set off by
  // Cancel cannot change.
  auto probes = std::move(_probes);
  _probes.clear();
  for (auto& probe : probes) probe->Cancel();
}

}  // namespace Vornek::Framework::Networking::Utilities
