/*
 * Runs round-based tournaments as a state machine stored per participation: "open", "game",
 * "commit", then "open" again or one of the "end_" states. No timer moves it: a committed room is
 * ranked when a later call loads the participation and Resolve finds the room's time over, so
 * callers resolve before they trust the state. Opponents are recomputed from the room's id and the
 * clock on each call, which lets ranking, records and claims agree without storing them. Entry and
 * round prices and rewards change the account's balances directly, so each call relies on the
 * caller's transaction to undo a partial change.
 */
#include "backend/store/Single.h"

#include <algorithm>
#include <charconv>

#include "backend/core/ApiError.h"
#include "backend/core/Hash.h"
#include "backend/core/Money.h"
#include "backend/store/Accounts.h"

namespace Backend::Single {

namespace {

constexpr const char* kParticipationPrefix = "sp-";
constexpr const char* kRoomPrefix = "sr-";
constexpr const char* kAvatarPrefix = "https://static.quintar.example/avatars/avatar_0";
constexpr int kAvatarCount = 8;
// Part of each opponent's draw: another value would give existing rooms other opponents and
// scores, and so other places and rewards.
constexpr uint64_t kSeed = 0x51C6E7;

int64_t Millis(TimePoint time) { return ToUnixMillis(time); }

// Accepts the prefix followed by a positive number and nothing else: "sp-7" gives 7, while "sp-",
// "sp-7x", "sp-0", "sp--3" and a number too large for 64 bits give nullopt.
std::optional<int64_t> RowId(const std::string& wireId, const char* prefix) {
  const std::string_view text(wireId);
  const std::string_view head(prefix);
  if (text.substr(0, head.size()) != head) return std::nullopt;
  int64_t id = 0;
  const auto digits = text.substr(head.size());
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size() || id <= 0) return std::nullopt;
  return id;
}

// The returned reference points into the fixtures and lives no longer than they do.
const SingleTournament& KnownTournament(const Fixtures& fixtures, const std::string& id) {
  const auto* tournament = fixtures.FindSingleTournament(id);
  if (!tournament) throw ApiError(Codes::TOURNAMENT_UNKNOWN, "No tournament " + id);
  return *tournament;
}

const Json& Rounds(const SingleTournament& t) { return t.wire.at("rounds"); }

// Rounds count from 0, and round is also the index into the tournament's "rounds" array.
struct Room {
  int64_t id = 0;
  uint32_t round = 0;
  int64_t createdAt = 0;
  std::optional<uint32_t> score;  // the player's, once committed
};

// A copy of the stored rows for one call. A played round has one room, so rooms.size() is the
// number of the next round and rooms.back() the latest one played.
struct Participation {
  int64_t id = 0;
  std::string accountId;
  std::string tournamentId;
  int64_t createdAt = 0;
  bool adPayment = false;
  std::string state;
  std::vector<Room> rooms;  // in round order
};

// The account is part of the lookup, so another player's participation looks the same as one that
// does not exist.
std::optional<Participation> Load(Database& db, const std::string& accountId, int64_t id) {
  auto row = db.Query(
      "SELECT tournament_id, created_at, ad_payment, state FROM single_participations WHERE id = ? AND account_id = ?",
      id, accountId);
  if (!row.Next()) return std::nullopt;
  Participation p{id, accountId, row.Text(0), row.Int(1), row.Int(2) != 0, row.Text(3), {}};
  auto rooms =
      db.Query("SELECT id, round, created_at, score FROM single_rooms WHERE participation_id = ? ORDER BY round", id);
  while (rooms.Next()) {
    Room room{rooms.Int(0), static_cast<uint32_t>(rooms.Int(1)), rooms.Int(2), std::nullopt};
    if (!rooms.IsNull(3)) room.score = static_cast<uint32_t>(rooms.Int(3));
    p.rooms.push_back(room);
  }
  return p;
}

// Updates the row and the loaded copy together, because callers go on to test or send p.state.
void SetState(Database& db, Participation& p, const std::string& state) {
  db.Run("UPDATE single_participations SET state = ? WHERE id = ?", state, p.id);
  p.state = state;
}

// One player of a room.
struct Line {
  std::string id;
  std::string name;
  std::string avatar;
  uint32_t score = 0;
  bool own = false;
};

// The end is not stored but worked out from the fixture's duration, so changing that duration also
// moves the end of rooms already open.
int64_t ClosesAt(const SingleTournament& t, const Room& room) {
  return room.createdAt + static_cast<int64_t>(t.roomDurationSeconds) * 1000;
}

// Lists the player first, if the score is in, then the opponents who have joined by now, in
// joining order and not by score. The same room and time give the same lines.
std::vector<Line> RoomLines(Database& db, const Fixtures& fixtures, const SingleTournament& t, const Participation& p,
                            const Room& room, TimePoint now) {
  std::vector<Line> lines;
  if (room.score) {
    auto row = db.Query("SELECT name, avatar_image FROM accounts WHERE id = ?", p.accountId);
    if (row.Next()) lines.push_back({p.accountId, row.Text(0), row.Text(1), *room.score, true});
  }
  const uint32_t size = Rounds(t).at(room.round).at("max_players").get<uint32_t>();
  // Joining stops when the room closes, so from then on the list, and the player's place in it,
  // stay fixed.
  const int64_t until = std::min(Millis(now), ClosesAt(t, room));
  // With an interval of 20 seconds, a room opened 65 seconds ago has 65000 / 20000 = 3 opponents.
  // A clock at or before the opening gives 0 instead of a negative count.
  const int64_t joined =
      until <= room.createdAt ? 0 : (until - room.createdAt) / (static_cast<int64_t>(t.opponentIntervalSeconds) * 1000);
  // One place is kept for the player even before the score is in: with max_players 5, at most 4
  // opponents join.
  const uint32_t opponents = static_cast<uint32_t>(std::min<int64_t>(size > 0 ? size - 1 : 0, joined));
  // The + 1 makes scoreMax itself reachable: 10 to 20 gives 11 possible scores. It is added in 64
  // bits so that a full 32-bit range does not wrap to 0.
  const uint64_t span = static_cast<uint64_t>(t.scoreMax - t.scoreMin) + 1;
  for (uint32_t k = 1; k <= opponents; ++k) {
    // The room's id is spaced by 4096 so that k below that cannot run into the numbers of the next
    // room.
    const uint64_t h = Mix(kSeed ^ Mix(static_cast<uint64_t>(room.id) * 4096 + k));
    Line line;
    line.id = "sbot-" + std::to_string(room.id) + "-" + std::to_string(k);
    // Name, avatar and score come from one hash, the first two from shifted bits. Two opponents
    // may draw the same name; their ids still differ.
    line.name = fixtures.opponentNames[(h >> 16) % fixtures.opponentNames.size()];
    line.avatar = kAvatarPrefix + std::to_string(1 + (h >> 32) % kAvatarCount) + ".png";
    line.score = t.scoreMin + static_cast<uint32_t>(h % span);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The player's place in the room, from 0: players with a higher score go first, ties to the player.
uint32_t OwnPlaceIndex(const std::vector<Line>& lines, uint32_t score) {
  // Counts strictly better opponents: a score of 50 against 70, 50 and 30 gives index 1.
  return static_cast<uint32_t>(
      std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return !l.own && l.score > score; }));
}

// A committed room whose time is over moves the participation on.
void Resolve(Database& db, const Fixtures& fixtures, const SingleTournament& t, Participation& p, TimePoint now) {
  // Works on "commit" alone, so repeated calls do nothing once a room has been ranked.
  if (p.state != "commit" || p.rooms.empty()) return;
  const Room& room = p.rooms.back();
  if (Millis(now) < ClosesAt(t, room) || !room.score) return;
  const Json& round = Rounds(t).at(room.round);
  // The room is closed at this point, so this is the final place; records and Claim work it out
  // again in the same way.
  const uint32_t place = OwnPlaceIndex(RoomLines(db, fixtures, t, p, room, now), *room.score);
  // Rounds count from 0: of three rounds, round 2 is the last, as 2 + 1 >= 3.
  const bool last = room.round + 1 >= Rounds(t).size();
  // The place counts from 0 as well, so with two winners the places 0 and 1 pass.
  if (place < round.at("winners").get<uint32_t>()) {
    SetState(db, p, last ? "end_win" : "open");
  } else {
    SetState(db, p, round.at("can_restart").get<bool>() ? "end_lose_restart" : "end_lose");
  }
}

// Serves for rewards too; tokens are in hundredths.
struct Price {
  uint32_t tickets = 0;
  Cents tokens = 0;
};

// Each range runs from just after the previous one to its own low_place, so the fixture must list
// them in ascending order. With low_place 0 and 2, place 0 takes the first reward, places 1 and 2
// the second, and place 3 gets nothing.
Price RewardOf(const Json& round, uint32_t place) {
  uint32_t from = 0;
  for (const auto& range : round.at("rewards")) {
    const uint32_t to = range.at("low_place").get<uint32_t>();
    if (place >= from && place <= to)
      return {range.at("ticket").get<uint32_t>(), CentsFromDouble(range.at("token").get<double>()).value_or(0)};
    from = to + 1;
  }
  return {};
}

void Pay(Database& db, const std::string& accountId, const Json& price) {
  const uint32_t tickets = price.at("ticket").get<uint32_t>();
  const Cents tokens = CentsFromDouble(price.at("token").get<double>()).value_or(0);
  // Test and deduction are one statement: a short balance matches no row, and the count of 0
  // becomes the error.
  if (tickets > 0 && db.Run("UPDATE accounts SET tickets = tickets - ? WHERE id = ? AND tickets >= ?", tickets,
                            accountId, tickets) == 0)
    throw ApiError(Codes::BALANCE_INSUFFICIENT, "Not enough tickets");
  // The tickets are already gone here; if this step throws, the caller's rollback has to restore
  // them.
  if (tokens > 0) Accounts::AddTokens(db, accountId, -tokens);
}

// Not a pure read: it may first move the participation on and store its new state.
Json RecordOf(Database& db, const Fixtures& fixtures, Participation& p, TimePoint now) {
  const auto& t = KnownTournament(fixtures, p.tournamentId);
  Resolve(db, fixtures, t, p, now);
  Json rooms = Json::array();
  // A room is named once its score is in: the round being played is the one after the named.
  for (const auto& room : p.rooms)
    if (room.score) rooms.push_back(kRoomPrefix + std::to_string(room.id));
  Json reward = {{"ticket", 0}, {"token", 0}, {"ad_allowed", false}, {"ad_count", 0}};
  // The prefix also matches "end_claim", so a claimed participation still shows what it paid.
  // Before the end, the reward stays at zero.
  if (!p.rooms.empty() && p.rooms.back().score && p.state.rfind("end_", 0) == 0) {
    const Room& room = p.rooms.back();
    const auto price =
        RewardOf(Rounds(t).at(room.round), OwnPlaceIndex(RoomLines(db, fixtures, t, p, room, now), *room.score));
    reward["ticket"] = price.tickets;
    reward["token"] = CentsToDouble(price.tokens);
  }
  // Stored times are milliseconds; the record carries seconds.
  return {{"_id", kParticipationPrefix + std::to_string(p.id)},
          {"tour_id", p.tournamentId},
          {"start_unix_time", p.createdAt / 1000},
          {"rooms", std::move(rooms)},
          {"state", p.state},
          {"rwd", std::move(reward)},
          {"ad_payment", p.adPayment}};
}

// A malformed id, an unknown one and another player's all end in the same error.
Participation Owned(Database& db, const std::string& accountId, const std::string& wireId) {
  auto id = RowId(wireId, kParticipationPrefix);
  auto p = id ? Load(db, accountId, *id) : std::nullopt;
  if (!p) throw ApiError(Codes::PARTICIPATION_UNKNOWN, "No participation " + wireId);
  return *p;
}

[[noreturn]] void WrongState(const Participation& p, const char* what) {
  throw ApiError(Codes::PARTICIPATION_STATE_INVALID, std::string(what) + ": participation " + kParticipationPrefix +
                                                         std::to_string(p.id) + " is " + p.state);
}

}  // namespace

