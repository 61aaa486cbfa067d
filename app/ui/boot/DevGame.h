// Development builds only: starts straight into one hosted game, for trying a game without
// the app's start-up. Loads the main scene (content storage and UI root), then hosts the
// game with the given scene and tuning as a request of the session would, and starts the
// next one when the player leaves. With autoplay, a game plays itself through the
// pointer (a move every `autoplaySeconds`), for a picture of a game in progress without a
// person. Not part of a release build.
//
//   DevGame::Start("Blocks", R"({"gameDurationSeconds": 120, ...})");
#pragma once

#ifdef DEBUG_ENABLE_LOG

#include <string>

namespace Vornek::Quintar::UI::DevGame {

// Call after AppScenes::Register, instead of loading the boot scene.
// autoplaySeconds <= 0: no autoplay.
void Start(std::string sceneName, std::string tuningJson, double autoplaySeconds = 0);
// After the runtime's last frame, before it ends: ends the game and its waits.
void Stop();

}  // namespace Vornek::Quintar::UI::DevGame

#endif
