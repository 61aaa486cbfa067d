// The boost bar's arithmetic: a fraction in [0, 1] split into levelsOfBoost levels. A merge
// fills it by the merged number's share of the largest so far times its modifier, and scores
// the level before the merge (at least 1, and a full bar counts levelsOfBoost) times the
// number's points. Indexes past a table's end read its last entry.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/games/game2048/core/Game2048Types.h"

namespace Vornek::Quintar::Game2048::Boost {

// log2(n) - 1, clamped into the table.
inline size_t TableIndex(const std::vector<int32_t>& table, int32_t number) {
  const int k = number > 1 ? static_cast<int>(std::lround(std::log2(static_cast<double>(number)))) - 1 : 0;
  return std::min(static_cast<size_t>(std::max(0, k)), table.size() - 1);
}

// The level a fraction reaches, uncapped (a full bar is levelsOfBoost).
inline int32_t Level(float fraction, int32_t levelsOfBoost) {
  return static_cast<int32_t>(std::floor(fraction / (1.0f / static_cast<float>(levelsOfBoost))));
}

// The level the panel shows: capped at the last one.
inline int32_t ShownLevel(float fraction, int32_t levelsOfBoost) {
  return std::min(levelsOfBoost - 1, Level(fraction, levelsOfBoost));
}

inline float AfterMerge(const ScoreSettings& settings, float fraction, int32_t number, int32_t maxMergedNumber) {
  const float share = static_cast<float>(number) / static_cast<float>(std::max(1, maxMergedNumber));
  const float added =
      share * static_cast<float>(settings.boostModifiers[TableIndex(settings.boostModifiers, number)]) / 100;
  return std::clamp(fraction + added, 0.0f, 1.0f);
}

inline uint32_t MergeScore(const ScoreSettings& settings, int32_t levelBefore, int32_t number) {
  const int32_t points = settings.scoreForMerge[TableIndex(settings.scoreForMerge, number)];
  return static_cast<uint32_t>(std::max<int64_t>(0, int64_t{std::max(1, levelBefore)} * points));
}

}  // namespace Vornek::Quintar::Game2048::Boost
