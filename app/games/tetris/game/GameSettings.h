// The game's packaged settings resource ("SupportFiles/GameSettings"): the pieces and the
// bag mode; its timing, points and key fields are checked but play takes those from the
// game's own TetrisSettings asset.
//
//   auto settings = GameSettings::Read(text, blockSprites, startColors, endColors);   // throws TetrisSettingsError
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/games/tetris/core/Tetrimino.h"

namespace Vornek::Quintar::TetrisEngine {

struct GameSettings {
  static constexpr float MIN_TIME_TO_STEP = 0.01f;

  float timeToStep = 1;
  int pointsByBreakingLine = 0;
  bool controledRandomMode = false;
  bool debugMode = false;
  int moveRightKey = 0;
  int moveLeftKey = 0;
  int moveDownKey = 0;
  int rotateRightKey = 0;
  int rotateLeftKey = 0;
  std::vector<TetriminosPiece::TetriminoSpecs> pieces;

  // Parses the resource, gives piece i sprite, start and end colour i mod (number of
  // sprites), then checks the fields. A missing or bad value is a TetrisSettingsError.
  static GameSettings Read(std::string_view json, const std::vector<std::string>& blocks,
                           const std::vector<TrailColor>& startColors, const std::vector<TrailColor>& endColors);
};

}  // namespace Vornek::Quintar::TetrisEngine
