/*
 * Wraps each analytics call in a closure and passes it through one gate, which runs, queues or
 * drops it. The timer drains the queue once Firebase is ready, while the unavailable flag empties
 * it for good. Queue, flag and subscriptions are shared state without locks, so everything here
 * must stay on the main thread.
 */
#include "framework/analytics/FirebaseAnalyticsService.h"

#include <exception>
#include <utility>
#include <vector>

#include "framework/core/Debug.h"
#include "framework/text/Parser.h"
#include "rx/Timers.h"
#include "sdk/firebase/Firebase.h"

namespace Vornek::Framework::Analytics {
namespace {

// Integer if the text reads as one, else floating point, else the text itself.
Sdk::FirebaseParameter ToParameter(const std::string& name, const AnalyticsValue& value) {
  std::string text = value.ToString();
  // The text decides the type, not the stored kind: a string "12" is sent as an integer, the
  // decimal 4.99 as a double, and true as the text "True". Integers are tried first, since the
  // floating-point parse would accept them too.
  if (auto integer = Text::Parser::TryParseInt64(text)) return {name, *integer};
  if (auto real = Text::Parser::TryParseDouble(text)) return {name, *real};
  return {name, std::move(text)};
}

}  // namespace

std::shared_ptr<FirebaseAnalyticsService> FirebaseAnalyticsService::Create(Ctx ctx) {
  return std::make_shared<FirebaseAnalyticsService>(std::move(ctx));
}

FirebaseAnalyticsService::FirebaseAnalyticsService(Ctx ctx) : _ctx(std::move(ctx)) {
  // Raw `this` below: both subscriptions end on Dispose, or at the latest in the destructor.
  _queueProcessSubscription = AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Real, QUEUE_WORKER_INTERVAL_SECOND)
                                            ->Subscribe([this](const uint64_t&) { ProcessQueue(); }));
  // Subscribed after the worker exists: if the flag is already true and delivered at once,
  // StopQueueing has a worker to stop.
  if (_ctx.firebaseUnavailable) {
    _unavailableSubscription = AddUnsafe(_ctx.firebaseUnavailable->Subscribe([this](const bool& unavailable) {
      if (unavailable) StopQueueing();
    }));
  }
}

FirebaseAnalyticsService::~FirebaseAnalyticsService() {
  StopWorker();
  if (auto subscription = std::exchange(_unavailableSubscription, nullptr)) subscription->Dispose();
}

bool FirebaseAnalyticsService::IsInitialized() const {
  return _ctx.firebaseInitialized && _ctx.firebaseInitialized->Value();
}

void FirebaseAnalyticsService::Send(const std::string& eventName, const AnalyticsDictionary& data) {
  // Captures by value because the closure may run long after the caller's arguments are gone.
  EnsureFirebaseCall([eventName, data] {
    std::vector<Sdk::FirebaseParameter> parameters;
    parameters.reserve(data.size());
    for (const auto& [key, value] : data) parameters.push_back(ToParameter(key, value));
    Sdk::Firebase::Current().LogEvent(eventName, std::move(parameters));
  });
}

void FirebaseAnalyticsService::SetUserProperties(const AnalyticsDictionary& data) {
  EnsureFirebaseCall([data] {
    for (const auto& [key, value] : data) Sdk::Firebase::Current().SetUserProperty(key, value.ToString());
  });
}

void FirebaseAnalyticsService::SetUserId(const std::string& id) {
  EnsureFirebaseCall([id] { Sdk::Firebase::Current().SetUserId(id); });
}

void FirebaseAnalyticsService::EnsureFirebaseCall(std::function<void()> action) {
  if (_unavailable || IsDisposed()) return;
  if (IsInitialized()) {
    action();
    return;
  }
  _eventsCallsQueue.push_back(std::move(action));
}

void FirebaseAnalyticsService::ProcessQueue() {
  // Not ready yet: the worker stays subscribed and tries again on its next tick.
  if (!IsInitialized()) return;
  while (!_eventsCallsQueue.empty()) {
    // Taken off the queue before it runs, so a call that throws is logged and not repeated, and
    // the ones behind it still go out.
    auto action = std::move(_eventsCallsQueue.front());
    _eventsCallsQueue.pop_front();
    if (!action) continue;
    try {
      action();
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }
  StopWorker();
}

void FirebaseAnalyticsService::StopQueueing() {
  // A repeated notification ends here, so the warning is logged once.
  if (_unavailable) return;
  _unavailable = true;
  DEBUG_LOG_WARNING_FORMAT("Firebase: unavailable, {} queued analytics calls dropped", _eventsCallsQueue.size());
  _eventsCallsQueue.clear();
  StopWorker();
}

void FirebaseAnalyticsService::StopWorker() {
  // The member is emptied before disposal, so the drain, the unavailable flag, OnDispose and the
  // destructor can each call this in any order.
  if (_queueProcessSubscription) std::exchange(_queueProcessSubscription, nullptr)->Dispose();
}

void FirebaseAnalyticsService::OnDispose() {
  StopWorker();
  _eventsCallsQueue.clear();
}

}  // namespace Vornek::Framework::Analytics
