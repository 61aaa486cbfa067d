/*
 * Settles the player's A/B segments for tournaments and ads once, at creation. For each, the
 * segment name from remote config is looked up in the backend configuration's table, and the
 * resulting name and group settings are published to the shared properties and reported to
 * analytics. The name and the group always come as a pair, so a segment the table does not know is
 * never published.
 */
#include "app/profile/abgroups/AbGroupConfigPm.h"

#include <optional>
#include <utility>

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::AbTests {

namespace {

// Keeps the segment name next to the group it stands for, so a fallback replaces both together.
template <class Config>
struct Choice {
  std::string segment;
  Config group;
};

// The remote segment and its group in the table; a segment the table lacks (or no table)
// gives the default group under the default segment's name.
template <class Config>
Choice<Config> ChooseGroup(const Framework::FirebaseRemoteConfigService& remoteConfig, const std::string& key,
                           const std::string& defaultSegment,
                           const std::optional<::Rx::OrderedDictionary<std::string, Config>>* table,
                           const Config& defaultGroup) {
  std::string segment = remoteConfig.GetString(key, defaultSegment);
  // Two things can be absent: the pointer, when there is no configuration, and the optional table
  // inside it.
  const Config* found = table && *table ? (*table)->Find(segment) : nullptr;
  // With default "A", a remote "C" and a table holding A and B, the result is "A" with
  // defaultGroup; the table's own entry for A is not consulted.
  if (!found) return {defaultSegment, defaultGroup};
  return {std::move(segment), *found};
}

}  // namespace

std::shared_ptr<AbGroupConfigPm> AbGroupConfigPm::Create(Ctx ctx) {
  if (!ctx.commonConfiguration) throw Framework::ArgumentNullException("commonConfiguration");
  if (!ctx.coreTournamentAbTestGroup) throw Framework::ArgumentNullException("coreTournamentAbTestGroup");
  if (!ctx.coreAdsAbTestGroup) throw Framework::ArgumentNullException("coreAdsAbTestGroup");
  if (!ctx.tournamentAbGroupConfig) throw Framework::ArgumentNullException("tournamentAbGroupConfig");
  if (!ctx.adsAbGroupConfig) throw Framework::ArgumentNullException("adsAbGroupConfig");
  if (!ctx.firebaseRemoteConfigService) throw Framework::ArgumentNullException("firebaseRemoteConfigService");
  std::shared_ptr<AbGroupConfigPm> pm(new AbGroupConfigPm(std::move(ctx)));
  pm->Start();
  return pm;
}

void AbGroupConfigPm::Start() {
  // Read once, without a subscription: a configuration that arrives after Create does not change
  // the groups, so it should be loaded first.
  const Data::CommonConfigurationPtr& configuration = _ctx.commonConfiguration->Value();
  // Without an answer (or its A/B block) every segment falls back to the defaults.
  const Data::AbGroupsConfiguration* tables = configuration ? configuration->abGroupsConfiguration.get() : nullptr;
  const auto& settings = _ctx.remoteConfigSettings;
  const auto& remoteConfig = *_ctx.firebaseRemoteConfigService;

  auto tournament = ChooseGroup(remoteConfig, settings.tournamentConfigKey, settings.tournamentDefaultValue,
                                tables ? &tables->tournamentsGroup : nullptr,
                                tables ? tables->defaultTournamentGroupConfig : TournamentGroupConfig{});
  // The segment is set before its group, so code reacting to the new group already reads the
  // matching name.
  _ctx.coreTournamentAbTestGroup->SetValue(tournament.segment);
  _ctx.tournamentAbGroupConfig->SetValue(tournament.group);
  if (_ctx.analytics) _ctx.analytics->RemoteConfigTournamentSegment(tournament.segment);

  // Chosen independently of the tournament: one can fall back to its default while the other keeps
  // its remote segment.
  auto ads =
      ChooseGroup(remoteConfig, settings.adsConfigKey, settings.adsConfigDefaultValue,
                  tables ? &tables->adsGroup : nullptr, tables ? tables->defaultAdsGroupConfig : AdsGroupConfig{});
  _ctx.coreAdsAbTestGroup->SetValue(ads.segment);
  _ctx.adsAbGroupConfig->SetValue(ads.group);
  if (_ctx.analytics) _ctx.analytics->RemoteConfigAdsSegment(ads.segment);
}

}  // namespace Vornek::Quintar::AbTests
