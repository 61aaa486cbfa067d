/*
 * Two subscriptions made in Create share one queue: the request event appends to it, and the
 * interval's Tick takes from its front.
 */
#include "app/games/host/HapticsQueuePm.h"

#include "rx/Timers.h"

namespace Vornek::Quintar::Games {

std::shared_ptr<HapticsQueuePm> HapticsQueuePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<HapticsQueuePm>(new HapticsQueuePm(std::move(ctx)));
  auto* raw = pm.get();  // both subscriptions are the Pm's own
  if (auto& in = pm->_ctx.callHapticWithQueue)
    pm->AddUnsafe(in->Subscribe([raw](const HapticTypes& type) { raw->_hapticsQueue.push_back(type); }));
  pm->AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Real, Delay)->Subscribe([raw](const uint64_t&) {
    raw->Tick();
  }));
  return pm;
}

void HapticsQueuePm::Tick() {
  if (_hapticsQueue.empty()) return;
  const HapticTypes next = _hapticsQueue.front();
  // The entry leaves the queue before Notify, so a request raised by a handler waits for a later
  // tick.
  _hapticsQueue.pop_front();
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(next);
}

}  // namespace Vornek::Quintar::Games
