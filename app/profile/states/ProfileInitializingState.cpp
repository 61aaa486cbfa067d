/*
 * Drives the start-up gates as a chain of callbacks: a step raises an event and its answer enters
 * the next method. A failed probe and a failed fetch both lead to the no-internet screen, and
 * closing it starts over at the probe. Credentials are watched apart from that chain, so
 * completion can come before the probe or the version check has answered. The flag
 * _configurationSeen decides whether a failed fetch still matters.
 */
#include "app/profile/states/ProfileInitializingState.h"

#include "app/monetisation/analytics/StartupTiming.h"
#include "framework/core/Debug.h"
#include "rx/Timers.h"

namespace Vornek::Quintar {

using Analytics::AnalyticEventType;

namespace {
const Debug& Log() {
  static const Debug log("ProfileInitializingState");
  return log;
}
}  // namespace

// Start runs only once a shared_ptr owns the object, because it hands out weak references to it,
// which the constructor could not do yet.
std::shared_ptr<ProfileInitializingState> ProfileInitializingState::Create(Ctx ctx) {
  std::shared_ptr<ProfileInitializingState> state(new ProfileInitializingState(std::move(ctx)));
  state->Start();
  return state;
}

// The subscriptions are this state's own, so they may bind `this`. The callbacks handed to
// the probe and the screens outlive it, so they hold it weakly.
void ProfileInitializingState::Start() {
  if (_ctx.analytics) _ctx.analytics->TryClearDefaultUserProperties();
  AddUnsafe(_ctx.authData->Subscribe(
      [this](const Framework::Networking::AuthenticationDataPtr& value) { OnAuthorized(value); }));
  AddUnsafe(_ctx.commonConfiguration->Subscribe(
      [this](const Data::CommonConfigurationPtr& value) { OnCommonConfigUpdated(value); }));
  // Optional: without this trigger a failed fetch goes unnoticed here and the state simply waits
  // for a configuration.
  if (_ctx.commonConfigUpdateFailed)
    AddUnsafe(_ctx.commonConfigUpdateFailed->Subscribe([this] { OnCommonConfigUpdateFailed(); }));
  CheckInternetConnection();
}

void ProfileInitializingState::CheckInternetConnection() {
  if (IsDisposed()) return;
  auto weak = WeakSelf(this);
  _ctx.checkInternetConnectionEvent->Notify([weak](bool connected) {
    if (auto self = weak.lock()) self->OnConnectionChecked(connected);
  });
}

void ProfileInitializingState::OnConnectionChecked(bool connected) {
  // The weak pointer only covers a destroyed state; a disposed one may still be held by someone,
  // hence this second test.
  if (IsDisposed()) return;
  if (connected) {
    DEBUG_INFO(Log(), "connected, fetching the configuration");
    _ctx.updateCommonConfig->Notify();
    return;
  }
  DEBUG_INFO(Log(), "no connection, showing the no-internet screen");
  TimeStep("no_internet_detected", AnalyticEventType::SYSTEM);
  ShowNoInternetConnectionScreen();
}

void ProfileInitializingState::ShowNoInternetConnectionScreen() {
  _ctx.hideLoadingScreen->Notify();
  auto weak = WeakSelf(this);
  _ctx.showNoInternetConnectionScreenEvent->Notify([weak] {
    if (auto self = weak.lock()) self->OnNoInternetConnectionScreenClose();
  });
}

void ProfileInitializingState::OnNoInternetConnectionScreenClose() {
  if (IsDisposed()) return;
  _ctx.showLoadingScreen->Notify();
  CheckInternetConnection();
}

void ProfileInitializingState::OnCommonConfigUpdated(const Data::CommonConfigurationPtr& configuration) {
  if (!configuration) return;
  // Set before the check is requested, so a fetch failure raised while the check runs no longer
  // brings up the no-internet screen. A null value returns above and leaves the flag as it was.
  _configurationSeen = true;
  auto weak = WeakSelf(this);
  _ctx.requestMandatoryUpdateCheck->Notify([weak](bool updateRequired) {
    if (auto self = weak.lock()) self->OnRequestResult(updateRequired);
  });
}

void ProfileInitializingState::OnCommonConfigUpdateFailed() {
  // With a configuration at hand the pass has already gone on; a later failure changes nothing.
  if (IsDisposed() || _configurationSeen) return;
  DEBUG_INFO(Log(), "no configuration, showing the no-internet screen");
  ShowNoInternetConnectionScreen();
}

void ProfileInitializingState::OnRequestResult(bool updateRequired) {
  // Required: the version gate has shown the update screen and raised onVersionOutdated.
  if (updateRequired) {
    DEBUG_INFO(Log(), "an update is required, start-up stops at the update screen");
    return;
  }
  if (IsDisposed()) return;
  DEBUG_INFO(Log(), "version up to date, authenticating");
  _ctx.authenticateUserTrigger->Notify();
  // Reached only after the check found no update to be required; otherwise this state leaves the
  // property untouched.
  _ctx.continuousUpdateCheckAllowed->SetValue(true);
}

// Replayed credentials bring control here from inside Start, before the probe is made. Waiting a
// frame lets Start and Create return before the owner is told to move on.
void ProfileInitializingState::OnAuthorized(const Framework::Networking::AuthenticationDataPtr& authData) {
  if (!authData) return;
  DEBUG_INFO(Log(), "authorized as player " + authData->userId);
  TimeStep("authorize_finished", AnalyticEventType::USER);
  // Owned by the state: one disposed before the next frame never completes.
  AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([this](const ::Rx::Unit&) {
    if (!IsDisposed() && _ctx.onCompleteState) _ctx.onCompleteState();
  }));
}

void ProfileInitializingState::TimeStep(const char* stepName, AnalyticEventType type) {
  // Both are optional, so callers report steps without testing for them.
  if (!_ctx.analytics || !_ctx.lastStepFinishDateTime) return;
  Analytics::StartupTiming::Step(*_ctx.analytics, stepName, type, *_ctx.lastStepFinishDateTime,
                                 _ctx.startLoadingDateTime);
}

}  // namespace Vornek::Quintar
