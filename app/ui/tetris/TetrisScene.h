// The falling-blocks game scene, built in code as the editor would have authored it, and
// registered under its scene name. The game talks to its host through the older LevelView
// contract, which the current host never connects: hosted, the scene ends at once with the
// host's zero result. Development builds can play it through StartDev.
//
//   TetrisScene::Register(theme);    // once per runtime
#pragma once

#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::TetrisScene {

inline constexpr const char* SCENE_NAME = "Tetris";

void Register(const Theme& theme = {});

#ifdef DEBUG_ENABLE_LOG
// Development builds: loads the main scene, then this scene, and plays it through its
// LevelView as a host of that contract would (logged score; a new game after each end).
// With autoplaySeconds > 0 the pieces fall by themselves with a random move that often.
void StartDev(double autoplaySeconds = 0);
#endif

}  // namespace Vornek::Quintar::UI::TetrisScene
