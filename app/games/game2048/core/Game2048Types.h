// The 2048 model's values: its states, why a game ends, the four directions and the
// authored score and boost settings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Vornek::Quintar::Game2048 {

enum class GameState { PREPARE = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3 };
enum class GameOverReason { EXTERNAL = 0, TIME_IS_UP = 1, MOVES_BLOCKED = 2 };
enum class MoveDirection { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

struct ScoreSettings {
  std::vector<int32_t> scoreForMerge;  // by log2(merged number) - 1: entry 1 is for making a 4
  int32_t levelsOfBoost = 1;
  std::vector<int32_t> boostModifiers;  // percentages, same index as scoreForMerge
  float boostDecreaseDelayInSeconds = 0;
  float boostDecreaseInSecond = 0;  // bar fraction lost per second
};

class Game2048ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws Game2048ConfigError for settings that cannot give a game: empty tables, fewer than
// one boost level, a negative drain.
void CheckSettings(const ScoreSettings& settings);

}  // namespace Vornek::Quintar::Game2048
