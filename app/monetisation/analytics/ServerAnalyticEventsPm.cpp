/*
 * Polls the backend for queued analytics events on a self-restarting timer that runs while the
 * collect switch is on. A tick starts a poll and arms the next tick; the poll sorts the answer,
 * forwards the events to the analytics facade and commits the last number handled. The due time is
 * kept while the switch is off, so turning it back on resumes the schedule instead of polling
 * early. Timer and switch callbacks hold the object weakly, while a running poll holds it
 * strongly.
 */
#include "app/monetisation/analytics/ServerAnalyticEventsPm.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Time.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Analytics {

namespace FA = Framework::Analytics;

// Start takes a weak reference to the object, which needs a shared_ptr owner, so it can't run
// inside the constructor.
std::shared_ptr<ServerAnalyticEventsPm> ServerAnalyticEventsPm::Create(Ctx ctx) {
  std::shared_ptr<ServerAnalyticEventsPm> pm(new ServerAnalyticEventsPm(std::move(ctx)));
  pm->Start();
  return pm;
}

ServerAnalyticEventsPm::ServerAnalyticEventsPm(Ctx ctx) : _ctx(std::move(ctx)) {}

void ServerAnalyticEventsPm::Start() {
  _nextUpdateTime = Engine::Time::RealtimeSinceStartup();
  if (!_ctx.collectEnabled) return;
  // Weakly bound: the switch belongs to the caller and may outlive this Pm.
  std::weak_ptr<ServerAnalyticEventsPm> weak = WeakSelf(this);
  AddUnsafe(_ctx.collectEnabled->Subscribe([weak](const bool& enabled) {
    auto self = weak.lock();
    if (!self) return;
    if (enabled) {
      self->RestartTimer();
    } else {
      self->DisposeTimer();
    }
  }));
}

void ServerAnalyticEventsPm::OnDispose() { DisposeTimer(); }

void ServerAnalyticEventsPm::DisposeTimer() {
  if (auto timer = std::exchange(_delayTimer, nullptr)) timer->Dispose();
}

void ServerAnalyticEventsPm::RestartTimer() {
  DisposeTimer();
  if (IsDisposed()) return;
  // With the next poll due at 100, a restart at 96 waits 4 seconds and one at 130 gets a delay of
  // 0.
  const double delay = std::max(0.0, _nextUpdateTime - Engine::Time::RealtimeSinceStartup());
  std::weak_ptr<ServerAnalyticEventsPm> weak = WeakSelf(this);
  _delayTimer = ::Rx::Observable::Timer(Engine::TimeKind::Real, delay)->Subscribe([weak](const ::Rx::Unit&) {
    if (auto self = weak.lock()) self->OnTimer();
  });
}

void ServerAnalyticEventsPm::OnTimer() {
  if (IsDisposed()) return;
  // Not awaited: a failed poll is reported when its task ends unobserved.
  PollAsync(std::static_pointer_cast<ServerAnalyticEventsPm>(shared_from_this()));
  _nextUpdateTime = Engine::Time::RealtimeSinceStartup() + COLLECT_INTERVAL_SECONDS;
  RestartTimer();
}

Framework::Async::Task<void> ServerAnalyticEventsPm::PollAsync(std::shared_ptr<ServerAnalyticEventsPm> self) {
  auto request = self->KeepOperation(self->_ctx.apiClient->GetServerAnalyticEventsAsync(EVENT_COUNT_REQUESTED));
  FA::AnalyticsApiClient::EventList answer = co_await request;

  std::vector<FA::ServerAnalyticEventData> events;
  if (answer) events = std::move(*answer);
  std::stable_sort(events.begin(), events.end(),
                   [](const FA::ServerAnalyticEventData& a, const FA::ServerAnalyticEventData& b) { return a.no < b.no; });

  uint64_t lastHandled = 0;
  std::exception_ptr failure;
  for (auto& event : events) {
    try {
      if (self->_ctx.analyticService)
        self->_ctx.analyticService->ProcessServerAnalyticEvent(event.type, event.props, std::move(event.data));
    } catch (...) {
      // A co_await is not allowed inside a catch handler, so the exception is kept until the
      // commit below has been awaited. If events 5 and 6 pass and 7 throws, 6 is confirmed and 7
      // is not.
      failure = std::current_exception();
      break;
    }
    lastHandled = event.no;
  }

  // Confirms what was forwarded even when an event failed part-way; the task is hot, so the
  // commit goes out even if this Pm is disposed while it waits.
  FA::ConfirmServerAnalyticEventRequestData confirm;
  confirm.no = lastHandled;
  auto commit = self->KeepOperation(self->_ctx.apiClient->ConfirmServerAnalyticsEventSendingAsync(confirm));
  co_await commit;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Vornek::Quintar::Analytics
