// Spaces out a game's haptic requests: each request on callHapticWithQueue joins a queue,
// and a real-time interval of Delay seconds (running while the game is paused too) passes
// at most one a tick, oldest first, on to callHaptic. Built by a game that wants it.
#pragma once

#include <deque>
#include <memory>

#include "app/profile/haptics/HapticTypes.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"

namespace Vornek::Quintar::Games {

class HapticsQueuePm : public Framework::BaseDisposable {
 public:
  using HapticTypes = Haptics::HapticTypes;
  static constexpr double Delay = 0.01;

  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveEvent<HapticTypes>> callHaptic;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<HapticTypes>> callHapticWithQueue;
  };

  static std::shared_ptr<HapticsQueuePm> Create(Ctx ctx);

 private:
  explicit HapticsQueuePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Tick();

  Ctx _ctx;
  std::deque<HapticTypes> _hapticsQueue;
};

}  // namespace Vornek::Quintar::Games
