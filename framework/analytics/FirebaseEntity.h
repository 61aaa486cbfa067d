#pragma once
// FirebaseEntity: starts Firebase. Runs the SDK's dependency check; when Firebase is
// available it applies the crash-reporting and analytics settings and then, on the main
// thread, sets firebaseInitialized (which the Firebase receiver waits for). Any other
// status is logged and sets firebaseUnavailable, when given, so the receiver stops queueing.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Analytics {

class FirebaseEntity : public BaseDisposable {
 public:
  struct Ctx {
    bool crashlyticsReportUncaughtExceptionsAsFatal = false;
    bool analyticsEnableDataCollection = false;
    std::chrono::milliseconds analyticsSessionTimeoutDuration{0};
    std::shared_ptr<::Rx::ReactiveProperty<bool>> firebaseInitialized;
    // Optional: set true when the dependency check fails.
    std::shared_ptr<::Rx::ReactiveProperty<bool>> firebaseUnavailable = nullptr;
  };

  static std::shared_ptr<FirebaseEntity> Create(Ctx ctx);
  explicit FirebaseEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  // The default app's name once Firebase is available.
  const std::optional<std::string>& FirebaseApp() const { return _firebaseApp; }

 private:
  void Start();

  Ctx _ctx;
  std::optional<std::string> _firebaseApp;
};

}  // namespace Vornek::Framework::Analytics
