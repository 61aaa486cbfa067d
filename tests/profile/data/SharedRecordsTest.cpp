#include <gtest/gtest.h>

#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/data/InputData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/data/OperationState.h"
#include "app/profile/data/StorageData.h"
#include "app/profile/data/TournamentData.h"
#include "app/profile/data/TutorialTournamentData.h"
#include "framework/json/JsonConverter.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Data;
using Vornek::Framework::DateTimeFromUnixSeconds;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSerializationException;
using Vornek::Framework::Serialization::JsonSettings;

namespace {

PlacementsRewardData Range(uint32_t from, uint32_t to, uint32_t tickets, double tokens) {
  PlacementsRewardData r;
  r.fromPlaceIndex = from;
  r.toPlaceIndex = to;
  r.reward.tickets = tickets;
  r.reward.tokens = tokens;
  r.reward.medals = 5;  // never summed
  r.reward.options = {RewardOption{1, 2, 3}};
  return r;
}

TEST(SharedRecordsTest, TotalRewardCountsEveryPlaceOfEveryRange) {
  std::vector<PlacementsRewardData> table = {Range(0, 0, 10, 1.5), Range(1, 2, 5, 0.25), Range(3, 9, 1, 0.1)};
  RewardData total = TotalReward(table);
  EXPECT_EQ(total.tickets, 1u * 10 + 2u * 5 + 7u * 1);
  EXPECT_DOUBLE_EQ(total.tokens, 1 * 1.5 + 2 * 0.25 + 7 * 0.1);
  EXPECT_EQ(total.medals, 0u);
  EXPECT_TRUE(total.options.empty());
  EXPECT_EQ(total.medalsTotal, 0u);

  auto first = std::make_shared<RoundData>();
  first->placementsRewards = table;
  auto second = std::make_shared<RoundData>();
  second->placementsRewards = {Range(0, 1, 3, 2)};
  RewardData tournament = TournamentTotalReward({first, nullptr, second});
  EXPECT_EQ(tournament.tickets, total.tickets + 6);
  EXPECT_DOUBLE_EQ(tournament.tokens, total.tokens + 4);
}

TEST(SharedRecordsTest, ReversedOrHugeRangesDoNotWrap) {
  EXPECT_EQ(PlacesCount(Range(5, 4, 1, 1)), 0u);
  EXPECT_EQ(TotalReward({Range(5, 4, 100, 1)}).tickets, 0u);
  EXPECT_EQ(PlacesCount(Range(0, 4294967295u, 0, 0)), 4294967296ull);
  EXPECT_EQ(TotalReward({Range(0, 4294967295u, 4294967295u, 0)}).tickets, 4294967295u);
}

TEST(SharedRecordsTest, ConstructionCreatesTheReactiveMembers) {
  RoomData room;
  ASSERT_TRUE(room.state);
  EXPECT_EQ(room.state->Value(), RoomState::NOT_READY);
  TournamentParticipationData participation;
  ASSERT_TRUE(participation.currentRoom);
  EXPECT_EQ(participation.currentRoom->Value(), nullptr);
  LeaderboardParticipationData leaderboard;
  EXPECT_EQ(leaderboard.ownPlace->Value(), 0u);
  EXPECT_EQ(leaderboard.ownReward->Value(), RewardData{});
  EXPECT_EQ(leaderboard.state->Value(), LeaderboardParticipationState::PREPARE);
  EXPECT_TRUE(leaderboard.placements->Value().empty());
  // Two records never share a reactive member.
  RoomData other;
  EXPECT_NE(room.state, other.state);
}

TEST(SharedRecordsTest, ParticipationDisposeSkipsNullRoomsAndDisposesTheRest) {
  auto participation = std::make_shared<TournamentParticipationData>();
  auto a = std::make_shared<RoomData>();
  auto b = std::make_shared<RoomData>();
  a->participation = participation;
  participation->rooms = {a, nullptr, b};
  participation->currentRoom->SetValue(a);
  participation->Dispose();
  EXPECT_TRUE(participation->currentRoom->IsDisposed());
  EXPECT_TRUE(a->state->IsDisposed());
  EXPECT_TRUE(b->state->IsDisposed());

  LeaderboardParticipationData leaderboard;
  leaderboard.ownReward.reset();  // absent members are skipped
  leaderboard.Dispose();
  EXPECT_TRUE(leaderboard.ownPlace->IsDisposed());
  EXPECT_TRUE(leaderboard.state->IsDisposed());
  EXPECT_TRUE(leaderboard.placements->IsDisposed());
}

TEST(SharedRecordsTest, ValueRecordsCompareByValueBackReferencesByIdentity) {
  auto room = std::make_shared<RoomData>();
  RoomPlacementData x{room, LeaderboardUserData{"u", "n", "a", 1, 2, true, false, 3}, RewardData{}};
  RoomPlacementData y = x;
  EXPECT_EQ(x, y);
  y.room = std::make_shared<RoomData>();
  EXPECT_FALSE(x == y);
  EXPECT_EQ(AbTests::AdsGroupConfig{}, AbTests::AdsGroupConfig{});
}

std::shared_ptr<TournamentStorageData> SampleTournament() {
  auto round = std::make_shared<RoundStorageData>();
  round->index = 1;
  round->entryCost = EntryCostData{3, 1.5, true, 2, {EntryCostOptionData{10, 2}}};
  round->gameId = "blocks";
  round->participantCount = 10;
  round->placementsRewards = {Range(0, 2, 4, 0.5)};
  round->scoreMultiplier = 1.2f;
  round->isRetriable = true;
  auto t = std::make_shared<TournamentStorageData>();
  t->id = "t1";
  t->systemName = "daily";
  t->name = "Daily Cup";
  t->startDateTime = DateTimeFromUnixSeconds(1700000000);
  t->finishDateTime = DateTimeFromUnixSeconds(1700086400);
  t->state = TournamentState::COMLETED;
  t->rounds = {round};
  t->totalReward = TotalReward(round->placementsRewards);
  return t;
}

TEST(SharedRecordsTest, TournamentCacheFileKeepsDeclaredKeysAndNumbers) {
  std::vector<std::shared_ptr<TournamentStorageData>> cache = {SampleTournament()};
  std::string text = JsonConverter::SerializeToJson(cache);
  EXPECT_EQ(text,
            R"([{"id":"t1","systemName":"daily","name":"Daily Cup","startDateTime":"2023-11-14T22:13:20Z",)"
            R"("finishDateTime":"2023-11-15T22:13:20Z","state":4,"rounds":[{"index":1,"entryCost":{"tickets":3,)"
            R"("tokens":1.5,"adAllowed":true,"adCount":2,"options":[{"tokens":10.0,"medalsMultiplayer":2}]},)"
            R"("gameId":"blocks","participantCount":10,"placementsRewards":[{"reward":{"tickets":4,"tokens":0.5,)"
            R"("medals":5,"options":[{"tokens":1.0,"medalsMultiplayer":2,"medals":3}],"medalsTotal":0},)"
            R"("fromPlaceIndex":0,"toPlaceIndex":2}],"scoreMultiplier":1.2,"isRetriable":true}],)"
            R"("totalReward":{"tickets":12,"tokens":1.5,"medals":0,"options":[],"medalsTotal":0}}])");
  auto back = JsonConverter::DeserializeFromJson<std::vector<std::shared_ptr<TournamentStorageData>>>(text);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->rounds.at(0)->entryCost, cache[0]->rounds[0]->entryCost);
  EXPECT_EQ(JsonConverter::SerializeToJson(back), text);
}

