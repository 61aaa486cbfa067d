// Tournaments as the app holds them while the player is signed in: a tournament's
// rounds, the player's participation with one room per round, and each room's
// ranking. Made once per identifier by the repositories and updated in place, so
// every holder sees later changes; screens subscribe to the reactive members.
// Back references are weak: the parent owns its children, never the reverse.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/data/DataEnums.h"
#include "app/profile/data/GameData.h"
#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Data {

struct TournamentData;
struct RoundData;
struct TournamentParticipationData;
struct RoomData;

template <class T>
using ReactivePropertyPtr = std::shared_ptr<::Rx::ReactiveProperty<T>>;

template <class T>
ReactivePropertyPtr<T> MakeReactiveProperty(T initial = T{}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(initial));
}

// Same referent (or both empty).
template <class T>
bool SameOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

struct TournamentData {
  std::string id;
  std::string systemName;  // stable technical name (analytics)
  std::string name;
  Framework::DateTime startDateTime{};
  Framework::DateTime finishDateTime{};
  TournamentState state = TournamentState::UNKNOWN;
  std::vector<std::shared_ptr<RoundData>> rounds;
  RewardData totalReward;  // of all places of all rounds (TournamentTotalReward)

  void Dispose() {}
};

struct RoundData {
  uint16_t index = 0;  // position in the tournament, from 0
  std::weak_ptr<TournamentData> tournament;
  EntryCostData entryCost;
  GameDataPtr game;
  uint32_t participantCount = 0;  // most players of a room
  std::vector<PlacementsRewardData> placementsRewards;
  float scoreMultiplier = 0;  // how a round score counts on the game-score leaderboard
  bool isRetriable = false;
};

// The value record of one ranking row of a room.
struct RoomPlacementData {
  std::weak_ptr<RoomData> room;
  LeaderboardUserData user;
  RewardData reward;

  friend bool operator==(const RoomPlacementData& a, const RoomPlacementData& b) {
    return SameOwner(a.room, b.room) && a.user == b.user && a.reward == b.reward;
  }
};

// The player's game in one round of a participation.
struct RoomData {
  std::string id;
  std::weak_ptr<TournamentParticipationData> participation;
  std::shared_ptr<RoundData> round;
  ReactivePropertyPtr<RoomState> state = MakeReactiveProperty(RoomState::NOT_READY);
  Framework::DateTime startDateTime{};
  Framework::DateTime finishDateTime{};
  int32_t participantCount = 0;  // players in the room as last reported
  uint32_t ownScore = 0;
  uint32_t ownPlace = 0;
  RewardData ownReward;
  std::vector<RoomPlacementData> leaderboardPlaces;  // sized to the round's participantCount

  void Dispose();
};

struct TournamentParticipationData {
  std::string id;
  std::shared_ptr<TournamentData> tournament;
  Framework::DateTime startDateTime{};
  std::vector<std::shared_ptr<RoomData>> rooms;  // one per round, in round order
  ReactivePropertyPtr<std::shared_ptr<RoomData>> currentRoom = MakeReactiveProperty<std::shared_ptr<RoomData>>();
  bool adPayment = false;  // the entry was paid by ads

  void Dispose();
};

// The sum of the reward tables of all rounds.
RewardData TournamentTotalReward(const std::vector<std::shared_ptr<RoundData>>& rounds);

}  // namespace Vornek::Quintar::Data
