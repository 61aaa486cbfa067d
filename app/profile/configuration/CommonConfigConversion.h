// Turns the "config/common" answer into the CommonConfiguration the app shares. Missing A/B
// parts become their documented defaults (no tables, an all-empty ads plan, no tournament
// group); a missing soft or hard minimum reads as "" (no minimum). An answer without
// "min_version" or one of its platform objects cannot gate the version and is an error.
#pragma once

#include <stdexcept>

#include "app/profile/api/CommonConfigResponseData.h"
#include "app/profile/data/CommonConfiguration.h"

namespace Vornek::Quintar {

class InvalidCommonConfigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws InvalidCommonConfigException naming what is missing (a null answer included).
Data::CommonConfigurationPtr ToCommonConfiguration(const std::shared_ptr<CommonConfigGetResponseData>& answer);

// Exact, case-sensitive: "banner", "interstitial", "rewarded"; anything else is `empty`.
Data::AdPlacementType ToAdPlacementType(const std::string& type);

}  // namespace Vornek::Quintar
