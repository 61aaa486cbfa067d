// The game's tuning as the backend sends it in its game data (read from JSON by
// app/games/blocks/config). A key missing from the JSON leaves 0, false or no entries.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vornek::Quintar::Blocks::RemoteConfig {

struct FigureSpawnWeightData {
  uint32_t waveNumber = 0;
  uint32_t weight = 0;
  bool operator==(const FigureSpawnWeightData&) const = default;
};

struct BlocksRemoteConfigVariant {
  float gameDurationSeconds = 0;
  // A diamond, or a bonus, comes in every wave whose number counted from 1 is a
  // multiple of this value + 1: 0 means every wave, 2 waves 3, 6, 9, ...
  uint32_t wavesBeforeDiamondSpawns = 0;
  uint32_t wavesBeforeBonusSpawns = 0;
  uint32_t destroyLineBonusTime = 0;  // seconds per cleared line
  uint32_t useBonusBonusTime = 0;     // seconds per used bonus
  uint32_t comboModeActivationSeries = 0;
  uint32_t comboModeShutdownSeries = 0;
  uint32_t comboMultiplier = 0;
  bool fieldClearEnabled = false;  // no figure fits: clear the field instead of ending
  float fieldClearDuration = 0;
  // Figure name -> weights by wave; see SpawnWeights.h for how they are read.
  std::map<std::string, std::vector<FigureSpawnWeightData>> figuresSpawnWeightData;
};

}  // namespace Vornek::Quintar::Blocks::RemoteConfig

namespace Vornek::Quintar::Blocks {
using RemoteConfig::BlocksRemoteConfigVariant;
using RemoteConfig::FigureSpawnWeightData;
}  // namespace Vornek::Quintar::Blocks
