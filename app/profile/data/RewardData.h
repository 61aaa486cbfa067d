// Rewards, entry costs and reward tables: value records shared by tournaments,
// leaderboards and their screens. A reward table lists place ranges (zero-based,
// inclusive) in rising order; TotalReward sums tickets and tokens over all places.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Data {

struct RewardOption {
  double tokens = 0;
  uint32_t medalsMultiplayer = 0;  // the entry option's medal multiplier
  uint32_t medals = 0;
  bool operator==(const RewardOption&) const = default;
};
QUINTAR_JSON_RECORD(RewardOption, tokens, medalsMultiplayer, medals)

struct RewardData {
  uint32_t tickets = 0;
  double tokens = 0;
  uint32_t medals = 0;                // medals credited for an entry paid by ads
  std::vector<RewardOption> options;  // payouts by entry option; empty when none
  uint32_t medalsTotal = 0;           // total medals of a result row; 0 in reward tables
  bool operator==(const RewardData&) const = default;
};
QUINTAR_JSON_RECORD(RewardData, tickets, tokens, medals, options, medalsTotal)

struct EntryCostOptionData {
  double tokens = 0;
  uint32_t medalsMultiplayer = 0;
  bool operator==(const EntryCostOptionData&) const = default;
};
QUINTAR_JSON_RECORD(EntryCostOptionData, tokens, medalsMultiplayer)

struct EntryCostData {
  uint32_t tickets = 0;
  double tokens = 0;
  bool adAllowed = false;
  uint32_t adCount = 0;
  std::vector<EntryCostOptionData> options;  // empty for single tournaments
  bool operator==(const EntryCostData&) const = default;
};
QUINTAR_JSON_RECORD(EntryCostData, tickets, tokens, adAllowed, adCount, options)

struct PlacementsRewardData {
  RewardData reward;  // of every place in the range
  uint32_t fromPlaceIndex = 0;
  uint32_t toPlaceIndex = 0;  // inclusive
  bool operator==(const PlacementsRewardData&) const = default;
};
QUINTAR_JSON_RECORD(PlacementsRewardData, reward, fromPlaceIndex, toPlaceIndex)

// Places in the range; a reversed range (to < from) has none.
uint64_t PlacesCount(const PlacementsRewardData& range);

// Tickets and tokens of every place of the table; medals and options stay empty.
// Tickets beyond the 32-bit range are held at its maximum.
RewardData TotalReward(const std::vector<PlacementsRewardData>& table);

}  // namespace Vornek::Quintar::Data