std::vector<Json> TournamentRecords(const Fixtures& fixtures) {
  std::vector<Json> records;
  for (const auto& t : fixtures.singleTournaments) records.push_back(t.wire);
  return records;
}

Json StartParticipation(Database& db, const Fixtures& fixtures, const std::string& accountId,
                        const std::string& tournamentId, bool adPayment, TimePoint now) {
  const auto& t = KnownTournament(fixtures, tournamentId);
  if (t.wire.at("state") != "active")
    throw ApiError(Codes::TOURNAMENT_DISABLED, "Tournament " + tournamentId + " is closed");
  // Entry costs the price of round 0, which is why StartRound does not charge for that round's
  // first play.
  const Json& price = Rounds(t).at(0).at("start_price");
  if (adPayment) {
    if (!price.at("ad_allowed").get<bool>())
      throw ApiError(Codes::ADS_NOT_ALLOWED, "No entry by ads in " + tournamentId);
  } else {
    Pay(db, accountId, price);
  }
  db.Run(
      "INSERT INTO single_participations (account_id, tournament_id, created_at, ad_payment, state) "
      "VALUES (?, ?, ?, ?, 'open')",
      accountId, tournamentId, Millis(now), adPayment ? 1 : 0);
  // LastInsertRowId must be read before any other insert. The row was just written for this
  // account, so the load finds it.
  auto p = Load(db, accountId, db.LastInsertRowId());
  return RecordOf(db, fixtures, *p, now);
}

