/*
 * Forwards frame calls to the current World. Adding a hook or queuing input requires one, while
 * removing a hook without one does nothing.
 */
#include "engine/Frame.h"

#include "engine/detail/World.h"

namespace Engine::Frame {

HookId AddHook(FramePhase phase, std::function<void()> hook) {
  return detail::RequireWorld("Frame::AddHook").AddHook(phase, std::move(hook));
}

void RemoveHook(HookId id) {
  if (auto* world = detail::CurrentWorld()) world->RemoveHook(id);
}

void EnqueueInput(std::function<void()> event) {
  detail::RequireWorld("Frame::EnqueueInput").EnqueueInput(std::move(event));
}

bool InFrame() {
  auto* world = detail::CurrentWorld();
  return world && world->InFrame();
}

FramePhase CurrentPhase() {
  auto* world = detail::CurrentWorld();
  // Without a world the first phase is reported.
  return world ? world->Phase() : FramePhase::Dispatch;
}

}  // namespace Engine::Frame
