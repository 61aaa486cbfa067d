// Bodies of the leaderboard calls. Each carries the player's "id" and "token" first, then
// the call's own keys in the order the backend lists them. A period of a leaderboard is
// addressed by the pair (lb_id, start_unix_time).
#pragma once

#include <cstdint>
#include <string>

#include "framework/http/BaseAuthorizedRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Leaderboards::Networking {

using Framework::Networking::BaseAuthorizedRequestData;

struct LeaderboardUserStatesRequestData : BaseAuthorizedRequestData {
  std::string lb_id;
  uint32_t cnt = 0;
  uint32_t skip = 0;
};
QUINTAR_JSON_RECORD_DERIVED(LeaderboardUserStatesRequestData, BaseAuthorizedRequestData, lb_id, cnt, skip)

struct LeaderboardPlacesRequestData : BaseAuthorizedRequestData {
  std::string lb_id;
  int64_t start_unix_time = 0;
  uint32_t from_place = 0;  // first row, zero-based
  uint32_t to_place = 0;    // one past the last row asked for
};
QUINTAR_JSON_RECORD_DERIVED(LeaderboardPlacesRequestData, BaseAuthorizedRequestData, lb_id, start_unix_time, from_place,
                            to_place)

struct ClaimLeaderboardRewardRequestData : BaseAuthorizedRequestData {
  std::string lb_id;
  int64_t start_unix_time = 0;
};
QUINTAR_JSON_RECORD_DERIVED(ClaimLeaderboardRewardRequestData, BaseAuthorizedRequestData, lb_id, start_unix_time)

}  // namespace Vornek::Quintar::Leaderboards::Networking
