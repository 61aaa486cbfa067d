// Development builds only: plays a scene that speaks the older LevelView contract, as a host
// of that contract would: loads the scene, gives its LevelView a context (the score adds
// up, haptics and sounds go nowhere), optionally raises the game-started signal a moment
// later, logs the score at each finish and loads the scene again. The session lives as long
// as the runtime.
//
//   DevLevelHost::Start("Tetris", "Tetris", true);
#pragma once

#ifdef DEBUG_ENABLE_LOG

#include <string>

namespace Vornek::Quintar::UI::DevLevelHost {

// `gameName` prefixes the logged score. With `signalStart`, the game-started signal comes
// 0.3 s after each load (after the scene's Start has wired the game).
void Start(std::string sceneName, std::string gameName, bool signalStart);

}  // namespace Vornek::Quintar::UI::DevLevelHost

#endif