TEST(SharedRecordsTest, RoundTripsThroughBothCodecs) {
  LeaderboardParticipationStorageElement element;
  element.id = "lb_1700000000";
  element.leaderboardId = "lb";
  element.startUnixTime = 1700000000;
  element.startTime = DateTimeFromUnixSeconds(1700000000);
  element.ownPlace = 3;
  element.state = LeaderboardParticipationState::CLOSED;
  element.placements = {LeaderboardPlacementStorageElement{LeaderboardUserData{"u", "Ann", "a3", 0, 99, true, true, 2},
                                                           RewardData{1, 0.75, 0, {}, 4}}};
  for (const auto* settings : {&JsonSettings::DefaultSettings(), &JsonSettings::SnakeCaseSerializerSettings()}) {
    std::string text = JsonConverter::SerializeToJson(element, *settings);
    auto back = JsonConverter::DeserializeFromJson<LeaderboardParticipationStorageElement>(text, *settings);
    EXPECT_EQ(back.placements, element.placements);
    EXPECT_EQ(back.startTime, element.startTime);
    EXPECT_EQ(back.state, element.state);
    EXPECT_EQ(JsonConverter::SerializeToJson(back, *settings), text);
  }
  std::string snake = JsonConverter::SerializeToJson(element, JsonSettings::SnakeCaseSerializerSettings());
  for (const char* key : {"\"leaderboard_id\"", "\"start_unix_time\"", "\"is_ad_payed\"", "\"medals_multiplayer\"",
                          "\"avatar_image\"", "\"medals_total\"", "\"try_count\""}) {
    EXPECT_NE(snake.find(key), std::string::npos) << key;
  }
}

