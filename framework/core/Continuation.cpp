#include "framework/core/Continuation.h"

#include <cstddef>
#include <iterator>
#include <memory>

#include "engine/MainThreadDispatcher.h"
#include "engine/ReleaseQueue.h"

namespace Vornek::Framework::Async::detail {

namespace MainThread = Engine::MainThreadDispatcher;

void Deliver(Continuation continuation) {
  if (!continuation) return;
  if (MainThread::IsMainThread()) {
    continuation();
    return;
  }
  // std::function needs a copyable callable; the shared_ptr carries the move-only one.
  auto held = std::make_shared<Continuation>(std::move(continuation));
  MainThread::Post([held] { (*held)(); });
}

namespace {
// In order; a failure stops the run (as a multicast call does) and the ones not yet run
// are dropped, so their frames go at the end of the frame, not under the failing call.
void RunAll(Continuations& continuations) {
  for (size_t i = 0; i < continuations.size(); ++i) {
    try {
      continuations[i]();
    } catch (...) {
      Drop(Continuations(std::make_move_iterator(continuations.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                         std::make_move_iterator(continuations.end())));
      throw;
    }
  }
}
}  // namespace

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
