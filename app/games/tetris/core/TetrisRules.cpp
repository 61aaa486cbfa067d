/*
 * Computes scores, levels and landing places without changing the field or the piece, so callers
 * apply the results themselves.
 */
#include "app/games/tetris/core/TetrisRules.h"

#include <algorithm>

namespace Vornek::Quintar::TetrisEngine {

int LinePoints(const TetrisSettings& settings, int rows) {
  const auto& table = settings.pointsByDestroyedLines;
  if (table.empty() || rows < 0) return 0;
  // Clamped to the last entry: 6 rows with a five-entry table read index 4.
  return table[std::min(static_cast<size_t>(rows), table.size() - 1)];
}

float LandingPoints(const TetrisSettings& settings, float speedScale, float bonusScale, int64_t seconds, int rows) {
  const float stepSeconds = settings.stepTime / speedScale;
  // With the default settings, both scales 1, 3 seconds and one row: 20 - 3 + 1 = 18, times 10 is
  // 180, plus 100 gives 280.
  const float timeBonus = static_cast<float>(settings.fieldHeight) / (1.0f / stepSeconds) -
                          static_cast<float>(seconds) + 1.0f;
  const float points = timeBonus * static_cast<float>(settings.baseFigurePoints) * bonusScale +
                       static_cast<float>(LinePoints(settings, rows));
  return std::max(0.0f, points);
}

int NextLevel(const std::vector<LevelData>& levels, int current, int score) {
  const size_t next = static_cast<size_t>(current) + 1;
  // Rises one level at most per call, however high the score; the last level stays.
  if (current >= 0 && next < levels.size() && score >= levels[next].scoreRequired) return current + 1;
  return current;
}

int GhostRow(const PlayField& field, const TetriminosPiece::Tetrimino& piece) {
  const auto position = piece.CurrentPosition();
  // The Height bound ends the loop even for a piece with no filled blocks, which would fit
  // everywhere.
  int y = position.y;
  while (y < PlayField::Height && field.IsPossibleMovement(position.x, y + 1, piece, piece.CurrentRotation())) ++y;
  return y;
}

std::optional<int> RotationShift(const PlayField& field, const TetriminosPiece::Tetrimino& piece) {
  const auto position = piece.CurrentPosition();
  const int rotation = piece.NextRotation();
  // The smallest shift that fits wins, left before right.
  for (int shift : {0, -1, 1, -2, 2})
    if (field.IsPossibleMovement(position.x + shift, position.y, piece, rotation)) return shift;
  return std::nullopt;
}

}  // namespace Vornek::Quintar::TetrisEngine
