// The common configuration: how a "config/common" answer becomes the shared configuration, and
// the fetch part against the loopback backend on the virtual clock (one fetch at a time, the
// three-minute refresh while it is allowed, what a failure leaves armed).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/profile/configuration/CommonConfigConversion.h"
#include "app/profile/configuration/CommonConfigPm.h"
#include "framework/json/JsonConverter.h"
#include "framework/json/JsonSettings.h"
#include "profile/api/ProfileTestEnv.h"
#include "support/TestHttpServer.h"

using namespace Vornek::Quintar;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSettings;
using TestSupport::ScriptedAnswer;
using AdType = Vornek::Quintar::Data::AdPlacementType;
using AbTests::AdPlacementConfig;
using AbTests::AdsGroupConfig;

namespace ProfileTests {
namespace {

constexpr const char* kPath = "config/common";

// Shared by the answers that must convert, since the conversion throws without both platforms.
const std::string kMinVersion =
    R"("min_version":{"android":{"hard":"1.0","soft":"1.2"},"ios":{"hard":"2.0","soft":"2.1"}})";

// The irregular entries are deliberate inputs for the first test: a capitalised "Banner", a
// "whales" ad group with one placement out of three, and a "minnows" tournament group without an
// id.
const std::string kFullAnswer = R"({"tournament_id":"t-main","free_tournament_id":"t-free","pro_tournament_id":"t-pro",
  "active_participation_limit":3,"group_tournament_map":{"A":"t-a","B":"t-b"},)" + kMinVersion + R"(,
  "ab":{"default":{"ad":{"before_game":{"type":"interstitial","count":1,"games_count":2},
                         "in_game":{"type":"Banner","count":4,"games_count":5},
                         "after_game":{"type":"rewarded","count":2,"games_count":3}},
                   "tournament":{"id":"g-default"}},
        "groups":{"ad":{"whales":{"before_game":{"type":"banner","count":1,"games_count":1}}},
                  "tournament":{"whales":{"id":"g-whales"},"minnows":{}}}}})";

// Takes the answer through JSON with the snake_case settings, so the tests cover the field names
// as well as the conversion. The text "null" gives a null pointer, which ToCommonConfiguration has
// to reject itself.
Data::CommonConfigurationPtr Convert(const std::string& answerJson) {
  auto answer = JsonConverter::DeserializeFromJson<std::shared_ptr<CommonConfigGetResponseData>>(
      answerJson, JsonSettings::SnakeCaseSerializerSettings());
  return ToCommonConfiguration(answer);
}

TEST(CommonConfigConversion, AFullAnswerFillsEveryFieldAndMapsAdTypesExactly) {
  auto config = Convert(kFullAnswer);
  EXPECT_EQ(config->tournamentId, "t-main");
  EXPECT_EQ(config->activeParticipationsLimit, 3);
  ASSERT_EQ(config->tournamentVariants.Count(), 2u);
  EXPECT_EQ(*config->tournamentVariants.Find("B"), "t-b");
  EXPECT_EQ(config->androidConfiguration->minSoftVersion, "1.2");
  EXPECT_EQ(config->androidConfiguration->minHardVersion, "1.0");
  EXPECT_EQ(config->iOSConfiguration->minSoftVersion, "2.1");
  EXPECT_EQ(config->iOSConfiguration->minHardVersion, "2.0");

  // An unmatched ad type becomes empty but keeps its numbers: in_game comes in as Banner, 4, 5 and
  // ends as empty, 4, 5.
  const auto& ab = *config->abGroupsConfiguration;
  // "Banner" is not "banner": the comparison is case-sensitive.
  EXPECT_EQ(ab.defaultAdsGroupConfig, (AdsGroupConfig{{AdType::interstitial, 1, 2}, {AdType::empty, 4, 5},
                                                       {AdType::rewarded, 2, 3}}));
  EXPECT_EQ(ab.defaultTournamentGroupConfig.id, "g-default");
  ASSERT_TRUE(ab.adsGroup);
  // A group is not filled up from the default one: "whales" names only before_game, so its other
  // two placements stay empty instead of taking 4, 5 and 2, 3. The outer parentheses keep the
  // macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(*ab.adsGroup->Find("whales"), (AdsGroupConfig{{AdType::banner, 1, 1}, {}, {}}));
  ASSERT_TRUE(ab.tournamentsGroup);
  EXPECT_EQ(ab.tournamentsGroup->Find("whales")->id, "g-whales");
  // A group without an id is still an entry in the table, so Find must succeed here and only the
  // id is absent.
  EXPECT_EQ(ab.tournamentsGroup->Find("minnows")->id, std::nullopt);
}

