// Small fixtures for the Blocks model: fields and figures drawn as ASCII, top row first
// ('#' a Simple block, 'D' a diamond, 'X' a blocked cell, '.' empty), a test content
// and a random source that answers from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/FigureData.h"
#include "app/games/blocks/core/GameConfig.h"
#include "app/games/blocks/core/RandomSource.h"

namespace Vornek::Quintar::Blocks::Testing {

constexpr int32_t EMPTY_ID = 0;
constexpr int32_t BLOCKED_ID = 7;
constexpr int32_t DIAMOND_ID = 8;
constexpr int32_t SECOND_DIAMOND_ID = 9;

// Empty 0; Simple colours 1..6 with 1 place and 1 destroy point; Blocked 7; diamonds
// 8 and 9 (1 place, 5 destroy points); eight figures; the three bonuses.
inline GameConfig TestContent() {
  GameConfig content;
  content.blockConfigs.push_back({EMPTY_ID, BlockType::Empty, "empty", 0, 0});
  for (int32_t id = 1; id <= 6; ++id) content.blockConfigs.push_back({id, BlockType::Simple, "colour", 1, 1});
  content.blockConfigs.push_back({BLOCKED_ID, BlockType::Blocked, "blocked", 0, 0});
  content.blockConfigs.push_back({DIAMOND_ID, BlockType::Diamond, "diamond", 1, 5});
  content.blockConfigs.push_back({SECOND_DIAMOND_ID, BlockType::Diamond, "diamond2", 1, 5});
  // Masks column by column.
  content.figureConfigs = {
      {"Dot", 1, 1, 1, {1}},
      {"Line2", 2, 2, 1, {1, 1}},
      {"Line3", 3, 3, 1, {1, 1, 1}},
      {"Line4", 4, 4, 1, {1, 1, 1, 1}},
      {"Corner", 5, 2, 2, {1, 1, 1, 0}},
      {"Square2", 6, 2, 2, {1, 1, 1, 1}},
      {"L", 7, 2, 3, {1, 1, 1, 1, 0, 0}},
      {"Square3", 8, 3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  content.bonusConfigs = {{BonusType::Rocket, "Rocket", "rocket", "rocket_preview", 1.5f},
                          {BonusType::Ufo, "Ufo", "ufo", "ufo_preview", 1.5f},
                          {BonusType::Bomb, "Bomb", "bomb", "bomb_preview", 1.0f}};
  return content;
}

inline BlockData SimpleBlock(int32_t id = 1) { return {id, BlockType::Simple, {}, 1, 1}; }

inline BlockData BlockFor(char c) {
  switch (c) {
    case '#': return SimpleBlock();
    case 'D': return {DIAMOND_ID, BlockType::Diamond, {}, 1, 5};
    case 'X': return {BLOCKED_ID, BlockType::Blocked, {}, 0, 0};
    case 'S': return {10, BlockType::Special, {}, 0, 0};
    default: return {EMPTY_ID, BlockType::Empty, {}, 0, 0};
  }
}

// Eight rows of eight, the first being row 7 (the top).
inline Field FieldFromRows(const std::vector<std::string>& rows) {
  EXPECT_EQ(rows.size(), 8u);
  Field field(TestContent().blockConfigs);
  for (size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].size(), 8u) << rows[r];
    for (size_t x = 0; x < rows[r].size(); ++x)
      if (rows[r][x] != '.') field.SetBlock({static_cast<int>(x), static_cast<int>(7 - r)}, BlockFor(rows[r][x]));
  }
  return field;
}

inline std::vector<std::string> RowsOf(const Field& field) {
  std::vector<std::string> rows;
  for (int y = 7; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < 8; ++x) {
      switch (field.Block(x, y).type) {
        case BlockType::Empty: row += '.'; break;
        case BlockType::Blocked: row += 'X'; break;
        case BlockType::Diamond: row += 'D'; break;
        case BlockType::Special: row += 'S'; break;
        default: row += '#';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// A figure drawn top row first ('#' a cell), painted with `colour`.
inline FigureData FigureFromRows(const std::vector<std::string>& rows, const BlockData& colour = SimpleBlock()) {
  const int height = static_cast<int>(rows.size());
  const int width = height ? static_cast<int>(rows[0].size()) : 0;
  std::vector<bool> mask(static_cast<size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) mask[static_cast<size_t>(x * height + y)] = rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == '#';
  FigureData figure("Drawn", 99, width, height, std::move(mask));
  figure.Paint(colour);
  return figure;
}

// Answers each draw with the next scripted value (which must lie below the bound).
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<uint64_t> values) : _values(std::move(values)) {}
  uint64_t Below(uint64_t bound) override {
    if (_values.empty()) {
      ADD_FAILURE() << "unscripted draw below " << bound;
      return 0;
    }
    const uint64_t v = _values.front();
    _values.pop_front();
    EXPECT_LT(v, bound);
    return v;
  }
  size_t Left() const { return _values.size(); }

 private:
  std::deque<uint64_t> _values;
};

}  // namespace Vornek::Quintar::Blocks::Testing
