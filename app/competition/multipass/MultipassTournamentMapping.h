// How the backend's multipass answers and the cache records map onto the model, as pure
// functions over one record at a time (the repository looks records up and stores them).
// A mapping that cannot be right (a room with more results than places, two reward
// variants for one multiplier) throws InvalidMultipassAnswerError and leaves its target
// unchanged.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/competition/multipass/MultipassTournamentStorageData.h"
#include "app/competition/multipass/MultipassTournamentsResponseData.h"

namespace Vornek::Quintar::Tournaments {

class InvalidMultipassAnswerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A tournament names a game the catalogue does not hold (or holds without its tuning).
class MissingGameError : public InvalidMultipassAnswerError {
 public:
  using InvalidMultipassAnswerError::InvalidMultipassAnswerError;
};

// Far above any real room; a larger size from the server would only exhaust memory.
inline constexpr uint32_t MAX_ROOM_SIZE = 10000;

// The entry price with its paid options, as the model holds it.
Data::EntryCostData EntryCostOf(const Networking::TournamentEntryCostResponseData& price);

// The reward tiers as zero-based, inclusive place ranges: a tier starts one place after the
// previous tier's low_place (the first at 0); medals are the basic entry's, the options the
// variants per medals multiplier, medalsTotal 0.
std::vector<Data::PlacementsRewardData> PlacementsOf(const std::vector<Networking::RewardResponseData>& ranges);

// Everything of a tournament but its id and participations, from the server's record.
void ApplyTournament(MultipassTournamentData& target, const Networking::MultipassTournamentResponseData& source,
                     Data::GameDataPtr game);

// A new room table of the tournament's size: each place carries the reward of the range
// holding it (empty past the last range) and no player.
std::vector<ParticipationPlacementData> NewRoomTable(const MultipassTournamentData& tournament);

// The room's results, the player's best place and total reward, the pass count, the close
// time and the state, from the server's record. The table keeps its rewards; its first
// entries get the results ordered by score (highest first, ties in the server's order).
void ApplyRoomResults(MultipassTournamentParticipationData& target,
                      const Networking::MultipassTournamentParticipationResponseData& source,
                      std::string_view playerId);

// The medals a place pays its player for the multiplier that player bought: the variant's
// medals when one exists for a multiplier of 2 or more and pays any, else the place's.
uint32_t MedalsFor(const Data::RewardData& placeReward, uint32_t multiplier);

MultipassTournamentStorageData ToStorage(const MultipassTournamentData& tournament);
// `game` is the one the record's gameId names.
MultipassTournamentDataPtr FromStorage(const MultipassTournamentStorageData& record, Data::GameDataPtr game);

MultipassTournamentParticipationStorageData ToStorage(const MultipassTournamentParticipationData& participation);
// Number 0 and an empty best-place reward: neither is stored.
MultipassTournamentParticipationDataPtr FromStorage(const MultipassTournamentParticipationStorageData& record,
                                                    const MultipassTournamentDataPtr& tournament);

}  // namespace Vornek::Quintar::Tournaments
