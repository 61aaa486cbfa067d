// Refuses every pointer input while at least one blocker is held (a full-screen overlay
// that is not a canvas group, a transition). Overlays built from a canvas group use
// CanvasGroup::SetModal instead. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::UI::InputBlocker {

using BlockerId = uint64_t;

// `reason` only shows in logs. Release each id once; a stale id is ignored.
BlockerId Acquire(std::string reason);
void Release(BlockerId id);
bool IsBlocked();
int Count();

}  // namespace Engine::UI::InputBlocker
