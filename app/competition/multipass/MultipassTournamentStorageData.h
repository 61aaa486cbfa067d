// The cache forms of the multipass model, one JSON array per file and player, written with
// the stored settings (keys as the members are named, enumerations as numbers). References
// become ids; dates are .NET ticks (framework/text/DateTime.h); a participation's number
// and best-place reward are not kept (they are recomputed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Tournaments {

struct MultipassTournamentStorageData {
  std::string id;
  std::string name;
  std::string systemName;
  std::string gameId;
  bool enabled = false;
  Data::EntryCostData entryCost;
  uint32_t maxPassCount = 0;
  Data::RewardData totalReward;
  std::vector<Data::PlacementsRewardData> placementsRewards;
  uint32_t maxParticipantCount = 0;
};
QUINTAR_JSON_RECORD(MultipassTournamentStorageData, id, name, systemName, gameId, enabled, entryCost, maxPassCount,
                    totalReward, placementsRewards, maxParticipantCount)

struct ParticipationPlacementStorageData {
  Data::LeaderboardUserData user;
  Data::RewardData reward;
};
QUINTAR_JSON_RECORD(ParticipationPlacementStorageData, user, reward)

struct MultipassTournamentParticipationStorageData {
  std::string id;
  std::string tournamentId;
  std::string roomId;
  int32_t passCount = 0;
  uint32_t ownBestScore = 0;
  uint32_t ownBestPlace = 0;
  Data::RewardData ownTotalReward;
  int64_t createDateTime = 0;  // ticks
  int64_t roomCreateDateTime = 0;
  int64_t roomCloseDateTime = 0;
  int32_t participantCount = 0;
  MultipassTournamentParticipationState state = MultipassTournamentParticipationState::OPEN;
  std::vector<ParticipationPlacementStorageData> leaderboardPlaces;
};
QUINTAR_JSON_RECORD(MultipassTournamentParticipationStorageData, id, tournamentId, roomId, passCount, ownBestScore,
                    ownBestPlace, ownTotalReward, createDateTime, roomCreateDateTime, roomCloseDateTime,
                    participantCount, state, leaderboardPlaces)

}  // namespace Vornek::Quintar::Tournaments
