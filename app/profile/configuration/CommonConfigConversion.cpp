/*
 * Converts the parsed server answer into one immutable configuration object. The answer and its
 * minimum versions are required and throw when absent, while the A/B parts are optional: each
 * small converter turns a null pointer into a default value, so callers pass pointers on without
 * checking them first.
 */
#include "app/profile/configuration/CommonConfigConversion.h"

#include <memory>
#include <string>
#include <utility>

namespace Vornek::Quintar {

namespace {

using AbTests::AdPlacementConfig;
using AbTests::AdsGroupConfig;
using AbTests::TournamentGroupConfig;

AdPlacementConfig ToPlacement(const std::shared_ptr<AdPlacementConfigResponse>& placement) {
  if (!placement) return {};
  return {ToAdPlacementType(placement->type), placement->count, placement->gamesCount};
}

// A missing plan (or placement) means no ads there.
AdsGroupConfig ToAdsGroup(const std::shared_ptr<CommonConfigAdsConfigResponse>& ads) {
  if (!ads) return {};
  return {ToPlacement(ads->beforeGame), ToPlacement(ads->inGame), ToPlacement(ads->afterGame)};
}

TournamentGroupConfig ToTournamentGroup(const std::shared_ptr<CommonConfigTournamentResponse>& tournament) {
  if (!tournament) return {};
  return {tournament->id};
}

// The name serves only the error text, so a missing iOS object is reported as "min_version.ios".
std::shared_ptr<Data::PlatformConfiguration> ToPlatform(const std::shared_ptr<CommonConfigPlatformResponse>& platform,
                                                         const char* name) {
  if (!platform)
    throw InvalidCommonConfigException(std::string("config/common: the answer has no min_version.") + name);
  return std::make_shared<Data::PlatformConfiguration>(platform->soft, platform->hard);
}

}  // namespace

Data::AdPlacementType ToAdPlacementType(const std::string& type) {
  if (type == "banner") return Data::AdPlacementType::banner;
  if (type == "interstitial") return Data::AdPlacementType::interstitial;
  if (type == "rewarded") return Data::AdPlacementType::rewarded;
  // An unknown type, including an empty or differently cased one such as "Banner", does not fail
  // the whole configuration.
  return Data::AdPlacementType::empty;
}

Data::CommonConfigurationPtr ToCommonConfiguration(const std::shared_ptr<CommonConfigGetResponseData>& answer) {
  if (!answer) throw InvalidCommonConfigException("config/common: the answer has no result");
  if (!answer->minVersion) throw InvalidCommonConfigException("config/common: the answer has no min_version");

  // Both raw pointers are borrowed from the answer, which outlives their use here; either may be
  // null on its own.
  const auto& ab = answer->ab;
  const auto* groups = ab ? ab->groups.get() : nullptr;
  const auto* defaults = ab ? ab->default_.get() : nullptr;

  auto abGroups = std::make_shared<Data::AbGroupsConfiguration>();
  if (groups && groups->ad) {
    // Emplacing before the loop keeps a table that was sent empty distinct from one that was not
    // sent, which stays unset.
    abGroups->adsGroup.emplace();
    for (const auto& [segment, ads] : *groups->ad) abGroups->adsGroup->Set(segment, ToAdsGroup(ads));
  }
  if (groups && groups->tournament) {
    abGroups->tournamentsGroup.emplace();
    for (const auto& [segment, tournament] : *groups->tournament)
      abGroups->tournamentsGroup->Set(segment, ToTournamentGroup(tournament));
  }
  // The defaults are filled whether or not any group table was sent.
  abGroups->defaultAdsGroupConfig = ToAdsGroup(defaults ? defaults->ad : nullptr);
  abGroups->defaultTournamentGroupConfig = ToTournamentGroup(defaults ? defaults->tournament : nullptr);

  // Android is converted first, so when both platforms are missing the error names android.
  auto android = ToPlatform(answer->minVersion->android, "android");
  auto ios = ToPlatform(answer->minVersion->ios, "ios");
  return std::make_shared<const Data::CommonConfiguration>(answer->tournamentId, answer->groupTournamentMap,
                                                           answer->activeParticipationLimit, std::move(android),
                                                           std::move(ios), std::move(abGroups));
}

}  // namespace Vornek::Quintar
