// The multipass model the whole feature shares: a tournament, the player's participation
// (a seat in one room) with the room's table, and the participation's state. Made once per
// server id by MultipassTournamentsPm and updated in place, so every holder sees later
// changes; screens and the claims observe `state` and the tournament's `participations`.
// A tournament owns its participations; a participation's back reference is weak, and the
// repository disposes a tournament's participations when it drops the tournament.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/data/GameData.h"
#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "app/profile/data/TournamentData.h"
#include "framework/json/JsonFields.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

struct MultipassTournamentData;
struct MultipassTournamentParticipationData;

using MultipassTournamentDataPtr = std::shared_ptr<MultipassTournamentData>;
using MultipassTournamentParticipationDataPtr = std::shared_ptr<MultipassTournamentParticipationData>;

enum class MultipassTournamentParticipationState : int32_t {
  OPEN = 0,     // the room is still playing
  CLOSE = 1,    // the room is over; its reward can be claimed
  CLAIMED = 2,  // the reward has been collected
};
QUINTAR_JSON_ENUM(MultipassTournamentParticipationState, OPEN, CLOSE, CLAIMED)

struct MultipassTournamentData {
  std::string id;
  std::string name;
  std::string systemName;  // sent with analytics
  Data::GameDataPtr game;  // shared with the games list
  bool enabled = false;
  Data::EntryCostData entryCost;
  uint32_t maxPassCount = 0;  // games a player may play in one participation
  Data::RewardData totalReward;
  std::vector<Data::PlacementsRewardData> placementsRewards;  // zero-based, inclusive ranges
  uint32_t maxParticipantCount = 0;                           // players per room
  // The player's participations in it, in the order they were added.
  std::shared_ptr<::Rx::ReactiveCollection<MultipassTournamentParticipationDataPtr>> participations =
      std::make_shared<::Rx::ReactiveCollection<MultipassTournamentParticipationDataPtr>>();

  // Ends the collection's streams and empties it (the participations themselves are the
  // repository's to dispose).
  void Dispose();
};

// One place of a room's table.
struct ParticipationPlacementData {
  Data::LeaderboardUserData user;
  Data::RewardData reward;  // what the place pays; medalsTotal: what its player earns
  // Set for tables rebuilt from the cache; nothing reads it.
  std::weak_ptr<MultipassTournamentParticipationData> participation;

  friend bool operator==(const ParticipationPlacementData& a, const ParticipationPlacementData& b) {
    return Data::SameOwner(a.participation, b.participation) && a.user == b.user && a.reward == b.reward;
  }
};

struct MultipassTournamentParticipationData {
  std::string id;
  uint32_t number = 0;  // ordinal among the player's participations of the same game type, from 1
  int32_t passCount = 0;
  uint32_t ownBestScore = 0;
  uint32_t ownBestPlace = 0;  // from 1; 0 when the player has no result line
  Data::RewardData ownBestPlaceReward;
  Data::RewardData ownTotalReward;  // what a claim pays
  Framework::DateTime createDateTime{};
  std::string roomId;
  Framework::DateTime roomCreateDateTime{};
  Framework::DateTime roomCloseDateTime{};
  int32_t participantCount = 0;  // result lines in the room
  std::vector<ParticipationPlacementData> leaderboardPlaces;  // one per place of the room
  Data::ReactivePropertyPtr<MultipassTournamentParticipationState> state =
      Data::MakeReactiveProperty(MultipassTournamentParticipationState::OPEN);
  std::weak_ptr<MultipassTournamentData> tournament;

  // Claimed first, then closed, then open; equal states by room creation, earlier first.
  // Any participation sorts after none (null answers 1).
  int CompareTo(const MultipassTournamentParticipationData* other) const;

  void Dispose();
};

}  // namespace Vornek::Quintar::Tournaments
