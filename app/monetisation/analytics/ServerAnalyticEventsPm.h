// Forwards the analytics events the backend queued for the player: while collection is
// enabled it polls "analytics/get" every COLLECT_INTERVAL_SECONDS (real time), hands each
// event, in sequence order, to the facade as a SERVER event with its user properties, and
// confirms the last one handled with "analytics/commit". Polls are not serialised: a slow
// one may overlap the next, each confirming on its own.
#pragma once

#include <cstdint>
#include <memory>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/analytics/AnalyticsApiClient.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Analytics {

class ServerAnalyticEventsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Analytics::AnalyticsApiClient> apiClient;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> collectEnabled;
    std::shared_ptr<QuintarAnalyticsService> analyticService;
  };

  static constexpr double COLLECT_INTERVAL_SECONDS = 10;
  static constexpr uint32_t EVENT_COUNT_REQUESTED = 32;

  static std::shared_ptr<ServerAnalyticEventsPm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit ServerAnalyticEventsPm(Ctx ctx);
  void Start();
  void RestartTimer();
  void DisposeTimer();
  void OnTimer();
  static Framework::Async::Task<void> PollAsync(std::shared_ptr<ServerAnalyticEventsPm> self);

  Ctx _ctx;
  // Seconds on the engine's real-time clock: a monotonic clock, so a change of the device's
  // time neither stalls nor floods the polling.
  double _nextUpdateTime = 0;
  ::Rx::DisposablePtr _delayTimer;
};

}  // namespace Vornek::Quintar::Analytics
