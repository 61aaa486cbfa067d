/*
 * Moves ownership into the current world; with none, the by-value parameter drops its reference on
 * return.
 */
#include "engine/ReleaseQueue.h"

#include "engine/detail/World.h"

namespace Engine {

void ReleaseAtEndOfFrame(std::shared_ptr<void> object) {
  if (!object) return;
  if (auto* world = detail::CurrentWorld()) world->ReleaseAtEndOfFrame(std::move(object));
}

}  // namespace Engine
