#pragma once
// Time fields of analytics events: universal time in the sortable "u" pattern.

#include <string>

#include "framework/text/DateTime.h"

namespace Vornek::Framework::Extensions::TimeExtensions {

// "2024-05-01 13:45:00Z". DateTime is already a UTC time point, so nothing is converted.
std::string ToAnalyticsUniversalTime(DateTime time);

}  // namespace Vornek::Framework::Extensions::TimeExtensions