template <class T>
void ExpectStableRoundTrips(const T& value, const char* what) {
  for (const auto* settings : {&JsonSettings::DefaultSettings(), &JsonSettings::SnakeCaseSerializerSettings()}) {
    const std::string text = JsonConverter::SerializeToJson(value, *settings);
    const T back = JsonConverter::DeserializeFromJson<T>(text, *settings);
    EXPECT_EQ(JsonConverter::SerializeToJson(back, *settings), text) << what;
  }
}

TEST(SharedRecordsTest, EveryCachedAndWireRecordRoundTripsByteStably) {
  AbTests::AdsGroupConfig ads{{AdPlacementType::rewarded, 2, 3}, {}, {AdPlacementType::interstitial, 1, 1}};
  auto ab = std::make_shared<AbGroupsConfiguration>();
  ab->defaultAdsGroupConfig = ads;
  ab->defaultTournamentGroupConfig.id = "g0";
  ab->adsGroup.emplace();
  ab->adsGroup->Set("zeta", ads);
  ab->adsGroup->Set("alpha", {});
  ab->tournamentsGroup.emplace();
  ab->tournamentsGroup->Set("b", AbTests::TournamentGroupConfig{"t2"});
  ::Rx::OrderedDictionary<std::string, std::string> variants;
  variants.Set("groupB", "t2");
  auto config = std::make_shared<CommonConfiguration>("main", variants, 3,
                                                      std::make_shared<PlatformConfiguration>("1.2.0", "1.0.0"),
                                                      std::make_shared<PlatformConfiguration>("1.3.0", "1.1.0"), ab);
  ExpectStableRoundTrips(config, "CommonConfiguration");
  const std::string wire = JsonConverter::SerializeToJson(config, JsonSettings::SnakeCaseSerializerSettings());
  for (const char* key : {"\"i_os_configuration\":{\"min_soft_version\":\"1.3.0\"", "\"tournament_variants\":{\"group_b\":",
                          "\"default_ads_group_config\":{\"before_game\":{\"type\":3,\"count\":2,\"games_count\":3}",
                          "\"ads_group\":{\"zeta\":", "\"default_tournament_group_config\":{\"id\":\"g0\"}"}) {
    EXPECT_NE(wire.find(key), std::string::npos) << key;
  }

  auto room = std::make_shared<RoomStorageData>();
  room->id = "r1";
  room->state = RoomState::WIN;
  room->startDateTime = DateTimeFromUnixSeconds(1700000000);
  room->participantCount = -1;  // signed: kept as sent
  room->ownScore = 4294967295u;
  room->ownReward = RewardData{1, 2.5, 3, {RewardOption{0.1, 2, 4}}, 7};
  room->leaderboardPlaces = {RoomPlacementStorageData{LeaderboardUserData{"u", "Bo", "a1", 1, 10, false, true, 2}, {}}};
  TournamentParticipationStorageData participation{"p1", "t1", DateTimeFromUnixSeconds(1700000001), "r1", {room, nullptr},
                                                  true};
  ExpectStableRoundTrips(std::vector<TournamentParticipationStorageData>{participation}, "participations");

  auto leaderboard = std::make_shared<LeaderboardData>();
  leaderboard->id = "lb";
  leaderboard->placementsRewards = {Range(0, 0, 1, 0.5)};
  leaderboard->totalReward = TotalReward(leaderboard->placementsRewards);
  leaderboard->type = LedaerboardType::MEDALS;
  leaderboard->state = LeaderboardState::IN_PROGRESS;
  ExpectStableRoundTrips(std::vector<std::shared_ptr<LeaderboardData>>{leaderboard}, "leaderboards");

  auto game = std::make_shared<GameData>();
  game->id = "g";
  game->gameplay.text = R"({"b":[1,2.5,{"c":null}],"a":"x"})";
  ExpectStableRoundTrips(game, "GameData");
  ExpectStableRoundTrips(WithdrawData{"a@b.c", 12.75}, "WithdrawData");
  ExpectStableRoundTrips(SampleTournament(), "TournamentStorageData");
}

