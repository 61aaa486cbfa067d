// Cache forms of the live records: plain copies the repositories write to and read
// from JSON cache files with the stored settings (keys exactly as the members are
// named, enumerations as numbers, dates as ISO 8601 text). References become
// identifiers; reactive members become plain values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/data/DataEnums.h"
#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "framework/json/JsonFields.h"
#include "framework/text/DateTime.h"

namespace Vornek::Quintar::Data {

// One round as cached. The live record's weak link to its tournament has no counterpart here,
// because the tournament's own list already holds the round.
struct RoundStorageData {
  uint16_t index = 0;
  EntryCostData entryCost;
  // Replaces the live round's game pointer, so restoring a round needs the game found again by
  // this identifier.
  std::string gameId;
  uint32_t participantCount = 0;
  std::vector<PlacementsRewardData> placementsRewards;
  float scoreMultiplier = 0;
  bool isRetriable = false;
};
// Member names double as JSON keys, so renaming one stops caches already written from supplying
// its value.
QUINTAR_JSON_RECORD(RoundStorageData, index, entryCost, gameId, participantCount, placementsRewards, scoreMultiplier,
                    isRetriable)

struct TournamentStorageData {
  std::string id;
  std::string systemName;
  std::string name;
  Framework::DateTime startDateTime{};
  Framework::DateTime finishDateTime{};
  // Written as a number: renumbering the enumeration changes what existing caches mean.
  TournamentState state = TournamentState::UNKNOWN;
  std::vector<std::shared_ptr<RoundStorageData>> rounds;
  // Goes with `rounds`: the live total is the sum of their reward tables, so changing one without
  // the other leaves the cache inconsistent.
  RewardData totalReward;
};
QUINTAR_JSON_RECORD(TournamentStorageData, id, systemName, name, startDateTime, finishDateTime, state, rounds,
                    totalReward)

struct RoomPlacementStorageData {
  LeaderboardUserData user;
  RewardData reward;
  bool operator==(const RoomPlacementStorageData&) const = default;
};
QUINTAR_JSON_RECORD(RoomPlacementStorageData, user, reward)

struct RoomStorageData {
  std::string id;
  RoomState state = RoomState::NOT_READY;
  Framework::DateTime startDateTime{};
  Framework::DateTime finishDateTime{};
  int32_t participantCount = 0;
  uint32_t ownScore = 0;
  uint32_t ownPlace = 0;
  RewardData ownReward;
  std::vector<RoomPlacementStorageData> leaderboardPlaces;
};
QUINTAR_JSON_RECORD(RoomStorageData, id, state, startDateTime, finishDateTime, participantCount, ownScore, ownPlace,
                    ownReward, leaderboardPlaces)

struct TournamentParticipationStorageData {
  std::string id;
  std::string tournamentId;
  Framework::DateTime startDateTime{};
  // Identifier of the room that the live record points to through its reactive currentRoom; empty
  // by default, as that property starts out null.
  std::string currentRoomId;
  // No cached room names its round, and the live list has one room per round in round order, so
  // the order here must be kept.
  std::vector<std::shared_ptr<RoomStorageData>> rooms;
  bool adPayment = false;
};
QUINTAR_JSON_RECORD(TournamentParticipationStorageData, id, tournamentId, startDateTime, currentRoomId, rooms,
                    adPayment)

struct LeaderboardPlacementStorageElement {
  LeaderboardUserData user;
  RewardData reward;
  bool operator==(const LeaderboardPlacementStorageElement&) const = default;
};
QUINTAR_JSON_RECORD(LeaderboardPlacementStorageElement, user, reward)

struct LeaderboardParticipationStorageElement {
  std::string id;
  std::string leaderboardId;
  int64_t startUnixTime = 0;
  Framework::DateTime startTime{};
  Framework::DateTime finishTime{};
  uint32_t ownScore = 0;
  uint32_t ownPlace = 0;
  RewardData ownReward;
  uint32_t tryCount = 0;
  LeaderboardParticipationState state = LeaderboardParticipationState::PREPARE;
  // Rows are held by value, so copying the participation copies the ranking too, unlike the
  // pointer lists of rounds and rooms above, whose elements the copies share.
  std::vector<LeaderboardPlacementStorageElement> placements;
};
QUINTAR_JSON_RECORD(LeaderboardParticipationStorageElement, id, leaderboardId, startUnixTime, startTime, finishTime,
                    ownScore, ownPlace, ownReward, tryCount, state, placements)

}  // namespace Vornek::Quintar::Data
