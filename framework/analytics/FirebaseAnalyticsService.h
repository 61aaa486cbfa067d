#pragma once
// FirebaseAnalyticsService: the Firebase receiver of the analytics fan-out. Until Firebase
// reports ready (firebaseInitialized, set by FirebaseEntity) calls are queued; a worker
// every QUEUE_WORKER_INTERVAL_SECOND (real time) sends the queue in call order once ready
// and then stops, and later calls go straight through. Each queued call keeps a copy of
// its values as they were at the call.
//
// When the dependency check failed (firebaseUnavailable true) Firebase never becomes
// ready: the queue is dropped and later calls are dropped too, instead of piling up for
// the rest of the run. Without that flag the receiver queues until it is ready.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/analytics/IAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Analytics {

class FirebaseAnalyticsService : public BaseDisposable, public IAnalyticsService {
 public:
  static constexpr double QUEUE_WORKER_INTERVAL_SECOND = 10;

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> firebaseInitialized;
    // Optional: true once the dependency check failed (FirebaseEntity sets it).
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> firebaseUnavailable = nullptr;
  };

  static std::shared_ptr<FirebaseAnalyticsService> Create(Ctx ctx);
  explicit FirebaseAnalyticsService(Ctx ctx);
  // Also stops the worker when dropped without Dispose.
  ~FirebaseAnalyticsService() override;

  void Send(const std::string& eventName, const AnalyticsDictionary& data) override;
  void SetUserProperties(const AnalyticsDictionary& data) override;
  void SetUserId(const std::string& id) override;
  // Firebase uploads on its own.
  void Flush() override {}

  size_t QueuedCallCount() const { return _eventsCallsQueue.size(); }

 protected:
  void OnDispose() override;

 private:
  void EnsureFirebaseCall(std::function<void()> action);
  void ProcessQueue();
  void StopQueueing();
  void StopWorker();
  bool IsInitialized() const;

  Ctx _ctx;
  std::deque<std::function<void()>> _eventsCallsQueue;
  ::Rx::DisposablePtr _queueProcessSubscription;
  ::Rx::DisposablePtr _unavailableSubscription;
  bool _unavailable = false;
};

}  // namespace Vornek::Framework::Analytics
