#include "backend/store/Multipass.h"

#include <algorithm>
#include <charconv>

#include "backend/core/Hash.h"

namespace Backend::Multipass {

namespace {

constexpr const char* kParticipationPrefix = "mpp-";
constexpr const char* kRoomPrefix = "mpr-";
constexpr const char* kAvatarPrefix = "https://static.quintar.example/avatars/avatar_0";
constexpr int kAvatarCount = 8;

int64_t Millis(TimePoint time) { return ToUnixMillis(time); }

struct Room {
  int64_t id = 0;
  std::string tournamentId;
  Json record;
  int64_t createdAt = 0;
  int64_t closesAt = 0;
  int64_t opponentInterval = 0;  // seconds
  uint32_t scoreMin = 0;
  uint32_t scoreMax = 0;
  uint64_t seed = 0;

  bool Closed(TimePoint now) const { return Millis(now) >= closesAt; }
  uint32_t Size() const { return record.at("room_size").get<uint32_t>(); }
  uint32_t Passes() const { return record.at("max_participant_passes").get<uint32_t>(); }
};

std::optional<Room> LoadRoom(Database& db, int64_t id) {
  auto row = db.Query(
      "SELECT tournament_id, record, created_at, closes_at, opponent_interval, score_min, score_max, seed "
      "FROM multipass_rooms WHERE id = ?",
      id);
  if (!row.Next()) return std::nullopt;
  Room room;
  room.id = id;
  room.tournamentId = row.Text(0);
  room.record = Json::parse(row.Text(1));
  room.createdAt = row.Int(2);
  room.closesAt = row.Int(3);
  room.opponentInterval = row.Int(4);
  room.scoreMin = static_cast<uint32_t>(row.Int(5));
  room.scoreMax = static_cast<uint32_t>(row.Int(6));
  room.seed = static_cast<uint64_t>(row.Int(7));
  return room;
}

// One result line of a room, in the order the room got it.
struct Line {
  std::string playerId;
  std::string name;
  std::string avatar;
  uint32_t score = 0;
  bool adPayment = false;
  uint32_t medalMultiplier = 1;
  int64_t joinedAt = 0;
  int64_t participationId = 0;  // 0 for a simulated opponent
};

std::vector<Line> RoomLines(Database& db, const Fixtures& fixtures, const Room& room, TimePoint now) {
  std::vector<Line> lines;
  auto row = db.Query(
      "SELECT p.account_id, a.name, a.avatar_image, r.score, r.ad_payment, r.medal_multiplier, r.created_at, p.id "
      "FROM multipass_results r JOIN multipass_participations p ON p.id = r.participation_id "
      "JOIN accounts a ON a.id = p.account_id WHERE p.room_id = ? ORDER BY r.created_at, r.id",
      room.id);
  while (row.Next())
    lines.push_back({row.Text(0), row.Text(1), row.Text(2), static_cast<uint32_t>(row.Int(3)), row.Int(4) != 0,
                     static_cast<uint32_t>(row.Int(5)), row.Int(6), row.Int(7)});

  // The places the player's passes may need stay free for them.
  const uint32_t capacity = room.Size() > room.Passes() ? room.Size() - room.Passes() : 0;
  const int64_t until = std::min(Millis(now), room.closesAt);
  const int64_t joined = until <= room.createdAt ? 0 : (until - room.createdAt) / (room.opponentInterval * 1000);
  const uint32_t opponents = static_cast<uint32_t>(std::min<int64_t>(capacity, joined));
  const uint64_t span = static_cast<uint64_t>(room.scoreMax - room.scoreMin) + 1;
  for (uint32_t k = 1; k <= opponents; ++k) {
    const uint64_t h = Mix(room.seed ^ Mix(k));
    Line line;
    line.playerId = "bot-" + std::to_string(room.id) + "-" + std::to_string(k);
    line.name = fixtures.opponentNames[(h >> 16) % fixtures.opponentNames.size()];
    line.avatar = kAvatarPrefix + std::to_string(1 + (h >> 32) % kAvatarCount) + ".png";
    line.score = room.scoreMin + static_cast<uint32_t>(h % span);
    line.adPayment = ((h >> 40) & 1) != 0;
    line.medalMultiplier = (h >> 44) % 4 == 0 ? 2 : 1;
    line.joinedAt = room.createdAt + static_cast<int64_t>(k) * room.opponentInterval * 1000;
    lines.push_back(std::move(line));
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.joinedAt < b.joinedAt; });
  return lines;
}

// What one place of the room's record pays a player of that multiplier.
struct PlaceReward {
  uint32_t tickets = 0;
  Cents tokens = 0;
  uint32_t medals = 0;
};

PlaceReward RewardOf(const Json& record, uint32_t place, uint32_t multiplier) {
  uint32_t from = 0;
  for (const auto& range : record.at("rewards")) {
    const uint32_t to = range.at("low_place").get<uint32_t>();
    if (place >= from && place <= to) {
      PlaceReward reward{range.at("ticket").get<uint32_t>(), CentsFromDouble(range.at("token").get<double>()).value_or(0),
                         range.at("lb_medals_ad").get<uint32_t>()};
      if (multiplier >= 2 && range.contains("options") && range.at("options").is_array()) {
        for (const auto& option : range.at("options")) {
          if (option.at("medal_multiplier").get<uint32_t>() == multiplier && option.at("lb_medals").get<uint32_t>() != 0)
            reward.medals = option.at("lb_medals").get<uint32_t>();
        }
      }
      return reward;
    }
    from = to + 1;
  }
  return {};
}

struct ParticipationRow {
  int64_t id = 0;
  int64_t roomId = 0;
  int64_t createdAt = 0;
  bool claimed = false;
};

std::optional<ParticipationRow> LoadParticipation(Database& db, const std::string& accountId, int64_t id) {
  auto row = db.Query(
      "SELECT room_id, created_at, claimed_at FROM multipass_participations WHERE id = ? AND account_id = ?", id,
      accountId);
  if (!row.Next()) return std::nullopt;
  return ParticipationRow{id, row.Int(0), row.Int(1), !row.IsNull(2)};
}

std::optional<Json> Record(Database& db, const Fixtures& fixtures, const ParticipationRow& p, TimePoint now) {
  auto room = LoadRoom(db, p.roomId);
  if (!room || !TournamentRecord(db, room->tournamentId)) return std::nullopt;
  Json results = Json::array();
  int passes = 0;
  for (const auto& line : RoomLines(db, fixtures, *room, now)) {
    passes += line.participationId == p.id;
    results.push_back({{"id", line.playerId},
                       {"name", line.name},
                       {"avatar_image", line.avatar},
                       {"score", line.score},
                       {"ad_payment", line.adPayment},
                       {"medal_multiplier", line.medalMultiplier}});
  }
  return Json{{"id", ParticipationWireId(p.id)},
              {"tournament_id", room->tournamentId},
              {"room_id", kRoomPrefix + std::to_string(room->id)},
              {"pass_count", passes},
              {"reward", {{"is_rewarded", room->Closed(now)}, {"is_claimed", p.claimed}}},
              {"room_results", std::move(results)},
              {"create_unix_time", p.createdAt / 1000},
              {"room_create_unix_time", room->createdAt / 1000},
              {"room_close_unix_time", room->closesAt / 1000}};
}

}  // namespace

