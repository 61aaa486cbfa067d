// Work off the main thread, joined rather than detached: the current runtime's worker runs
// jobs one at a time, in order. At the runtime's shutdown, jobs not yet started are dropped
// (destroyed on the main thread) and a running one is waited for, so no job outlives its
// runtime. A job touches no engine object; it hands its result back through
// MainThreadDispatcher::Post (or a TaskCompletionSource).
//   Engine::Workers::Run([source, text] { source->TrySetResult(Parse(text)); });
// Main thread only. Without a runtime the job runs at once, on the calling thread.
#pragma once

#include <functional>

namespace Engine::Workers {

void Run(std::function<void()> job);

}  // namespace Engine::Workers
