// How the backend's single-tournament answers and the cache records map onto the model
// (app/profile/data/TournamentData.h), as pure functions over one record at a time; the
// repository (TournamentsPm) looks records up and stores them. A mapping that cannot be
// right (a room with more players than places, a current room past the last round) throws
// InvalidTournamentAnswerError and leaves its target unchanged; a tournament whose game the
// list lacks throws MissingGameError.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/competition/multipass/GameCatalogue.h"
#include "app/competition/multipass/MultipassTournamentMapping.h"
#include "app/competition/single/TournamentsResponseData.h"
#include "app/profile/data/StorageData.h"
#include "app/profile/data/TournamentData.h"

namespace Vornek::Quintar::Tournaments {

using Data::RoomData;
using Data::RoundData;
using Data::TournamentData;
using Data::TournamentParticipationData;
using RoomDataPtr = std::shared_ptr<RoomData>;
using TournamentDataPtr = std::shared_ptr<TournamentData>;
using TournamentParticipationDataPtr = std::shared_ptr<TournamentParticipationData>;

class InvalidTournamentAnswerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// wait -> EDITED, construct -> PLANNED, active -> IN_PROGRESS, wait_players and finish ->
// COMLETED, any other number -> UNKNOWN.
Data::TournamentState TournamentStateOf(Networking::TournamentResponseData::State state);

// Name, dates and the rounds built anew (with their reward tables and the total reward of
// all places), but not the state. `target` is the rounds' back reference.
void ApplyTournament(const TournamentDataPtr& target, const Networking::TournamentResponseData& source,
                     const GameLookup& games);

// A new participation with one room per round: the first ready to play, the others not
// ready, each with one place per player of its round carrying the tier's reward.
TournamentParticipationDataPtr NewParticipation(const Networking::TournamentParticipationResponseData& source,
                                                const TournamentDataPtr& tournament);

// A room's players ranked by score (highest first, ties in answer order) into its places,
// and the player's own score, place and reward. A room seen for the first time takes the
// server's id and start, and WIN once the server no longer has it open.
void ApplyRoom(RoomData& room, const Networking::RoomResponseData& source, std::string_view playerId);

// The room the participation's state is at and that room's state: open and game on the
// room after the named ones, the others on the last named room (the first when none is).
struct CurrentRoom {
  size_t index = 0;
  Data::RoomState state = Data::RoomState::NOT_READY;
};
CurrentRoom CurrentRoomOf(const Networking::TournamentParticipationResponseData& source, size_t roomCount);

Data::TournamentStorageData ToStorage(const TournamentData& tournament);
// Each round's game is looked up by its id (none when the list lacks it).
TournamentDataPtr FromStorage(const Data::TournamentStorageData& record, const GameLookup& games);

Data::TournamentParticipationStorageData ToStorage(const TournamentParticipationData& participation);
// Null current room when the stored current room id names none of the rooms.
TournamentParticipationDataPtr FromStorage(const Data::TournamentParticipationStorageData& record,
                                           const TournamentDataPtr& tournament);

}  // namespace Vornek::Quintar::Tournaments
