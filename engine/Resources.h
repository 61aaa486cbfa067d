// Loaded assets as a whole. The sprites, fonts and clips of this engine are registered by
// key and kept by whoever registered them, so nothing is left that no one references:
// releasing unused assets only completes in a later frame, as the platform's call does.
//   co_await EngineAsyncOperationExtensions::GetAwaiter(Resources::UnloadUnusedAssets());
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"

namespace Engine::Resources {

// Packaged text resources: Load("SupportFiles/GameSettings") reads
// "<folder>/SupportFiles/GameSettings.json" (or ".txt") under the folder the app packages
// them in. A path that is absolute or climbs out of the folder ("..") finds nothing.
void SetPackagedFolder(std::filesystem::path folder);
std::optional<std::string> LoadText(std::string_view path);

// Completes at the start of the next frame (at once without a runtime).
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

}  // namespace Engine::Resources
