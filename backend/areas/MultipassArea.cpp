// Multipass tournaments on the tournament host: the game catalogue, the tournaments, the
// player's participations, a game's start (which takes the price and holds the player's one
// pass), the score commit (which spends the pass on a room), the stop (which gives the pass
// and its price back) and the reward claims, which pay a closed room's reward into the
// balances once. Rooms and their simulated opponents: backend/store/Multipass.h. A commit's
// score counts on its game's score leagues, a claim's medals on its game's medals leagues.
#include <algorithm>

#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/core/Crypto.h"
#include "backend/store/Accounts.h"
#include "backend/store/Leaderboards.h"
#include "backend/store/Multipass.h"

namespace Backend::Areas {

namespace {

// What the entry screen offers for a tournament without paid options.
constexpr uint32_t DEFAULT_PAID_MEDAL_MULTIPLIER = 5;

// Reads a required array of strings. A missing key, a value that is no array and an item that is
// no string each raise an error naming the field, so one bad item refuses the whole list. An empty
// array is valid.
std::vector<std::string> StringList(const Body& body, const char* key) {
  if (!body.Has(key)) throw ApiError(Codes::FIELD_MISSING, std::string("Missing field \"") + key + "\"");
  const Json& value = body.Raw().at(key);
  if (!value.is_array()) throw ApiError(Codes::FIELD_INVALID, std::string("Field \"") + key + "\" must be an array");
  std::vector<std::string> items;
  for (const auto& item : value) {
    if (!item.is_string())
      throw ApiError(Codes::FIELD_INVALID, std::string("Field \"") + key + "\" must hold strings only");
    items.push_back(item.get<std::string>());
  }
  return items;
}

// Throws for an unknown id, which lets Info, Start and Commit read the record's fields without
// testing for it.
Json KnownTournament(Call& call, const std::string& id) {
  auto record = Multipass::TournamentRecord(call.db, id);
  if (!record) throw ApiError(Codes::TOURNAMENT_UNKNOWN, "No tournament " + id);
  return *record;
}

// Starts from an explicit array so that no records are answered as [] and not as null. The vector
// is taken by value and its records are moved out.
Json Records(std::vector<Json> records) {
  Json list = Json::array();
  for (auto& record : records) list.push_back(std::move(record));
  return list;
}

Json Games(Call& call) { return call.fixtures().games; }

Json Info(Call& call) { return KnownTournament(call, call.body.String("tournament_id")); }

// Answers in the order of first mention and names each tournament once: a, b, a gives the records
// of a and b. Unknown ids are left out without an error, unlike in Info.
Json Slice(Call& call) {
  Json list = Json::array();
  std::vector<std::string> seen;
  for (const auto& id : StringList(call.body, "tournament_ids")) {
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    if (auto record = Multipass::TournamentRecord(call.db, id)) list.push_back(std::move(*record));
  }
  return list;
}

Json List(Call& call) { return Records(Multipass::TournamentRecords(call.db)); }

Json Participations(Call& call, Multipass::Listing listing) {
  return Records(Multipass::ParticipationRecords(call.db, call.fixtures(), call.accountId, listing, call.now));
}

Json Participation(Call& call) {
  const std::string id = call.body.String("participation_id");
  auto record = Multipass::ParticipationRecord(call.db, call.fixtures(), call.accountId, id, call.now);
  if (!record) throw ApiError(Codes::PARTICIPATION_UNKNOWN, "No participation " + id);
  return *record;
}

// Validation comes before the first write, so a refused start takes no tokens and leaves no pass.
// The order after that is charge, hold the pass, count the game.
Json Start(Call& call) {
  const std::string tournamentId = call.body.String("tournament_id");
  const Json record = KnownTournament(call, tournamentId);
  // A record without "enabled" counts as closed.
  if (!record.value("enabled", false)) throw ApiError(Codes::TOURNAMENT_DISABLED, "Tournament " + tournamentId + " is closed");
  // An account holds one pass at a time, and Commit and Stop look it up by account alone, so a
  // second start must wait until the first pass is spent or given back.
  if (Multipass::HeldPass(call.db, call.accountId))
    throw ApiError(Codes::PASS_HELD, "A tournament pass is held already; commit or stop it first");

  Multipass::Pass pass;
  pass.tournamentId = tournamentId;
  const Json& price = record.at("start_price");
  // The type is tested before get<bool>(), which throws on a value that is no boolean. Anything
  // but a literal true goes on to the paid entry and needs a "start_price".
  if (call.body.Has("ad_payment") && call.body.Raw().at("ad_payment").is_boolean() &&
      call.body.Raw().at("ad_payment").get<bool>()) {
    if (!price.value("ad_allowed", false)) throw ApiError(Codes::ADS_NOT_ALLOWED, "No entry by ads in " + tournamentId);
    pass.adPayment = true;
  } else {
    // Prices are compared as whole hundredths and not as floating-point numbers, so 2.5 from the
    // app and 2.50 in the record both become 250.
    auto paid = CentsFromDouble(call.body.Number("start_price"));
    if (!paid) throw ApiError(Codes::FIELD_INVALID, "Field \"start_price\" must be an amount in hundredths");
    // Missing options, or options that are no array, become an empty list, which selects the
    // single price below.
    const Json options = price.contains("options") && price.at("options").is_array() ? price.at("options") : Json::array();
    bool matched = false;
    for (const auto& option : options) {
      if (CentsFromDouble(option.at("token").get<double>()) == paid) {
        // The price paid decides the medal multiplier. If two options cost the same, the earlier
        // one wins.
        pass.medalMultiplier = option.at("medal_multiplier").get<uint32_t>();
        matched = true;
        break;
      }
    }
    // The plain "token" price counts only when there are no options. With options present, paying
    // it without matching one of them ends in PRICE_INVALID.
    if (options.empty() && CentsFromDouble(price.at("token").get<double>()) == paid) {
      pass.medalMultiplier = DEFAULT_PAID_MEDAL_MULTIPLIER;
      matched = true;
    }
    if (!matched) throw ApiError(Codes::PRICE_INVALID, "No entry of " + tournamentId + " costs " + CentsToText(*paid));
    // The price stays on the pass because Stop refunds from there, not from the tournament's
    // record.
    pass.price = *paid;
    // Charged before the pass is held: if this throws, the start ends without a pass.
    Accounts::AddTokens(call.db, call.accountId, -pass.price);
  }
  pass.passId = Crypto::RandomHex(16);
  Multipass::HoldPass(call.db, call.accountId, pass, call.now);
  // Counted at the start of the game. Stop leaves the count as it is.
  call.db.Run("UPDATE accounts SET games_count = games_count + 1 WHERE id = ?", call.accountId);
  return {{"tournament_pass_id", pass.passId}};
}

Json Commit(Call& call) {
  const std::string tournamentId = call.body.String("tournament_id");
  const uint32_t score = call.body.UInt32("score");
  auto pass = Multipass::HeldPass(call.db, call.accountId);
  // A pass for another tournament is refused but not dropped, so it can still be committed or
  // stopped afterwards.
  if (!pass || pass->tournamentId != tournamentId)
    throw ApiError(Codes::PASS_MISSING, "No tournament pass held for " + tournamentId);
  const int64_t participation =
      Multipass::AddResult(call.db, call.fixtures(), call.accountId, *pass, score, call.now);
  // A result of 0 means that no participation was made. The pass is dropped only after this check,
  // so on this error it is still held and Stop can refund it.
  if (participation == 0) throw ApiError(Codes::TOURNAMENT_UNKNOWN, "No tournament " + tournamentId);
  Multipass::DropPass(call.db, call.accountId);
  // The league entry is keyed by game, not by tournament, so the game id is looked up from the
  // tournament's record.
  Leaderboards::AddResult(call.db, call.accountId, Leaderboards::Counting::GameScore,
                          KnownTournament(call, tournamentId).at("game_id").get<std::string>(), score, call.now);
  return *Multipass::ParticipationRecord(call.db, call.fixtures(), call.accountId,
                                         Multipass::ParticipationWireId(participation), call.now);
}

// Takes no fields and works on whatever pass the account holds. Without one it gives the same
// empty answer, so a repeated stop refunds nothing more. A pass with no price is dropped without
// touching the balance.
Json Stop(Call& call) {
  if (auto pass = Multipass::HeldPass(call.db, call.accountId)) {
    if (pass->price > 0) Accounts::AddTokens(call.db, call.accountId, pass->price);
    Multipass::DropPass(call.db, call.accountId);
  }
  return nullptr;
}

// Pays a closed room's reward once; its medals count on the game's medals leagues.
bool ClaimOne(Call& call, const std::string& id, const Json& participation) {
  // Starts at 0 so that a claim which reports no medals adds nothing to a league.
  uint32_t medals = 0;
  // False means the claim was not accepted. Claim turns that into ROOM_OPEN, while ClaimSlice just
  // leaves the id out of its answer.
  if (!Multipass::Claim(call.db, call.fixtures(), call.accountId, id, call.now, &medals)) return false;
  if (medals == 0) return true;
  // The reward is already paid at this point, so a tournament that can no longer be found only
  // skips the league entry and the claim still succeeds.
  if (auto tournament = Multipass::TournamentRecord(call.db, participation.at("tournament_id").get<std::string>()))
    Leaderboards::AddResult(call.db, call.accountId, Leaderboards::Counting::Medals,
                            tournament->at("game_id").get<std::string>(), medals, call.now);
  return true;
}

// The participation is read first for two reasons: an unknown id gets its own error instead of
// ROOM_OPEN, and ClaimOne needs the record's tournament id to find the game.
Json Claim(Call& call) {
  const std::string id = call.body.String("participation_id");
  auto participation = Multipass::ParticipationRecord(call.db, call.fixtures(), call.accountId, id, call.now);
  if (!participation) throw ApiError(Codes::PARTICIPATION_UNKNOWN, "No participation " + id);
  if (!ClaimOne(call, id, *participation)) throw ApiError(Codes::ROOM_OPEN, "The room of " + id + " is still running");
  return nullptr;
}

// Claims what it can: unknown ids and claims not accepted are passed over, and the answer lists
// the ids that went through. The app must compare it with what it sent to learn which were left
// out.
Json ClaimSlice(Call& call) {
  Json claimed = Json::array();
  for (const auto& id : StringList(call.body, "participation_ids")) {
    auto participation = Multipass::ParticipationRecord(call.db, call.fixtures(), call.accountId, id, call.now);
    if (participation && ClaimOne(call, id, *participation)) claimed.push_back(id);
  }
  return claimed;
}

}  // namespace

// The three participation lists share one function. The lambdas fix its listing argument, as the
// other handlers registered here take only the call.
void RegisterMultipass(Router& router) {
  router.Add("game/list", Access::Player, Games);
  router.Add("multipass-tournament/info", Access::Player, Info);
  router.Add("multipass-tournament/slice", Access::Player, Slice);
  router.Add("multipass-tournament/list", Access::Player, List);
  router.Add("multipass-tournament/participation/list", Access::Player,
             [](Call& call) { return Participations(call, Multipass::Listing::All); });
  router.Add("multipass-tournament/participation/active", Access::Player,
             [](Call& call) { return Participations(call, Multipass::Listing::Active); });
  router.Add("multipass-tournament/participation/history", Access::Player,
             [](Call& call) { return Participations(call, Multipass::Listing::History); });
  router.Add("multipass-tournament/participation/info", Access::Player, Participation);
  router.Add("multipass-tournament/start", Access::Player, Start);
  router.Add("multipass-tournament/commit", Access::Player, Commit);
  router.Add("multipass-tournament/stop", Access::Player, Stop);
  router.Add("multipass-tournament/participation/claim", Access::Player, Claim);
  router.Add("multipass-tournament/participation/claim-slice", Access::Player, ClaimSlice);
}

}  // namespace Backend::Areas
