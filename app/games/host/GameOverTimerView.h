// Carries a game's length in the scene: a game whose entry point has one plays against
// the clock. It shows nothing itself (the HUD shows the time left).
#pragma once

#include <memory>
#include <optional>

#include "framework/core/BaseComponent.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games {

class GameOverTimerView : public Framework::BaseComponent {
 public:
  using TimeLeft = std::optional<Framework::TimeSpan>;
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TimeLeft>> gameOverTimeLeft;
  };

  // Editor-set: the game length in seconds.
  float durationInSeconds = 0;

  float DurationInSeconds() const { return durationInSeconds; }
  TimeLeft GameOverTimeLeft() const { return _ctx.gameOverTimeLeft ? _ctx.gameOverTimeLeft->Value() : TimeLeft(); }
  void SetCtx(Ctx ctx) { _ctx = std::move(ctx); }

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games
