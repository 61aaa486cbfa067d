/*
 * Wraps each leaderboard path in one authorised POST whose answer type is fixed by the template
 * argument. The methods are plain functions, not coroutines: they fill a request record and hand
 * back the base class's task, so awaiting it and handling its exceptions is up to the caller.
 */
#include "app/competition/leaderboards/LeaderboardsApiClient.h"

namespace Vornek::Quintar::Leaderboards::Networking {

LeaderboardsApiClient::LeaderboardsApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

LeaderboardsApiClient::Task<LeaderboardsApiClient::LeaderboardList> LeaderboardsApiClient::GetLeaderboardsAsync() {
  return PostWithAuthAndDeserializeToAsync<LeaderboardList>("leaderboard/list");
}

// The uint8_t limits one call to 255 periods; the next page after a full one is reached with a
// `startFrom` of 255.
LeaderboardsApiClient::Task<LeaderboardsApiClient::UserStateList> LeaderboardsApiClient::GetLeaderboardUserStatesAsync(
    std::string leaderboardId, uint32_t startFrom, uint8_t count) {
  LeaderboardUserStatesRequestData request;
  request.lb_id = std::move(leaderboardId);
  request.cnt = count;
  request.skip = startFrom;
  return PostWithAuthAndDeserializeToAsync<UserStateList>("leaderboard/result", request);
}

LeaderboardsApiClient::Task<LeaderboardsApiClient::PlaceList> LeaderboardsApiClient::GetLeaderboardPlacesAsync(
    std::string leaderboardId, int64_t startUnixTime, uint32_t formPlace, uint32_t toPlace) {
  LeaderboardPlacesRequestData request;
  request.lb_id = std::move(leaderboardId);
  request.start_unix_time = startUnixTime;
  request.from_place = formPlace;
  request.to_place = toPlace;
  return PostWithAuthAndDeserializeToAsync<PlaceList>("leaderboard/rating", request);
}

LeaderboardsApiClient::Task<void> LeaderboardsApiClient::ClaimLeaderboardReward(std::string leaderboardId,
                                                                                int64_t startUnixTime) {
  ClaimLeaderboardRewardRequestData request;
  request.lb_id = std::move(leaderboardId);
  request.start_unix_time = startUnixTime;
  // The task carries no value, so completing without an exception is the only sign of success, and
  // LeaderboardsClaimPm credits the reward on that alone.
  return PostWithAuthAsync("leaderboard/claim", request);
}

}  // namespace Vornek::Quintar::Leaderboards::Networking
