// How server answers and cache records become the multipass model: reward ranges and
// totals, a new room's table, ranking of room results, the player's best place and total,
// the medals of a multiplier, states, and the cache round trip.
#include <gtest/gtest.h>

#include "app/competition/multipass/MultipassTournamentMapping.h"
#include "framework/json/JsonConverter.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Tournaments;
using Networking::MultipassTournamentParticipationResponseData;
using Networking::MultipassTournamentResponseData;
using Vornek::Framework::DateTimeFromUnixSeconds;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSettings;
using State = MultipassTournamentParticipationState;

namespace {

// Three places: 1st pays 5 tickets / 2.5 tokens / 10 medals (30 with the x2 option),
// 2nd-3rd pay 1 ticket and 4 medals and have no options.
MultipassTournamentResponseData TournamentAnswer() {
  // low_place is the zero-based index of the last place in a range, and a range begins right after
  // the one before it: 0 covers index 0, then 2 covers 1 to 2. With a room_size of 4, index 3 has
  // no range.
  return JsonConverter::DeserializeFromJson<MultipassTournamentResponseData>(R"({
    "id": "t1", "name": "Daily", "system_name": "daily_blocks", "game_id": "g1", "enabled": true,
    "start_price": {"ticket": 2, "token": 0.5, "ad_allowed": true, "ad_count": 3,
                    "options": [{"token": 1.5, "medal_multiplier": 2}]},
    "rewards": [
      {"low_place": 0, "ticket": 5, "token": 2.5, "lb_medals_ad": 10,
       "options": [{"token": 4, "medal_multiplier": 2, "lb_medals": 30}, {"token": 6, "medal_multiplier": 3, "lb_medals": 0}]},
      {"low_place": 2, "ticket": 1, "token": 0, "lb_medals_ad": 4}
    ],
    "room_size": 4, "max_participant_passes": 2})",
                                                                             JsonSettings::SnakeCaseSerializerSettings());
}

// resultsJson goes into the text as it is, so it must be a complete JSON array. pass_count stays 2
// whatever the number of lines, which keeps it apart from the participant count.
MultipassTournamentParticipationResponseData Room(std::string resultsJson, bool rewarded = false,
                                                  bool claimed = false) {
  return JsonConverter::DeserializeFromJson<MultipassTournamentParticipationResponseData>(
      R"({"id": "p1", "tournament_id": "t1", "room_id": "r1", "pass_count": 2,
          "reward": {"is_rewarded": )" +
          std::string(rewarded ? "true" : "false") + R"(, "is_claimed": )" + (claimed ? "true" : "false") +
          R"(}, "room_results": )" + resultsJson + R"(,
          "create_unix_time": 1700000000, "room_create_unix_time": 1700000100, "room_close_unix_time": 1700003600})",
      JsonSettings::SnakeCaseSerializerSettings());
}

struct Fixture {
  Fixture() {
    game->id = "g1";
    game->scene = "Blocks";
    tournament->id = "t1";
    // Comes before NewRoomTable, which takes the number of places and their rewards from the
    // tournament filled here.
    ApplyTournament(*tournament, TournamentAnswer(), game);
    // The participation refers to its tournament weakly, as the lock() in the round trip test
    // shows, so the fixture's own pointer is what keeps the tournament alive.
    participation->tournament = tournament;
    participation->leaderboardPlaces = NewRoomTable(*tournament);
  }
  ~Fixture() {
    participation->Dispose();
    tournament->Dispose();
  }
  Data::GameDataPtr game = std::make_shared<Data::GameData>();
  MultipassTournamentDataPtr tournament = std::make_shared<MultipassTournamentData>();
  MultipassTournamentParticipationDataPtr participation = std::make_shared<MultipassTournamentParticipationData>();
};

