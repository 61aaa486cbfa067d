// The score and what pauses cost: points are added as the game reports them; each pause
// takes a free pause while there are any, else the penalty (the score stops at zero).
// Pauses before the start cost the same; only the end of the game stops the counting.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games {

class ScoringPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<uint16_t>> freePausesLeft;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> scorePenalty;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> gamePause;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameFinished;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> score;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<uint32_t>> addScoreEvent;
  };

  static std::shared_ptr<ScoringPm> Create(Ctx ctx);

 protected:
  void OnDispose() override { DropPauseHandler(); }

 private:
  explicit ScoringPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void OnPause(bool paused);
  void DropPauseHandler();

  Ctx _ctx;
  ::Rx::DisposablePtr _gamePauseHandler;
};

}  // namespace Vornek::Quintar::Games
