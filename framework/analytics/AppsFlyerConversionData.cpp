/*
 * Hashes six of the record's text fields; equality compares every field, so equal records hash
 * alike while differing ones may collide.
 */
#include "framework/analytics/AppsFlyerConversionData.h"

#include <functional>

namespace Vornek::Framework::Analytics {

size_t AppsFlyerConversionData::HashCode() const {
  size_t hash = 17;
  for (const std::string* field : {&id, &mediaSource, &installTime, &campaign, &campaignId, &afStatus}) {
    hash = hash * 31 + std::hash<std::string>{}(*field);
  }
  return hash;
}

}  // namespace Vornek::Framework::Analytics
