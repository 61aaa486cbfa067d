/*
 * Reduces a figure's weight list to one entry, turns that entry into a weight for a given wave,
 * and picks an index from such weights in one pass over running totals.
 */
#include "app/games/blocks/core/SpawnWeights.h"

#include <stdexcept>

namespace Vornek::Quintar::Blocks {

std::optional<FigureSpawnWeightData> LowestSpawnWeight(std::span<const FigureSpawnWeightData> weights) {
  std::optional<FigureSpawnWeightData> lowest;
  for (const auto& entry : weights)
    if (!lowest || entry.waveNumber < lowest->waveNumber) lowest = entry;
  return lowest;
}

uint32_t SpawnWeightAtWave(const FigureSpawnWeightData& lowest, uint32_t wave, WaveZeroRule rule) {
  // An entry with waveNumber 3 gives 0 at wave 3 and its weight from wave 4 on.
  if (lowest.waveNumber < wave) return lowest.weight;
  if (rule == WaveZeroRule::CountsAtWaveZero && lowest.waveNumber == 0 && wave == 0) return lowest.weight;
  return 0;
}

std::optional<uint32_t> GetSpawnWeightByWave(std::span<const FigureSpawnWeightData> weights, uint32_t wave,
                                             WaveZeroRule rule) {
  auto lowest = LowestSpawnWeight(weights);
  if (!lowest) return std::nullopt;
  return SpawnWeightAtWave(*lowest, wave, rule);
}

size_t PickByWeight(std::span<const uint32_t> weights, RandomSource& random) {
  if (weights.empty()) throw std::invalid_argument("PickByWeight: nothing to choose from");
  uint64_t sum = 0;  // 64 bits: the weights' sum must not wrap
  for (uint32_t w : weights) sum += w;
  const uint64_t r = sum > 0 ? random.Below(sum) : 0;
  uint64_t total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    // Weights 2 and 3 draw r from 0 to 4 against totals 2 and 5: r = 0, 1 or 2 takes the first, 3
    // or 4 the second.
    if (total >= r) return i;
  }
  // The last total equals sum, which r does not exceed, so the loop has returned by now.
  return 0;
}

}  // namespace Vornek::Quintar::Blocks
