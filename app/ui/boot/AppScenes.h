// Registers the app's two scenes with the engine: "Boot" (the UI root that survives scene
// loads, the loading screen, the EnterPoint, the developer console and the frame-rate
// overlay) and "Main" (the main scene's view with the content storage read from
// `assetsDir`, and the UI root of the app's screens), and the game scenes ("Blocks").
// Loads the localization tables.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/profile/settings/NetworkSettings.h"
#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "framework/startup/Root.h"

namespace Vornek::Quintar::UI::AppScenes {

inline constexpr const char* BOOT_SCENE = "Boot";
inline constexpr const char* MAIN_SCENE = "Main";
// The localization package's tables, below the assets folder.
inline constexpr const char* LOCALIZATION_FOLDER = "localization";

// handOver null: the app's own (QuintarRootHandOver). apiHosts: replaces the backend hosts of
// the network settings asset (none: the asset's own).
void Register(const std::filesystem::path& assetsDir, std::shared_ptr<Framework::IRootHandOver> handOver = nullptr,
              std::optional<NetworkSettings::ApiHosts> apiHosts = std::nullopt);

// Every screen template of the build: each ui area contributes its own.
ScreenViewsContent ScreenTemplates(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::AppScenes
