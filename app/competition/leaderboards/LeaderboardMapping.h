// How the backend's leaderboard answers and the cache records map onto the shared model, as
// pure functions (the repository looks records up, stores them and notifies). Server
// enumerations map onto the model's (an unknown number gives UNKNOWN, or PREPARE for a
// user state); a participation is keyed "<leaderboard id>_<period start seconds>".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/competition/leaderboards/LeaderboardsResponseData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/data/StorageData.h"

namespace Vornek::Quintar::Leaderboards {

using LeaderboardDataPtr = std::shared_ptr<Data::LeaderboardData>;
using LeaderboardParticipationDataPtr = std::shared_ptr<Data::LeaderboardParticipationData>;
using Placements = std::vector<Data::LeaderboardPlacementData>;

Data::LedaerboardType MapType(Networking::LeaderboardResponseData::LeaderboardType type);
Data::LeaderboardState MapState(Networking::LeaderboardResponseData::LeaderboardState state);
Data::LeaderboardParticipationState MapUserState(
    Networking::LeaderboardUserStateResponseData::LeaderboardUserState state);

std::string CreateParticipationId(const std::string& leaderboardId, int64_t startUnixTime);

// Texts, bands, total, type, best-score flag, game and state from the record; the id stays.
void FillLeaderboard(Data::LeaderboardData& target, const Networking::LeaderboardResponseData& record);

// The tickets and tokens of the first band holding `row` (zero-based); zero when none does.
Data::RewardData RowReward(const std::vector<Data::PlacementsRewardData>& bands, uint32_t row);

// The player's own row of a rating: place (1-based), score and reward.
struct OwnRow {
  uint32_t place = 0;
  uint32_t score = 0;
  Data::RewardData reward;
};

// A participation's rating from the server's rows: places 1, 2, ... in answer order, each
// with its band's reward, `isOwn` for the player's id. `own` is the last own row, if any.
Placements BuildPlacements(const LeaderboardParticipationDataPtr& participation,
                           const std::vector<Networking::LeaderboardPlaceResponseData>& rows,
                           const std::string& playerId, std::optional<OwnRow>& own);

// Who the player is in a predicted row.
struct PlayerIdentity {
  std::string id;
  std::string name;
  std::string avatarImage;
};

// The rating after a game of `newScore`, before the server has counted it: the own row
// takes the new result (added up, or the better one on a best-score leaderboard) and rises
// above rows of an equal or lower score; without an own row the player is inserted below
// the rows of an equal or higher score. Places and rewards stay with the positions. `own`
// is where the player now stands (unchanged when the own row did not improve).
struct Prediction {
  Placements placements;
  std::optional<OwnRow> own;
};
Prediction PredictPlacements(const LeaderboardParticipationDataPtr& participation, const PlayerIdentity& player,
                             uint32_t newScore);

Data::LeaderboardParticipationStorageElement ToStorage(const Data::LeaderboardParticipationData& participation);
LeaderboardParticipationDataPtr FromStorage(const Data::LeaderboardParticipationStorageElement& record,
                                            LeaderboardDataPtr leaderboard);

}  // namespace Vornek::Quintar::Leaderboards
