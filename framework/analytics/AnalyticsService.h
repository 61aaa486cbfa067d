#pragma once
// AnalyticsService: the fan-out under the app's analytics facade. Adds the default fields
// "app_vesion" and "build" to every event and hands each call to every receiver in
// registration order; sends those two as user properties at construction, and flushes
// every receiver when the app is paused.
//
// A receiver that throws is logged (its text masked) and skipped: the later receivers
// still get the call and the caller never sees the failure, since analytics must not
// break the flow that reports it.
//
//   auto analytics = AnalyticsService::Create({.appVersion = "1.4.0", .buildDescription = "production",
//                                              .initialAnalyticsServices = {amplitude, firebase}});
//   analytics->Track("game_start", {{"tour_id", "t-1"}});

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "framework/analytics/AnalyticsValue.h"
#include "framework/analytics/IAnalyticsService.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Framework::Analytics {

class AnalyticsService : public BaseDisposable {
 public:
  struct Ctx {
    std::string appVersion;
    std::string buildDescription;
    std::vector<std::shared_ptr<IAnalyticsService>> initialAnalyticsServices;
  };

  static std::shared_ptr<AnalyticsService> Create(Ctx ctx);
  // Prefer Create; public for make_shared.
  explicit AnalyticsService(Ctx ctx);
  // Also ends the pause flush when dropped without Dispose.
  ~AnalyticsService() override;

  // A blank name sends nothing. The default fields overwrite the caller's keys of the same
  // name; `data` is the call's own copy.
  void Track(std::string_view eventName, AnalyticsDictionary data = {});
  // An empty dictionary sends nothing.
  void SetUserProperties(const AnalyticsDictionary& data);
  // A blank id sends nothing.
  void SetUserId(const std::string& id);
  void Flush();

 private:
  template <class Call>
  void ForEachReceiver(const char* operation, const Call& call);
  void StopPauseFlush();

  Ctx _ctx;
  std::vector<std::shared_ptr<IAnalyticsService>> _analytics;
  std::optional<Engine::ListenerId> _pauseListener;
  // Set while a receiver failure is being logged: the log line may come back as an event
  // (error lines are tracked), and a receiver failing on it again is not logged again.
  bool _reportingFailure = false;
};

}  // namespace Vornek::Framework::Analytics
