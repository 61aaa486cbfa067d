// A/B plans: which ads a segment sees around a game, and which tournament group
// it belongs to (value records).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/profile/data/DataEnums.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::AbTests {

struct AdPlacementConfig {
  Data::AdPlacementType type = Data::AdPlacementType::empty;
  uint32_t count = 0;       // how many ads
  uint32_t gamesCount = 0;  // every how many games
  bool operator==(const AdPlacementConfig&) const = default;
};
QUINTAR_JSON_RECORD(AdPlacementConfig, type, count, gamesCount)

struct AdsGroupConfig {
  AdPlacementConfig beforeGame;
  AdPlacementConfig inGame;
  AdPlacementConfig afterGame;
  bool operator==(const AdsGroupConfig&) const = default;
};
QUINTAR_JSON_RECORD(AdsGroupConfig, beforeGame, inGame, afterGame)

struct TournamentGroupConfig {
  std::optional<std::string> id;  // segment sent back to the server; none when the server sent none
  bool operator==(const TournamentGroupConfig&) const = default;
};
QUINTAR_JSON_RECORD(TournamentGroupConfig, id)

}  // namespace Vornek::Quintar::AbTests