void StartRound(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& tournamentId,
                const std::string& participationId, bool restart, TimePoint now) {
  Participation p = Owned(db, accountId, participationId);
  if (p.tournamentId != tournamentId)
    throw ApiError(Codes::PARTICIPATION_UNKNOWN, "No participation " + participationId + " in " + tournamentId);
  const auto& t = KnownTournament(fixtures, tournamentId);
  // The stored state may still be "commit" although the room's time is over; without this step a
  // player who has won could not go on.
  Resolve(db, fixtures, t, p, now);
  // After rounds 0 and 1 there are two rooms, so the next round is 2.
  uint32_t round = static_cast<uint32_t>(p.rooms.size());
  if (restart) {
    if (p.state != "end_lose_restart" || p.rooms.empty()) WrongState(p, "No round to restart");
    round = p.rooms.back().round;
    // The lost room goes, so that a round keeps a single room and the room count still gives the
    // next round. The replacement has a new id and therefore draws new opponents.
    db.Run("DELETE FROM single_rooms WHERE id = ?", p.rooms.back().id);
  } else if (p.state != "open" || round >= Rounds(t).size()) {
    WrongState(p, "No round to start");
  }
  // The first round's price was paid with the entry; an entry by ads plays every round free.
  if ((round > 0 || restart) && !p.adPayment) Pay(db, accountId, Rounds(t).at(round).at("start_price"));
  db.Run("INSERT INTO single_rooms (participation_id, round, created_at) VALUES (?, ?, ?)", p.id, round, Millis(now));
  // Blocks a second start and lets Commit find this participation.
  SetState(db, p, "game");
}

