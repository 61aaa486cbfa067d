// The queue through which other threads reach the main thread. Posts run at the start
// of the next frame, in post order. Without a runtime (before start, after shutdown)
// posts are dropped, and always destroyed on a main thread: posts still queued at shutdown
// there and then; one refused later from another thread is kept until the runtime's
// teardown ends or the next runtime starts (what it carries may own coroutine frames).
#pragma once

#include <functional>

namespace Engine::MainThreadDispatcher {

void Post(std::function<void()> fn);
bool IsMainThread();

}  // namespace Engine::MainThreadDispatcher
