// How the tuning's spawn weights pick figures. These rules are odd on purpose: they
// are what the game has always done and what the server's tuning is balanced for.
//  - Only a figure's entry with the lowest waveNumber (the first of equals) is ever
//    read; entries with higher wave numbers never change the weight.
//  - That entry counts from the wave after its waveNumber (strictly below W), except
//    that waveNumber 0 counts from wave 0. The tutorial has no such exception.
//  - A draw r in [0, sum) takes the first entry whose running total reaches r: the
//    first entry wins r = 0 even at weight 0 (and every draw when all weights are 0),
//    and the last entry gets one value fewer than its weight.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"
#include "app/games/blocks/core/RandomSource.h"

namespace Vornek::Quintar::Blocks {

enum class WaveZeroRule {
  CountsAtWaveZero,  // the normal game: waveNumber 0 weighs from wave 0
  StrictlyBelow,     // the tutorial: the entry weighs only once waveNumber < W
};

// The entry with the lowest waveNumber, the first of equals; none for an empty list.
std::optional<FigureSpawnWeightData> LowestSpawnWeight(std::span<const FigureSpawnWeightData> weights);

uint32_t SpawnWeightAtWave(const FigureSpawnWeightData& lowest, uint32_t wave,
                           WaveZeroRule rule = WaveZeroRule::CountsAtWaveZero);

// The whole rule on a list; none for an empty list (the game cannot weigh that figure).
std::optional<uint32_t> GetSpawnWeightByWave(std::span<const FigureSpawnWeightData> weights, uint32_t wave,
                                             WaveZeroRule rule = WaveZeroRule::CountsAtWaveZero);

// The index chosen for one draw over the weights (one draw from `random` when their
// sum is above 0, none otherwise). An empty list is a caller's error.
size_t PickByWeight(std::span<const uint32_t> weights, RandomSource& random);

}  // namespace Vornek::Quintar::Blocks
