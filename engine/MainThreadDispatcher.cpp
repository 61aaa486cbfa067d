#include "engine/MainThreadDispatcher.h"

#include <mutex>
#include <thread>
#include <utility>

#include "engine/detail/Dispatcher.h"

namespace Engine {
namespace {

struct State {
  std::mutex mutex;
  bool open = false;
  std::thread::id mainThread;
  std::vector<std::function<void()>> queue;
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
      return;
    }
  }
  // Dropped: no runtime. fn dies here, outside the lock.
}

bool IsMainThread() {
  auto& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.mainThread != std::thread::id() && s.mainThread == std::this_thread::get_id();
}

}  // namespace MainThreadDispatcher

namespace detail::Dispatcher {

void Open() {
  auto& s = TheState();
  std::lock_guard lock(s.mutex);
  s.open = true;
  s.mainThread = std::this_thread::get_id();
}

std::vector<std::function<void()>> Take() {
  auto& s = TheState();
  std::vector<std::function<void()>> out;
  std::lock_guard lock(s.mutex);
  out.swap(s.queue);
  return out;
}

std::vector<std::function<void()>> Close() {
  auto& s = TheState();
  std::vector<std::function<void()>> out;
  std::lock_guard lock(s.mutex);
  s.open = false;
  out.swap(s.queue);
  return out;
}

void End() {
  auto& s = TheState();
  std::lock_guard lock(s.mutex);
  s.open = false;
  s.mainThread = std::thread::id();
}

}  // namespace detail::Dispatcher
}  // namespace Engine
