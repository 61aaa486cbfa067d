// One timed start-up step: reports the step through the analytics facade's FirstLoadingTime
// with the seconds since the last timed step and since loading began, then moves the shared
// last-step time to now (unless the step is measured against the same last step as the next).
//
//   StartupTiming::Step(*analytics, "startup_profile_init", AnalyticEventType::SYSTEM,
//                       *lastStepFinishDateTime, startLoadingDateTime);
#pragma once

#include <string>

#include "app/monetisation/analytics/AnalyticEventType.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Analytics {

class QuintarAnalyticsService;

namespace StartupTiming {

void Step(QuintarAnalyticsService& analytics, const std::string& stepName, AnalyticEventType type,
          ::Rx::ReactiveProperty<Framework::DateTime>& lastStepFinishDateTime, Framework::DateTime startLoadingDateTime,
          bool moveLastStep = true);

}  // namespace StartupTiming
}  // namespace Vornek::Quintar::Analytics
