// The queue through which other threads reach the main thread. Posts run at the start
// of the next frame, in post order. Without a runtime (before start, after shutdown)
// posts are dropped; posts still queued at shutdown are destroyed on the main thread.
#pragma once

#include <functional>

namespace Engine::MainThreadDispatcher {

void Post(std::function<void()> fn);
bool IsMainThread();

}  // namespace Engine::MainThreadDispatcher
