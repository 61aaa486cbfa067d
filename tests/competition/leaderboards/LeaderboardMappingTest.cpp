// The pure mappings of the leaderboards: server enumerations onto the model's, reward bands
// and their totals, rating rows with their rewards and the own row, the local prediction
// after a game, and the cache record round trip.
#include <gtest/gtest.h>

#include "app/competition/leaderboards/LeaderboardMapping.h"
#include "framework/json/JsonConverter.h"

namespace {

using namespace Vornek::Quintar::Leaderboards;
using namespace Vornek::Quintar;
using Networking::LeaderboardPlaceResponseData;
using Networking::LeaderboardResponseData;
using Networking::LeaderboardUserStateResponseData;
using Vornek::Framework::Serialization::JsonConverter;

// Each mapping has a fallback for numbers it doesn't know: UNKNOWN for a type or a leaderboard
// state, but PREPARE for a player's state. Two server states, active and wait_players, share
// IN_PROGRESS.
TEST(LeaderboardMapping, ServerEnumerationsIncludingUnknownNumbers) {
  using T = LeaderboardResponseData::LeaderboardType;
  using S = LeaderboardResponseData::LeaderboardState;
  using U = LeaderboardUserStateResponseData::LeaderboardUserState;
  EXPECT_EQ(MapType(T::normal), Data::LedaerboardType::GAME_SCORE);
  EXPECT_EQ(MapType(T::medal), Data::LedaerboardType::MEDALS);
  EXPECT_EQ(MapType(static_cast<T>(7)), Data::LedaerboardType::UNKNOWN);
  const std::pair<S, Data::LeaderboardState> states[] = {
      {S::wait, Data::LeaderboardState::EDITED},        {S::construct, Data::LeaderboardState::PLANNED},
      {S::active, Data::LeaderboardState::IN_PROGRESS}, {S::wait_players, Data::LeaderboardState::IN_PROGRESS},
      {S::finish, Data::LeaderboardState::COMLETED},    {static_cast<S>(5), Data::LeaderboardState::UNKNOWN}};
  for (const auto& [server, model] : states) EXPECT_EQ(MapState(server), model) << static_cast<int>(server);
  const std::pair<U, Data::LeaderboardParticipationState> users[] = {
      {U::progress, Data::LeaderboardParticipationState::IN_PROGRESS},
      {U::ranged, Data::LeaderboardParticipationState::COMPLETED},
      {U::claimed, Data::LeaderboardParticipationState::CLOSED},
      {static_cast<U>(3), Data::LeaderboardParticipationState::PREPARE}};
  for (const auto& [server, model] : users) EXPECT_EQ(MapUserState(server), model) << static_cast<int>(server);

  // The wire's numbers outside the named members still parse (and are mapped above).
  auto record = JsonConverter::DeserializeFromJson<LeaderboardResponseData>(
      R"({"id":"L7","type":9,"state":8,"best_score":true,"rewards":null})",
      Vornek::Framework::Serialization::JsonSettings::SnakeCaseSerializerSettings());
  // Parsing keeps the raw number instead of failing, which leaves the choice of a fallback to the
  // mappings. A null reward list reads as an empty one.
  EXPECT_EQ(static_cast<int>(record.type), 9);
  EXPECT_EQ(static_cast<int>(record.state), 8);
  EXPECT_TRUE(record.rewards.empty());
  EXPECT_EQ(CreateParticipationId("L7", 42), "L7_42");
}

// Each band is given as its last row counted from 0, then tickets and tokens per row. A band
// begins one past the previous low place, so {0, ...}, {2, ...} cover row 0 and rows 1 to 2.
LeaderboardResponseData Record(std::vector<std::tuple<uint32_t, uint32_t, double>> bands) {
  LeaderboardResponseData record;
  record.id = "L1";
  record.name = "League";
  record.game_id = "blocks";
  record.best_score = true;
  record.state = LeaderboardResponseData::LeaderboardState::active;
  for (const auto& [low, ticket, token] : bands) {
    Networking::LeaderboardRewardResponseData band;
    band.low_place = low;
    band.ticket = ticket;
    band.token = token;
    record.rewards.push_back(band);
  }
  return record;
}

TEST(LeaderboardMapping, BandsTotalsAndRowRewards) {
  Data::LeaderboardData target;
  target.id = "L1";
  // A value from an earlier fill, to show that FillLeaderboard overwrites the icon even though the
  // record sets none.
  target.activityIcon = "stale";
  FillLeaderboard(target, Record({{0, 2, 10}, {2, 1, 4}, {9, 0, 1.5}}));
  ASSERT_EQ(target.placementsRewards.size(), 3u);
  EXPECT_EQ(target.placementsRewards[1].fromPlaceIndex, 1u);
  EXPECT_EQ(target.placementsRewards[1].toPlaceIndex, 2u);
  // Totals count every row of a band: 2 tickets for row 0 and 1 for each of rows 1 and 2 make 4.
  // The last band spans rows 3 to 9, seven rows at 1.5 tokens, so the tokens come to 10 + 8 + 10.5
  // = 28.5.
  EXPECT_EQ(target.totalReward.tickets, 2u + 2 * 1);
  EXPECT_DOUBLE_EQ(target.totalReward.tokens, 10 + 2 * 4 + 7 * 1.5);
  EXPECT_EQ(target.activityIcon, "");
  EXPECT_EQ(target.type, Data::LedaerboardType::GAME_SCORE);
  EXPECT_EQ(target.state, Data::LeaderboardState::IN_PROGRESS);
  EXPECT_TRUE(target.isBestScore);

  struct Case {
    uint32_t row;
    uint32_t tickets;
    double tokens;
  };
  // The rows sit on the edges of the bands: 2 and 3 lie on either side of a border, 9 is the last
  // rewarded row and 10 gets nothing.
  for (const Case& c :
       {Case{0, 2, 10}, Case{1, 1, 4}, Case{2, 1, 4}, Case{3, 0, 1.5}, Case{9, 0, 1.5}, Case{10, 0, 0}}) {
    const auto reward = RowReward(target.placementsRewards, c.row);
    EXPECT_EQ(reward.tickets, c.tickets) << c.row;
    EXPECT_DOUBLE_EQ(reward.tokens, c.tokens) << c.row;
  }

  // A band that does not rise (malformed) holds no row and adds nothing; the rows after it
  // get the next band's reward, not the empty one's.
  FillLeaderboard(target, Record({{2, 5, 0}, {1, 100, 100}, {4, 0, 1}}));
  // The first band gives 5 tickets to each of rows 0 to 2, which makes 15. The second ends at 1,
  // below the first one's 2, so its 100 tickets must not appear. The third begins after that 1, at
  // row 2.
  EXPECT_EQ(target.totalReward.tickets, 15u);
  EXPECT_DOUBLE_EQ(target.totalReward.tokens, 3);  // rows 2-4 of the last band
  EXPECT_EQ(RowReward(target.placementsRewards, 3).tickets, 0u);
  EXPECT_DOUBLE_EQ(RowReward(target.placementsRewards, 3).tokens, 1);
}

// Bands here: row 0 earns 3 tickets, row 1 earns 2 tokens, rows 2 and 3 earn 1 token each. The
// leaderboard is filled before the placements are built, because each row takes its reward from
// these bands.
LeaderboardParticipationDataPtr Participation(bool bestScore, std::vector<std::pair<std::string, uint32_t>> rows,
                                              const std::string& playerId = "me") {
  auto leaderboard = std::make_shared<Data::LeaderboardData>();
  leaderboard->id = "L1";
  FillLeaderboard(*leaderboard, Record({{0, 3, 0}, {1, 0, 2}, {3, 0, 1}}));
  // Set after FillLeaderboard, which has just copied the record's value of true; set earlier, the
  // cumulative cases would run as best score.
  leaderboard->isBestScore = bestScore;
  auto p = std::make_shared<Data::LeaderboardParticipationData>();
  p->id = "L1_100";
  p->leaderboard = leaderboard;
  std::vector<LeaderboardPlaceResponseData> answer;
  for (const auto& [id, score] : rows) answer.push_back({id, "Name " + id, "av-" + id, score});
  std::optional<OwnRow> own;
  // The own row that BuildPlacements reports is dropped here, so the participation's own place and
  // score keep their defaults.
  p->placements->SetValue(BuildPlacements(p, answer, playerId, own));
  return p;
}

// Turns a rating into text such as "1:a=900 2:me=700", so one comparison covers order, places, ids
// and scores. An empty id prints as "-".
std::string Users(const Placements& rows) {
  std::string text;
  for (const auto& row : rows)
    text += (text.empty() ? "" : " ") + std::to_string(row.user.place) + ":" +
            (row.user.id.empty() ? "-" : row.user.id) + "=" + std::to_string(row.user.score);
  return text;
}

TEST(LeaderboardMapping, RatingRowsCarryPlacesRewardsAndTheLastOwnRow) {
  auto p = Participation(true, {{"a", 900}, {"me", 700}, {"b", 500}, {"me", 300}, {"c", 100}});
  const auto& rows = p->placements->Value();
  EXPECT_EQ(Users(rows), "1:a=900 2:me=700 3:b=500 4:me=300 5:c=100");
  EXPECT_EQ(rows[0].reward.tickets, 3u);
  EXPECT_DOUBLE_EQ(rows[1].reward.tokens, 2);
  // Row 4 is the first one past the last band, which ends at row 3.
  EXPECT_DOUBLE_EQ(rows[4].reward.tokens, 0);  // past the last band
  // Rows link back to their participation weakly, since the participation owns them and a strong
  // link would keep both alive for ever.
  EXPECT_EQ(rows[2].participation.lock(), p);
  std::optional<OwnRow> own;
  BuildPlacements(p, {{"a", "A", "", 9}, {"me", "", "", 7}, {"me", "", "", 3}}, "me", own);
  // The player occurs twice in this answer, at places 2 and 3, and the later row is the one
  // reported.
  ASSERT_TRUE(own);
  EXPECT_EQ(own->place, 3u);
  EXPECT_EQ(own->score, 3u);
  // Cleared first, so the result of the previous call can't be mistaken for one of the next. There
  // the row's id equals the player's, but both are empty, and that must not count as a match.
  own.reset();
  BuildPlacements(p, {{"", "A", "", 9}}, "", own);  // no player: no row is own
  EXPECT_FALSE(own);
}

TEST(LeaderboardMapping, PredictionAfterAGame) {
  struct Case {
    const char* name;
    bool bestScore;
    std::vector<std::pair<std::string, uint32_t>> rows;
    uint32_t newScore;
    const char* expected;
    // Counted from 1, unlike the band rows, which count from 0.
    std::optional<uint32_t> ownPlace;  // none: the participation's own values stay
  };
  // Ties go two ways. A player already rated moves above an equal score: from 500 to 600 lands at
  // place 2, over b's 600. A player not yet rated goes below every equal score: 700 against b's
  // 700 gives place 3. Without best score the game's points are added, 500 + 100 = 600.
  const Case cases[] = {
      {"best score, worse game", true, {{"a", 900}, {"me", 500}}, 400, "1:a=900 2:me=500", std::nullopt},
      {"best score, better game rises above equal",
       true,
       {{"a", 900}, {"b", 600}, {"c", 550}, {"me", 500}},
       600,
       "1:a=900 2:me=600 3:b=600 4:c=550",
       2},
      {"cumulative adds up", false, {{"a", 900}, {"b", 550}, {"me", 500}}, 100, "1:a=900 2:me=600 3:b=550", 2},
      {"inserted below an equal score",
       true,
       {{"a", 900}, {"b", 700}, {"c", 500}},
       700,
       "1:a=900 2:b=700 3:me=700 4:c=500",
       3},
      {"below every equal score: the appended row",
       true,
       {{"a", 900}, {"b", 700}, {"c", 700}},
       700,
       "1:a=900 2:b=700 3:c=700 4:me=700",
       4},
      {"empty rating", true, {}, 50, "1:me=50", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Participation(c.bestScore, c.rows);
    auto prediction = PredictPlacements(p, {"me", "Me", "av-me"}, c.newScore);
    EXPECT_EQ(Users(prediction.placements), c.expected);
    ASSERT_EQ(prediction.own.has_value(), c.ownPlace.has_value());
    // Without an own result the ratings were still compared above, so a worse game is shown to
    // leave the rows as they were.
    if (!c.ownPlace) continue;
    EXPECT_EQ(prediction.own->place, *c.ownPlace);
    // Rewards stay with the positions: the own place's reward is that row's.
    const auto& row = prediction.placements[*c.ownPlace - 1];
    EXPECT_EQ(prediction.own->reward, row.reward);
    EXPECT_TRUE(row.user.isOwn);
    EXPECT_EQ(prediction.placements.back().participation.lock(), p);
  }

  // The appended row gets the band holding its row: row 2 of bands {0}, {1}, {2..3}.
  auto p = Participation(true, {{"a", 900}, {"b", 700}});
  // A score of 100 is below both rows, so the player is appended as row 2, place 3, and gets that
  // band's 1 token.
  auto prediction = PredictPlacements(p, {"me", "Me", "av"}, 100);
  EXPECT_DOUBLE_EQ(prediction.placements[2].reward.tokens, 1);
  EXPECT_EQ(prediction.own->reward.tokens, 1);
  EXPECT_EQ(prediction.placements[2].user.avatarImage, "av");
}

// Fields are given distinct, non-default values before saving, so that one lost on the way through
// the text shows up as a difference.
TEST(LeaderboardMapping, StorageRoundTrip) {
  auto p = Participation(false, {{"a", 900}, {"me", 700}});
  p->startUnixTime = 1709251200;
  p->startTime = Vornek::Framework::DateTimeFromUnixSeconds(1709251200);
  p->finishTime = Vornek::Framework::DateTimeFromUnixSeconds(1709254800);
  p->ownScore = 700;
  p->ownPlace->SetValue(2);
  Data::RewardData reward;
  reward.tokens = 2;
  p->ownReward->SetValue(reward);
  p->tryCount = 4;
  p->state->SetValue(Data::LeaderboardParticipationState::COMPLETED);

  const std::string text = JsonConverter::SerializeToJson(std::vector{ToStorage(*p)});
  EXPECT_NE(text.find(R"("leaderboardId":"L1")"), std::string::npos) << text;
  // The match stops after the seconds, so it doesn't depend on how fractions or the time zone are
  // written. The state is stored as a number, 2 for COMPLETED.
  EXPECT_NE(text.find(R"("startTime":"2024-03-01T00:00:00)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("state":2)"), std::string::npos) << text;
  auto records = JsonConverter::DeserializeFromJson<std::vector<Data::LeaderboardParticipationStorageElement>>(text);
  ASSERT_EQ(records.size(), 1u);
  // The record names its leaderboard by id, so the caller passes the object in and the copy shares
  // it with the original.
  auto copy = FromStorage(records[0], p->leaderboard);
  EXPECT_EQ(copy->id, p->id);
  EXPECT_EQ(copy->finishTime, p->finishTime);
  EXPECT_EQ(copy->ownPlace->Value(), 2u);
  EXPECT_EQ(copy->ownReward->Value(), p->ownReward->Value());
  EXPECT_EQ(copy->state->Value(), Data::LeaderboardParticipationState::COMPLETED);
  EXPECT_EQ(Users(copy->placements->Value()), Users(p->placements->Value()));
  // Rebuilt rows must point at the copy; a link to the original would tie the restored rating to
  // another participation.
  EXPECT_EQ(copy->placements->Value()[1].participation.lock(), copy);
  EXPECT_EQ(copy->leaderboard, p->leaderboard);
}

}  // namespace
