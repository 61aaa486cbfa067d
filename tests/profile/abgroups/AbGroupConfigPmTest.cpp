// The A/B choice: the remote segment picks the configuration's group; an unlisted segment (or
// no table at all) gets the default group under the default segment's name; each choice is
// written and reported once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/profile/abgroups/AbGroupConfigPm.h"
#include "sdk/core/Installed.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "support/AppAnalyticsScope.h"
#include "support/EngineFixture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::AbTests;
using Vornek::Framework::FirebaseRemoteConfigService;
namespace FRx = Vornek::Framework::Rx;

// Checks how a remote segment and the configuration's group tables combine into one tournament
// group and one ads group. The settings hold, for each of the two, the remote key and the segment
// used by default. Create() feeds in the remote values and the configuration first and then builds
// the object under test, which makes its choice during creation. Results are read from four shared
// properties and from the analytics events.
const RemoteConfigSettings kSettings{"core_tournament_ab_group", "A", "core_ads_ab_group", "A"};

// Only the count differs between groups, so it identifies the one chosen: 1 is the default, 2 is
// "A" and 3 is "B".
AdsGroupConfig Ads(uint32_t count) {
  AdsGroupConfig ads;
  ads.beforeGame = {Data::AdPlacementType::rewarded, count, 2};
  return ads;
}

// Groups "A" and "B" in both tables, defaults "t-default" and one ad.
Data::CommonConfigurationPtr Configuration(bool withTables = true, bool withAbBlock = true) {
  auto ab = std::make_shared<Data::AbGroupsConfiguration>();
  ab->defaultTournamentGroupConfig = {"t-default"};
  ab->defaultAdsGroupConfig = Ads(1);
  // Without tables the optionals stay unset, which is a different input from tables that are
  // present but empty. The defaults are filled either way.
  if (withTables) {
    ab->tournamentsGroup.emplace();
    ab->tournamentsGroup->Set("A", {"t-a"});
    ab->tournamentsGroup->Set("B", {"t-b"});
    ab->adsGroup.emplace();
    ab->adsGroup->Set("A", Ads(2));
    ab->adsGroup->Set("B", Ads(3));
  }
  // withAbBlock = false passes null in place of the whole block, so even the default groups are
  // absent and the expected results are empty configurations.
  return std::make_shared<const Data::CommonConfiguration>("main", ::Rx::OrderedDictionary<std::string, std::string>{},
                                                           3, nullptr, nullptr, withAbBlock ? ab : nullptr);
}

class AbGroupConfigPmTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Kept in an optional so that every SetUp() gets a fresh scope with no earlier events, created
    // after the engine and released before it.
    analytics.emplace();
  }
  void TearDown() override {
    // The guards matter because the table test calls TearDown() before its first Create(), when
    // neither object exists yet.
    if (pm) pm->Dispose();
    pm.reset();
    if (remoteConfig) remoteConfig->Dispose();
    analytics.reset();
    EngineFixture::TearDown();
  }

  void Create(Data::CommonConfigurationPtr configuration, Sdk::FirebaseRemoteConfig::Values remote) {
    // The order counts: remote values are active before the service is created, and the
    // configuration is set before the object under test. The choice is therefore complete when
    // Create() returns, with no frame needed.
    config->SetActiveValues(std::move(remote));
    remoteConfig = FirebaseRemoteConfigService::Create(
        {std::chrono::milliseconds(0), nullptr, std::make_shared<::Rx::ReactiveProperty<bool>>()});
    commonConfiguration->SetValue(std::move(configuration));
    pm = AbGroupConfigPm::Create({commonConfiguration, tournamentGroup, adsGroup, tournamentConfig, adsConfig,
                                  remoteConfig, kSettings, analytics->facade});
  }

  Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope config;
  std::optional<TestSupport::AppAnalyticsScope> analytics;
  std::shared_ptr<FirebaseRemoteConfigService> remoteConfig;
  // These properties are not rebuilt by SetUp(), so in the table test they still hold the previous
  // case's results when the next one starts.
  std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration =
      std::make_shared<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>>();
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> tournamentGroup =
      std::make_shared<::Rx::ReactiveProperty<std::string>>();
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> adsGroup =
      std::make_shared<::Rx::ReactiveProperty<std::string>>();
  std::shared_ptr<::Rx::ReactiveProperty<TournamentGroupConfig>> tournamentConfig =
      std::make_shared<::Rx::ReactiveProperty<TournamentGroupConfig>>();
  std::shared_ptr<::Rx::ReactiveProperty<AdsGroupConfig>> adsConfig =
      std::make_shared<::Rx::ReactiveProperty<AdsGroupConfig>>();
  std::shared_ptr<AbGroupConfigPm> pm;
};

