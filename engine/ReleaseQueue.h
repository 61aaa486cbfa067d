// Keeps an object alive until the end of the current frame: what a disposal drops is
// released after updates, timers and destruction, never in the middle of a call stack.
// Without a runtime the object is released at once. Main thread only.
#pragma once

#include <memory>

namespace Engine {

void ReleaseAtEndOfFrame(std::shared_ptr<void> object);

}  // namespace Engine
