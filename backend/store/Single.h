// Single (round-based) tournaments in the stand-in's store. The catalogue is the fixture's
// (single.json). A participation starts open with no room; a round's start opens its room
// (state "game"), the commit puts the player's score in it ("commit"), and once the room's
// duration is over it is ranked against its simulated opponents: the round's `winners`
// best go on to the next round ("open"), or finish the tournament ("end_win"); the others
// lose ("end_lose", or "end_lose_restart" where the round can be played again). A room is
// listed in its participation once its score is in. A claim of
// a finished participation pays the reward of the player's place in the last room once.
// Opponents are not stored: the k-th joins `opponent_interval` x k seconds after the room
// opened, with a score drawn from the room's id, until the room is full. Everything runs
// inside the caller's transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Fixtures.h"
#include "backend/core/Database.h"
#include "backend/core/Types.h"

namespace Backend::Single {

// The tournament records as "tournament/list" sends them.
std::vector<Json> TournamentRecords(const Fixtures& fixtures);

// A new participation of the player; takes the first round's price unless paid by ads.
// Throws ApiError for an unknown or closed tournament, a refused ad entry or a short balance.
Json StartParticipation(Database& db, const Fixtures& fixtures, const std::string& accountId,
                        const std::string& tournamentId, bool adPayment, TimePoint now);
// Opens the room of the participation's next round (`restart`: plays a lost round again).
void StartRound(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& tournamentId,
                const std::string& participationId, bool restart, TimePoint now);
// The score of the room the player plays in that tournament; answers the participation.
Json Commit(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& tournamentId,
            uint32_t score, TimePoint now);

std::optional<Json> ParticipationRecord(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                        const std::string& participationId, TimePoint now);
std::vector<Json> ParticipationRecords(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                       const std::string& tournamentId, TimePoint now);
std::optional<Json> RoomRecord(Database& db, const Fixtures& fixtures, const std::string& accountId,
                               const std::string& tournamentId, const std::string& roomId, TimePoint now);

// Pays a finished participation's reward once (again: success, nothing paid); throws
// ApiError while it is not finished or when it is not the player's.
void Claim(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& participationId,
           TimePoint now);

}  // namespace Backend::Single
