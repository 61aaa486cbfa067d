// The 2048 tuning as the backend sends it in its game data: the game's length and the score
// and boost settings (keys as the members are named). A text that is not such an object, or
// settings that cannot give a game, is a Game2048ConfigError naming the problem.
#pragma once

#include <string_view>

#include "app/games/game2048/core/Game2048Types.h"

namespace Vornek::Quintar::Game2048 {

struct Game2048Tuning {
  float gameDurationSeconds = 0;
  ScoreSettings scoreSettings;
};

Game2048Tuning ParseTuning(std::string_view text);

}  // namespace Vornek::Quintar::Game2048
