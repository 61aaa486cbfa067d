#include "rx/Timers.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Frame.h"
#include "engine/Runtime.h"

namespace Rx::Observable {

namespace {

// The state of one subscription, owned by the engine callback and by the handle, so
// the subscription lives until disposed or until the engine drops the callback.
template <class T>
struct TickState final : IDisposable {
  ObserverPtr<T> observer;
  std::uint64_t engineId = 0;
  bool isHook = false;
  std::uint64_t ticks = 0;
  // Expires when the engine drops our callback (fired, stopped, or the runtime shut
  // down), so a late Dispose never stops an id a newer runtime gave to another timer.
  std::weak_ptr<void> engineHolds;

  void Dispose() override {
    if (!std::exchange(observer, nullptr)) return;
    StopEngine();
  }
  void StopEngine() {
    if (engineHolds.expired() || !Engine::Runtime::Current()) return;
    if (isHook)
      Engine::Frame::RemoveHook(engineId);
    else
      Engine::Timers::Stop(engineId);
  }
  // Detach before delivering the last value: the handler may do anything.
  void Finish(const T& value) {
    auto o = std::exchange(observer, nullptr);
    if (!o) return;
    StopEngine();
    o->OnNext(value);
    o->OnCompleted();
  }
};

template <class T>
bool NoEngine(const ObserverPtr<T>& observer) {
  if (Engine::Runtime::Current()) return false;
  observer->OnCompleted();
  return true;
}

template <class T>
using StatePtr = std::shared_ptr<TickState<T>>;
using Token = std::shared_ptr<char>;

// start(state, token) registers the engine callback; the callback captures both.
template <class T, class F>
ObservablePtr<T> Make(F start) {
  return Create<T>([start](ObserverPtr<T> observer) -> DisposablePtr {
    if (NoEngine(observer)) return Disposable::Empty();
    auto state = std::make_shared<TickState<T>>();
    state->observer = std::move(observer);
    auto token = std::make_shared<char>();
    state->engineHolds = token;
    start(state, token);
    return state;
  });
}

}  // namespace

ObservablePtr<Unit> Timer(Engine::TimeKind kind, double seconds) {
  const double delay = std::max(seconds, 0.0);
  return Make<Unit>([kind, delay](const StatePtr<Unit>& state, const Token& token) {
    state->engineId = Engine::Timers::Start(kind, delay, 0.0, [state, token] { state->Finish(Unit{}); });
  });
}

ObservablePtr<std::uint64_t> Interval(Engine::TimeKind kind, double period) {
  // The engine fires a periodic timer at most once a frame, so a tiny period means every frame.
  const double step = period > 0 ? period : 1e-9;
  return Make<std::uint64_t>([kind, step](const StatePtr<std::uint64_t>& state, const Token& token) {
    state->engineId = Engine::Timers::Start(kind, step, step, [state, token] {
      if (auto o = state->observer)  // pinned: the handler may dispose it
        o->OnNext(state->ticks++);
    });
  });
}

ObservablePtr<Unit> EveryUpdate() {
  return Make<Unit>([](const StatePtr<Unit>& state, const Token& token) {
    state->isHook = true;
    state->engineId = Engine::Frame::AddHook(Engine::FramePhase::Update, [state, token] {
      if (auto o = state->observer) o->OnNext(Unit{});
    });
  });
}

ObservablePtr<Unit> EveryFixedUpdate() {
  return Make<Unit>([](const StatePtr<Unit>& state, const Token& token) {
    state->isHook = true;
    state->engineId = Engine::Frame::AddHook(Engine::FramePhase::FixedUpdate, [state, token] {
      if (auto o = state->observer) o->OnNext(Unit{});
    });
  });
}

ObservablePtr<Unit> NextFrame() {
  return Make<Unit>([](const StatePtr<Unit>& state, const Token& token) {
    state->isHook = true;
    state->engineId = Engine::Frame::AddHook(Engine::FramePhase::Update, [state, token] { state->Finish(Unit{}); });
  });
}

}  // namespace Rx::Observable
