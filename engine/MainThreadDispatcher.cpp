#include "engine/MainThreadDispatcher.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/detail/Dispatcher.h"

namespace Engine {
namespace {

using Posts = std::vector<std::function<void()>>;

struct State {
  std::mutex mutex;
  bool open = false;
  // Read without the lock: IsMainThread is asked on every await and delivery, and must not
  // queue up behind other threads' posts.
  std::atomic<std::thread::id> mainThread;
  std::thread::id lastMainThread;  // kept after the runtime ends, to tell its thread from workers
  Posts queue;
  // Set with the first post of a batch: a frame with nothing posted takes no lock, so a
  // fast main loop never holds up the threads that post.
  std::atomic<bool> posted{false};
  Posts parked;  // refused from other threads: destroyed by the main thread, never by them
};

State& TheState() {
  static State* state = new State();  // posts from threads outliving statics must not crash
  return *state;
}

}  // namespace

namespace MainThreadDispatcher {

void Post(std::function<void()> fn) {
  if (!fn) return;
  auto& s = TheState();
  {
    std::lock_guard lock(s.mutex);
    if (s.open) {
      s.queue.push_back(std::move(fn));
      s.posted.store(true, std::memory_order_release);
      return;
    }
    // What a post carries may own coroutine frames of the main thread's code.
    if (std::this_thread::get_id() != s.lastMainThread) {
      s.parked.push_back(std::move(fn));
      return;
    }
  }
  // Dropped: no runtime. fn dies here, on the main thread, outside the lock.
}

bool IsMainThread() {
  const std::thread::id main = TheState().mainThread.load(std::memory_order_acquire);
  return main != std::thread::id() && main == std::this_thread::get_id();
}

}  // namespace MainThreadDispatcher

namespace detail::Dispatcher {

void Open() {
  auto& s = TheState();
  Posts parked;
  {
    std::lock_guard lock(s.mutex);
    s.open = true;
    s.mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    s.lastMainThread = std::this_thread::get_id();
    parked.swap(s.parked);
  }
}

std::vector<std::function<void()>> Take() {
  auto& s = TheState();
  std::vector<std::function<void()>> out;
  if (!s.posted.load(std::memory_order_acquire)) return out;
  std::lock_guard lock(s.mutex);
  out.swap(s.queue);
  s.posted.store(false, std::memory_order_relaxed);
  return out;
}

std::vector<std::function<void()>> Close() {
  auto& s = TheState();
  std::vector<std::function<void()>> out;
  std::lock_guard lock(s.mutex);
  s.open = false;
  out.swap(s.queue);
  s.posted.store(false, std::memory_order_relaxed);
  return out;
}

void End() {
  auto& s = TheState();
  Posts parked;
  {
    std::lock_guard lock(s.mutex);
    s.open = false;
    s.mainThread.store(std::thread::id(), std::memory_order_release);
    parked.swap(s.parked);
  }
  // Refused during the teardown (the runtime's workers are joined by now): released here.
}

}  // namespace detail::Dispatcher
}  // namespace Engine
