// The runtime's side of the main-thread queue: open at start-up, drained each frame,
// closed at shutdown.
#pragma once

#include <functional>
#include <vector>

namespace Engine::detail::Dispatcher {

// The calling thread becomes the main thread. Open and End destroy the posts that other
// threads made while no runtime ran.
void Open();
std::vector<std::function<void()>> Take();
// Stops accepting posts and hands back what was queued (the caller destroys it).
std::vector<std::function<void()>> Close();
// After shutdown: no thread is the main thread any more.
void End();

}  // namespace Engine::detail::Dispatcher
