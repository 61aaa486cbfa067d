// The Blocks tuning's JSON form and its reader. Keys are the member names, matched
// without regard to case; other keys are ignored and missing ones leave 0, false or no
// entries. A text that is not such an object, or a value out of range (a negative or
// fractional count, a negative duration), is a BlocksTuningError naming the member:
//
//   try { tuning = ParseRemoteConfig(remoteConfigJson); }
//   catch (const BlocksTuningError& e) { log.Err(e.what()); ... }
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Blocks::RemoteConfig {

QUINTAR_JSON_RECORD(FigureSpawnWeightData, waveNumber, weight)
QUINTAR_JSON_RECORD(BlocksRemoteConfigVariant, gameDurationSeconds, wavesBeforeDiamondSpawns, wavesBeforeBonusSpawns,
                    destroyLineBonusTime, useBonusBonusTime, comboModeActivationSeries, comboModeShutdownSeries,
                    comboMultiplier, fieldClearEnabled, fieldClearDuration, figuresSpawnWeightData)

class BlocksTuningError : public std::runtime_error {
 public:
  explicit BlocksTuningError(const std::string& message) : std::runtime_error(message) {}
};

BlocksRemoteConfigVariant ParseRemoteConfig(std::string_view text);

}  // namespace Vornek::Quintar::Blocks::RemoteConfig

namespace Vornek::Quintar::Blocks {
using RemoteConfig::BlocksTuningError;
using RemoteConfig::ParseRemoteConfig;
}  // namespace Vornek::Quintar::Blocks
