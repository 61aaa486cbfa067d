// The app's way to the leaderboard (league) paths of the tournament host: the definitions,
// the periods the player takes part in, a period's rating rows and a finished period's
// reward claim. A thin client: one request record, one fixed path, the answer read back.
// It keeps no state and handles no failure: a transport error, an HTTP error after the
// sender's retries or an envelope with success false faults the returned task, unchanged.
//
//   auto client = std::make_shared<LeaderboardsApiClient>(settings.TournamentApiHost(), authData);
//   auto rows = co_await KeepOperation(client->GetLeaderboardPlacesAsync("lb-1", 1709251200, 0, 255));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/competition/leaderboards/LeaderboardsRequestData.h"
#include "app/competition/leaderboards/LeaderboardsResponseData.h"
#include "framework/http/BaseAuthorizedApiClient.h"

namespace Vornek::Quintar::Leaderboards::Networking {

class LeaderboardsApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  using LeaderboardList = std::vector<LeaderboardResponseData>;
  using UserStateList = std::vector<LeaderboardUserStateResponseData>;
  using PlaceList = std::vector<LeaderboardPlaceResponseData>;

  LeaderboardsApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  Task<LeaderboardList> GetLeaderboardsAsync();  // "leaderboard/list"
  // At most `count` periods, skipping the first `startFrom`.
  Task<UserStateList> GetLeaderboardUserStatesAsync(std::string leaderboardId, uint32_t startFrom, uint8_t count);
  // Rows `formPlace` (zero-based) up to `toPlace` (exclusive) of the period, in place order.
  Task<PlaceList> GetLeaderboardPlacesAsync(std::string leaderboardId, int64_t startUnixTime, uint32_t formPlace,
                                            uint32_t toPlace);
  Task<void> ClaimLeaderboardReward(std::string leaderboardId, int64_t startUnixTime);
};

}  // namespace Vornek::Quintar::Leaderboards::Networking
