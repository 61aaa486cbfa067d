// Leaderboards (leagues) and the player's participation in one period of one. The
// participation's place, reward, state and visible ranking are reactive members
// that the screens subscribe to. LeaderboardData is also written to the cache as is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/data/DataEnums.h"
#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "app/profile/data/TournamentData.h"
#include "framework/text/DateTime.h"

namespace Vornek::Quintar::Data {

struct LeaderboardParticipationData;

struct LeaderboardData {
  std::string id;
  std::string name;
  std::string description;
  std::string image;         // picture key
  std::string activityIcon;  // empty
  std::string gameId;        // game whose scores count
  RewardData totalReward;    // TotalReward(placementsRewards)
  std::vector<PlacementsRewardData> placementsRewards;
  LedaerboardType type = LedaerboardType::UNKNOWN;
  bool isBestScore = false;  // ranks each player's best score
  LeaderboardState state = LeaderboardState::UNKNOWN;
};
QUINTAR_JSON_RECORD(LeaderboardData, id, name, description, image, activityIcon, gameId, totalReward,
                    placementsRewards, type, isBestScore, state)

struct LeaderboardPlacementData {
  std::weak_ptr<LeaderboardParticipationData> participation;
  LeaderboardUserData user;
  RewardData reward;

  friend bool operator==(const LeaderboardPlacementData& a, const LeaderboardPlacementData& b) {
    return SameOwner(a.participation, b.participation) && a.user == b.user && a.reward == b.reward;
  }
};

struct LeaderboardParticipationData {
  std::string id;  // from the leaderboard id and the period start
  std::shared_ptr<LeaderboardData> leaderboard;
  int64_t startUnixTime = 0;  // period start, Unix seconds
  Framework::DateTime startTime{};
  Framework::DateTime finishTime{};
  uint32_t ownScore = 0;
  ReactivePropertyPtr<uint32_t> ownPlace = MakeReactiveProperty<uint32_t>(0);
  ReactivePropertyPtr<RewardData> ownReward = MakeReactiveProperty<RewardData>();
  uint32_t tryCount = 0;  // games played in the period
  ReactivePropertyPtr<LeaderboardParticipationState> state =
      MakeReactiveProperty(LeaderboardParticipationState::PREPARE);
  // The visible ranking; empty until one arrives.
  ReactivePropertyPtr<std::vector<LeaderboardPlacementData>> placements =
      MakeReactiveProperty<std::vector<LeaderboardPlacementData>>();

  void Dispose();
};

}  // namespace Vornek::Quintar::Data
