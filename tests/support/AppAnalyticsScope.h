// The app's analytics facade over fresh SDK stand-ins, with a receiver that records what the
// fan-out sends, for suites of parts that report through the facade. Build it after the
// runtime (it reads the engine's preferences) and let it go before. Header-only: only the
// suites that link the analytics facade include it.
//
//   TestSupport::AppAnalyticsScope analytics;
//   auto pm = SomePm::Create({..., .analytics = analytics.facade});
//   EXPECT_EQ(analytics.Field("withdraw_request", "withdraw_sum"), "12.5");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "sdk/amplitude/Amplitude.h"
#include "sdk/appsflyer/AppsFlyer.h"
#include "sdk/core/Installed.h"
#include "sdk/facebook/Facebook.h"
#include "sdk/firebase/Firebase.h"
#include "support/RecordingAnalyticsReceiver.h"

namespace TestSupport {

class AppAnalyticsScope {
 public:
  // With isStartupAnalyticsCollect, the start-up timing steps are sent too.
  explicit AppAnalyticsScope(const std::string& userId = "p-1", bool isStartupAnalyticsCollect = false) {
    storage->SetUserId(userId);
    facade = Vornek::Quintar::Analytics::QuintarAnalyticsService::Create({
        .appMetadata = {.platform = "android", .version = "1.4.2", .environment = "production"},
        .isStartupAnalyticsCollect = isStartupAnalyticsCollect,
        .firstSessionProcessed = std::make_shared<::Rx::ReactiveProperty<bool>>(),
        .tryTrackTutorialStep = tryTrackTutorialStep,
        .firebaseInitialized = std::make_shared<::Rx::ReactiveProperty<bool>>(),
        .keyValueStorage = storage,
        .settings = {.appsFlyerDevKey = "devKey0000000000000000",
                     .appStoreAppId = "1234567890",
                     .amplitudeApiKey = "0123456789abcdef0123456789abcdef"},
        .extraReceivers = {receiver},
    });
    _stepsAskedFor = tryTrackTutorialStep->Subscribe(
        [this](const Vornek::Quintar::Analytics::TutorialAnalyticsData& d,
               const Vornek::Quintar::Analytics::TutorialStepAnswer&) { tutorialSteps.push_back(d.stepName); });
  }
  ~AppAnalyticsScope() {
    _stepsAskedFor->Dispose();
    facade->Dispose();
  }
  AppAnalyticsScope(const AppAnalyticsScope&) = delete;
  AppAnalyticsScope& operator=(const AppAnalyticsScope&) = delete;

  size_t Count(const std::string& event) const { return receiver->Named(event).size(); }
  // The key's text in the last such event; "<not sent>" or "<absent>" otherwise.
  std::string Field(const std::string& event, const std::string& key) const {
    auto sent = receiver->Named(event);
    if (sent.empty()) return "<not sent>";
    const auto* value = sent.back().data.Find(key);
    return value ? value->ToString() : "<absent>";
  }

 private:
  Sdk::Installed<Sdk::Amplitude>::Scope _amplitude;
  Sdk::Installed<Sdk::Firebase>::Scope _firebase;
  Sdk::Installed<Sdk::AppsFlyer>::Scope _appsFlyer;
  Sdk::Installed<Sdk::Facebook>::Scope _facebook;

 public:
  std::shared_ptr<RecordingAnalyticsReceiver> receiver = std::make_shared<RecordingAnalyticsReceiver>();
  // What the facade asks the tutorial filter: a suite subscribes to see the steps asked for,
  // or answers them.
  std::shared_ptr<Vornek::Quintar::Analytics::TryTrackTutorialStepEvent> tryTrackTutorialStep =
      std::make_shared<Vornek::Quintar::Analytics::TryTrackTutorialStepEvent>();
  // The per-user local store the facade (and the part under test) may use.
  std::shared_ptr<Vornek::Quintar::LocalKeyValueStorage> storage =
      std::make_shared<Vornek::Quintar::LocalKeyValueStorage>();
  std::shared_ptr<Vornek::Quintar::Analytics::QuintarAnalyticsService> facade;
  // The tutorial step names the facade asked about, in order.
  std::vector<std::string> tutorialSteps;

 private:
  ::Rx::DisposablePtr _stepsAskedFor;
};

}  // namespace TestSupport