TEST(SharedRecordsTest, CorruptCacheEntriesFailWithThePath) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"rounds":[{"participantCount":-1}]}])", "[0].rounds[0].participantCount"},
      {R"([{"rounds":[{"index":70000}]}])", "[0].rounds[0].index"},
      {R"([{"totalReward":{"tickets":4294967296}}])", "[0].totalReward.tickets"},
      {R"([{"startDateTime":"not a date"}])", "[0].startDateTime"},
      {R"([{"rounds":{"a":1}}])", "[0].rounds"},
  };
  for (const auto& [json, path] : cases) {
    try {
      JsonConverter::DeserializeFromJson<std::vector<std::shared_ptr<TournamentStorageData>>>(json);
      ADD_FAILURE() << json;
    } catch (const JsonSerializationException& e) {
      EXPECT_EQ(e.Path(), path);
    }
  }
  // Unknown keys are ignored, null entries stay null.
  auto ok = JsonConverter::DeserializeFromJson<std::vector<std::shared_ptr<TournamentStorageData>>>(
      R"([null,{"id":"x","newField":[1,{"a":2}]}])");
  ASSERT_EQ(ok.size(), 2u);
  EXPECT_EQ(ok[0], nullptr);
  EXPECT_EQ(ok[1]->id, "x");
}

TEST(SharedRecordsTest, CommonConfigurationWithoutAbBlock) {
  auto config = JsonConverter::DeserializeFromJson<std::shared_ptr<CommonConfiguration>>(
      R"({"tournament_id":"main","tournament_variants":{"b":"t2"},"active_participations_limit":3,)"
      R"("android_configuration":{"min_soft_version":"1.2.0","min_hard_version":"1.0.0"},)"
      R"("ab_groups_configuration":{}})",
      JsonSettings::SnakeCaseSerializerSettings());
  ASSERT_TRUE(config);
  EXPECT_EQ(config->tournamentVariants.At("b"), "t2");
  EXPECT_EQ(config->androidConfiguration->minSoftVersion, "1.2.0");
  EXPECT_EQ(config->iOSConfiguration, nullptr);
  ASSERT_TRUE(config->abGroupsConfiguration);
  const auto& ab = *config->abGroupsConfiguration;
  EXPECT_EQ(ab.defaultAdsGroupConfig, AbTests::AdsGroupConfig{});
  EXPECT_FALSE(ab.defaultTournamentGroupConfig.id.has_value());
  EXPECT_FALSE(ab.adsGroup.has_value());
  EXPECT_FALSE(ab.tournamentsGroup.has_value());

  CommonConfiguration built("t", {}, 2, std::make_shared<PlatformConfiguration>("2.0", "1.0"), nullptr, nullptr);
  EXPECT_EQ(built.androidConfiguration->minHardVersion, "1.0");
  EXPECT_EQ(JsonConverter::SerializeToJson(AbTests::TournamentGroupConfig{}), R"({"id":null})");
  EXPECT_EQ(JsonConverter::SerializeToJson(OperationState::Failure), "3");
}

TEST(SharedRecordsTest, SmallRecordsUseSnakeCaseOnTheWire) {
  ChangePasswordData change{"old", "new"};
  EXPECT_EQ(JsonConverter::SerializeToJson(change, JsonSettings::SnakeCaseSerializerSettings()),
            R"({"old_password":"old","new_password":"new"})");
  auto tutorial = JsonConverter::DeserializeFromJson<TutorialTournamentParticipationData>(
      R"({"places":[{"id":"1","avatar_image":"a","place":0,"score":"15","reward":2.5,"medals":1}]})",
      JsonSettings::SnakeCaseSerializerSettings());
  ASSERT_EQ(tutorial.places.size(), 1u);
  EXPECT_EQ(tutorial.places[0]->avatarImage, "a");
  EXPECT_EQ(tutorial.places[0]->score, 15u);
  GameData game;
  Vornek::Framework::Serialization::JsonConverter::PopulateObject(
      game, R"({"id":"g","scene":"Blocks","gameplay":{"rows":8,"speed":1.25}})");
  EXPECT_EQ(game.gameplay.text, R"({"rows":8,"speed":1.25})");
  EXPECT_TRUE(game.activityIcon.empty());
}

}  // namespace
