// The value types the falling-blocks rules share: grid points, trail colours, the game's
// states and the sizes of the field and of a piece's box.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Vornek::Quintar::Tetris {

enum class GameState : uint8_t { Start = 0, Timer = 1, Action = 2, GameOver = 3 };

}  // namespace Vornek::Quintar::Tetris

namespace Vornek::Quintar::TetrisEngine {

// Column x from the left, row y from the top (y grows downwards).
struct Vector2Int {
  int x = 0;
  int y = 0;
  bool operator==(const Vector2Int&) const = default;
};

struct TrailColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const TrailColor&) const = default;
};

// A settings resource or a piece layout the game cannot play with.
class TetrisSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Vornek::Quintar::TetrisEngine
