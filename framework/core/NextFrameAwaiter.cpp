/*
 * Resumes awaiting code through the main-thread queue, never inline.
 */
#include "framework/core/NextFrameAwaiter.h"

#include <memory>

#include "engine/MainThreadDispatcher.h"

namespace Vornek::Framework::Async {

void NextFrameAwaiter::OnCompleted(Continuation continuation) {
  // An empty continuation posts nothing and leaves the awaiter incomplete.
  if (!continuation) return;
  _isCompleted = true;
  auto held = std::make_shared<Continuation>(std::move(continuation));
  Engine::MainThreadDispatcher::Post([held] { (*held)(); });
}

}  // namespace Vornek::Framework::Async
