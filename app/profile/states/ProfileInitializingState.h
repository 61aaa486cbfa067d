// The profile entity's first state: takes the app through its gates, in order. It probes
// the connection (looping through the no-internet screen until the probe succeeds), asks
// for "config/common", runs the start-up version check on each configuration it sees and,
// when no update is required, asks authentication for the player. One frame after
// credentials arrive it calls `onCompleteState`. Disposed, it answers nothing more.
//
// Because `authData` and `commonConfiguration` replay their current values, a state built
// again after sign-in or sign-out reacts at once to what is already known.
//
//   auto state = ProfileInitializingState::Create({.updateCommonConfig = ..., .onCompleteState = switchToGaming});
#pragma once

#include <functional>
#include <memory>

#include "app/monetisation/analytics/AnalyticEventType.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/CommonConfiguration.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class ProfileInitializingState : public Framework::BaseDisposable {
 public:
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  using CheckEvent = Framework::Rx::ReactiveEvent<std::function<void(bool)>>;

  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveTrigger> updateCommonConfig;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
    std::shared_ptr<CheckEvent> checkInternetConnectionEvent;
    std::shared_ptr<CheckEvent> requestMandatoryUpdateCheck;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> continuousUpdateCheckAllowed;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> hideLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> authenticateUserTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::Networking::AuthenticationDataPtr>> authData;
    std::function<void()> onCompleteState;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>> lastStepFinishDateTime;
    Framework::DateTime startLoadingDateTime;
    // Raised when a configuration fetch fails: until this state has seen a configuration,
    // the no-internet screen then offers the whole pass again (probe, then fetch) instead
    // of waiting minutes for the configuration's own refresh.
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> commonConfigUpdateFailed;
  };

  static std::shared_ptr<ProfileInitializingState> Create(Ctx ctx);

 private:
  explicit ProfileInitializingState(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  void CheckInternetConnection();
  void OnConnectionChecked(bool connected);
  void OnNoInternetConnectionScreenClose();
  void ShowNoInternetConnectionScreen();
  void OnCommonConfigUpdated(const Data::CommonConfigurationPtr& configuration);
  void OnCommonConfigUpdateFailed();
  void OnRequestResult(bool updateRequired);
  void OnAuthorized(const Framework::Networking::AuthenticationDataPtr& authData);
  void TimeStep(const char* stepName, Analytics::AnalyticEventType type);

  Ctx _ctx;
  bool _configurationSeen = false;
};

}  // namespace Vornek::Quintar