Json Commit(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& tournamentId,
            uint32_t score, TimePoint now) {
  KnownTournament(fixtures, tournamentId);
  // A player may have several participations in play; the score goes to the newest. Once committed
  // it no longer matches, so a repeated commit cannot overwrite its score.
  auto row = db.Query(
      "SELECT id FROM single_participations WHERE account_id = ? AND tournament_id = ? AND state = 'game' "
      "ORDER BY id DESC LIMIT 1",
      accountId, tournamentId);
  if (!row.Next()) throw ApiError(Codes::ROUND_NOT_STARTED, "No round of " + tournamentId + " is being played");
  auto p = Load(db, accountId, row.Int(0));
  // StartRound adds the room of the highest round before setting "game", so the last room is the
  // one being played.
  db.Run("UPDATE single_rooms SET score = ? WHERE id = ?", score, p->rooms.back().id);
  p->rooms.back().score = score;
  SetState(db, *p, "commit");
  return RecordOf(db, fixtures, *p, now);
}

std::optional<Json> ParticipationRecord(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                        const std::string& participationId, TimePoint now) {
  auto id = RowId(participationId, kParticipationPrefix);
  auto p = id ? Load(db, accountId, *id) : std::nullopt;
  // RecordOf throws for a tournament that is not in the fixtures, so that case is answered with
  // nullopt first.
  if (!p || !fixtures.FindSingleTournament(p->tournamentId)) return std::nullopt;
  return RecordOf(db, fixtures, *p, now);
}

