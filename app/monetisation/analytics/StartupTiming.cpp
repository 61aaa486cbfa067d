/*
 * Turns the current time into two durations for one start-up step and reports them. With loading
 * begun at 0 s and the last step finished at 2 s, a step at 5 s reports 3 and 5 seconds.
 */
#include "app/monetisation/analytics/StartupTiming.h"

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "engine/Time.h"

namespace Vornek::Quintar::Analytics::StartupTiming {

void Step(QuintarAnalyticsService& analytics, const std::string& stepName, AnalyticEventType type,
          ::Rx::ReactiveProperty<Framework::DateTime>& lastStepFinishDateTime, Framework::DateTime startLoadingDateTime,
          bool moveLastStep) {
  // The runtime's UTC: its differences follow the engine's monotonic (in tests virtual) clock.
  const Framework::DateTime now = Engine::Time::UtcNow();
  analytics.FirstLoadingTime(stepName, Framework::TotalSeconds(now - lastStepFinishDateTime.Value()),
                             Framework::TotalSeconds(now - startLoadingDateTime), type);
  // Stores the same instant the report used, so consecutive steps leave no gap.
  if (moveLastStep) lastStepFinishDateTime.SetValue(now);
}

}  // namespace Vornek::Quintar::Analytics::StartupTiming
