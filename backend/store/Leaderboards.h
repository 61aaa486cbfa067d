// Leaderboards (leagues) in the stand-in's store: the catalogue (seeded from the fixtures at
// start, changeable while running), and per period the players' entries. Periods follow
// each other without gaps, `period_seconds` long, counted from the Unix epoch. A game-score
// league counts the scores its game's multipass commits bring (the best one, or their sum),
// a medals league the medals its game's multipass claims pay. Each period is joined by
// simulated players, the k-th `join_interval` x k seconds after the start, with a score
// drawn from the period's seed (not stored, reproducible). Once a period is over it is
// ranked; a claim pays the player's place's band into the balances once.
// Everything runs inside the caller's transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Fixtures.h"
#include "backend/core/Database.h"
#include "backend/core/Types.h"

namespace Backend::Leaderboards {

// ---- catalogue ----
void SeedLeaderboards(Database& db, const Fixtures& fixtures);
void PutLeaderboard(Database& db, const Leaderboard& leaderboard);
bool RemoveLeaderboard(Database& db, const std::string& id);
std::optional<Leaderboard> Find(Database& db, const std::string& id);
// Every leaderboard as "leaderboard/list" sends it, with the current period's times.
std::vector<Json> ListRecords(Database& db, TimePoint now);

// The start (Unix seconds) of the period holding `time`.
int64_t PeriodStart(const Leaderboard& leaderboard, TimePoint time);

// ---- entries ----
enum class Counting : uint32_t { GameScore = 0, Medals = 1 };  // the record's "type"
// Counts `value` for the account in the current period of every leaderboard of that kind
// whose game is `gameId`. Nothing for a zero value.
void AddResult(Database& db, const std::string& accountId, Counting counting, const std::string& gameId, uint32_t value,
               TimePoint now);

struct RatingRow {
  std::string playerId;
  std::string name;
  std::string avatar;
  uint32_t score = 0;
  int64_t joinedAt = 0;  // Unix milliseconds
};
// The period's rows by score (highest first, earlier entries first on ties) as of `now`.
std::vector<RatingRow> Rating(Database& db, const Fixtures& fixtures, const Leaderboard& leaderboard,
                              int64_t periodStart, TimePoint now);

// The account's periods of the leaderboard, the latest first, as "leaderboard/result"
// sends them.
std::vector<Json> UserStates(Database& db, const Fixtures& fixtures, const Leaderboard& leaderboard,
                             const std::string& accountId, TimePoint now);

enum class ClaimResult { Paid, AlreadyClaimed, NotJoined, Running };
ClaimResult Claim(Database& db, const Fixtures& fixtures, const Leaderboard& leaderboard, const std::string& accountId,
                  int64_t periodStart, TimePoint now);

}  // namespace Backend::Leaderboards
