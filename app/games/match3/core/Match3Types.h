// The Match3 model's values: grid positions (x to the right, y upward, (0, 0) the bottom
// left cell), the authored tile, map and score tables, and the game's states. Destroyed
// cells hold 0, which is the empty tile's value.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vornek::Quintar::Match3 {

struct Position {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Position&, const Position&) = default;
  friend Position operator+(Position a, Position b) { return {a.x + b.x, a.y + b.y}; }
  friend Position operator-(Position a, Position b) { return {a.x - b.x, a.y - b.y}; }
};

inline constexpr Position LEFT{-1, 0}, RIGHT{1, 0}, DOWN{0, -1}, UP{0, 1};

// Start 0, Timer 1 (never set), Action 2, GameOver 3.
enum class GameState { Start = 0, Timer = 1, Action = 2, GameOver = 3 };

struct TileData {
  int32_t value = 0;
  std::string sprite;
  float dropChance = 0;
};

struct TilesConfig {
  TileData lockedTileData;
  TileData emptyTileData;
  TileData bombData;
  TileData horizontalRocketTileData;
  TileData verticalRocketTileData;
  std::vector<TileData> tilesData;  // the ordinary kinds, values 1 to N in this order
};

struct MapData {
  // 0 locked, 1 empty, anything else an ordinary cell; column by column from the left, each
  // column from its top cell down.
  std::vector<int32_t> blocksData;
};

struct TileSize {
  float x = 1;
  float y = 1;
};

struct MapsConfig {
  Position fieldSize;
  TileSize tileSize;
  std::vector<MapData> maps;
};

struct ScoresConfig {
  std::vector<int32_t> matchScores;            // by group size
  std::vector<float> matchMultipliers;         // by multiplier level
  std::vector<std::string> manyMatchMessages;  // by matches in one move
  int32_t destroyBySpecialScores = 0;
};

// Configs that cannot give a game.
class Match3ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws Match3ConfigError naming the first problem: an empty field, no tile kinds, no map,
// a map of more codes than cells, empty score or multiplier tables, an empty value that is
// not 0, special values that clash with each other or with an ordinary kind.
void CheckConfigs(const TilesConfig& tiles, const MapsConfig& maps, const ScoresConfig& scores);

}  // namespace Vornek::Quintar::Match3
