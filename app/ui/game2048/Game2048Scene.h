// The 2048 game scene, built in code as the editor would have authored it: the level, the
// game manager with its board (a 4 x 4 layout filling a square panel that takes the swipes),
// the tile template and styles, the boost bar with its flames, the swipe hint and the
// game canvas with the host's HUD, start screen and pop-ups.
// Registered under the scene name the backend sends for 2048, so the host can load it.
//
//   Game2048Scene::Register(theme);   // once per runtime, before a game is requested
#pragma once

#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::Game2048Scene {

inline constexpr const char* SCENE_NAME = "Game2048";
// Seconds between the steps of a line.
inline constexpr double STEP_DELAY = 0.04;

void Register(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::Game2048Scene
