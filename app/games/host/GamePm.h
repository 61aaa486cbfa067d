// The host's pause rules: a pause stops the engine's game time (time scale 0); the end of a
// pause starts it again, through the scene's 3-second resume countdown when it has one.
// While a game is in play (between its start and finish triggers) the app going to the
// background pauses it. Disposing it leaves the engine running at time scale 1.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games {

class GamePm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStarted;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameFinished;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> hasTimerScreen;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> showTimerScreen;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> pauseState;
  };

  static std::shared_ptr<GamePm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit GamePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void WatchApplicationPause();
  void DropApplicationPauseWatch();
  void OnPauseState(bool paused);

  Ctx _ctx;
  ::Rx::DisposablePtr _pauseOnUnfocusSubscribe;
};

}  // namespace Vornek::Quintar::Games
