// The Match3 game scene, built in code as the editor would have authored it: the camera,
// the level the grid is made under, the cell template (background, moving tile, collider),
// the pictures of every tile kind the stand-in's tuning names, and the game canvas with the
// host's HUD, start screen and pop-ups and the hand of the hint.
// Registered under the scene name the backend sends for Match3, so the host can load it.
//
//   Match3Scene::Register(theme);   // once per runtime, before a game is requested
#pragma once

#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::Match3Scene {

inline constexpr const char* SCENE_NAME = "Match3";

void Register(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::Match3Scene
