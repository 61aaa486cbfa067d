#include "app/games/host/GamePm.h"

#include "engine/Application.h"
#include "engine/Time.h"

namespace Vornek::Quintar::Games {

std::shared_ptr<GamePm> GamePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<GamePm>(new GamePm(std::move(ctx)));
  auto* raw = pm.get();  // the subscriptions are the Pm's own
  if (auto& t = pm->_ctx.gameStarted) pm->AddUnsafe(t->Subscribe([raw] { raw->WatchApplicationPause(); }));
  if (auto& t = pm->_ctx.gameFinished) pm->AddUnsafe(t->Subscribe([raw] { raw->DropApplicationPauseWatch(); }));
  // Delivers the current state at once: a scene with a resume countdown runs one now.
  if (auto& p = pm->_ctx.pauseState) pm->AddUnsafe(p->Subscribe([raw](const bool& paused) { raw->OnPauseState(paused); }));
  return pm;
}

void GamePm::WatchApplicationPause() {
  DropApplicationPauseWatch();
  const auto listener = Engine::Application::OnPause([this](bool paused) {
    if (paused && _ctx.pauseState) _ctx.pauseState->SetValue(true);
  });
  // Removed by this Pm (at the finish or its disposal), so `this` outlives the listener.
  _pauseOnUnfocusSubscribe = ::Rx::Disposable::Create([listener] { Engine::Application::RemoveOnPause(listener); });
}

void GamePm::DropApplicationPauseWatch() {
  if (auto watch = std::exchange(_pauseOnUnfocusSubscribe, nullptr)) watch->Dispose();
}

void GamePm::OnPauseState(bool paused) {
  if (paused) {
    Engine::Time::SetTimeScale(0);
    return;
  }
  if (!_ctx.hasTimerScreen || !_ctx.hasTimerScreen->Value() || !_ctx.showTimerScreen) {
    Engine::Time::SetTimeScale(1);
    return;
  }
  // A pause taken again while the countdown runs must not be undone when it ends.
  std::weak_ptr<::Rx::ReactiveProperty<bool>> pauseState = _ctx.pauseState;
  _ctx.showTimerScreen->Notify([pauseState] {
    auto state = pauseState.lock();
    if (!state || !state->Value()) Engine::Time::SetTimeScale(1);
  });
}

void GamePm::OnDispose() {
  Engine::Time::SetTimeScale(1);
  DropApplicationPauseWatch();
}

}  // namespace Vornek::Quintar::Games
