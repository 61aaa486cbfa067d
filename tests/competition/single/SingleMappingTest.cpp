// How single-tournament answers and cache records become the model: reward tiers and totals,
// a new participation's rooms, the current room each state names, a room's ranking, refused
// answers, and the cache round trip.
#include <gtest/gtest.h>

#include "app/competition/single/TournamentMapping.h"
#include "framework/json/JsonConverter.h"

namespace {

using namespace Vornek::Quintar::Tournaments;
using namespace Vornek::Quintar::Tournaments::Networking;
using Vornek::Quintar::Data::GameData;
using Vornek::Quintar::Data::RoomState;
using PState = TournamentParticipationResponseData::State;

// One entry, keyed by the same "g1" that Answer puts into its game field, so every mapping here
// resolves its game unless a test swaps in another id.
GameLookup Games() {
  auto game = std::make_shared<GameData>();
  game->id = "g1";
  game->scene = "Blocks";
  return {{"g1", game}};
}

// The low argument is the last zero-based place the tier pays, inclusive. A tier carries no first
// place: that follows from the tier before it, so the order in which tiers are listed matters.
RewardResponseData Tier(uint32_t low, uint32_t tickets, double tokens = 0) {
  RewardResponseData tier;
  tier.low_place = low;
  tier.ticket = tickets;
  tier.token = tokens;
  return tier;
}

// Builds rounds that are all alike, so per-round sums simply multiply by the round count. The
// tiers end at place index 9, which is exactly the last place of the default ten players; a test
// that passes more players gets places without a tier.
TournamentResponseData Answer(size_t rounds, uint32_t players = 10) {
  TournamentResponseData t;
  t.id = "t1";
  t.name = "Cup";
  t.game = "g1";
  t.state = TournamentResponseData::State::active;
  for (size_t i = 0; i < rounds; ++i) {
    RoundResponseData round;
    round.max_players = players;
    round.rewards = {Tier(0, 5), Tier(2, 2, 0.5), Tier(9, 1)};
    round.start_price.ticket = 1;
    // A paid option is put in on purpose: the first test needs one in the answer to see that the
    // mapped round has none.
    round.start_price.options = {{2, 3}};
    t.rounds.push_back(round);
  }
  return t;
}

// Runs the real mapping, so tests that start from here also depend on ApplyTournament accepting a
// plain answer. The returned tournament can be mapped onto again, which the refusal test uses.
TournamentDataPtr Built(size_t rounds, uint32_t players = 10) {
  auto t = std::make_shared<TournamentData>();
  t->id = "t1";
  ApplyTournament(t, Answer(rounds, players), Games());
  return t;
}

TEST(SingleMapping, TiersBecomeInclusivePlaceRangesAndTheTotalCountsEveryPlace) {
  auto t = Built(2);
  const auto& round = *t->rounds[1];
  EXPECT_EQ(round.index, 1);
  // The round points back weakly, so a tournament and its rounds do not keep each other alive.
  EXPECT_EQ(round.tournament.lock(), t);
  EXPECT_TRUE(round.entryCost.options.empty()) << "single tournaments have no paid options";
  ASSERT_EQ(round.placementsRewards.size(), 3u);
  // Each range starts one past the previous tier's low_place: 0 gives 0 to 0, 2 gives 1 to 2, and
  // 9 gives 3 to 9.
  const std::pair<uint32_t, uint32_t> ranges[] = {{0, 0}, {1, 2}, {3, 9}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(round.placementsRewards[i].fromPlaceIndex, ranges[i].first);
    EXPECT_EQ(round.placementsRewards[i].toPlaceIndex, ranges[i].second);
  }
  // 5 + 2x2 + 7x1 = 16 tickets and 2 x 0.5 tokens per round, over two rounds.
  EXPECT_EQ(t->totalReward.tickets, 32u);
  // Exact comparison is fine here because 0.5 and its small multiples have exact binary values: 2
  // places x 0.5 x 2 rounds is 2.0.
  EXPECT_EQ(t->totalReward.tokens, 2.0);
}

TEST(SingleMapping, UnknownGameAndOversizedRoomsAreRefusedLeavingTheTargetAlone) {
  auto t = Built(1);
  // Three rounds against the target's one, so rounds written before the game lookup failed would
  // show in the count below.
  auto answer = Answer(3);
  answer.game = "g9";
  EXPECT_THROW(ApplyTournament(t, answer, Games()), MissingGameError);
  EXPECT_EQ(t->rounds.size(), 1u);
  EXPECT_THROW(ApplyTournament(t, Answer(1, MAX_ROOM_SIZE + 1), Games()), InvalidTournamentAnswerError);
  EXPECT_EQ(t->rounds.size(), 1u);
}

TEST(SingleMapping, NewParticipationHasOneRoomPerRoundWithEachPlacesReward) {
  // Twelve places against tiers that stop at index 9 leave indexes 10 and 11 without a reward.
  auto t = Built(3, 12);
  TournamentParticipationResponseData answer;
  answer._id = "p1";
  auto p = NewParticipation(answer, t);
  ASSERT_EQ(p->rooms.size(), 3u);
  // Only the first round can be played at the start; the later rooms stay closed until the player
  // gets to them.
  EXPECT_EQ(p->rooms[0]->state->Value(), RoomState::READY_TO_GAME);
  EXPECT_EQ(p->rooms[1]->state->Value(), RoomState::NOT_READY);
  EXPECT_EQ(p->rooms[2]->state->Value(), RoomState::NOT_READY);
  const auto& places = p->rooms[0]->leaderboardPlaces;
  ASSERT_EQ(places.size(), 12u);
  EXPECT_EQ(places[0].reward.tickets, 5u);
  EXPECT_EQ(places[2].reward.tickets, 2u);
  EXPECT_EQ(places[9].reward.tickets, 1u);
  EXPECT_EQ(places[10].reward, Vornek::Quintar::Data::RewardData{}) << "past the last tier";
  EXPECT_EQ(places[0].room.lock(), p->rooms[0]);
  p->Dispose();
}

TEST(SingleMapping, EachStateNamesItsCurrentRoom) {
  // The field named is how many rooms the answer lists; index and room are the expected current
  // room and its state.
  struct Case {
    PState state;
    size_t named;
    size_t index;
    RoomState room;
  };
  // Two rules show in the table. For open and game the current room comes after the named ones, so
  // one name gives index 1. For the other states it is the last named one, so two names give index
  // 1. An unknown state value also takes the last named room, but as NOT_READY rather than an
  // error.
  const Case cases[] = {
      {PState::open, 1, 1, RoomState::READY_TO_GAME},
      {PState::open, 0, 0, RoomState::READY_TO_GAME},
      {PState::game, 1, 1, RoomState::GAMING},
      {PState::commit, 1, 0, RoomState::WAITING_PLAYERS},
      {PState::end_win, 2, 1, RoomState::WIN},
      {PState::end_lose, 1, 0, RoomState::LOSE},
      {PState::end_lose_restart, 1, 0, RoomState::LOSE},
      {PState::end_claim, 2, 1, RoomState::CLAIMED},
      {static_cast<PState>(42), 1, 0, RoomState::NOT_READY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    TournamentParticipationResponseData answer;
    answer.state = c.state;
    // All names are equal because the expected index follows from their number alone.
    answer.rooms.assign(c.named, "r");
    const auto current = CurrentRoomOf(answer, 2);
    EXPECT_EQ(current.index, c.index);
    EXPECT_EQ(current.state, c.room);
  }
  // Won every named room and still open: there is no room after the last round.
  TournamentParticipationResponseData past;
  // Two names in a two-round tournament would give index 2, one past the last room, so the call
  // throws instead of returning it.
  past.state = PState::open;
  past.rooms = {"r1", "r2"};
  EXPECT_THROW(CurrentRoomOf(past, 2), InvalidTournamentAnswerError);
}

TEST(SingleMapping, RoomRanksItsPlayersAndTheOwnEntryTakesItsPlacesReward) {
  // Four places for the four players below, which makes a fifth player one too many.
  auto t = Built(1, 4);
  TournamentParticipationResponseData answer;
  answer._id = "p1";
  auto p = NewParticipation(answer, t);
  auto& room = *p->rooms[0];
  RoomResponseData source;
  source.id = "r1";
  source.create_unix_time = 100;
  source.state = RoomResponseData::RoomState::close;
  // Listed out of rank order, with b and c tied at 20, so both the sorting and the tie rule are
  // exercised.
  source.profs = {{"a", "A", "", 10}, {"me", "Me", "av", 30}, {"b", "B", "", 20}, {"c", "C", "", 20}};
  ApplyRoom(room, source, "me");
  EXPECT_EQ(room.id, "r1");
  EXPECT_EQ(room.state->Value(), RoomState::WIN) << "first seen closed";
  EXPECT_EQ(room.participantCount, 4);
  const char* order[] = {"me", "b", "c", "a"};  // ties keep the answer's order
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(room.leaderboardPlaces[i].user.id, order[i]);
    // The user's place counts from 1, while the places array and the reward ranges count from 0.
    EXPECT_EQ(room.leaderboardPlaces[i].user.place, i + 1);
  }
  EXPECT_TRUE(room.leaderboardPlaces[0].user.isOwn);
  EXPECT_EQ(room.ownScore, 30u);
  EXPECT_EQ(room.ownPlace, 1u);
  EXPECT_EQ(room.ownReward.tickets, 5u);

  // Five players no longer fit the room's four places. The participant count checked afterwards
  // must still be the one from the accepted answer.
  source.profs.push_back({"d", "D", "", 1});
  EXPECT_THROW(ApplyRoom(room, source, "me"), InvalidTournamentAnswerError);
  EXPECT_EQ(room.participantCount, 4) << "a refused answer changes nothing";
  p->Dispose();
}

TEST(SingleMapping, CacheRoundTripKeepsRoomsPlacesAndTheCurrentRoom) {
  auto t = Built(2, 3);
  TournamentParticipationResponseData answer;
  answer._id = "p1";
  answer.ad_payment = true;
  auto p = NewParticipation(answer, t);
  p->rooms[0]->id = "r1";
  p->rooms[0]->state->SetValue(RoomState::WIN);
  p->rooms[0]->leaderboardPlaces[1].user.name = "Bea";
  p->rooms[1]->state->SetValue(RoomState::WAITING_PLAYERS);
  // This room has no id, so the record cannot point to it by one; restoring has to find it another
  // way.
  p->currentRoom->SetValue(p->rooms[1]);  // not named yet

  using Vornek::Framework::Serialization::JsonConverter;
  const auto tournamentText = JsonConverter::SerializeToJson(ToStorage(*t));
  auto restoredTournament = FromStorage(
      JsonConverter::DeserializeFromJson<Vornek::Quintar::Data::TournamentStorageData>(tournamentText), Games());
  ASSERT_EQ(restoredTournament->rounds.size(), 2u);
  EXPECT_EQ(restoredTournament->rounds[1]->game->id, "g1");
  EXPECT_EQ(restoredTournament->totalReward, t->totalReward);

  const auto text = JsonConverter::SerializeToJson(ToStorage(*p));
  auto record = JsonConverter::DeserializeFromJson<Vornek::Quintar::Data::TournamentParticipationStorageData>(text);
  // Restored against the restored tournament, not the first one, so the round pointers compared
  // below belong to that copy.
  auto restored = FromStorage(record, restoredTournament);
  ASSERT_EQ(restored->rooms.size(), 2u);
  EXPECT_TRUE(restored->adPayment);
  EXPECT_EQ(restored->rooms[0]->state->Value(), RoomState::WIN);
  EXPECT_EQ(restored->rooms[0]->leaderboardPlaces[1].user.name, "Bea");
  EXPECT_EQ(restored->rooms[1]->round, restoredTournament->rounds[1]);
  EXPECT_EQ(restored->currentRoom->Value(), restored->rooms[1]) << "the last unnamed room";

  // An id that matches no room is tolerated and leaves no current room, unlike the surplus room
  // below, which is refused.
  record.currentRoomId = "gone";
  auto orphan = FromStorage(record, restoredTournament);
  EXPECT_EQ(orphan->currentRoom->Value(), nullptr);
  // Three room records against two rounds.
  record.rooms.push_back(record.rooms[0]);
  EXPECT_THROW(FromStorage(record, restoredTournament), InvalidTournamentAnswerError);
  // The refused call returned nothing, so these three are all there is to dispose.
  for (auto* each : {p.get(), restored.get(), orphan.get()}) each->Dispose();
}

}  // namespace
