// Keeps the shared `commonConfiguration` fresh: fetches "config/common" when
// `updateCommonConfig` fires and, while `updateOverTime` holds, every three minutes. One fetch
// runs at a time (a request while one runs is dropped). A failed fetch publishes nothing,
// raises `updateFailed` and is reported as an unobserved task failure; a failed timed fetch
// does not re-arm the timer, so the next switch of `updateOverTime` to true fetches at once.
// Built by the profile entity.
//
//   auto config = CommonConfigPm::Create({commonConfiguration, updateCommonConfig,
//                                         applicationUpdateState, commonApiClient});
//   updateCommonConfig->Notify();       // one POST, then commonConfiguration notifies
#pragma once

#include <memory>

#include "app/profile/api/CommonApiClient.h"
#include "app/profile/data/CommonConfiguration.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class CommonConfigPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateCommonConfig;
    // Background refresh allowed (the profile entity's applicationUpdateState).
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> updateOverTime;
    // On the tournament host.
    std::shared_ptr<CommonApiClient> commonApiClient;
    // Optional: raised when a fetch fails (the start-up waits on it instead of the timer).
    std::shared_ptr<Framework::Rx::ReactiveTrigger> updateFailed;
  };

  static constexpr double TIMER_DURATION_MINUTES = 3.0;

  static std::shared_ptr<CommonConfigPm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit CommonConfigPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnUpdateCommonConfig();
  void OnUpdateOverTimeChanged(bool allowed);
  void CreateUpdateTimer();
  void DisposeTimer();
  void OnTimerComplete();
  static double Now();
  static Framework::Async::Task<void> TimedUpdateAsync(std::shared_ptr<CommonConfigPm> self);
  static Framework::Async::Task<void> UpdateCommonConfigAsync(std::shared_ptr<CommonConfigPm> self);

  Ctx _ctx;
  bool configUpdateOperationAwait = false;
  ::Rx::DisposablePtr fullUpdateTimer;
  // Seconds on the engine's real-time clock: monotonic, so a change of the device's clock
  // or its time zone neither delays nor hastens the refresh.
  double nextUpdateTime = 0;
};

}  // namespace Vornek::Quintar
