/*
 * Runs the dependency check and publishes its outcome through one of two flags. SDK settings are
 * applied inside the check's callback, before the ready flag is handed over, so calls waiting on
 * that flag are sent with the settings in place.
 */
#include "framework/analytics/FirebaseEntity.h"

#include "framework/core/Debug.h"
#include "framework/core/EngineAsyncOperationExtensions.h"
#include "sdk/firebase/Firebase.h"

namespace Vornek::Framework::Analytics {

std::shared_ptr<FirebaseEntity> FirebaseEntity::Create(Ctx ctx) {
  auto entity = std::make_shared<FirebaseEntity>(std::move(ctx));
  // Kept out of the constructor because Start takes a weak reference to the entity, which needs
  // the shared pointer to exist.
  entity->Start();
  return entity;
}

void FirebaseEntity::Start() {
  // The check may complete on a worker thread: it touches only the SDK there and hands the
  // flags to the main thread, where a weak reference tells whether this entity still runs.
  std::weak_ptr<FirebaseEntity> weak = WeakSelf(this);
  // Copied to locals so the callback can use the settings without touching the entity, which may
  // be gone by then.
  const bool fatal = _ctx.crashlyticsReportUncaughtExceptionsAsFatal;
  const bool collect = _ctx.analyticsEnableDataCollection;
  const auto timeout = _ctx.analyticsSessionTimeoutDuration;
  Sdk::Firebase::Current().CheckAndFixDependenciesAsync([weak, fatal, collect, timeout](Sdk::DependencyStatus status) {
    using Async::EngineAsyncOperationExtensions::TryInvokeOnMainThreadOrSchedule;
    if (status == Sdk::DependencyStatus::Available) {
      auto& firebase = Sdk::Firebase::Current();
      std::string app = firebase.DefaultInstance();
      // Only ever switched on; false leaves the SDK's own setting alone, unlike collection below,
      // which is set either way.
      if (fatal) firebase.SetCrashlyticsReportUncaughtExceptionsAsFatal(true);
      firebase.SetAnalyticsCollectionEnabled(collect);
      firebase.SetSessionTimeoutDuration(timeout);
      TryInvokeOnMainThreadOrSchedule([weak, app = std::move(app)] {
        auto self = weak.lock();
        // The entity may have been disposed while this was waiting; the flag then stays unset.
        if (!self || self->IsDisposed()) return;
        self->_firebaseApp = app;
        if (self->_ctx.firebaseInitialized) self->_ctx.firebaseInitialized->SetValue(true);
      });
      return;
    }
    Debug::LogError("Firebase: Could not resolve all firebase dependencies: " + std::string(Sdk::ToString(status)));
    TryInvokeOnMainThreadOrSchedule([weak] {
      auto self = weak.lock();
      if (!self || self->IsDisposed()) return;
      if (self->_ctx.firebaseUnavailable) self->_ctx.firebaseUnavailable->SetValue(true);
    });
  });
}

}  // namespace Vornek::Framework::Analytics
