// Chooses the player's tournament and ads A/B groups once, at construction: the segment is the
// remote-config string under the settings' key (the settings' default when absent), and the
// group is the common configuration's entry for that segment. A segment the configuration does
// not list gets the configuration's default group and is reported as the default segment.
// Each choice is written to the profile's group name, to the shared group config and sent as
// "ab_core_tournament" / "ab_ads". Later configuration answers change nothing. Built by the
// gaming state once the profile is loaded.
//
//   auto groups = AbGroupConfigPm::Create({commonConfiguration, profile.coreTournamentAbTestGroup, ...});
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/AbGroupConfigs.h"
#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/settings/RemoteConfigSettings.h"
#include "framework/core/BaseDisposable.h"
#include "framework/remoteconfig/FirebaseRemoteConfigService.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::AbTests {

class AbGroupConfigPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> coreTournamentAbTestGroup;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> coreAdsAbTestGroup;
    std::shared_ptr<::Rx::ReactiveProperty<TournamentGroupConfig>> tournamentAbGroupConfig;
    std::shared_ptr<::Rx::ReactiveProperty<AdsGroupConfig>> adsAbGroupConfig;
    std::shared_ptr<Framework::FirebaseRemoteConfigService> firebaseRemoteConfigService;
    RemoteConfigSettings remoteConfigSettings;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  // Throws ArgumentNullException for a missing member (analytics may be null).
  static std::shared_ptr<AbGroupConfigPm> Create(Ctx ctx);

 private:
  explicit AbGroupConfigPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::AbTests