TEST(MultipassMapping, TournamentRangesPricesAndTotals) {
  Fixture f;
  const auto& t = *f.tournament;
  EXPECT_EQ(t.name, "Daily");
  EXPECT_EQ(t.systemName, "daily_blocks");
  EXPECT_EQ(t.game, f.game);
  EXPECT_TRUE(t.enabled);
  // In order: tickets, tokens, ads allowed, number of ads, then the options, each with its token
  // price and medal multiplier.
  EXPECT_EQ(t.entryCost, (Data::EntryCostData{2, 0.5, true, 3, {{1.5, 2}}}));
  EXPECT_EQ(t.maxPassCount, 2u);
  EXPECT_EQ(t.maxParticipantCount, 4u);
  ASSERT_EQ(t.placementsRewards.size(), 2u);
  EXPECT_EQ(t.placementsRewards[0].fromPlaceIndex, 0u);
  EXPECT_EQ(t.placementsRewards[0].toPlaceIndex, 0u);
  // In order: tickets, tokens, medals, options as tokens, multiplier and medals, and last
  // medalsTotal, which is still 0 because it is worked out only when room results are applied.
  EXPECT_EQ(t.placementsRewards[0].reward, (Data::RewardData{5, 2.5, 10, {{4, 2, 30}, {6, 3, 0}}, 0}));
  // The range starts at 1, one past the previous low_place of 0.
  EXPECT_EQ(t.placementsRewards[1].fromPlaceIndex, 1u);
  EXPECT_EQ(t.placementsRewards[1].toPlaceIndex, 2u);
  EXPECT_TRUE(t.placementsRewards[1].reward.options.empty());
  // 5 + 2 x 1 tickets, 2.5 tokens: no medals, no options in the total.
  EXPECT_EQ(t.totalReward, (Data::RewardData{7, 2.5, 0, {}, 0}));
}

TEST(MultipassMapping, NewTableCarriesRangeRewardsAndEmptyPastTheLastRange) {
  Fixture f;
  const auto& table = f.participation->leaderboardPlaces;
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].reward.tickets, 5u);
  EXPECT_EQ(table[1].reward.tickets, 1u);
  EXPECT_EQ(table[2].reward.medals, 4u);
  // Index 3 lies past the last low_place of 2, so the place exists but pays nothing.
  EXPECT_EQ(table[3].reward, Data::RewardData{});
  EXPECT_EQ(table[0].user, Data::LeaderboardUserData{});
}

// Ann and Bob both have 50 and keep the order of the answer, a before b, so the ranking must be
// stable.
TEST(MultipassMapping, ResultsRankedByScoreWithTiesInAnswerOrder) {
  Fixture f;
  ApplyRoomResults(*f.participation, Room(R"([
      {"id": "a", "name": "Ann", "score": 50}, {"id": "me", "name": "Me", "avatar_image": "av1", "score": 70,
       "ad_payment": true, "medal_multiplier": 1},
      {"id": "b", "name": "Bob", "score": 50}])"),
                   "me");
  const auto& p = *f.participation;
  // Three result lines, while passCount below is the answer's own 2.
  EXPECT_EQ(p.participantCount, 3);
  EXPECT_EQ(p.passCount, 2);
  EXPECT_EQ(p.roomCloseDateTime, DateTimeFromUnixSeconds(1700003600));
  // place counts from 1 although the table is indexed from 0, so the winner at index 0 has place
  // 1.
  EXPECT_EQ(p.leaderboardPlaces[0].user,
            (Data::LeaderboardUserData{"me", "Me", "av1", 1, 70, true, true, 1}));
  EXPECT_EQ(p.leaderboardPlaces[1].user.id, "a");
  EXPECT_EQ(p.leaderboardPlaces[2].user.id, "b");
  EXPECT_EQ(p.leaderboardPlaces[2].user.place, 3u);
  EXPECT_FALSE(p.leaderboardPlaces[2].user.isOwn);
  // The place keeps its reward; the 4th place stays empty.
  EXPECT_EQ(p.leaderboardPlaces[0].reward.tickets, 5u);
  EXPECT_EQ(p.leaderboardPlaces[3].user, Data::LeaderboardUserData{});
  EXPECT_EQ(p.ownBestScore, 70u);
  EXPECT_EQ(p.ownBestPlace, 1u);
  // Multiplier 1 takes the basic 10 medals. The options are left out, since the entry has already
  // settled which one applies.
  EXPECT_EQ(p.ownBestPlaceReward, (Data::RewardData{5, 2.5, 10, {}, 0}));
  // Equal to the best place's reward because the player has a single line.
  EXPECT_EQ(p.ownTotalReward, (Data::RewardData{5, 2.5, 10, {}, 0}));
  EXPECT_EQ(p.state->Value(), State::OPEN);
}

