// Multipass tournaments in the stand-in's store: the catalogue (seeded from the fixtures at
// start, changeable while running), the player's one held pass, rooms with their simulated
// opponents, participations with the player's result lines, and the rewards a closed room
// pays. Each player plays in rooms of their own: a commit goes to the player's open
// participation of that tournament while it has passes left, else to a new room. A room's
// opponents are not stored: the k-th joins `opponent_interval` x k seconds after the room
// opened, with a score drawn from the room's seed, until the places left over by the
// player's passes are taken; the room closes (and is rewarded) when its duration is over.
// Everything runs inside the caller's transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Fixtures.h"
#include "backend/core/Database.h"
#include "backend/core/Money.h"
#include "backend/core/Types.h"

namespace Backend::Multipass {

// ---- catalogue ----
// Writes the fixture's tournaments over the catalogue (others, added while running, stay).
void SeedTournaments(Database& db, const Fixtures& fixtures);
// Adds a tournament at the end of the listing or replaces one in place.
void PutTournament(Database& db, const MultipassTournament& tournament);
bool RemoveTournament(Database& db, const std::string& id);
std::optional<Json> TournamentRecord(Database& db, const std::string& id);
std::vector<Json> TournamentRecords(Database& db);

// ---- passes ----
struct Pass {
  std::string passId;
  std::string tournamentId;
  bool adPayment = false;
  uint32_t medalMultiplier = 1;
  Cents price = 0;  // tokens paid, given back by a stop
};
std::optional<Pass> HeldPass(Database& db, const std::string& accountId);
void HoldPass(Database& db, const std::string& accountId, const Pass& pass, TimePoint now);
void DropPass(Database& db, const std::string& accountId);

// ---- participations ----
// The line goes to the player's open participation of the tournament while it has passes
// left, else to a new one in a new room. Returns the participation's id.
int64_t AddResult(Database& db, const Fixtures& fixtures, const std::string& accountId, const Pass& pass,
                  uint32_t score, TimePoint now);
// The player's participation (nullopt when it is not theirs or its tournament is gone).
std::optional<Json> ParticipationRecord(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                        const std::string& participationId, TimePoint now);
enum class Listing { All, Active, History };
// Active: rooms still running; history: closed rooms, the latest first.
std::vector<Json> ParticipationRecords(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                       Listing listing, TimePoint now);

// Pays the player's reward of a closed, unclaimed participation of theirs into the
// balances and marks it claimed; true when it is (now or before) claimed, false when it
// is not theirs or its room still runs. `medalsPaid` (if given) receives the medals this
// call paid (0 when it was claimed before).
bool Claim(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& participationId,
           TimePoint now, uint32_t* medalsPaid = nullptr);

// "mpp-7" <-> 7; nullopt for any other text.
std::string ParticipationWireId(int64_t id);
std::optional<int64_t> ParticipationRowId(const std::string& wireId);

}  // namespace Backend::Multipass
