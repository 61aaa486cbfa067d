// Leaderboards (leagues) on the tournament host: the definitions with the current period's
// times, the periods the player takes part in (paged), a period's rating rows and the claim
// of a finished period's reward, paid once. Periods, entries and simulated players:
// backend/store/Leaderboards.h.
#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/store/Leaderboards.h"

namespace Backend::Areas {

namespace {

// Resolves "lb_id" for the handlers that work on a single leaderboard. An unknown id ends the call
// here, so a caller can use the returned copy without a check of its own.
Leaderboard KnownLeaderboard(Call& call) {
  const std::string id = call.body.String("lb_id");
  auto leaderboard = Leaderboards::Find(call.db, id);
  if (!leaderboard) throw ApiError(Codes::LEADERBOARD_UNKNOWN, "No leaderboard " + id);
  return *leaderboard;
}

// A period start the schedule holds, not in the future.
int64_t KnownPeriod(Call& call, const Leaderboard& leaderboard) {
  const uint64_t start = call.body.UInt64("start_unix_time");
  const int64_t current = Leaderboards::PeriodStart(leaderboard, call.now);
  // Compared as unsigned before any narrowing, so what is returned below is at most the current
  // start and fits int64_t. Starts are whole multiples of the period length counted from Unix time
  // 0: with 86400 seconds, 172800 passes and 90000 is refused (remainder 3600). The current
  // period's own start passes too, so Claim has to answer a running period itself.
  if (start > static_cast<uint64_t>(current) || start % leaderboard.periodSeconds != 0)
    throw ApiError(Codes::PERIOD_UNKNOWN,
                   "Leaderboard " + leaderboard.Id() + " has no period starting at " + std::to_string(start));
  return static_cast<int64_t>(start);
}

Json List(Call& call) {
  Json list = Json::array();
  for (auto& record : Leaderboards::ListRecords(call.db, call.now)) list.push_back(std::move(record));
  return list;
}

Json Result(Call& call) {
  const Leaderboard leaderboard = KnownLeaderboard(call);
  const uint32_t count = call.body.UInt32("cnt");
  const uint32_t skip = call.body.UInt32("skip");
  // Only the page size is capped. A "cnt" of 0 is allowed and gives an empty page.
  if (count > 255) throw ApiError(Codes::FIELD_INVALID, "Field \"cnt\" must be at most 255");
  auto states = Leaderboards::UserStates(call.db, call.fixtures(), leaderboard, call.accountId, call.now);
  Json page = Json::array();
  // The whole list is built first and the page is cut from it: skip 20 with cnt 10 gives indexes
  // 20 to 29. A skip past the end gives an empty array, not an error.
  for (size_t i = skip; i < states.size() && page.size() < count; ++i) page.push_back(std::move(states[i]));
  return page;
}

Json Rating(Call& call) {
  const Leaderboard leaderboard = KnownLeaderboard(call);
  const int64_t start = KnownPeriod(call, leaderboard);
  const uint32_t from = call.body.UInt32("from_place");
  const uint32_t to = call.body.UInt32("to_place");
  if (to < from) throw ApiError(Codes::FIELD_INVALID, "Field \"to_place\" must not be below \"from_place\"");
  const auto rows = Leaderboards::Rating(call.db, call.fixtures(), leaderboard, start, call.now);
  Json page = Json::array();
  // Places count from 0 and "to_place" is exclusive: 0 to 10 gives the first ten rows, and equal
  // bounds give an empty page. A range past the last row is cut short.
  for (size_t i = from; i < rows.size() && i < to; ++i)
    page.push_back({{"prof_id", rows[i].playerId},
                    {"name", rows[i].name},
                    {"avatar_image", rows[i].avatar},
                    {"score", rows[i].score}});
  return page;
}

Json Claim(Call& call) {
  const Leaderboard leaderboard = KnownLeaderboard(call);
  const int64_t start = KnownPeriod(call, leaderboard);
  switch (Leaderboards::Claim(call.db, call.fixtures(), leaderboard, call.accountId, start, call.now)) {
    case Leaderboards::ClaimResult::Paid:
    // A repeated claim gets the same answer as the paying one, so an app that lost the first reply
    // can simply ask again.
    case Leaderboards::ClaimResult::AlreadyClaimed: return nullptr;
    case Leaderboards::ClaimResult::NotJoined:
      throw ApiError(Codes::PERIOD_UNKNOWN,
                     "No entry in leaderboard " + leaderboard.Id() + " at " + std::to_string(start));
    case Leaderboards::ClaimResult::Running:
      throw ApiError(Codes::LEADERBOARD_RUNNING, "The period of " + leaderboard.Id() + " is still running");
  }
  // Each case above returns or throws, so this is reached only with a value outside those cases.
  return nullptr;
}

}  // namespace

void RegisterLeaderboards(Router& router) {
  router.Add("leaderboard/list", Access::Player, List);
  router.Add("leaderboard/result", Access::Player, Result);
  router.Add("leaderboard/rating", Access::Player, Rating);
  router.Add("leaderboard/claim", Access::Player, Claim);
}

}  // namespace Backend::Areas
