// Decides what the player gets to place: one wave fills the three panel slots, usually
// with three figures, in bonus waves with a bonus and two figures. At least one figure
// fits the field (preferably one that completes a line), a wave's figures and colours
// are never those of the wave before, and every few waves one block becomes a diamond.
//
//   WaveSpawner spawner(content, tuning);
//   Wave first = spawner.NextWave(field, 0, random);  // the bonus, if any, is announced first
//
// The spawner remembers one wave's figure and colour ids for the next and whose turn
// the diamond kinds have; nothing else. The rules the weights follow are in SpawnWeights.h;
// two more that look odd and are kept: a figure that is not the guaranteed one comes
// turned 0, 1 or 2 quarter turns (never 3), and the guaranteed figure is drawn from all
// four turns of every candidate, so a figure weighs as often as its turns pass the test.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"
#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/FigureData.h"
#include "app/games/blocks/core/GameConfig.h"
#include "app/games/blocks/core/RandomSource.h"

namespace Vornek::Quintar::Blocks {

constexpr int PANEL_SLOTS = 3;

struct SpawnedBonus {
  BonusData bonus;
  int slot = 0;
};

struct Wave {
  std::optional<SpawnedBonus> bonus;                           // announced before the figures
  std::array<std::optional<FigureData>, PANEL_SLOTS> figures;  // by slot, announced 0, 1, 2
};

// (wave + 1) is a multiple of (wavesBefore + 1): 0 gives every wave, 2 waves 2, 5, 8, ..
constexpr bool IsEveryNthWave(uint32_t wave, uint32_t wavesBefore) {
  return (uint64_t{wave} + 1) % (uint64_t{wavesBefore} + 1) == 0;  // 64 bits: the maximum must not divide by 0
}

class WaveSpawner {
 public:
  // Copies what it needs. A figure config whose mask does not match its size:
  // BlocksConfigError.
  WaveSpawner(const GameConfig& content, const BlocksRemoteConfigVariant& tuning);

  // The wave numbered `wave` (0 for the first) for the field as it is now. When the
  // content or tuning cannot fill it (no colour or figure left to draw, a figure without
  // weights, no diamond or bonus config for such a wave): BlocksConfigError, and the
  // spawner remembers nothing of it.
  Wave NextWave(const Field& field, uint32_t wave, RandomSource& random);

 private:
  struct FigureEntry {
    std::array<FigureData, 4> turns;  // 0 to 3 quarter turns, unpainted
    std::optional<FigureSpawnWeightData> lowestWeight;
  };
  struct Candidate {
    size_t figure;
    int turns;
  };
  struct Draft;

  uint32_t WeightOf(size_t figure, uint32_t wave) const;
  bool TrySpawnGuaranteedFigure(Draft& draft, const std::vector<Candidate>& candidates, bool mustClearLine) const;
  void SpawnSimpleFigures(Draft& draft) const;
  void SpawnDiamondBlock(Draft& draft) const;
  BlockData DrawColour(Draft& draft) const;
  FigureData Build(size_t figure, int turns, const BlockData& colour) const;

  std::vector<FigureEntry> _figures;
  std::vector<BlockConfig> _colours;   // Simple configs, in list order
  std::vector<BlockConfig> _diamonds;  // Diamond configs, taking turns
  std::vector<BonusConfig> _bonuses;
  uint32_t _wavesBeforeBonusSpawns;
  uint32_t _wavesBeforeDiamondSpawns;

  std::vector<int32_t> _lastWaveFiguresIds;
  std::vector<int32_t> _lastWaveBlocksIds;
  size_t _nextDiamond = 0;
};

}  // namespace Vornek::Quintar::Blocks
