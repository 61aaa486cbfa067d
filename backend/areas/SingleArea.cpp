// Single (round-based) tournaments on the tournament host: the tournaments, the player's
// participations and rooms, a participation's start, a round's start and restart, the
// score commit and the claim of a finished participation. The game list is the multipass
// area's "game/list". Rooms and their simulated opponents: backend/store/Single.h.
#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/store/Single.h"

namespace Backend::Areas {

namespace {

// Taken by value so each record can be moved out instead of copied. Starting from an array keeps
// an empty result as [] rather than null.
Json Records(std::vector<Json> records) {
  Json list = Json::array();
  for (auto& record : records) list.push_back(std::move(record));
  return list;
}

// Lenient where the Body getters are strict: an absent, null or non-boolean value counts as false
// and raises no field_invalid, so "ad_payment": 1 reads as false.
bool Flag(const Body& body, const char* key) {
  return body.Has(key) && body.Raw().at(key).is_boolean() && body.Raw().at(key).get<bool>();
}

Json List(Call& call) { return Records(Single::TournamentRecords(call.fixtures())); }

Json Participations(Call& call) {
  return Records(Single::ParticipationRecords(call.db, call.fixtures(), call.accountId,
                                              call.body.String("tournament_id"), call.now));
}

Json Participation(Call& call) {
  const std::string id = call.body.String("participation_id");
  // The account id goes into the lookup along with the participation id. An empty result becomes a
  // refusal here, sent with ApiError's default HTTP status 200.
  auto record = Single::ParticipationRecord(call.db, call.fixtures(), call.accountId, id, call.now);
  if (!record) throw ApiError(Codes::PARTICIPATION_UNKNOWN, "No participation " + id);
  return *record;
}

Json Room(Call& call) {
  // Read in its own statement ahead of "tour_id", so a body lacking both fields is refused for
  // "room_id".
  const std::string id = call.body.String("room_id");
  auto record = Single::RoomRecord(call.db, call.fixtures(), call.accountId, call.body.String("tour_id"), id, call.now);
  // A room that isn't found shares the participation's error code; only the text tells the two
  // apart.
  if (!record) throw ApiError(Codes::PARTICIPATION_UNKNOWN, "No room " + id);
  return *record;
}

Json Start(Call& call) {
  return Single::StartParticipation(call.db, call.fixtures(), call.accountId, call.body.String("tournament_id"),
                                    Flag(call.body, "ad_payment"), call.now);
}

// Serves both round paths, which differ only in the restart flag. The nullptr it returns becomes
// JSON null, the envelope's "no result".
Json RoundStart(Call& call, bool restart) {
  Single::StartRound(call.db, call.fixtures(), call.accountId, call.body.String("tournament_id"),
                     call.body.String("participation_id"), restart, call.now);
  return nullptr;
}

Json Commit(Call& call) {
  // UInt32 admits whole scores from 0 to 4294967295; -1, 12.5 and even 12.0 are refused as
  // field_invalid before the store is called.
  return Single::Commit(call.db, call.fixtures(), call.accountId, call.body.String("tournament_id"),
                        call.body.UInt32("score"), call.now);
}

Json Claim(Call& call) {
  Single::Claim(call.db, call.fixtures(), call.accountId, call.body.String("participation_id"), call.now);
  return nullptr;
}

}  // namespace

// Each path is open to signed-in players only, which is what lets the handlers use accountId
// without checking it. The two round paths need lambdas because a Handler takes nothing but the
// Call.
void RegisterSingle(Router& router) {
  router.Add("tournament/list", Access::Player, List);
  router.Add("tournament/participation/list", Access::Player, Participations);
  router.Add("tournament/participation/info", Access::Player, Participation);
  router.Add("tournament/room", Access::Player, Room);
  router.Add("tournament/start", Access::Player, Start);
  router.Add("tournament/participation/round-start", Access::Player,
             [](Call& call) { return RoundStart(call, false); });
  router.Add("tournament/participation/round-restart", Access::Player,
             [](Call& call) { return RoundStart(call, true); });
  router.Add("tournament/commit", Access::Player, Commit);
  router.Add("tournament/participation/claim", Access::Player, Claim);
}

}  // namespace Backend::Areas