// ---- catalogue ----

void SeedTournaments(Database& db, const Fixtures& fixtures) {
  for (const auto& tournament : fixtures.multipassTournaments) PutTournament(db, tournament);
}

void PutTournament(Database& db, const MultipassTournament& t) {
  const std::string id = t.Id();
  const std::string record = t.wire.dump();
  if (db.Run("UPDATE multipass_tournaments SET record = ?, room_duration = ?, opponent_interval = ?, score_min = ?, "
             "score_max = ? WHERE id = ?",
             record, t.roomDurationSeconds, t.opponentIntervalSeconds, t.scoreMin, t.scoreMax, id) > 0)
    return;
  db.Run("INSERT INTO multipass_tournaments (id, position, record, room_duration, opponent_interval, score_min, "
         "score_max) VALUES (?, (SELECT COALESCE(MAX(position), 0) + 1 FROM multipass_tournaments), ?, ?, ?, ?, ?)",
         id, record, t.roomDurationSeconds, t.opponentIntervalSeconds, t.scoreMin, t.scoreMax);
}

bool RemoveTournament(Database& db, const std::string& id) {
  return db.Run("DELETE FROM multipass_tournaments WHERE id = ?", id) > 0;
}

std::optional<Json> TournamentRecord(Database& db, const std::string& id) {
  auto row = db.Query("SELECT record FROM multipass_tournaments WHERE id = ?", id);
  if (!row.Next()) return std::nullopt;
  return Json::parse(row.Text(0));
}

