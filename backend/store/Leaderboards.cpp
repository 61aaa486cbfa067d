#include "backend/store/Leaderboards.h"

#include <algorithm>

#include "backend/core/Hash.h"
#include "backend/core/Money.h"

namespace Backend::Leaderboards {

namespace {

constexpr const char* kAvatarPrefix = "https://static.quintar.example/avatars/avatar_0";
constexpr int kAvatarCount = 8;

int64_t Seconds(TimePoint time) { return ToUnixMillis(time) / 1000; }

Leaderboard FromRow(Statement& row) {
  Leaderboard leaderboard;
  leaderboard.wire = Json::parse(row.Text(0));
  leaderboard.periodSeconds = static_cast<uint32_t>(row.Int(1));
  leaderboard.players = static_cast<uint32_t>(row.Int(2));
  leaderboard.joinIntervalSeconds = static_cast<uint32_t>(row.Int(3));
  leaderboard.scoreMin = static_cast<uint32_t>(row.Int(4));
  leaderboard.scoreMax = static_cast<uint32_t>(row.Int(5));
  return leaderboard;
}

constexpr const char* kColumns = "record, period_seconds, players, join_interval, score_min, score_max";

struct Band {
  uint32_t tickets = 0;
  Cents tokens = 0;
};

// The band of a zero-based row; none past the last band.
std::optional<Band> BandOf(const Leaderboard& leaderboard, uint32_t row) {
  uint32_t from = 0;
  for (const auto& band : leaderboard.wire.at("rewards")) {
    const uint32_t to = band.at("low_place").get<uint32_t>();
    if (row >= from && row <= to)
      return Band{band.at("ticket").get<uint32_t>(), CentsFromDouble(band.at("token").get<double>()).value_or(0)};
    from = to + 1;
  }
  return std::nullopt;
}

struct Entry {
  uint32_t score = 0;
  uint32_t tryCount = 0;
  bool claimed = false;
};

std::optional<Entry> EntryOf(Database& db, const std::string& leaderboardId, int64_t periodStart,
                             const std::string& accountId) {
  auto row = db.Query(
      "SELECT score, try_count, claimed_at FROM leaderboard_entries WHERE leaderboard_id = ? AND period_start = ? "
      "AND account_id = ?",
      leaderboardId, periodStart, accountId);
  if (!row.Next()) return std::nullopt;
  return Entry{static_cast<uint32_t>(row.Int(0)), static_cast<uint32_t>(row.Int(1)), !row.IsNull(2)};
}

// The account's zero-based row in the period's rating; nullopt when it has none.
std::optional<uint32_t> RowOf(const std::vector<RatingRow>& rating, const std::string& accountId) {
  for (size_t i = 0; i < rating.size(); ++i)
    if (rating[i].playerId == accountId) return static_cast<uint32_t>(i);
  return std::nullopt;
}

}  // namespace

// ---- catalogue ----

void SeedLeaderboards(Database& db, const Fixtures& fixtures) {
  for (const auto& leaderboard : fixtures.leaderboards) PutLeaderboard(db, leaderboard);
}

void PutLeaderboard(Database& db, const Leaderboard& l) {
  const std::string id = l.Id();
  const std::string record = l.wire.dump();
  if (db.Run("UPDATE leaderboards SET record = ?, period_seconds = ?, players = ?, join_interval = ?, score_min = ?, "
             "score_max = ? WHERE id = ?",
             record, l.periodSeconds, l.players, l.joinIntervalSeconds, l.scoreMin, l.scoreMax, id) > 0)
    return;
  db.Run(
      "INSERT INTO leaderboards (id, position, record, period_seconds, players, join_interval, score_min, "
      "score_max) VALUES (?, (SELECT COALESCE(MAX(position), 0) + 1 FROM leaderboards), ?, ?, ?, ?, ?, ?)",
      id, record, l.periodSeconds, l.players, l.joinIntervalSeconds, l.scoreMin, l.scoreMax);
}

bool RemoveLeaderboard(Database& db, const std::string& id) {
  return db.Run("DELETE FROM leaderboards WHERE id = ?", id) > 0;
}

std::optional<Leaderboard> Find(Database& db, const std::string& id) {
  auto row = db.Query(std::string("SELECT ") + kColumns + " FROM leaderboards WHERE id = ?", id);
  if (!row.Next()) return std::nullopt;
  return FromRow(row);
}

std::vector<Json> ListRecords(Database& db, TimePoint now) {
  std::vector<Json> records;
  auto row = db.Query(std::string("SELECT ") + kColumns + " FROM leaderboards ORDER BY position");
  while (row.Next()) {
    Leaderboard leaderboard = FromRow(row);
    const int64_t start = PeriodStart(leaderboard, now);
    Json record = leaderboard.wire;
    record["start_unix_time"] = start;
    record["end_unix_time"] = start + leaderboard.periodSeconds;
    records.push_back(std::move(record));
  }
  return records;
}

int64_t PeriodStart(const Leaderboard& leaderboard, TimePoint time) {
  const int64_t seconds = Seconds(time);
  const int64_t period = leaderboard.periodSeconds;
  return seconds - ((seconds % period) + period) % period;
}

// ---- entries ----

void AddResult(Database& db, const std::string& accountId, Counting counting, const std::string& gameId, uint32_t value,
               TimePoint now) {
  if (value == 0) return;
  std::vector<Leaderboard> counted;
  auto row = db.Query(std::string("SELECT ") + kColumns + " FROM leaderboards ORDER BY position");
  while (row.Next()) {
    Leaderboard leaderboard = FromRow(row);
    if (leaderboard.wire.at("type").get<uint32_t>() == static_cast<uint32_t>(counting) &&
        leaderboard.wire.at("game_id").get<std::string>() == gameId)
      counted.push_back(std::move(leaderboard));
  }
  for (const auto& leaderboard : counted) {
    const int64_t start = PeriodStart(leaderboard, now);
    const bool best = leaderboard.wire.at("best_score").get<bool>();
    const std::string id = leaderboard.Id();
    if (auto entry = EntryOf(db, id, start, accountId)) {
      const int64_t score =
          best ? std::max<int64_t>(entry->score, value) : std::min<int64_t>(int64_t{entry->score} + value, UINT32_MAX);
      db.Run(
          "UPDATE leaderboard_entries SET score = ?, try_count = try_count + 1 WHERE leaderboard_id = ? AND "
          "period_start = ? AND account_id = ?",
          score, id, start, accountId);
    } else {
      db.Run(
          "INSERT INTO leaderboard_entries (leaderboard_id, period_start, account_id, score, try_count, "
          "joined_at) VALUES (?, ?, ?, ?, 1, ?)",
          id, start, accountId, value, ToUnixMillis(now));
    }
  }
}

std::vector<RatingRow> Rating(Database& db, const Fixtures& fixtures, const Leaderboard& leaderboard,
                              int64_t periodStart, TimePoint now) {
  std::vector<RatingRow> rows;
  auto row = db.Query(
      "SELECT e.account_id, a.name, a.avatar_image, e.score, e.joined_at FROM leaderboard_entries e "
      "JOIN accounts a ON a.id = e.account_id WHERE e.leaderboard_id = ? AND e.period_start = ? AND "
      "a.removed_at IS NULL",
      leaderboard.Id(), periodStart);
  while (row.Next())
    rows.push_back({row.Text(0), row.Text(1), row.Text(2), static_cast<uint32_t>(row.Int(3)), row.Int(4)});

  const int64_t startMillis = periodStart * 1000;
  const int64_t until = std::min(ToUnixMillis(now), (periodStart + leaderboard.periodSeconds) * 1000);
  const int64_t interval = int64_t{leaderboard.joinIntervalSeconds} * 1000;
  const int64_t joined = until <= startMillis ? 0 : (until - startMillis) / interval;
  const uint32_t players = static_cast<uint32_t>(std::min<int64_t>(leaderboard.players, joined));
  const uint64_t seed = Mix(fixtures.opponentSeed ^ HashOf(leaderboard.Id()) ^ static_cast<uint64_t>(periodStart));
  const uint64_t span = static_cast<uint64_t>(leaderboard.scoreMax - leaderboard.scoreMin) + 1;
  for (uint32_t k = 1; k <= players; ++k) {
    const uint64_t h = Mix(seed ^ Mix(k));
    RatingRow bot;
    bot.playerId = "lbbot-" + std::to_string(periodStart) + "-" + std::to_string(k);
    bot.name = fixtures.opponentNames[(h >> 16) % fixtures.opponentNames.size()];
    bot.avatar = kAvatarPrefix + std::to_string(1 + (h >> 32) % kAvatarCount) + ".png";
    bot.score = leaderboard.scoreMin + static_cast<uint32_t>(h % span);
    bot.joinedAt = startMillis + static_cast<int64_t>(k) * interval;
    rows.push_back(std::move(bot));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const RatingRow& a, const RatingRow& b) {
    return a.score != b.score ? a.score > b.score : a.joinedAt < b.joinedAt;
  });
  return rows;
}

