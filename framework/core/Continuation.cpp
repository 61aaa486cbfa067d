#include "framework/core/Continuation.h"

#include <exception>
#include <memory>

#include "engine/MainThreadDispatcher.h"
#include "engine/ReleaseQueue.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework::Async::detail {

namespace MainThread = Engine::MainThreadDispatcher;

namespace {
// A callback's failure is logged and goes no further: the waiting code registered after it
// (other awaiters of the same task) still runs, and the completing call is not thrown into.
void Run(Continuation& continuation) {
  try {
    continuation();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

void RunAll(Continuations& continuations) {
  for (auto& continuation : continuations) Run(continuation);
}
}  // namespace

void Deliver(Continuation continuation) {
  if (!continuation) return;
  if (MainThread::IsMainThread()) {
    Run(continuation);
    return;
  }
  // std::function needs a copyable callable; the shared_ptr carries the move-only one.
  auto held = std::make_shared<Continuation>(std::move(continuation));
  MainThread::Post([held] { Run(*held); });
}

void Deliver(Continuations continuations) {
  if (continuations.empty()) return;
  if (continuations.size() == 1) return Deliver(std::move(continuations.front()));
  if (MainThread::IsMainThread()) {
    RunAll(continuations);
    return;
  }
  auto held = std::make_shared<Continuations>(std::move(continuations));
  MainThread::Post([held] { RunAll(*held); });
}

void Drop(Continuation continuation) {
  if (!continuation) return;
  Continuations one;
  one.push_back(std::move(continuation));
  Drop(std::move(one));
}

void Drop(Continuations continuations) {
  if (continuations.empty()) return;
  auto held = std::make_shared<Continuations>(std::move(continuations));
  if (MainThread::IsMainThread()) {
    Engine::ReleaseAtEndOfFrame(std::move(held));
  } else {
    // Destroyed on the main thread when the post runs (or here, once there is no runtime).
    MainThread::Post([held] {});
  }
}

}  // namespace Vornek::Framework::Async::detail
