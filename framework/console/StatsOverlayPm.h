// StatsOverlayPm: hides the frame-rate statistics overlay at start (its manager object is
// found in the scene, active or not). It listens to the console commands and does nothing
// with them.
#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"

namespace Vornek::Framework::StatsOverlay {

class StatsOverlayPm final : public BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<std::string>> onConsoleCommand;
  };

  static std::shared_ptr<StatsOverlayPm> Create(Ctx ctx);

 private:
  explicit StatsOverlayPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  static void ShowStatsOverlay(bool show);

  Ctx _ctx;
};

}  // namespace Vornek::Framework::StatsOverlay
