// Per-runtime state for the UI and tween layers (screen size, input blockers, running
// tweens) without a slot in the engine core: the state is owned by a frame hook of the
// current runtime, so it dies with that runtime and a new runtime starts clean.
// T provides `static constexpr FramePhase kHookPhase` and `void OnFrame()`. Main thread.
#pragma once

#include <memory>

#include "engine/Frame.h"
#include "engine/Runtime.h"

namespace Engine::UI::detail {

template <class T>
std::weak_ptr<T>& RuntimeLocalSlot() {
  static std::weak_ptr<T> slot;
  return slot;
}

// The current runtime's state, or null when there is none yet (reads, removals and
// teardown paths use this: they must not create state in a runtime that is going away).
template <class T>
std::shared_ptr<T> RuntimeLocalIfExists() {
  return RuntimeLocalSlot<T>().lock();
}

// The current runtime's state, created on first use; null without a runtime.
template <class T>
std::shared_ptr<T> RuntimeLocal() {
  auto& slot = RuntimeLocalSlot<T>();
  if (auto state = slot.lock()) return state;
  if (!Runtime::Current()) return nullptr;
  auto state = std::make_shared<T>();
  Frame::AddHook(T::kHookPhase, [state] { state->OnFrame(); });
  slot = state;
  return state;
}

}  // namespace Engine::UI::detail
