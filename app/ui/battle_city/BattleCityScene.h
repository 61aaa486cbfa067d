// The tank game's scene, built in code as the editor would have authored it, and registered
// under its scene name. The game talks to its host through the older LevelView contract,
// which the current host never connects: hosted, the scene ends at once with the host's
// zero result. Development builds can play it through StartDev.
//
//   BattleCityScene::Register(theme);    // once per runtime
#pragma once

#include "app/games/battle_city/core/BattleCityWorld.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::BattleCityScene {

inline constexpr const char* SCENE_NAME = "BattleCity";

// The scene's tuning: three maps, three stages, two enemy kinds, the fuel and the boosts.
BattleCity::BattleCityAssets Assets();

void Register(const Theme& theme = {});

#ifdef DEBUG_ENABLE_LOG
// Development builds: loads the scene and plays it through its LevelView as a host of that
// contract would (logged score; a new game after each end). The game starts from its own
// start screen; with autoplaySeconds > 0 it plays itself, a move that often.
void StartDev(double autoplaySeconds = 0);
#endif

}  // namespace Vornek::Quintar::UI::BattleCityScene
