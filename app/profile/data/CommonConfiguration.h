// The "config/common" answer as the app keeps it: the main tournament and its A/B
// variants, the participation limit, per-platform version minimums and the A/B
// tables. Shared by pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/profile/data/AbGroupConfigs.h"
#include "framework/json/JsonFields.h"
#include "rx/OrderedDictionary.h"

namespace Vornek::Quintar::Data {

struct PlatformConfiguration {
  PlatformConfiguration() = default;
  PlatformConfiguration(std::string minSoftVersion_, std::string minHardVersion_)
      : minSoftVersion(std::move(minSoftVersion_)), minHardVersion(std::move(minHardVersion_)) {}

  std::string minSoftVersion;  // below it an update is offered
  std::string minHardVersion;  // below it an update is required
};
QUINTAR_JSON_RECORD(PlatformConfiguration, minSoftVersion, minHardVersion)

struct AbGroupsConfiguration {
  AbTests::AdsGroupConfig defaultAdsGroupConfig;               // all zero when the server sends none
  AbTests::TournamentGroupConfig defaultTournamentGroupConfig;  // no id when none
  std::optional<::Rx::OrderedDictionary<std::string, AbTests::AdsGroupConfig>> adsGroup;  // by segment; none when absent
  std::optional<::Rx::OrderedDictionary<std::string, AbTests::TournamentGroupConfig>> tournamentsGroup;
};
QUINTAR_JSON_RECORD(AbGroupsConfiguration, defaultAdsGroupConfig, defaultTournamentGroupConfig, adsGroup,
                    tournamentsGroup)

struct CommonConfiguration {
  CommonConfiguration() = default;
  CommonConfiguration(std::string tournamentId_, ::Rx::OrderedDictionary<std::string, std::string> groupTournamentMap,
                      int32_t activeParticipationsLimit_, std::shared_ptr<PlatformConfiguration> android,
                      std::shared_ptr<PlatformConfiguration> iOS, std::shared_ptr<AbGroupsConfiguration> abGroups)
      : tournamentId(std::move(tournamentId_)),
        tournamentVariants(std::move(groupTournamentMap)),
        activeParticipationsLimit(activeParticipationsLimit_),
        androidConfiguration(std::move(android)),
        iOSConfiguration(std::move(iOS)),
        abGroupsConfiguration(std::move(abGroups)) {}

  std::string tournamentId;
  ::Rx::OrderedDictionary<std::string, std::string> tournamentVariants;  // A/B group -> tournament id
  int32_t activeParticipationsLimit = 0;
  std::shared_ptr<PlatformConfiguration> androidConfiguration;
  std::shared_ptr<PlatformConfiguration> iOSConfiguration;
  std::shared_ptr<AbGroupsConfiguration> abGroupsConfiguration;
};
QUINTAR_JSON_RECORD(CommonConfiguration, tournamentId, tournamentVariants, activeParticipationsLimit,
                    androidConfiguration, iOSConfiguration, abGroupsConfiguration)

// What the shared `commonConfiguration` property holds: each answer is a new object, never
// changed once published (null until the first answer).
using CommonConfigurationPtr = std::shared_ptr<const CommonConfiguration>;

}  // namespace Vornek::Quintar::Data
