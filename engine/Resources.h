// Loaded assets as a whole. The sprites, fonts and clips of this engine are registered by
// key and kept by whoever registered them, so nothing is left that no one references:
// releasing unused assets only completes in a later frame, as the platform's call does.
//   co_await EngineAsyncOperationExtensions::GetAwaiter(Resources::UnloadUnusedAssets());
#pragma once

#include <memory>

#include "engine/AsyncOperation.h"

namespace Engine::Resources {

// Completes at the start of the next frame (at once without a runtime).
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

}  // namespace Engine::Resources
