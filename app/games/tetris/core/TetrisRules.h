// The game's arithmetic, apart from any clock or view: a landing's points, the level a
// score reaches, and where the ghost of a piece lands.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/games/tetris/core/PlayField.h"

namespace Vornek::Quintar::TetrisEngine {

// The tuning of play (the game's own asset, not the settings resource).
struct TetrisSettings {
  int fieldHeight = 20;
  float stepTime = 1;
  std::vector<int> pointsByDestroyedLines{0, 100, 300, 500, 800};  // by rows cleared, 0 to 4
  int baseFigurePoints = 10;
  int moveLeftKey = 276;
  int moveRightKey = 275;
  int moveDownKey = 274;
  int rotateRightKey = 273;
  int rotateLeftKey = 0;
};

struct LevelData {
  int scoreRequired = 0;
  float speedScale = 1;
  float speedDisplayedScale = 1;
  float bonusScale = 1;
};

// max(0, (fieldHeight / (1 / (stepTime / speedScale)) - seconds + 1) * baseFigurePoints *
// bonusScale + pointsByDestroyedLines[rows]) in single precision; `seconds` is the whole
// seconds the piece was in play. Rows beyond the table count its last entry.
float LandingPoints(const TetrisSettings& settings, float speedScale, float bonusScale, int64_t seconds, int rows);

// The points shown for the rows cleared.
int LinePoints(const TetrisSettings& settings, int rows);

// The level after a score change: one up when the next level's requirement is met.
int NextLevel(const std::vector<LevelData>& levels, int current, int score);

// The lowest row at or below the piece where it still fits in its column and rotation.
int GhostRow(const PlayField& field, const TetriminosPiece::Tetrimino& piece);

// Where a right rotation goes: the column shift (0, -1, +1, -2, +2) at which the next
// rotation fits, or none.
std::optional<int> RotationShift(const PlayField& field, const TetriminosPiece::Tetrimino& piece);

}  // namespace Vornek::Quintar::TetrisEngine