std::vector<Json> TournamentRecords(Database& db) {
  std::vector<Json> records;
  auto row = db.Query("SELECT record FROM multipass_tournaments ORDER BY position");
  while (row.Next()) records.push_back(Json::parse(row.Text(0)));
  return records;
}

// ---- passes ----

std::optional<Pass> HeldPass(Database& db, const std::string& accountId) {
  auto row = db.Query(
      "SELECT pass_id, tournament_id, ad_payment, medal_multiplier, price FROM multipass_passes WHERE account_id = ?",
      accountId);
  if (!row.Next()) return std::nullopt;
  return Pass{row.Text(0), row.Text(1), row.Int(2) != 0, static_cast<uint32_t>(row.Int(3)), row.Int(4)};
}

void HoldPass(Database& db, const std::string& accountId, const Pass& pass, TimePoint now) {
  db.Run("INSERT INTO multipass_passes (account_id, pass_id, tournament_id, ad_payment, medal_multiplier, price, "
         "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
         accountId, pass.passId, pass.tournamentId, pass.adPayment, pass.medalMultiplier, pass.price, Millis(now));
}

void DropPass(Database& db, const std::string& accountId) {
  db.Run("DELETE FROM multipass_passes WHERE account_id = ?", accountId);
}

// ---- participations ----

int64_t AddResult(Database& db, const Fixtures& fixtures, const std::string& accountId, const Pass& pass,
                  uint32_t score, TimePoint now) {
  int64_t participationId = 0;
  auto open = db.Query(
      "SELECT p.id, r.id FROM multipass_participations p JOIN multipass_rooms r ON r.id = p.room_id "
      "WHERE p.account_id = ? AND r.tournament_id = ? AND r.closes_at > ? ORDER BY p.id DESC LIMIT 1",
      accountId, pass.tournamentId, Millis(now));
  if (open.Next()) {
    const int64_t candidate = open.Int(0);
    auto room = LoadRoom(db, open.Int(1));
    auto used = db.Query("SELECT count(*) FROM multipass_results WHERE participation_id = ?", candidate);
    used.Next();
    if (room && used.Int(0) < room->Passes()) participationId = candidate;
  }
  if (participationId == 0) {
    auto row = db.Query(
        "SELECT record, room_duration, opponent_interval, score_min, score_max FROM multipass_tournaments WHERE id = ?",
        pass.tournamentId);
    if (!row.Next()) return 0;
    const int64_t created = Millis(now);
    db.Run("INSERT INTO multipass_rooms (tournament_id, record, created_at, closes_at, opponent_interval, score_min, "
           "score_max, seed) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
           pass.tournamentId, row.Text(0), created, created + row.Int(1) * 1000, row.Int(2), row.Int(3), row.Int(4));
    const int64_t roomId = db.LastInsertRowId();
    // Reproducible from the fixture's seed and the room's number, so a test can replay it.
    db.Run("UPDATE multipass_rooms SET seed = ? WHERE id = ?",
           static_cast<int64_t>(Mix(fixtures.opponentSeed ^ static_cast<uint64_t>(roomId)) >> 1), roomId);
    db.Run("INSERT INTO multipass_participations (account_id, room_id, created_at) VALUES (?, ?, ?)", accountId,
           roomId, created);
    participationId = db.LastInsertRowId();
  }
  db.Run("INSERT INTO multipass_results (participation_id, score, ad_payment, medal_multiplier, created_at) "
         "VALUES (?, ?, ?, ?, ?)",
         participationId, score, pass.adPayment, pass.medalMultiplier, Millis(now));
  return participationId;
}