std::vector<Json> UserStates(Database& db, const Fixtures& fixtures, const Leaderboard& leaderboard,
                             const std::string& accountId, TimePoint now) {
  std::vector<std::pair<int64_t, Entry>> periods;
  auto row = db.Query(
      "SELECT period_start, score, try_count, claimed_at FROM leaderboard_entries WHERE leaderboard_id = ? AND "
      "account_id = ? ORDER BY period_start DESC",
      leaderboard.Id(), accountId);
  while (row.Next())
    periods.push_back(
        {row.Int(0), Entry{static_cast<uint32_t>(row.Int(1)), static_cast<uint32_t>(row.Int(2)), !row.IsNull(3)}});

  std::vector<Json> states;
  for (const auto& [start, entry] : periods) {
    const int64_t end = start + leaderboard.periodSeconds;
    const auto rating = Rating(db, fixtures, leaderboard, start, now);
    const auto place = RowOf(rating, accountId);
    const auto band = place ? BandOf(leaderboard, *place) : std::nullopt;
    const int state = Seconds(now) < end ? 0 : entry.claimed ? 2 : 1;
    states.push_back({{"start_unix_time", start},
                      {"end_unix_time", end},
                      {"score", entry.score},
                      {"place", place ? *place + 1 : 0},
                      {"try_count", entry.tryCount},
                      {"rwd",
                       {{"ticket", band ? band->tickets : 0},
                        {"token", band ? CentsToDouble(band->tokens) : 0.0},
                        {"ad_allowed", false},
                        {"ad_count", 0},
                        {"options", Json::array()}}},
                      {"state", state},
                      {"my_data", true}});
  }
  return states;
}

ClaimResult Claim(Database& db, const Fixtures& fixtures, const Leaderboard& leaderboard, const std::string& accountId,
                  int64_t periodStart, TimePoint now) {
  auto entry = EntryOf(db, leaderboard.Id(), periodStart, accountId);
  if (!entry) return ClaimResult::NotJoined;
  if (entry->claimed) return ClaimResult::AlreadyClaimed;
  if (Seconds(now) < periodStart + leaderboard.periodSeconds) return ClaimResult::Running;
  const auto place = RowOf(Rating(db, fixtures, leaderboard, periodStart, now), accountId);
  if (auto band = place ? BandOf(leaderboard, *place) : std::nullopt)
    db.Run("UPDATE accounts SET tokens = tokens + ?, tickets = tickets + ? WHERE id = ?", band->tokens, band->tickets,
           accountId);
  db.Run(
      "UPDATE leaderboard_entries SET claimed_at = ? WHERE leaderboard_id = ? AND period_start = ? AND "
      "account_id = ?",
      ToUnixMillis(now), leaderboard.Id(), periodStart, accountId);
  return ClaimResult::Paid;
}

}  // namespace Backend::Leaderboards