// The scores 90, 60 and 40 put the player in 1st and 3rd place with x between them.
TEST(MultipassMapping, TwoOwnLinesBestIsTheHigherTotalIsTheSum) {
  Fixture f;
  ApplyRoomResults(*f.participation, Room(R"([
      {"id": "me", "score": 40, "medal_multiplier": 2}, {"id": "x", "score": 60},
      {"id": "me", "score": 90, "medal_multiplier": 2}])"),
                   "me");
  const auto& p = *f.participation;
  EXPECT_EQ(p.ownBestPlace, 1u);
  EXPECT_EQ(p.ownBestScore, 90u);
  // The x2 entry changes the medals alone, 30 for 10; the tokens stay at the basic 2.5 although
  // that option lists 4.
  EXPECT_EQ(p.ownBestPlaceReward, (Data::RewardData{5, 2.5, 30, {}, 0}));
  // 1st (x2 option: 30 medals) plus 3rd (no options: 4 medals).
  EXPECT_EQ(p.ownTotalReward, (Data::RewardData{6, 2.5, 34, {}, 0}));
  EXPECT_EQ(p.leaderboardPlaces[0].reward.medalsTotal, 30u);
  // The place of x gets its medal total as well, not just the player's own places.
  EXPECT_EQ(p.leaderboardPlaces[1].reward.medalsTotal, 4u);
}

TEST(MultipassMapping, MedalsOfAMultiplier) {
  const Data::RewardData withOptions{5, 2.5, 10, {{4, 2, 30}, {6, 3, 0}}, 0};
  const Data::RewardData withoutOptions{1, 0, 4, {}, 0};
  struct Case {
    const char* name;
    // A reference, not a copy: the two rewards above must outlive the loop.
    const Data::RewardData& reward;
    uint32_t multiplier;
    uint32_t medals;
  };
  // The basic medals are the fallback: an option counts only if its multiplier matches and it pays
  // more than 0, so x3 with 0 medals and the absent x4 both give 10.
  for (const Case& c : {Case{"basic entry", withOptions, 1, 10}, Case{"x2 option", withOptions, 2, 30},
                        Case{"x3 option pays no medals", withOptions, 3, 10}, Case{"no x4 option", withOptions, 4, 10},
                        Case{"range without options", withoutOptions, 2, 4}})
    EXPECT_EQ(MedalsFor(c.reward, c.multiplier), c.medals) << c.name;

  // Two options for the same multiplier, 5 or 6 medals, leave no single answer, so the call throws
  // instead of taking the first.
  const Data::RewardData ambiguous{0, 0, 1, {{1, 2, 5}, {2, 2, 6}}, 0};
  EXPECT_THROW(MedalsFor(ambiguous, 2), InvalidMultipassAnswerError);
}

TEST(MultipassMapping, StateFollowsRewardedAndClaimed) {
  struct Case {
    bool rewarded, claimed;
    State state;
  };
  // A claimed flag without a rewarded one still means OPEN; claimed matters only once the room is
  // rewarded.
  for (const Case c : {Case{false, false, State::OPEN}, Case{false, true, State::OPEN}, Case{true, false, State::CLOSE},
                       Case{true, true, State::CLAIMED}}) {
    Fixture f;
    // An empty result list is a valid answer and still sets the state.
    ApplyRoomResults(*f.participation, Room("[]", c.rewarded, c.claimed), "me");
    EXPECT_EQ(f.participation->state->Value(), c.state) << c.rewarded << c.claimed;
  }
}

TEST(MultipassMapping, MoreResultsThanPlacesIsRefusedAndChangesNothing) {
  Fixture f;
  // Applies a good answer first, so that there is something for the refused one to damage.
  ApplyRoomResults(*f.participation, Room(R"([{"id": "me", "score": 10}])"), "me");
  const auto before = f.participation->leaderboardPlaces;
  // Five lines for four places. The answer is also marked as rewarded, so a state written before
  // the size check would show up below as CLOSE.
  EXPECT_THROW(ApplyRoomResults(*f.participation, Room(R"([{"id": "a", "score": 1}, {"id": "b", "score": 2},
      {"id": "c", "score": 3}, {"id": "d", "score": 4}, {"id": "me", "score": 5}])",
                                                       true),
                                "me"),
               InvalidMultipassAnswerError);
  EXPECT_EQ(f.participation->leaderboardPlaces, before);
  EXPECT_EQ(f.participation->ownBestPlace, 1u);
  EXPECT_EQ(f.participation->participantCount, 1);
  EXPECT_EQ(f.participation->state->Value(), State::OPEN);
}