// An unlisted segment is not the same as the default one. With "Z" the segment is reported as "A",
// but the group is "t-default" and not A's own "t-a". With no remote value the segment really is
// "A", so its listed group "t-a" applies. The tournament and ads choices are independent: one can
// fall back while the other finds its group.
TEST_F(AbGroupConfigPmTest, TheRemoteSegmentPicksItsGroupOrTheDefaultOne) {
  struct Case {
    const char* name;
    Data::CommonConfigurationPtr configuration;
    Sdk::FirebaseRemoteConfig::Values remote;
    // The segment that should be published, which may differ from the remote value in the same
    // row.
    std::string tournamentSegment, adsSegment;
    TournamentGroupConfig tournament;
    AdsGroupConfig ads;
  };
  const Case cases[] = {
      {"listed segments",
       Configuration(),
       {{"core_tournament_ab_group", "B"}, {"core_ads_ab_group", "A"}},
       "B",
       "A",
       {"t-b"},
       Ads(2)},
      {"no remote value: the default segment's group", Configuration(), {}, "A", "A", {"t-a"}, Ads(2)},
      {"an unlisted segment reports the default segment",
       Configuration(),
       {{"core_tournament_ab_group", "Z"}, {"core_ads_ab_group", "B"}},
       "A",
       "B",
       {"t-default"},
       Ads(3)},
      {"no group tables",
       Configuration(false),
       {{"core_tournament_ab_group", "B"}, {"core_ads_ab_group", "B"}},
       "A",
       "A",
       {"t-default"},
       Ads(1)},
      {"no A/B block", Configuration(true, false), {{"core_tournament_ab_group", "B"}}, "A", "A", {}, {}},
      {"no configuration", nullptr, {{"core_ads_ab_group", "B"}}, "A", "A", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls SetUp() once for the whole test, so each row renews the engine,
    // analytics and service by hand. The result properties keep their old values: the "no A/B
    // block" row follows one that left "t-default", so its empty expectation holds only if empty
    // configurations are actually written.
    TearDown();
    SetUp();
    Create(c.configuration, c.remote);
    EXPECT_EQ(tournamentGroup->Value(), c.tournamentSegment);
    EXPECT_EQ(adsGroup->Value(), c.adsSegment);
    EXPECT_EQ(tournamentConfig->Value(), c.tournament);
    EXPECT_EQ(adsConfig->Value(), c.ads);
    // The event has to carry the published segment, so in the "Z" row it reports "A" and not the
    // value received.
    EXPECT_EQ(analytics->Field("ab_core_tournament", "segment"), c.tournamentSegment);
    EXPECT_EQ(analytics->Field("ab_ads", "segment"), c.adsSegment);
  }
}

TEST_F(AbGroupConfigPmTest, TheChoiceIsMadeOnceAndReportedOnce) {
  Create(Configuration(), {{"core_tournament_ab_group", "B"}, {"core_ads_ab_group", "B"}});
  // Either change would show if the choice were made again: a configuration without tables would
  // give "t-default", and segment "A" would give another group than "t-b".
  commonConfiguration->SetValue(Configuration(false));
  config->SetActiveValues({{"core_tournament_ab_group", "A"}});
  // Gives a delayed reaction three frames to appear before the values are compared.
  Step(3);
  EXPECT_EQ(tournamentConfig->Value(), (TournamentGroupConfig{"t-b"}));
  EXPECT_EQ(adsConfig->Value(), Ads(3));
  // Counts events by name, so a repeated report fails even if it carries the same segment.
  EXPECT_EQ(analytics->receiver->Named("ab_core_tournament").size(), 1u);
  EXPECT_EQ(analytics->receiver->Named("ab_ads").size(), 1u);
  EXPECT_EQ(analytics->Field("ab_ads", "event_category"), "system");
}

}  // namespace