TEST(CommonConfigConversion, AnAnswerWithoutAbHasNoTablesAndEmptyDefaults) {
  auto config = Convert(R"({"tournament_id":"t",)" + kMinVersion + "}");
  const auto& ab = *config->abGroupsConfiguration;
  // Without "ab" the tables are null rather than empty, so code that reads them has to test the
  // pointer first.
  EXPECT_FALSE(ab.adsGroup);
  EXPECT_FALSE(ab.tournamentsGroup);
  EXPECT_EQ(ab.defaultAdsGroupConfig, AdsGroupConfig{});
  EXPECT_EQ(ab.defaultAdsGroupConfig.beforeGame, (AdPlacementConfig{AdType::empty, 0, 0}));
  EXPECT_EQ(ab.defaultTournamentGroupConfig.id, std::nullopt);
}

TEST(CommonConfigConversion, AMissingMinimumIsNoMinimumButAMissingPlatformIsAnError) {
  // An empty object is enough for a platform; each version missing inside it becomes an empty
  // string.
  auto config = Convert(R"({"min_version":{"android":{"hard":"1.0"},"ios":{}}})");
  EXPECT_EQ(config->androidConfiguration->minSoftVersion, "");
  EXPECT_EQ(config->iOSConfiguration->minHardVersion, "");

  // The messages also fix the order of the checks: the result, then min_version, then android,
  // then ios. "{}" is therefore reported as lacking min_version and not a platform.
  const std::pair<std::string, std::string> broken[] = {
      {"{}", "config/common: the answer has no min_version"},
      {R"({"min_version":{"ios":{}}})", "config/common: the answer has no min_version.android"},
      {R"({"min_version":{"android":{}}})", "config/common: the answer has no min_version.ios"},
      {"null", "config/common: the answer has no result"},
  };
  for (const auto& [answer, message] : broken) {
    try {
      Convert(answer);
      // Without this line an answer that converts without throwing would pass unnoticed.
      ADD_FAILURE() << answer << " was accepted";
    } catch (const InvalidCommonConfigException& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

class CommonConfigPmTest : public ::testing::Test {
 protected:
  // The part is disposed before the triggers it was given. It is null if a test never called
  // Create.
  ~CommonConfigPmTest() override {
    if (pm) pm->Dispose();
    update->Dispose();
    updateFailed->Dispose();
  }

  // Called by the test itself, after it has scripted the server's answers, so that no fetch can
  // run ahead of them.
  void Create() {
    pm = CommonConfigPm::Create(
        {configuration, update, updateOverTime, std::make_shared<CommonApiClient>(server.BaseUrl()), updateFailed});
    updateFailed->Subscribe([this] { ++failures; });
    configuration->Subscribe([this](const Data::CommonConfigurationPtr& value) {
      // Null is the property's state before any answer, so it is left out and the list holds one
      // entry per published configuration.
      if (value) published.push_back(value);
    });
  }
  size_t Posts() const { return server.RequestCount(kPath); }
  // Steps virtual time in one frame, then lets the exchange it started finish.
  void Wait(double seconds) {
    env.runtime.StepFrame(seconds);
    env.Settle();
  }

  ProfileTestEnv env;
  TestSupport::TestHttpServer server;
  std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> configuration =
      std::make_shared<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> update =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> updateOverTime = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> updateFailed =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<CommonConfigPm> pm;
  std::vector<Data::CommonConfigurationPtr> published;
  int failures = 0;
};

TEST_F(CommonConfigPmTest, TwoRequestsInOneFrameSendOnePostAndEachAnswerIsANewObject) {
  server.SetFallback(kPath, ScriptedAnswer::Ok(kFullAnswer));
  Create();
  // The second request arrives while the first fetch is still running and is dropped, not queued:
  // one post and one published object come out of the two.
  update->Notify();
  update->Notify();
  env.Settle();
  EXPECT_EQ(Posts(), 1u);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0]->tournamentId, "t-main");
  EXPECT_EQ(server.Requests(kPath)[0].body, "");  // no credentials, no body

  // The running fetch is over: the next request goes out, and equal contents still notify.
  update->Notify();
  env.Settle();
  EXPECT_EQ(Posts(), 2u);
  ASSERT_EQ(published.size(), 2u);
  // Shared pointers compare by address, so this holds although both answers have the same
  // contents.
  EXPECT_NE(published[0], published[1]);
}

// The four posts are one on request, two from the timer and one when refresh is allowed again.
TEST_F(CommonConfigPmTest, RefreshesEveryThreeMinutesOnlyWhileAllowed) {
  server.SetFallback(kPath, ScriptedAnswer::Ok(kFullAnswer));
  Create();
  // One second short of the 180 that the timer needs, so nothing has been sent yet.
  Wait(179);
  // A requested fetch does not move the timer.
  update->Notify();
  env.Settle();
  EXPECT_EQ(Posts(), 1u);
  // The clock is now at 180.5 s. Had the requested fetch at 179 s restarted the timer, it would
  // not be due before 359 s and the count would stay at 1.
  Wait(1.5);
  EXPECT_EQ(Posts(), 2u);
  Wait(180);
  EXPECT_EQ(Posts(), 3u);

  // During a game nothing is fetched; the deadline passed meanwhile, so allowing again fetches at once.
  updateOverTime->SetValue(false);
  Wait(600);
  EXPECT_EQ(Posts(), 3u);
  updateOverTime->SetValue(true);
  // A frame of zero length lets the overdue timer run without moving the clock, so the post cannot
  // be the result of more waiting.
  Wait(0);
  EXPECT_EQ(Posts(), 4u);
  EXPECT_EQ(published.size(), 4u);
}

TEST_F(CommonConfigPmTest, AFailedRefreshIsNotRearmedUntilRefreshIsAllowedAgain) {
  // The queued answer is used up by the first post; later posts get the fallback.
  server.Enqueue(kPath, ScriptedAnswer::Fail("server_error", "down"));
  server.SetFallback(kPath, ScriptedAnswer::Ok(kFullAnswer));
  Create();
  Wait(180);
  // One post only: a server_error answer is a final result here and is not sent again.
  ASSERT_EQ(Posts(), 1u);
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(failures, 1);
  // More than three refresh periods pass without a post, because only a success arms the timer
  // again after a fetch.
  Wait(600);
  EXPECT_EQ(Posts(), 1u);

  // Switching off and on within one frame is enough to arm the refresh again.
  updateOverTime->SetValue(false);
  updateOverTime->SetValue(true);
  Wait(0);
  EXPECT_EQ(Posts(), 2u);
  EXPECT_EQ(published.size(), 1u);
  // That success re-armed the three-minute timer.
  Wait(179);
  EXPECT_EQ(Posts(), 2u);
  Wait(1.5);
  EXPECT_EQ(Posts(), 3u);
}

// Here the exchange succeeds and the conversion throws. That must end the fetch like any other
// failure: one logged error, one failure signal, nothing published, and the next request free to
// go out.
TEST_F(CommonConfigPmTest, AnAnswerWithoutMinimumsIsAClearErrorAndDoesNotBlockTheNextFetch) {
  server.Enqueue(kPath, ScriptedAnswer::Ok(R"({"tournament_id":"t-main"})"));
  server.SetFallback(kPath, ScriptedAnswer::Ok(kFullAnswer));
  Create();
  update->Notify();
  env.Settle();
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(env.CountContaining("config/common: the answer has no min_version"), 1u);
  EXPECT_EQ(failures, 1);

  update->Notify();
  env.Settle();
  EXPECT_EQ(Posts(), 2u);
  EXPECT_EQ(published.size(), 1u);
  // Still the one failure from before: a success does not raise the signal.
  EXPECT_EQ(failures, 1);
}

TEST_F(CommonConfigPmTest, ADisposedPartPublishesNothingAndStopsItsTimer) {
  server.SetFallback(kPath, ScriptedAnswer::Ok(kFullAnswer));
  Create();
  update->Notify();
  // Disposed between the request and its answer. The post still reaches the server, so the count
  // is 1, but the answer must not touch the shared configuration.
  pm->Dispose();
  env.Settle();
  // Long enough for three more refreshes if the timer were still running.
  Wait(600);
  EXPECT_EQ(Posts(), 1u);
  EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace ProfileTests
