// The Blocks content: kinds of block, figure shapes and bonuses (authored data), and the
// run-time records made from them. Sprites are keys the presentation resolves; the
// model never reads them.
//
//   GameConfig content{.blockConfigs = {{0, BlockType::Empty, "empty"}, {1, BlockType::Simple, "blue", 1, 1}}};
//   const BlockConfig* empty = FirstOfType(content.blockConfigs, BlockType::Empty);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/games/blocks/core/Board.h"

namespace Vornek::Quintar::Blocks {

// A cell is filled for line completion from Simple up; only Empty cells take a figure.
enum class BlockType : int32_t { Empty = 0, Blocked = 1, Simple = 2, Diamond = 3, Special = 4 };

enum class BonusType : int32_t { Rocket = 0, Ufo = 1, Bomb = 2 };

constexpr bool CountsForLines(BlockType type) { return type >= BlockType::Simple; }

// One cell's content, in the field or in a figure; matrixPosition is the cell's own
// position there and never changes when content is written into it.
struct BlockData {
  int32_t id = 0;
  BlockType type = BlockType::Empty;
  CellPos matrixPosition;
  uint32_t placePoints = 0;
  uint32_t destroyPoints = 0;
  bool operator==(const BlockData&) const = default;
};

struct BonusData {
  BonusType type = BonusType::Rocket;
  std::string name;
  float scoreMultiplier = 1;
  bool operator==(const BonusData&) const = default;
};

struct BlockConfig {
  int32_t id = 0;
  BlockType type = BlockType::Empty;
  std::string sprite;
  uint32_t placePoints = 0;
  uint32_t destroyPoints = 0;

  // At matrixPosition (0, 0).
  BlockData GetData() const { return {id, type, {}, placePoints, destroyPoints}; }
};

// mask lists the figure column by column: element i is cell (i / height, i % height);
// 1 marks a cell of the figure, any other value a hole.
struct FigureConfig {
  std::string figureName;
  int32_t id = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<int32_t> mask;
};

struct BonusConfig {
  BonusType type = BonusType::Rocket;
  std::string bonusName = "Bonus";
  std::string sprite;
  std::string previewSprite;
  float scoreMultiplier = 1;

  BonusData GetData() const { return {type, bonusName, scoreMultiplier}; }
};

struct GameConfig {
  std::vector<BlockConfig> blockConfigs;
  std::vector<FigureConfig> figureConfigs;
  std::vector<BonusConfig> bonusConfigs;
};

// The first config of that type or id, or null.
const BlockConfig* FirstOfType(const std::vector<BlockConfig>& configs, BlockType type);
const BlockConfig* FindBlockConfig(const std::vector<BlockConfig>& configs, int32_t id);
const BonusConfig* FirstOfType(const std::vector<BonusConfig>& configs, BonusType type);

}  // namespace Vornek::Quintar::Blocks
