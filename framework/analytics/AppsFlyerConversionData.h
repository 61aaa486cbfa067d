#pragma once
// AppsFlyerConversionData: the install's attribution as AppsFlyer reports it (the
// conversion-data callback's JSON), plus this install's AppsFlyer id. Shared by reference
// (std::shared_ptr): the receiver fills the same record again on each callback.

#include <cstddef>
#include <string>
#include <vector>

#include "framework/json/JsonFields.h"

namespace Vornek::Framework::Analytics {

class AppsFlyerConversionData {
 public:
  std::string id;
  std::string mediaSource;
  std::string installTime;
  std::string clickTime;
  std::string isFirstLaunch;
  std::string afStatus;
  std::string afSiteId;
  std::string adGroupId;
  std::string adset;
  std::string adsetId;
  std::string agency;
  std::string campaign;
  std::string campaignId;
  std::string httpReferrer;
  std::string retargetingConversionType;
  std::vector<std::string> afSubs;
  std::string afChannel;
  std::string origCost;
  std::string costsCentsUsd;
  std::string afCpi;

  bool operator==(const AppsFlyerConversionData&) const = default;
  size_t HashCode() const;
};

// Wire names are explicit, so they hold whatever naming settings are in force.
QUINTAR_JSON_RECORD(AppsFlyerConversionData, id, (mediaSource, "media_source"), (installTime, "install_time"),
                    (clickTime, "click_time"), (isFirstLaunch, "is_first_launch"), (afStatus, "af_status"),
                    (afSiteId, "af_siteid"), (adGroupId, "adgroup_id"), (adset, "adset"), (adsetId, "adset_id"),
                    (agency, "agency"), (campaign, "campaign"), (campaignId, "campaign_id"),
                    (httpReferrer, "http_referrer"), (retargetingConversionType, "retargeting_conversion_type"),
                    (afSubs, "af_sub"), (afChannel, "af_channel"), (origCost, "orig_cost"),
                    (costsCentsUsd, "costs_cents_USD"), (afCpi, "af_cpi"))

}  // namespace Vornek::Framework::Analytics