std::vector<Json> ParticipationRecords(Database& db, const Fixtures& fixtures, const std::string& accountId,
                                       const std::string& tournamentId, TimePoint now) {
  KnownTournament(fixtures, tournamentId);
  std::vector<int64_t> ids;
  auto row = db.Query("SELECT id FROM single_participations WHERE account_id = ? AND tournament_id = ? ORDER BY id",
                      accountId, tournamentId);
  while (row.Next()) ids.push_back(row.Int(0));
  std::vector<Json> records;
  // The ids are collected before this loop because RecordOf may update the very table the query
  // reads.
  for (int64_t id : ids) {
    auto p = Load(db, accountId, id);
    records.push_back(RecordOf(db, fixtures, *p, now));
  }
  return records;
}

std::optional<Json> RoomRecord(Database& db, const Fixtures& fixtures, const std::string& accountId,
                               const std::string& tournamentId, const std::string& roomId, TimePoint now) {
  auto id = RowId(roomId, kRoomPrefix);
  if (!id) return std::nullopt;
  // The join ties the room to this player and tournament; a room of anyone else counts as unknown.
  auto row = db.Query(
      "SELECT r.participation_id FROM single_rooms r JOIN single_participations p ON p.id = r.participation_id "
      "WHERE r.id = ? AND p.account_id = ? AND p.tournament_id = ?",
      *id, accountId, tournamentId);
  if (!row.Next()) return std::nullopt;
  auto p = Load(db, accountId, row.Int(0));
  const auto& t = KnownTournament(fixtures, tournamentId);
  Resolve(db, fixtures, t, *p, now);
  // Resolve removes no rooms, so the one matched by the query is found.
  const auto room = std::find_if(p->rooms.begin(), p->rooms.end(), [&](const Room& r) { return r.id == *id; });
  Json profs = Json::array();
  // A room still being played can be asked for as well; it then lists opponents alone.
  for (const auto& line : RoomLines(db, fixtures, t, *p, *room, now))
    profs.push_back({{"id", line.id}, {"name", line.name}, {"avatar_image", line.avatar}, {"score", line.score}});
  // Goes by the clock and not by the participation's state, so a room ends even if no score came
  // in.
  const bool over = Millis(now) >= ClosesAt(t, *room);
  return Json{{"id", roomId},
              {"create_unix_time", room->createdAt / 1000},
              {"end_unix_time", ClosesAt(t, *room) / 1000},
              {"state", over ? "end" : "open"},
              {"profs", std::move(profs)}};
}

void Claim(Database& db, const Fixtures& fixtures, const std::string& accountId, const std::string& participationId,
           TimePoint now) {
  Participation p = Owned(db, accountId, participationId);
  const auto& t = KnownTournament(fixtures, p.tournamentId);
  Resolve(db, fixtures, t, p, now);
  // Must come before the next test, which "end_claim" would pass, paying the reward again.
  if (p.state == "end_claim") return;
  // A loss that allows a restart can be claimed too; the state then becomes "end_claim", which
  // gives up the restart.
  if (p.state.rfind("end_", 0) != 0 || p.rooms.empty() || !p.rooms.back().score) WrongState(p, "Nothing to claim");
  const Room& room = p.rooms.back();
  const auto reward =
      RewardOf(Rounds(t).at(room.round), OwnPlaceIndex(RoomLines(db, fixtures, t, p, room, now), *room.score));
  if (reward.tickets > 0) db.Run("UPDATE accounts SET tickets = tickets + ? WHERE id = ?", reward.tickets, accountId);
  if (reward.tokens > 0) Accounts::AddTokens(db, accountId, reward.tokens);
  // Payment and mark share the caller's transaction, so neither may be committed without the
  // other.
  SetState(db, p, "end_claim");
}

}  // namespace Backend::Single