std::optional<Json> ParticipationRecord(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                        const std::string& participationId, TimePoint now) {
  auto id = ParticipationRowId(participationId);
  if (!id) return std::nullopt;
  auto participation = LoadParticipation(db, accountId, *id);
  if (!participation) return std::nullopt;
  return Record(db, fixtures, *participation, now);
}

std::vector<Json> ParticipationRecords(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                       Listing listing, TimePoint now) {
  const char* sql =
      "SELECT p.id, p.room_id, p.created_at, p.claimed_at FROM multipass_participations p "
      "JOIN multipass_rooms r ON r.id = p.room_id WHERE p.account_id = ? AND (? = 0 OR (? = 1) = (r.closes_at > ?)) "
      "ORDER BY p.id";
  const int mode = listing == Listing::All ? 0 : listing == Listing::Active ? 1 : 2;
  std::vector<ParticipationRow> rows;
  auto row = db.Query(sql, accountId, mode, mode, Millis(now));
  while (row.Next()) rows.push_back({row.Int(0), row.Int(1), row.Int(2), !row.IsNull(3)});
  if (listing == Listing::History) std::reverse(rows.begin(), rows.end());
  std::vector<Json> records;
  for (const auto& p : rows)
    if (auto record = Record(db, fixtures, p, now)) records.push_back(std::move(*record));
  return records;
}

bool Claim(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& participationId,
           TimePoint now, uint32_t* medalsPaid) {
  if (medalsPaid) *medalsPaid = 0;
  auto id = ParticipationRowId(participationId);
  if (!id) return false;
  auto participation = LoadParticipation(db, accountId, *id);
  if (!participation) return false;
  if (participation->claimed) return true;
  auto room = LoadRoom(db, participation->roomId);
  if (!room || !room->Closed(now)) return false;

  auto lines = RoomLines(db, fixtures, *room, now);
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.score > b.score; });
  PlaceReward total;
  for (uint32_t place = 0; place < lines.size(); ++place) {
    if (lines[place].participationId != participation->id) continue;
    const PlaceReward reward = RewardOf(room->record, place, lines[place].medalMultiplier);
    total.tickets += reward.tickets;
    total.tokens += reward.tokens;
    total.medals += reward.medals;
  }
  db.Run("UPDATE accounts SET tokens = tokens + ?, tickets = tickets + ?, medals = medals + ? WHERE id = ?",
         total.tokens, total.tickets, total.medals, accountId);
  db.Run("UPDATE multipass_participations SET claimed_at = ? WHERE id = ?", Millis(now), participation->id);
  if (medalsPaid) *medalsPaid = total.medals;
  return true;
}

std::string ParticipationWireId(int64_t id) { return kParticipationPrefix + std::to_string(id); }

std::optional<int64_t> ParticipationRowId(const std::string& wireId) {
  const std::string_view prefix = kParticipationPrefix;
  if (wireId.size() <= prefix.size() || wireId.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  int64_t id = 0;
  const char* begin = wireId.data() + prefix.size();
  const char* end = wireId.data() + wireId.size();
  auto [last, error] = std::from_chars(begin, end, id);
  if (error != std::errc() || last != end || id <= 0) return std::nullopt;
  return id;
}

}  // namespace Backend::Multipass
