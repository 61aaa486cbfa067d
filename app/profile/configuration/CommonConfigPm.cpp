/*
 * Two paths lead to one fetch: the trigger calls it directly, and a one-shot timer calls it
 * through a wrapper that sets the next deadline and arms the timer again. The deadline is kept
 * apart from the timer, so switching refresh off and on resumes the remaining wait. A triggered
 * fetch leaves the deadline as it was. The coroutines are static and hold a shared pointer, which
 * keeps the object alive across each `co_await`.
 */
#include "app/profile/configuration/CommonConfigPm.h"

#include <algorithm>
#include <utility>

#include "app/profile/configuration/CommonConfigConversion.h"
#include "engine/Time.h"
#include "rx/Timers.h"

namespace Vornek::Quintar {

using Framework::Async::Task;

namespace {
constexpr double kTimerSeconds = CommonConfigPm::TIMER_DURATION_MINUTES * 60;
}

std::shared_ptr<CommonConfigPm> CommonConfigPm::Create(Ctx ctx) {
  std::shared_ptr<CommonConfigPm> pm(new CommonConfigPm(std::move(ctx)));
  pm->Start();
  return pm;
}

double CommonConfigPm::Now() { return Engine::Time::RealtimeSinceStartup(); }

// The subscriptions are this Pm's own, so they may bind `this`.
void CommonConfigPm::Start() {
  // Set before subscribing, because the replayed value may arm the timer from this deadline; with
  // the initial 0 the delay would come out as 0.
  nextUpdateTime = Now() + kTimerSeconds;
  if (_ctx.updateCommonConfig) AddUnsafe(_ctx.updateCommonConfig->Subscribe([this] { OnUpdateCommonConfig(); }));
  // Replays the current value: with refresh allowed the timer is armed at once.
  if (_ctx.updateOverTime)
    AddUnsafe(_ctx.updateOverTime->Subscribe([this](const bool& allowed) { OnUpdateOverTimeChanged(allowed); }));
}

void CommonConfigPm::OnDispose() { DisposeTimer(); }

void CommonConfigPm::OnUpdateCommonConfig() {
  if (IsDisposed()) return;
  // Not awaited: a failure is reported when the task ends unobserved.
  UpdateCommonConfigAsync(std::static_pointer_cast<CommonConfigPm>(shared_from_this()));
}

void CommonConfigPm::OnUpdateOverTimeChanged(bool allowed) {
  DisposeTimer();
  if (allowed) CreateUpdateTimer();
}

void CommonConfigPm::DisposeTimer() {
  // The field is emptied before Dispose, so a repeated call finds null and does nothing.
  if (auto timer = std::exchange(fullUpdateTimer, nullptr)) timer->Dispose();
}

void CommonConfigPm::CreateUpdateTimer() {
  DisposeTimer();
  if (IsDisposed()) return;
  // With a deadline of 180, refresh allowed again at 100 waits 80 seconds; at 200 the difference
  // is -20, clamped to 0, and the timer is due at once.
  const double delay = std::max(0.0, nextUpdateTime - Now());
  std::weak_ptr<CommonConfigPm> weak = WeakSelf(this);
  fullUpdateTimer = ::Rx::Observable::Timer(Engine::TimeKind::Real, delay)->Subscribe([weak](const ::Rx::Unit&) {
    if (auto self = weak.lock()) self->OnTimerComplete();
  });
}

void CommonConfigPm::OnTimerComplete() {
  fullUpdateTimer = nullptr;  // fired: nothing is armed until the fetch succeeds
  if (IsDisposed()) return;
  TimedUpdateAsync(std::static_pointer_cast<CommonConfigPm>(shared_from_this()));
}

Task<void> CommonConfigPm::TimedUpdateAsync(std::shared_ptr<CommonConfigPm> self) {
  auto update = UpdateCommonConfigAsync(self);
  co_await update;  // a failure ends this task: nothing is re-armed
  self->nextUpdateTime = Now() + kTimerSeconds;
  // Read again after the await, since refresh may have been switched off while the fetch ran.
  if (self->_ctx.updateOverTime && self->_ctx.updateOverTime->Value()) self->CreateUpdateTimer();
}

Task<void> CommonConfigPm::UpdateCommonConfigAsync(std::shared_ptr<CommonConfigPm> self) {
  // A dropped call still completes normally, so a timed one that meets a running fetch moves the
  // deadline and re-arms.
  if (self->configUpdateOperationAwait) co_return;
  self->configUpdateOperationAwait = true;
  try {
    auto request = self->KeepOperation(self->_ctx.commonApiClient->GetUserConfigAsync());
    auto answer = co_await request;
    auto configuration = ToCommonConfiguration(answer);
    self->_ctx.commonConfiguration->SetValue(std::move(configuration));
  } catch (...) {
    // Lowered before `updateFailed` is raised, so a listener that asks for another fetch in
    // response is not dropped.
    self->configUpdateOperationAwait = false;
    if (self->_ctx.updateFailed && !self->IsDisposed()) self->_ctx.updateFailed->Notify();
    throw;
  }
  self->configUpdateOperationAwait = false;
}

}  // namespace Vornek::Quintar
