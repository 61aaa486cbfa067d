// The Blocks game scene, built in code as the editor would have authored it: the camera,
// the field on its board, the three panel slots with their figure and bonus views, the
// debris root, and the game canvas with the host's HUD (score, time left, pause) and the
// pop-up screens.
// Registered under the scene name the backend sends for Blocks, so the host can load it.
//
//   BlocksScene::Register(assetsDir, theme);   // once per runtime, before a game is requested
#pragma once

#include <filesystem>

#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::BlocksScene {

inline constexpr const char* SCENE_NAME = "Blocks";

// Reads the content asset (games/blocks/content.json) now; a bad one is logged and the
// scene then builds without content, so a request for it ends with the host's zero result.
void Register(const std::filesystem::path& assetsDir, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::BlocksScene
