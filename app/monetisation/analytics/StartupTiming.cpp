#include "app/monetisation/analytics/StartupTiming.h"

#include <chrono>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"

namespace Vornek::Quintar::Analytics::StartupTiming {

void Step(QuintarAnalyticsService& analytics, const std::string& stepName, AnalyticEventType type,
          ::Rx::ReactiveProperty<Framework::DateTime>& lastStepFinishDateTime, Framework::DateTime startLoadingDateTime,
          bool moveLastStep) {
  const Framework::DateTime now = std::chrono::system_clock::now();
  analytics.FirstLoadingTime(stepName, Framework::TotalSeconds(now - lastStepFinishDateTime.Value()),
                             Framework::TotalSeconds(now - startLoadingDateTime), type);
  if (moveLastStep) lastStepFinishDateTime.SetValue(now);
}

}  // namespace Vornek::Quintar::Analytics::StartupTiming