TEST(MultipassMapping, CacheRoundTripKeepsEverythingButNumberAndBestPlaceReward) {
  Fixture f;
  f.participation->id = "p1";
  // Set to a value other than 0, so the check after the round trip can tell that it was dropped.
  f.participation->number = 3;
  f.participation->roomId = "r1";
  f.participation->createDateTime = DateTimeFromUnixSeconds(1700000000);
  f.participation->roomCreateDateTime = DateTimeFromUnixSeconds(1700000100);
  ApplyRoomResults(*f.participation, Room(R"([{"id": "me", "score": 10}])", true), "me");

  const std::string tournamentText = JsonConverter::SerializeToJson(ToStorage(*f.tournament));
  const std::string participationText = JsonConverter::SerializeToJson(ToStorage(*f.participation));
  // Dates are stored as ticks of 100 nanoseconds since year 1: 1700000000 seconds x 10000000 +
  // 621355968000000000 = 638355968000000000.
  EXPECT_NE(participationText.find(R"("createDateTime":638355968000000000)"), std::string::npos) << participationText;
  // The state is stored as a number, with CLOSE as 1, so renumbering the enum would change the
  // meaning of caches already written.
  EXPECT_NE(participationText.find(R"("state":1)"), std::string::npos) << participationText;
  EXPECT_NE(tournamentText.find(R"("gameId":"g1")"), std::string::npos) << tournamentText;

  // The record holds only the game's id, so the caller has to supply the game itself.
  auto tournament = FromStorage(JsonConverter::DeserializeFromJson<MultipassTournamentStorageData>(tournamentText), f.game);
  auto participation = FromStorage(
      JsonConverter::DeserializeFromJson<MultipassTournamentParticipationStorageData>(participationText), tournament);
  EXPECT_EQ(tournament->placementsRewards, f.tournament->placementsRewards);
  EXPECT_EQ(tournament->totalReward, f.tournament->totalReward);
  EXPECT_EQ(tournament->entryCost, f.tournament->entryCost);
  EXPECT_EQ(participation->tournament.lock(), tournament);
  EXPECT_EQ(participation->number, 0u);
  // Only the total is cached; the best place's reward comes back as a default value until it is
  // worked out again.
  EXPECT_EQ(participation->ownBestPlaceReward, Data::RewardData{});
  EXPECT_EQ(participation->ownTotalReward, f.participation->ownTotalReward);
  EXPECT_EQ(participation->createDateTime, f.participation->createDateTime);
  EXPECT_EQ(participation->roomCloseDateTime, f.participation->roomCloseDateTime);
  EXPECT_EQ(participation->state->Value(), State::CLOSE);
  ASSERT_EQ(participation->leaderboardPlaces.size(), 4u);
  EXPECT_EQ(participation->leaderboardPlaces[0].user, f.participation->leaderboardPlaces[0].user);
  // Each place points back to its participation, a link the text cannot hold, so FromStorage has
  // to set it anew.
  EXPECT_EQ(participation->leaderboardPlaces[0].participation.lock(), participation);
  // The fixture disposes only its own pair; the two objects read back are disposed here.
  participation->Dispose();
  tournament->Dispose();
}

TEST(MultipassMapping, OrderingClaimedThenClosedThenOpenThenByRoomCreation) {
  auto make = [](State state, int64_t created) {
    auto p = std::make_shared<MultipassTournamentParticipationData>();
    p->state->SetValue(state);
    p->roomCreateDateTime = DateTimeFromUnixSeconds(created);
    return p;
  };
  // The claimed room is the newest, 50, and the closed one is newer than both open ones, so
  // sorting by time alone would give the opposite order.
  auto claimed = make(State::CLAIMED, 50), closed = make(State::CLOSE, 10), openEarly = make(State::OPEN, 1),
       openLate = make(State::OPEN, 2);
  EXPECT_LT(claimed->CompareTo(closed.get()), 0);
  EXPECT_LT(closed->CompareTo(openEarly.get()), 0);
  EXPECT_LT(openEarly->CompareTo(openLate.get()), 0);
  EXPECT_GT(openLate->CompareTo(openEarly.get()), 0);
  EXPECT_EQ(openLate->CompareTo(openLate.get()), 0);
  // A participation sorts after null.
  EXPECT_EQ(openLate->CompareTo(nullptr), 1);
}

}  // namespace
